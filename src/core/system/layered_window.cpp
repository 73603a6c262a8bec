/*
 * Reads and changes the layered style of a window and forwards to the system's layered-window
 * functions, which are looked up by name. A function that is not found gives FALSE, and so does an
 * invalid window handle.
 */
#include <zorui/core/layered_window.h>

#include "core/system/user_exports.h"

using namespace zorui;

CZorUIHelper::~CZorUIHelper() = default;

BOOL CZorUIHelper::IsLayeredWindow(HWND window) {
    return ::IsWindow(window) && (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
}

// Success is any nonzero value, so callers must not compare with TRUE: the result is the previous
// extended style, or TRUE if that was 0 or nothing had to change. Switching the style on at 0x100
// sets 0x80100 and returns 0x100.
BOOL CZorUIHelper::AddLayeredStyle(HWND window, BOOL on) {
    if (!::IsWindow(window)) {
        return FALSE;
    }
    const LONG style = ::GetWindowLongW(window, GWL_EXSTYLE);
    const LONG wanted = on ? style | WS_EX_LAYERED : style & ~WS_EX_LAYERED;
    if (wanted == style) {
        return TRUE;
    }
    // The result of SetWindowLong is the previous style, which may well be 0: only the window can tell.
    const LONG previous = ::SetWindowLongW(window, GWL_EXSTYLE, wanted);
    // The caller may pass any nonzero value for on, so both sides are reduced to bool before they
    // are compared.
    if (!::IsWindow(window) || !IsLayeredWindow(window) != !on) {
        return FALSE;
    }
    return previous != 0 ? previous : TRUE;
}

BOOL CZorUIHelper::SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) {
    const auto set = FindUserExport<decltype(::SetLayeredWindowAttributes)>("SetLayeredWindowAttributes");
    return set && ::IsWindow(window) && set(window, key, alpha, flags);
}

BOOL CZorUIHelper::GetLayeredWindowAttributes(HWND window, COLORREF* key, BYTE* alpha, DWORD* flags) {
    const auto get = FindUserExport<decltype(::GetLayeredWindowAttributes)>("GetLayeredWindowAttributes");
    return get && ::IsWindow(window) && get(window, key, alpha, flags);
}

BOOL CZorUIHelper::UpdateLayeredWindow(HWND window, HDC screen, POINT* position, SIZE* size, HDC source,
                                       POINT* sourceOrigin, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
    const auto update = FindUserExport<decltype(::UpdateLayeredWindow)>("UpdateLayeredWindow");
    return update && ::IsWindow(window) &&
           update(window, screen, position, size, source, sourceOrigin, key, blend, flags);
}

/*
 * Sets and removes window properties, with a second try on the shell's window when the desktop
 * window refuses them, and reads a tooltip text through a message.
 */
#include <zorui/core/window_helpers.h>

#include "core/system/user_exports.h"

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/message.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

/// The window that carries the properties which `window` refuses; null when there is none.
HWND StandInFor(HWND window) {
    if (window != ::GetDesktopWindow()) {
        return nullptr;
    }
    const auto getShellWindow = FindUserExport<decltype(::GetShellWindow)>("GetShellWindow");
    return getShellWindow ? getShellWindow() : nullptr;
}

} // namespace

BOOL SetPropWithShellFallback(HWND window, const WCHAR* name, HANDLE value) {
    if (!::IsWindow(window) || !name) {
        return FALSE;
    }
    if (::SetPropW(window, name, value)) {
        return TRUE;
    }
    const HWND shell = StandInFor(window);
    return shell && ::SetPropW(shell, name, value);
}

BOOL RemovePropWithShellFallback(HWND window, const WCHAR* name) {
    if (!::IsWindow(window) || !name) {
        return FALSE;
    }
    if (::RemovePropW(window, name)) {
        return TRUE;
    }
    // A property that SetPropWithShellFallback had to put on the shell's window is found here,
    // since the desktop window itself does not hold it.
    const HWND shell = StandInFor(window);
    return shell && ::RemovePropW(shell, name);
}

std::wstring QueryWindowTextByMessage(HWND window, WPARAM item, ZorTooltipTextRecord* record) {
    if (!record || !::IsWindow(window)) {
        return {};
    }
    // Cleared first, so that a receiver that writes nothing leaves an empty text rather than the
    // record's old one.
    std::ranges::fill(record->text, L'\0');
    if (!Send(window, ZOR_UM_ACC_GETTOOLTIPTEXT, item, record)) {
        return {};
    }
    return std::wstring{TextIn(record->text)};
}

// Null means four zeros, not just an empty area: {5, 5, 5, 5} gives FALSE, and so does a null
// pointer.
BOOL IsRectNull(const RECT* rect) {
    return rect && *rect == RECT{};
}

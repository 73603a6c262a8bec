// Layered windows. The magic-window functions (ZorUI_SetMagicWindow and its kin) are in c_api.h.
#pragma once

#include <zorui/export.h>

/// Every call gives FALSE when the handle is not a window, or the system has no layered windows.
class ZORUI_API CZorUIHelper {
public:
    virtual ~CZorUIHelper();

    static BOOL IsLayeredWindow(HWND window);

    /// Adds or removes WS_EX_LAYERED. Nonzero when the window has the wanted style afterwards.
    static BOOL AddLayeredStyle(HWND window, BOOL on = TRUE);

    // The system's functions of the same names.
    static BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags);
    static BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, BYTE* alpha, DWORD* flags);
    static BOOL UpdateLayeredWindow(HWND window, HDC screen, POINT* position, SIZE* size, HDC source,
                                    POINT* sourceOrigin, COLORREF key, BLENDFUNCTION* blend, DWORD flags);
};

namespace zorui {

/// Makes a window a fully opaque magic window, unless it is magic already, or a plain one again.
ZORUI_API void SetOpaqueMagic(HWND window, bool magic);

} // namespace zorui

// Placing rectangles and windows, and small questions about windows.
#pragma once

#include <zorui/export.h>

namespace zorui {

enum ItemPlacement : int {
    kPlaceCenter = 1,
    kPlaceLeft = 2,
    kPlaceRight = 3,
    kPlaceTop = 4,
    kPlaceBottom = 5,
};

/// Places an item's size in a frame. At a side it is centred along that side, and keeps the same
/// margin from it. FALSE, with `placed` empty, when it does not fit or `code` is no ItemPlacement.
ZORUI_API BOOL CalcAlignedRect(int frameLeft, int frameTop, int frameRight, int frameBottom, int itemLeft, int itemTop,
                               int itemRight, int itemBottom, RECT* placed, int code);

/// See ZorUI_CenterWindow.
ZORUI_API BOOL CenterWindowOnMonitor(HWND window, HWND center = nullptr);

/// Whether the handle is a window with a rectangular shape.
ZORUI_API BOOL HasNoComplexWindowRgn(HWND window);

/// Whether `ancestor` is among the parents of `window`; the owner of a popup counts as its parent.
ZORUI_API BOOL IsDescendantWindow(HWND ancestor, HWND window);

/// The module of the rich edit control.
constexpr const wchar_t* GetRichEditDllName() {
    return L"RICHED20.DLL";
}

} // namespace zorui

// Showing and hiding a popup without disturbing anything else.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// Keeps position, size, z-order and activation. Unlike ShowWindow, it sends no WM_SHOWWINDOW.
inline void ShowInPlace(CWindow window, bool show) {
    constexpr UINT kKeepTheRest = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    window.SetWindowPos(nullptr, {}, (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | kKeepTheRest);
}

} // namespace zorui

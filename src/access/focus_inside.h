// Asking a window with WS_EX_CONTROLPARENT to place the focus inside itself.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// Sends ZOR_UM_KBNAV_FIRST and returns whether the window took the focus: it answered nonzero, or it
/// moved the focus into itself meanwhile, as a combo box does when it focuses its edit and answers 0.
bool OfferFocusInside(HWND window, DWORD chord);

} // namespace zorui

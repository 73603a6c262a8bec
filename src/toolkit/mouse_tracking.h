#pragma once

#include <zorui/export.h>

namespace zorui {

/// Asks for WM_MOUSEHOVER once the mouse has rested for that long, and for WM_MOUSELEAVE.
inline bool TrackHoverAndLeave(HWND window, DWORD hoverTimeMs) {
    TRACKMOUSEEVENT request{sizeof request, TME_HOVER | TME_LEAVE, window, hoverTimeMs};
    return ::_TrackMouseEvent(&request) != FALSE;
}

} // namespace zorui

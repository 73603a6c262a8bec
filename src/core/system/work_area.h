#pragma once

#include <zorui/toolkit/geometry.h>

#include <shellapi.h>

namespace zorui {

/// The work area as it is reckoned on Windows Vista: the taskbar counts on whichever monitor it is.
constexpr RECT WorkAreaBesideTaskbar(const MONITORINFO& monitor, UINT taskbarEdge, const RECT& taskbar) {
    switch (taskbarEdge) {
    case ABE_TOP:
        return Deflated(monitor.rcMonitor, {0, Height(taskbar), 0, 0});
    case ABE_BOTTOM:
        return Deflated(monitor.rcMonitor, {0, 0, 0, Height(taskbar)});
    default:
        return monitor.rcWork;
    }
}

} // namespace zorui

/*
 * Wraps a monitor handle to give its area, work area, name and colour depth, to place rectangles
 * and windows on it, and to find monitors by point, rectangle or window. An object stores the
 * handle alone; InfoOf asks the system anew each time, so changes to the display setup show at
 * once. Whether a handle is still valid is decided by the shared CZorUIMonitorList, which
 * enumerates the monitors again for it.
 */
#include <zorui/core/monitor.h>

#include "core/system/work_area.h"

#include <zorui/c_api.h>
#include <zorui/core/safe_strings.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/handles.h>

#include <algorithm>
#include <utility>

using namespace zorui;

namespace {

/// All zero for a null or stale handle.
MONITORINFOEXW InfoOf(HMONITOR monitor) {
    MONITORINFOEXW info{};
    // The size tells GetMonitorInfoW that this is the extended structure, the one with room for
    // the device name.
    info.cbSize = sizeof(info);
    return ::GetMonitorInfoW(monitor, &info) ? info : MONITORINFOEXW{};
}

} // namespace

CZorUIMonitor::~CZorUIMonitor() = default;

// The object does not own the handle, as monitor handles are not freed; the previous one is simply
// replaced.
void CZorUIMonitor::Attach(HMONITOR monitor) {
    m_monitor = monitor;
}

HMONITOR CZorUIMonitor::Detach() {
    return std::exchange(m_monitor, nullptr);
}

RECT CZorUIMonitor::GetMonitorRect() const {
    return InfoOf(m_monitor).rcMonitor;
}

void CZorUIMonitor::GetMonitorRect(RECT* bounds) const {
    if (bounds) {
        *bounds = GetMonitorRect();
    }
}

RECT CZorUIMonitor::GetWorkAreaRect() const {
    const MONITORINFOEXW info = InfoOf(m_monitor);
    // Only on Windows Vista is the work area derived from the taskbar's position. Other versions
    // return what the system reports, and a stale handle gives an all-zero rectangle.
    if (ZorUI_GetOSVersion() != ZOR_OS_VISTA || IsEmpty(info.rcMonitor)) {
        return info.rcWork;
    }
    APPBARDATA taskbar{};
    taskbar.cbSize = sizeof(taskbar);
    ::SHAppBarMessage(ABM_GETTASKBARPOS, &taskbar);
    return WorkAreaBesideTaskbar(info, taskbar.uEdge, taskbar.rc);
}

void CZorUIMonitor::GetWorkAreaRect(RECT* bounds) const {
    if (bounds) {
        *bounds = GetWorkAreaRect();
    }
}

RECT CZorUIMonitor::GetArea(BOOL workArea) const {
    return workArea ? GetWorkAreaRect() : GetMonitorRect();
}

BOOL CZorUIMonitor::IsPrimaryMonitor() const {
    return (InfoOf(m_monitor).dwFlags & MONITORINFOF_PRIMARY) != 0;
}

BOOL CZorUIMonitor::IsMonitorValid() const {
    CZorUIMonitorList* const monitors = CZorUIMonitorList::Instance();
    return monitors && monitors->IsMonitorValid(m_monitor);
}

int CZorUIMonitor::GetMonitorName(WCHAR* buffer, int size) const {
    // On these paths the buffer is left untouched, not even terminated.
    if (size <= 0 || !IsMonitorValid()) {
        return 0;
    }
    return SafeStrCopy(buffer, static_cast<size_t>(size), InfoOf(m_monitor).szDevice);
}

int CZorUIMonitor::GetBitsPerPixel() const {
    const UniqueDC dc{CreateDC()};
    // The depth is bits per plane times planes: 32 bits on 1 plane give 32. An invalid monitor has
    // no device context and gives 0.
    return dc ? ::GetDeviceCaps(dc.get(), BITSPIXEL) * ::GetDeviceCaps(dc.get(), PLANES) : 0;
}

BOOL CZorUIMonitor::IsOnMonitor(int x, int y) const {
    return Contains(GetMonitorRect(), {x, y});
}

BOOL CZorUIMonitor::IsOnMonitor(HWND window) const {
    RECT bounds{};
    return ::GetWindowRect(window, &bounds) && IsOnMonitor(&bounds);
}

// A partial overlap is enough, so one rectangle can be on several monitors at once.
BOOL CZorUIMonitor::IsOnMonitor(const RECT* bounds) const {
    return bounds && !IsEmpty(Intersection(GetMonitorRect(), *bounds));
}

// Moves the rectangle into the area and keeps its size; nothing is cut off. The result is the new
// bottom edge, which may itself be 0, the value returned for null.
int CZorUIMonitor::ClipRectToMonitor(RECT* bounds, BOOL workArea) const {
    if (!bounds) {
        return 0;
    }
    const RECT area = GetArea(workArea);
    const SIZE size = SizeOf(*bounds);
    // The maximum is applied last, so a rectangle too large for the area keeps its left edge
    // inside and juts out on the right. In an area from 0 to 1920, a width of 300 turns left 1800
    // into 1620 and -50 into 0; a width of 2000 gives at most -80, then 0.
    const LONG left = std::max(area.left, std::min(bounds->left, area.right - size.cx));
    const LONG top = std::max(area.top, std::min(bounds->top, area.bottom - size.cy));
    *bounds = RectAt({left, top}, size);
    return bounds->bottom;
}

void CZorUIMonitor::CenterRect(RECT* bounds, BOOL workArea) const {
    if (bounds && IsMonitorValid()) {
        *bounds = Centered(SizeOf(*bounds), GetArea(workArea));
    }
}

void CZorUIMonitor::CenterWindow(HWND window, BOOL workArea) const {
    RECT bounds{};
    if (!::GetWindowRect(window, &bounds) || !IsMonitorValid()) {
        return;
    }
    // Centred in screen coordinates first. For a top-level window the parent is the desktop, and
    // the mapping below changes nothing.
    POINT position = TopLeft(Centered(SizeOf(bounds), GetArea(workArea)));
    // A child window is placed in its parent's coordinates.
    ::MapWindowPoints(HWND_DESKTOP, ::GetAncestor(window, GA_PARENT), &position, 1);
    ::SetWindowPos(window, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The caller owns the result and releases it with DeleteDC. The shifted origin lets callers draw
// in virtual screen coordinates: on a monitor that starts at x = 1920, logical 1920 falls on
// device 0.
HDC CZorUIMonitor::CreateDC() const {
    if (!IsMonitorValid()) {
        return nullptr;
    }
    const MONITORINFOEXW info = InfoOf(m_monitor);
    const HDC dc = ::CreateDCW(info.szDevice, info.szDevice, nullptr, nullptr);
    if (dc) {
        ::SetViewportOrgEx(dc, -info.rcMonitor.left, -info.rcMonitor.top, nullptr);
        ::SetViewportExtEx(dc, Width(info.rcMonitor), Height(info.rcMonitor), nullptr);
    }
    return dc;
}

BOOL CZorUIMonitor::DeleteDC(HDC dc) {
    return ::DeleteDC(dc);
}

HMONITOR CZorUIMonitor::GetNearestMonitor(const RECT* bounds) {
    return bounds ? ::MonitorFromRect(bounds, MONITOR_DEFAULTTONEAREST) : nullptr;
}

HMONITOR CZorUIMonitor::GetNearestMonitor(POINT point) {
    return ::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
}

HMONITOR CZorUIMonitor::GetNearestMonitor(int x, int y) {
    return GetNearestMonitor(POINT{x, y});
}

HMONITOR CZorUIMonitor::GetNearestMonitor(HWND window) {
    return ::IsWindow(window) ? ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : nullptr;
}

HMONITOR CZorUIMonitor::GetPrimaryMonitor() {
    // The primary monitor contains the origin of the virtual screen; its flag is still checked,
    // and null is returned if it is not set.
    const CZorUIMonitor monitor{::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY)};
    return monitor.IsPrimaryMonitor() ? monitor.m_monitor : nullptr;
}

BOOL CZorUIMonitor::IsOnAnyMonitor(const RECT* bounds) {
    return bounds && ::MonitorFromRect(bounds, MONITOR_DEFAULTTONULL);
}

BOOL CZorUIMonitor::IsOnAnyMonitor(int x, int y) {
    return ::MonitorFromPoint({x, y}, MONITOR_DEFAULTTONULL) != nullptr;
}

BOOL CZorUIMonitor::IsOnAnyMonitor(HWND window) {
    return ::MonitorFromWindow(window, MONITOR_DEFAULTTONULL) != nullptr;
}

BOOL CZorUIMonitor::IsDisplayFormatSame() {
    return ::GetSystemMetrics(SM_SAMEDISPLAYFORMAT);
}

void CZorUIMonitor::GetVirtualScreenRect(RECT* bounds) {
    // The origin is negative when a monitor lies to the left of or above the primary one: 1920
    // pixels to the left give -1920.
    if (bounds) {
        *bounds = RectAt({::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)},
                         {::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
}

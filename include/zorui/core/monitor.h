// Display monitors: finding the right one, and keeping rectangles and windows on it.
//
//     const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(cursor)};
//     monitor.ClipRectToMonitor(&popupBounds, TRUE);
#pragma once

#include <zorui/export.h>

#include <vector>

/// A monitor handle as a value. A null or stale handle has empty rectangles.
class ZORUI_API CZorUIMonitor {
public:
    CZorUIMonitor() = default;
    explicit CZorUIMonitor(HMONITOR monitor) : m_monitor(monitor) {}
    explicit CZorUIMonitor(const CZorUIMonitor* other) : m_monitor(other ? other->m_monitor : nullptr) {}
    CZorUIMonitor(const CZorUIMonitor&) = default;
    CZorUIMonitor& operator=(const CZorUIMonitor&) = default;
    virtual ~CZorUIMonitor();

    operator HMONITOR() const { return m_monitor; }
    bool operator==(const CZorUIMonitor& other) const { return m_monitor == other.m_monitor; }

    void Attach(HMONITOR monitor);
    HMONITOR Detach();

    RECT GetMonitorRect() const;
    void GetMonitorRect(RECT* bounds) const;
    /// On Windows Vista the height of a taskbar at the top or bottom is taken off every monitor.
    RECT GetWorkAreaRect() const;
    void GetWorkAreaRect(RECT* bounds) const;

    BOOL IsPrimaryMonitor() const;
    /// Enumerates the monitors anew, so one that was unplugged is invalid at once.
    BOOL IsMonitorValid() const;
    /// Copies the device name and returns its length; 0 for an invalid monitor or too small a buffer.
    int GetMonitorName(WCHAR* buffer, int size) const;
    int GetBitsPerPixel() const;

    /// Whether any of it lies on this monitor.
    BOOL IsOnMonitor(int x, int y) const;
    BOOL IsOnMonitor(HWND window) const;
    BOOL IsOnMonitor(const RECT* bounds) const;

    /// Moves the rectangle onto the monitor or its work area; one that is too large keeps its left and top
    /// edges in view. Returns the new bottom, or 0 for null.
    int ClipRectToMonitor(RECT* bounds, BOOL workArea = FALSE) const;
    /// These two do nothing for an invalid monitor.
    void CenterRect(RECT* bounds, BOOL workArea = FALSE) const;
    void CenterWindow(HWND window, BOOL workArea = FALSE) const;

    /// A DC that draws on this monitor in screen coordinates, to be given to DeleteDC. Null when invalid.
    HDC CreateDC() const;
    static BOOL DeleteDC(HDC dc);

    static HMONITOR GetNearestMonitor(const RECT* bounds);
    static HMONITOR GetNearestMonitor(POINT point);
    static HMONITOR GetNearestMonitor(int x, int y);
    /// Null when the handle is not a window.
    static HMONITOR GetNearestMonitor(HWND window);
    static HMONITOR GetPrimaryMonitor();

    static BOOL IsOnAnyMonitor(const RECT* bounds);
    static BOOL IsOnAnyMonitor(int x, int y);
    static BOOL IsOnAnyMonitor(HWND window);

    static BOOL IsDisplayFormatSame();
    static void GetVirtualScreenRect(RECT* bounds);

private:
    RECT GetArea(BOOL workArea) const;

    HMONITOR m_monitor = nullptr;
};

/// The monitors as they were last enumerated. For the GUI thread: it is not locked.
class ZORUI_API CZorUIMonitorList {
public:
    /// The library's own list, created empty on first use.
    static CZorUIMonitorList* Instance();
    static void Destroy();

    /// How many monitors there are now, whatever any list holds.
    static int GetMonitorCount();

    void EnumMonitors();
    void SyncMonitors() { EnumMonitors(); }
    void Clear();

    /// Enumerates anew first.
    BOOL IsMonitorValid(HMONITOR monitor);
    /// Null when the index is out of range.
    HMONITOR GetMonitor(int index) const;

private:
    static BOOL CALLBACK AddMonitorProc(HMONITOR monitor, HDC, RECT*, LPARAM list);

    std::vector<HMONITOR> m_monitors;
};

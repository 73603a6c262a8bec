#include "support/testing.h"

#include "core/system/work_area.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>

namespace {

CZorUIMonitor Primary() {
    return CZorUIMonitor{CZorUIMonitor::GetPrimaryMonitor()};
}

RECT BoundsOf(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    return bounds;
}

} // namespace

TEST_CASE("clipping moves a rectangle onto the monitor, the left and top edges winning") {
    const auto [width, height] = SizeOf(Primary().GetMonitorRect());
    const struct {
        RECT before;
        POINT after;
    } cases[] = {{RectAt({10, 20}, {300, 200}), {10, 20}},
                 {RectAt({width - 20, height - 80}, {300, 200}), {width - 300, height - 200}},
                 {RectAt({-50, -60}, {300, 200}), {0, 0}},
                 {RectAt({30, 30}, {width + 5, height + 5}), {0, 0}}};

    for (const auto& [before, after] : cases) {
        RECT bounds = before;
        const int bottom = Primary().ClipRectToMonitor(&bounds, FALSE);
        CHECK(bounds == RectAt(after, SizeOf(before)));
        CHECK(bottom == bounds.bottom);
    }
    CHECK(Primary().ClipRectToMonitor(nullptr, TRUE) == 0);
}

TEST_CASE("on Vista a taskbar at the top or bottom is taken off any monitor") {
    const MONITORINFO second{sizeof(second), {1920, 0, 3200, 1024}, {1930, 0, 3200, 1024}, 0};
    CHECK(WorkAreaBesideTaskbar(second, ABE_BOTTOM, {0, 1040, 1920, 1080}) == RECT{1920, 0, 3200, 984});
    CHECK(WorkAreaBesideTaskbar(second, ABE_TOP, {0, 0, 1920, 40}) == RECT{1920, 40, 3200, 1024});
    CHECK(WorkAreaBesideTaskbar(second, ABE_LEFT, {0, 0, 40, 1080}) == second.rcWork);
}

TEST_CASE("windows are centred on the monitor, child windows too") {
    const HostWindow host;
    const HWND child = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 50, 20, host, nullptr, nullptr, nullptr);
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(host.m_hWnd)};

    monitor.CenterWindow(host, TRUE);
    CHECK(BoundsOf(host) == Centered({640, 480}, monitor.GetWorkAreaRect()));
    monitor.CenterWindow(child, FALSE);
    CHECK(BoundsOf(child) == Centered({50, 20}, monitor.GetMonitorRect()));
    CHECK(monitor.IsOnMonitor(child));

    ::DestroyWindow(child);
    CHECK_FALSE(CZorUIMonitor::GetNearestMonitor(child));
}

TEST_CASE("a monitor knows its name, its depth and what lies on it") {
    const CZorUIMonitor monitor = Primary();
    wchar_t name[CCHDEVICENAME]{};
    const int length = monitor.GetMonitorName(name, CCHDEVICENAME);
    CHECK(length == ::lstrlenW(name));
    CHECK(std::wstring{name}.starts_with(L"\\\\.\\DISPLAY"));
    CHECK(monitor.GetMonitorName(nullptr, CCHDEVICENAME) == 0);
    CHECK(monitor.GetMonitorName(name, 0) == 0);
    CHECK(monitor.GetBitsPerPixel() == ::GetDeviceCaps(ClientDC{nullptr}, BITSPIXEL));

    RECT screen{};
    CZorUIMonitor::GetVirtualScreenRect(&screen);
    CHECK(ZorUI_GetSystemMetrics(SM_CXSCREEN) == Width(screen));
    const RECT beyond = RectAt({screen.right, 0}, {10, 10});
    CHECK(monitor.IsOnMonitor(0, 0));
    CHECK_FALSE(monitor.IsOnMonitor(&beyond));
    CHECK_FALSE(CZorUIMonitor::IsOnAnyMonitor(&beyond));
    CHECK(CZorUIMonitor::GetNearestMonitor(&beyond));
}

TEST_CASE("an invalid monitor has no rectangle and centres nothing") {
    CZorUIMonitor monitor = Primary();
    CHECK(monitor.Detach() == CZorUIMonitor::GetPrimaryMonitor());

    for (const HMONITOR handle : {HMONITOR{}, FromParam<HMONITOR>(LPARAM{0x7654})}) {
        monitor.Attach(handle);
        RECT bounds{1, 2, 3, 4};
        monitor.CenterRect(&bounds, FALSE);
        CHECK(bounds == RECT{1, 2, 3, 4});
        CHECK(monitor.GetWorkAreaRect() == RECT{});
        CHECK_FALSE(monitor.IsMonitorValid());
        CHECK(monitor.GetBitsPerPixel() == 0);
    }
}

TEST_CASE("the monitor list holds the last enumeration") {
    CZorUIMonitorList monitors;
    CHECK_FALSE(monitors.GetMonitor(0));
    monitors.EnumMonitors();
    monitors.SyncMonitors();
    CHECK(monitors.GetMonitor(0));
    CHECK_FALSE(monitors.GetMonitor(CZorUIMonitorList::GetMonitorCount()));
    CHECK_FALSE(monitors.GetMonitor(-1));
    monitors.Clear();
    CHECK_FALSE(monitors.GetMonitor(0));
}

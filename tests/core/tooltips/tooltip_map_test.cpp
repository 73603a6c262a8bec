#include "core/mixins/mixin_host.h"

#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

constexpr int kHostId = 7;
constexpr int kFirstId = 11;
constexpr int kSecondId = 12;

struct Bar {
    Bar() {
        ParkCursor();
        host.Create(parent, {0, 0, 300, 40}, nullptr, 0, 0, kHostId);
        first.Create(host, {0, 0, 50, 40}, nullptr, 0, 0, kFirstId);
        second.Create(host, {50, 0, 100, 40}, nullptr, 0, 0, kSecondId);
    }

    void PointAt(int x) const {
        const POINT point = host.ToScreen(POINT{x, 10});
        ::SetCursorPos(point.x, point.y);
    }

    /// Asks as the tooltip would, and checks that the header comes back as it was.
    void RequestText() const {
        NMTTDISPINFOW request{};
        request.hdr = {host.GetToolTip().m_hWnd, 99, TTN_GETDISPINFOW};
        host.Send(WM_NOTIFY, 99, &request);
        CHECK(host.GetToolTip().Sent({host, WM_NOTIFY, 0, ToParam(&request)}, TTN_GETDISPINFOW));
        CHECK(request.hdr.idFrom == 99);
    }

    HostWindow parent;
    MixinHost<CZorToolTipMap> host;
    MixinHost<CZorMouseHover> first;
    MixinHost<CZorMouseHover> second;
};

} // namespace

TEST_CASE_FIXTURE(Bar, "tooltip: the map adds each tool once and closes its tip with the host") {
    const CToolTipCtrl tip = host.GetToolTip();
    CHECK(host.IsExistTool(host));

    host.Send(ZOR_UM_TOOLTIP_ADDTOOL, first.m_hWnd);
    host.Send(ZOR_UM_TOOLTIP_ADDTOOL, first.m_hWnd);
    CHECK(!host.AddTool(nullptr));
    CHECK(tip.GetToolCount() == 2);
    CHECK(host.Take(ZOR_UM_TOOLTIP_ADDTOOL).size() == 2);

    host.Send(ZOR_UM_TOOLTIP_DELTOOL, first.m_hWnd);
    CHECK(!host.IsExistTool(first));
    CHECK(!CZorToolTipMap{host}.GetToolTip().IsWindow());
    CHECK(tip.IsWindow());
    host.DestroyWindow();
    CHECK(!tip.IsWindow());
}

TEST_CASE_FIXTURE(Bar, "tooltip: the map tells its owner when another child is under the cursor") {
    std::vector<UINT_PTR> children;
    parent.OnNotify(ZOR_NM_TOOLTIP_CHILDCHANGED, [&](Message& message) {
        CHECK(message.WParamAs<HWND>() == host.m_hWnd);
        children.push_back(message.As<NMHDR>()->idFrom);
        return 0;
    });
    for (const int x : {10, 60, 70, 200, 400}) {
        PointAt(x);
        host.Send(WM_MOUSEMOVE);
    }
    CHECK(children == std::vector<UINT_PTR>{kFirstId, kSecondId, kHostId, 0});
    CHECK(std::ranges::count(parent.TakeNotifications(), ZOR_NM_TOOLTIP_RESET) == 4);

    host.Send(ZOR_UM_TOOLTIP_RESET);
    host.Send(WM_MOUSELEAVE);
    CHECK(parent.TakeNotifications() == std::vector{ZOR_NM_TOOLTIP_RESET, ZOR_NM_TOOLTIP_RESET});
}

TEST_CASE_FIXTURE(Bar, "tooltip: the map asks the owner for the text, and the child if the owner has none") {
    PointAt(60);
    const struct {
        const wchar_t* answer;
        bool childIsAsked;
    } cases[] = {{L"Text", false}, {MAKEINTRESOURCEW(5), false}, {L"", true}, {LPSTR_TEXTCALLBACKW, true}};

    for (const auto& row : cases) {
        parent.OnNotify(TTN_GETDISPINFOW, [&](Message& message) {
            auto& request = *message.As<NMTTDISPINFOW>();
            CHECK(request.hdr.hwndFrom == second.m_hWnd);
            CHECK(request.hdr.idFrom == kSecondId);
            request.lpszText = const_cast<wchar_t*>(row.answer);
            return 0;
        });
        RequestText();
        CHECK(parent.TakeNotifications() == std::vector<UINT>{TTN_GETDISPINFOW});
        CHECK(second.Take(WM_NOTIFY).empty() != row.childIsAsked);
    }
    CHECK(!host.GetToolTip().HasExStyle(WS_EX_LAYERED));
}

TEST_CASE_FIXTURE(Bar, "tooltip: a host that is its own owner is asked under the library's code") {
    host.SetToolTipOwner(host);
    std::vector<UINT> codes;
    host.On(WM_NOTIFY, [&](Message& message) {
        auto& request = *message.As<NMTTDISPINFOW>();
        codes.push_back(request.hdr.code);
        return request.hdr.idFrom == kHostId && (request.szText[0] = L'x');
    });
    PointAt(200);
    RequestText();
    CHECK(codes == std::vector{ZOR_NM_TOOLTIP_GETTEXT});
    host.On(WM_NOTIFY, [](Message&) { return 0; });
}

TEST_CASE_FIXTURE(Bar, "tooltip: a tip that would pass the bottom of the monitor is lifted") {
    const int right = ::GetSystemMetrics(SM_CXSCREEN);
    const int bottom = ::GetSystemMetrics(SM_CYSCREEN);
    ::SetCursorPos(right - 30, bottom - 5);
    const struct {
        POINT from, to;
    } cases[] = {
        {{100, bottom - 30}, {100, bottom - 30}},
        {{100, bottom - 10}, {105, bottom - 31}},
        {{right - 84, bottom - 10}, {right - 115, bottom - 31}},
    };

    CStatic tip;
    tip.Create(nullptr, {}, nullptr, WS_POPUP);
    NMHDR header{tip, 0, TTN_SHOW};
    for (const auto& [from, to] : cases) {
        const bool moves = !(from == to);
        tip.MoveWindow(RectAt(from, {80, 30}));
        CHECK(host.Send(WM_NOTIFY, 0, &header) == moves);
        CHECK(TopLeft(tip.WindowRect()) == to);

        tip.MoveWindow(RectAt(from, {80, 30}));
        LRESULT result = 0;
        using Placer = CZorUITTNShowForMultiMonitorMapT<HostWindow>;
        CHECK(Placer::ProcessWindowMessage(parent, WM_NOTIFY, 0, ToParam(&header), result, 0) == moves);
        CHECK(result == moves);
    }
    tip.DestroyWindow();
}

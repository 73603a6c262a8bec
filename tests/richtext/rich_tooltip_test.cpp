#include "support/testing.h"

#include <zorui/richtext/rich_tooltip.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr RECT kTool{200, 200, 300, 260};
constexpr POINT kInside{250, 220};
constexpr POINT kAlsoInside{255, 240};
constexpr POINT kOutside{500, 400};
constexpr UINT kNever = 1'000'000;

struct Fixture {
    explicit Fixture(BOOL explicitMode = FALSE) {
        ParkCursor();
        tip.Create(host, TRUE, explicitMode);
        tip.SetShowDelay(kNever);
    }

    void Rest(POINT point) {
        MoveMouse(host, point);
        tip.Send(WM_TIMER, ZOR_RICHTIP_TIMER_SHOW);
    }

    bool Shows(const wchar_t* markup) const { return tip.IsWindowVisible() && tip.GetHtmlText() == markup; }

    POINT PointsAt() const {
        POINT point{};
        tip.GetPointer(&point);
        return host.ToClient(tip.ToScreen(point));
    }

    HostWindow host;
    CZorUIRichTooltip tip;
};

} // namespace

TEST_CASE("rich tooltip: a tool's tip waits for its delay, points at the cursor and times out") {
    Fixture f;
    CHECK_FALSE(f.tip.AddTool(f.host, L" ", &kTool));
    CHECK_FALSE(f.tip.AddTool(nullptr, L"text"));
    f.tip.AddTool(f.host, L"first", &kTool);
    f.tip.AddTool(f.host, L"second", &kTool);

    MoveMouse(f.host, kInside);
    CHECK_FALSE(f.tip.IsWindowVisible());
    f.tip.SetAutoHideTime(1);
    f.tip.Send(WM_TIMER, ZOR_RICHTIP_TIMER_SHOW);
    CHECK(f.Shows(L"second"));
    CHECK(f.PointsAt() == kInside);

    CHECK(WaitUntil([&] { return !f.tip.IsWindowVisible(); }));
    CHECK(f.host.TakeNotifications() == std::vector{ZOR_NM_RICHTIP_HIDDEN});
}

TEST_CASE("rich tooltip: the tool's flags decide what a move inside it does") {
    const struct {
        UINT flags;
        bool stays;
        bool follows;
    } cases[] = {{0, true, false},
                 {ZOR_RICHTOOL_KEEPALIVE, true, false},
                 {ZOR_RICHTOOL_FOLLOW, true, true},
                 {ZOR_RICHTOOL_REPEAT, false, false},
                 {ZOR_RICHTOOL_NOAUTOHIDE, false, false}};
    for (const auto& [flags, stays, follows] : cases) {
        CAPTURE(flags);
        Fixture f;
        f.tip.AddTool(f.host, L"tip", &kTool, flags);
        f.Rest(kInside);
        MoveMouse(f.host, kAlsoInside);
        CHECK(f.Shows(L"tip") == stays);
        CHECK((TopLeft(f.tip.WindowRect()) == f.host.ToScreen(kAlsoInside)) == follows);
    }
}

TEST_CASE("rich tooltip: leaving, a click and deactivation each hide the tip") {
    const std::function<void(Fixture&)> endings[] = {
        [](Fixture& f) { MoveMouse(f.host, kOutside); }, [](Fixture& f) { Click(f.host, kInside); },
        [](Fixture& f) { f.tip.Send(WM_ACTIVATEAPP, FALSE); },
        [](Fixture& f) { f.tip.ClearTools(), f.tip.Send(WM_TIMER, ZOR_RICHTIP_TIMER_HOVER); }};
    for (const auto& end : endings) {
        Fixture f;
        f.tip.AddTool(f.host, L"tip", &kTool);
        f.Rest(kInside);
        REQUIRE(f.Shows(L"tip"));
        end(f);
        CHECK_FALSE(f.tip.IsWindowVisible());
    }
}

TEST_CASE("rich tooltip: the owner is asked for a child's text, which needs no terminator and may be empty") {
    Fixture f;
    const CWindow button = CButton{}.Create(f.host, kTool, L"", kChildWindowStyle);
    f.tip.AddTool(button, ZOR_RICHTIP_TEXTCALLBACK);
    f.Rest(kInside);
    CHECK(f.host.TakeNotifications() == std::vector{ZOR_NM_RICHTIP_GETTEXT});
    CHECK_FALSE(f.tip.IsWindowVisible());

    f.tip.SetMaxWidth(600);
    f.host.OnNotify(ZOR_NM_RICHTIP_GETTEXT, [&](Message& message) {
        auto& request = *message.As<ZorRichTipText>();
        CHECK(request.tool == button.m_hWnd);
        std::ranges::fill(request.text, L'i');
        f.tip.ClearTools();
        return 0;
    });
    f.Rest(kAlsoInside);
    CHECK(f.tip.IsWindowVisible());
    CHECK(f.tip.GetHtmlText().size() == 4095);
}

TEST_CASE("rich tooltip: a notify-only tool reports entering and leaving") {
    Fixture f;
    std::vector<int> reports;
    f.host.OnNotify(ZOR_NM_RICHTIP_MOUSEMOVE, [&](Message& message) {
        const auto& report = *message.As<ZorRichTipMouseMove>();
        CHECK(report.tool == (report.inside ? f.host.m_hWnd : nullptr));
        reports.push_back(report.inside);
        f.tip.ClearTools();
        return 0;
    });
    f.tip.AddTool(f.host, L"unused", &kTool, ZOR_RICHTOOL_NOTIFYONLY);
    MoveMouse(f.host, kInside);
    MoveMouse(f.host, kOutside);
    CHECK(reports == std::vector{1, 0});
}

TEST_CASE("rich tooltip: every way of asking shows the tip at the given point") {
    const std::function<BOOL(Fixture&, const POINT*)> requests[] = {
        [](Fixture& f, const POINT* at) { return f.tip.ShowTip(TRUE, L"tip", ZOR_POINTER_TOP_LEFT, at); },
        [](Fixture& f, const POINT* at) { return f.tip.ShowText(TRUE, L"tip", at); },
        [](Fixture& f, const POINT* at) { return f.tip.ShowToolTip(TRUE, L"tip", at); },
        [](Fixture& f, const POINT* at) {
            f.tip.EnableDelayedShow(TRUE);
            f.tip.ShowTip(TRUE, L"tip", ZOR_POINTER_RIGHT_TOP, at);
            const BOOL waited = !f.tip.IsWindowVisible();
            f.tip.Send(WM_TIMER, ZOR_RICHTIP_TIMER_SHOW);
            return waited;
        }};
    for (const auto& request : requests) {
        Fixture f{TRUE};
        f.tip.AddTool(f.host, L"the tool's own", &kTool);
        const POINT at = f.host.ToScreen(kInside);
        CHECK(request(f, &at));
        CHECK(f.Shows(L"tip"));
        CHECK(f.PointsAt() == kInside);
    }
}

TEST_CASE("rich tooltip: an explicit tip hides on a click or by time only when told to") {
    CHECK_FALSE(Fixture{}.tip.ShowTip(TRUE, L"tool mode"));
    Fixture f{TRUE};
    const POINT at = f.host.ToScreen(kInside);
    f.tip.ShowTip(TRUE, L"tip", ZOR_POINTER_BOTTOM_LEFT, &at);
    Click(f.host, kOutside);
    CHECK(f.Shows(L"tip"));

    f.tip.EnableClickHide(TRUE);
    f.tip.ShowTip(TRUE, L"tip", ZOR_POINTER_BOTTOM_LEFT, &at);
    Click(f.host, kOutside);
    CHECK_FALSE(f.tip.IsWindowVisible());

    f.tip.EnableSticky(TRUE);
    f.tip.SetAutoHideTime(1);
    for (const wchar_t* text : {L"once", L"and again"}) {
        f.tip.ShowText(TRUE, text, &at);
        CHECK(f.Shows(text));
        CHECK(WaitUntil([&] { return !f.tip.IsWindowVisible(); }));
    }
}

TEST_CASE("rich tooltip: the callout reaches the screen") {
    Fixture f{TRUE};
    const POINT at = f.host.ToScreen(kInside);
    f.tip.SetGradientColor(kRed);
    f.tip.ShowTip(TRUE, L"tip", ZOR_POINTER_BOTTOM_LEFT, &at);
    CHECK(Canvas::AsShown(f.tip).At(10, 10) == kRed);
    CHECK(WaitUntil([&] { return ::GetPixel(ClientDC{nullptr}, at.x, at.y - 20) == kRed; }));
}

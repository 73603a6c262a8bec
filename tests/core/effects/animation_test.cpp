#include "core/mixins/mixin_host.h"

#include <zorui/core/effects/animate_window.h>
#include <zorui/core/effects/slide_map.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr RECT kRange{200, 200, 300, 280};
constexpr RECT kWhole{0, 0, 100, 80};

struct Panel : MixinHost<CZorAnimateWndMapEx> {
    Panel() {
        CreatePopup(kRange);
        SetRangeRect(&kRange);
        SetNotifyWnd(owner);
        SetAnimateFactor(25);
    }

    void GiveShape() { UpdateRegion(UniqueRegion{::CreateRectRgnIndirect(&kWhole)}.get()); }

    int StepsUntilNotified(UINT code) {
        for (int step = 1; step < 10; ++step) {
            NextFrame();
            if (owner.TakeNotifications() == std::vector{code}) {
                return step;
            }
        }
        return 0;
    }

    HostWindow owner;
};

} // namespace

TEST_CASE_FIXTURE(Panel, "effects: a panel slides over each edge until its margin is left, and back") {
    const struct {
        int edge, steps;
        POINT hiddenAt;
        RECT visible;
    } cases[] = {
        {ZOR_ANIMATE_TOP, 3, {200, 140}, {0, 60, 100, 80}},
        {ZOR_ANIMATE_LEFT, 4, {120, 200}, {80, 0, 100, 80}},
        {ZOR_ANIMATE_RIGHT, 4, {280, 200}, {0, 0, 20, 80}},
        {ZOR_ANIMATE_BOTTOM, 3, {200, 260}, {0, 0, 100, 20}},
    };
    GiveShape();
    for (const auto& [edge, steps, hiddenAt, visible] : cases) {
        SetAnimateType(edge);
        CHECK(StepsUntilNotified(ZOR_NM_ANIMATE_HIDDEN) == steps);
        CHECK(WindowRect() == RectAt(hiddenAt, SizeOf(kRange)));
        CHECK(ShapeBox(m_hWnd) == visible);

        EnableRegionClip(FALSE);
        CHECK(ShapeBox(m_hWnd) == kWhole);
        EnableRegionClip(TRUE);
        CHECK(ShapeBox(m_hWnd) == visible);

        CHECK(StepsUntilNotified(ZOR_NM_ANIMATE_SHOWN) == steps);
        CHECK(WindowRect() == kRange);
        CHECK(ShapeBox(m_hWnd) == kWhole);
    }
    SetAnimateType(0);
    NextFrame();
    CHECK(WindowRect() == kRange);
}

TEST_CASE_FIXTURE(Panel, "effects: a panel's timers run the delay and the slide, unless it is paused") {
    CHECK(!BeginNow());
    CHECK(BeginDelayed());
    CHECK(!BeginDelayed());
    Tick(kDelayTimer);
    CHECK(!KillTimer(kSlideTimer));
    CHECK(EndDelay());

    SetDelayTime(0);
    ModifyFlags(ZOR_ANIMATE_PAUSED, ZOR_ANIMATE_PAUSED);
    BeginDelayed();
    Tick(kDelayTimer);
    Tick(kSlideTimer, 5);
    CHECK(WindowRect() == kRange);

    ModifyFlags(0, ZOR_ANIMATE_PAUSED);
    owner.OnNotify(ZOR_NM_ANIMATE_HIDDEN, [&](Message& message) {
        CHECK(message.WParamAs<HWND>() == m_hWnd);
        return 0;
    });
    CHECK(WaitUntil([&] { return !owner.TakeNotifications().empty(); }));
    CHECK(!ShapeBox(m_hWnd));
    CHECK(!BeginDelayed());
    CHECK(BeginNow());
    CHECK(WaitUntil([&] { return WindowRect() == kRange; }));

    Tick(55);
    CHECK(Take(WM_TIMER).empty());
}

TEST_CASE_FIXTURE(Panel, "effects: a copy of a panel has a shape of its own") {
    GiveShape();
    CZorAnimateWndMapEx copy{*this};
    UpdateRegion(nullptr);
    SetWindowRgn(nullptr, FALSE);
    copy.SetRangeRect(nullptr);
    copy.UpdateWindowRgn();
    CHECK(ShapeBox(m_hWnd) == kWhole);
}

TEST_CASE("effects: the zoom popup travels from start to target and reports its arrival") {
    HostWindow owner;
    const UniqueBitmap image = MakeStrip({10, 10}, {kRed});
    constexpr RECT kTarget{100, 100, 140, 140};

    for (const DWORD style : {DWORD{0}, ZOR_ANIMATE_TRANSLUCENT, ZOR_ANIMATE_NOLAYERED}) {
        CZorUIAnimateWindow popup;
        CHECK(!popup.Start(owner));
        popup.SetAnimateStyle(style);
        popup.Create(nullptr, {0, 0, 10, 10}, nullptr, WS_POPUP);
        CHECK(popup.HasExStyle(WS_EX_LAYERED) == (style != ZOR_ANIMATE_NOLAYERED));
        popup.SetAnimateBitmap(image.get());
        popup.SetTargetRect(&kTarget);
        popup.SetAnimateSteps(4);
        popup.SetAnimateInterval(40);
        popup.SetNotifyWnd(owner);

        CHECK(popup.Start(owner));
        CHECK(popup.IsWindowVisible());
        CHECK(popup.WindowRect() == owner.WindowRect());
        CHECK(WaitUntil([&] {
            RECT expected{};
            popup.GetVisibleRect(&expected);
            CHECK((!popup.IsAnimating() || popup.WindowRect() == expected));
            return !popup.IsAnimating();
        }));
        PumpMessages();
        CHECK(owner.Take(ZOR_UM_ANIMATE_DONE).at(0).WParamAs<HWND>() == owner.m_hWnd);
        CHECK(!popup.IsWindowVisible());
        CHECK(popup.SetAnimateStyle(0) == 0);
        popup.DestroyWindow();
    }
}

TEST_CASE("effects: the zoom popup in region mode shows its image in the image's shape") {
    const UniqueBitmap image = MakeStrip({10, 10}, {kRed});
    FillSolid(BitmapDC{image.get()}, {0, 0, 2, 10}, kMagenta);
    CZorUIAnimateWindow popup;
    popup.SetAnimateStyle(ZOR_ANIMATE_NOLAYERED);
    popup.Create(nullptr, {50, 50, 90, 70}, nullptr, WS_POPUP | WS_VISIBLE);
    CHECK(!popup.ApplyRegion());

    popup.SetAnimateBitmap(image.get());
    CHECK(popup.ApplyRegion());
    CHECK(ShapeBox(popup) == RECT{2, 0, 40, 20});
    CHECK(Canvas::OfClient(popup).BoundsOf(kRed) == RECT{2, 0, 40, 20});

    RECT rect{};
    CHECK(!popup.SetStartRect(nullptr));
    CHECK(!popup.GetVisibleRect(nullptr));
    CHECK(popup.SetAnimateInterval(0) == 100);
    popup.SetAnimateSteps(0);
    CHECK(!popup.GetVisibleRect(&rect));
    popup.DestroyWindow();
}

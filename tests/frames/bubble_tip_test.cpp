#include "float_testing.h"

#include <zorui/core/layered_window.h>
#include <zorui/core/monitor.h>
#include <zorui/frames/bubble_tip.h>

namespace {

constexpr COLORREF kLeftPointer = kRed;
constexpr COLORREF kRightPointer = kGreen;
constexpr COLORREF kBottomPointer = kBlue;
constexpr COLORREF kTopPointer = kCyan;

/// The body is 120 x 60 around its child, and a pointer 10 x 8.
struct Balloon {
    Balloon() {
        ParkCursor();
        const RECT frame{6, 12, 6, 4};
        const RECT inner{4, 2, 4, 2};
        balloon.SetBackground(background.get());
        balloon.SetPointerImages(pointers.get());
        balloon.SetFrameMargins(&frame);
        balloon.SetChildMargins(&inner);
        balloon.SetMinWidth(0);
        balloon.SetChild(child);
    }
    ~Balloon() { balloon.DestroyWindow(); }

    void Show(POINT anchor) { REQUIRE(balloon.Show(&anchor, host)); }

    RECT PointerOnScreen(COLORREF color) const { return balloon.ToScreen(Canvas{balloon.GetBitmap()}.BoundsOf(color)); }

    HostWindow host;
    const LONG right = CZorUIMonitor{CZorUIMonitor::GetPrimaryMonitor()}.GetMonitorRect().right;
    UniqueBitmap background = MakeStrip({20, 20}, {kYellow});
    UniqueImageList pointers = MakeImageList({10, 8}, {kLeftPointer, kRightPointer, kBottomPointer, kTopPointer});
    CWindow child = MakeGuest(host, {100, 40});
    CZorBubbleTipWnd balloon;
};

} // namespace

TEST_CASE_FIXTURE(Balloon, "float: a balloon opens where there is room, with its pointer on the anchor") {
    const struct {
        POINT anchor;
        int minWidth;
        RECT window;
        COLORREF pointer;
        POINT pointerAt;
        RECT child;
    } cases[] = {
        {{300, 68}, 0, {240, 0, 360, 68}, kBottomPointer, {290, 60}, {10, 14, 110, 54}},
        {{300, 67}, 0, {240, 67, 360, 135}, kTopPointer, {300, 67}, {10, 22, 110, 62}},
        {{21, 300}, 0, {21, 270, 151, 330}, kLeftPointer, {21, 300}, {20, 14, 120, 54}},
        {{21, 5}, 0, {21, 1, 151, 61}, kLeftPointer, {21, 5}, {20, 14, 120, 54}},
        {{22, 300}, 0, {1, 232, 121, 300}, kBottomPointer, {12, 292}, {10, 14, 110, 54}},
        {{right - 21, 300},
         0,
         {right - 151, 270, right - 21, 330},
         kRightPointer,
         {right - 31, 300},
         {10, 14, 110, 54}},
        // Widened: the pointer keeps its place, and the balloon its monitor.
        {{300, 300}, 306, {240, 232, 546, 300}, kBottomPointer, {290, 292}, {10, 14, 296, 54}},
        {{right - 90, 300}, 306, {right - 306, 232, right, 300}, kBottomPointer, {right - 100, 292}, {10, 14, 296, 54}},
        {{10, 300}, 306, {10, 270, 316, 330}, kLeftPointer, {10, 300}, {20, 14, 296, 54}},
        {{right - 5, 300},
         306,
         {right - 311, 270, right - 5, 330},
         kRightPointer,
         {right - 15, 300},
         {10, 14, 286, 54}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.anchor);
        child.MoveWindow(RectOf({100, 40}));
        balloon.SetMinWidth(c.minWidth);
        Show(c.anchor);
        CHECK(balloon.IsWindowVisible());
        CHECK(balloon.WindowRect() == c.window);
        CHECK(PointerOnScreen(c.pointer) == RectAt(c.pointerAt, {10, 8}));
        CHECK(child.RectInParent() == c.child);
        CHECK(ShapeHolds(balloon, balloon.ToClient(c.pointerAt)));
    }
    CHECK_FALSE(ShapeHolds(balloon, {300, 2}));
}

TEST_CASE_FIXTURE(Balloon, "float: a balloon's size follows the fixed size, the background and the maximum") {
    const POINT anchor{300, 300};
    balloon.Show(&anchor, host, 200, 90);
    CHECK(SizeOf(balloon.WindowRect()) == SIZE{220, 98});
    CHECK(SizeOf(child.WindowRect()) == SIZE{200, 70});

    const auto tall = MakeStrip({20, 250}, {kYellow});
    CHECK(balloon.SetBackground(tall.get()) == background.get());
    balloon.Show(&anchor, host, 200, 90);
    CHECK(Width(balloon.WindowRect()) == 250);

    balloon.SetMaxWidth(180);
    balloon.Show(&anchor, host, 200, 90);
    CHECK(Width(balloon.WindowRect()) == 180);
}

TEST_CASE_FIXTURE(Balloon, "float: a fixed pointer moves the balloon rather than itself") {
    balloon.EnableFader(FALSE);
    balloon.SetPointerPos(30, 0);
    for (const POINT anchor : {POINT{300, 300}, POINT{right - 40, 300}}) {
        REQUIRE(balloon.ShowAtSide(&anchor, TRUE, host, 0, 0, ZOR_BUBBLE_TOP));
        CHECK(balloon.WindowRect().left == std::min(anchor.x - 30, right - 120));
        CHECK(TopLeft(PointerOnScreen(kTopPointer)) == anchor);
    }
    Show({300, 300});
    CHECK(balloon.WindowRect().left == 270);
    CHECK(PointerOnScreen(kBottomPointer).left == 300);
}

TEST_CASE_FIXTURE(Balloon, "float: a balloon fades in and out, and showing it ends a fade") {
    const auto runFade = [&](UINT_PTR timer) {
        for (int tick = 0; tick < 60; ++tick) {
            balloon.Send(WM_TIMER, timer);
        }
    };
    const POINT anchor{300, 300};
    balloon.ShowAtSide(&anchor, FALSE, host, 0, 0, 99);
    CHECK(balloon.WindowRect().bottom == 300);
    CHECK(CZorUIHelper::IsLayeredWindow(balloon));
    runFade(balloon.kFadeInTimer);
    balloon.Hide();
    CHECK(balloon.IsWindowVisible());

    Show(anchor);
    runFade(balloon.kFadeOutTimer);
    CHECK(balloon.IsWindowVisible());
    CHECK_FALSE(CZorUIHelper::IsLayeredWindow(balloon));

    balloon.Hide();
    runFade(balloon.kFadeOutTimer);
    CHECK_FALSE(balloon.IsWindowVisible());

    Show(anchor);
    balloon.Hide(TRUE);
    CHECK_FALSE(balloon.IsWindow());
    CHECK_FALSE(child.IsWindow());
    CHECK(balloon.GetChild() == nullptr);
}

TEST_CASE_FIXTURE(Balloon,
                  "float: a balloon needs pictures and an anchor, and a copy shares neither child nor picture") {
    const POINT anchor{300, 300};
    CZorBubbleTipWnd bare;
    CHECK(bare.SetBackground(nullptr) == nullptr);
    CHECK_FALSE(bare.Show(&anchor, host));
    CHECK_FALSE(balloon.Show(nullptr, host));
    CHECK_FALSE(balloon.IsWindow());

    Show(anchor);
    CZorBubbleTipWnd copy{balloon};
    CHECK(copy.GetChild() == nullptr);
    CHECK(copy.GetBitmap() != balloon.GetBitmap());
    CHECK(copy.Show(&anchor, host, 50, 50));
    CHECK(Width(copy.WindowRect()) == 70);
    copy.Hide(TRUE);
    CHECK(child.IsWindow());
}

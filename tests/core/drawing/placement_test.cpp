#include "support/testing.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/placement.h>
#include <zorui/toolkit/window.h>

namespace {

class PlainWindow : public CWindow, Pinned {
public:
    PlainWindow(const RECT& bounds, DWORD style, HWND parent = nullptr)
        : CWindow(CreateWindowOfClass(L"STATIC", {.parent = parent, .placement = bounds, .style = style, .id = {}})) {}
    ~PlainWindow() { DestroyWindow(); }
};

} // namespace

TEST_CASE("placement: an item at a side keeps the margin of the other axis") {
    const struct {
        SIZE frame;
        int code;
        RECT expected;
    } cases[] = {
        {{100, 20}, kPlaceCenter, {42, 2, 58, 18}},
        {{100, 20}, kPlaceLeft, {2, 2, 18, 18}},
        {{100, 20}, kPlaceRight, {82, 2, 98, 18}},
        {{20, 100}, kPlaceTop, {2, 2, 18, 18}},
        {{20, 100}, kPlaceBottom, {2, 82, 18, 98}},
        {{100, 10}, kPlaceCenter, {}},
        {{100, 20}, 6, {}},
    };
    for (const auto& test : cases) {
        RECT placed{1, 1, 2, 2};
        CHECK(CalcAlignedRect(0, 0, test.frame.cx, test.frame.cy, 4, 4, 20, 20, &placed, test.code) ==
              !IsEmpty(test.expected));
        CHECK(placed == test.expected);
    }
}

TEST_CASE("placement: a popup centres on its visible owner, else on the monitor, and stays on it") {
    const PlainWindow owner{{100, 100, 500, 400}, WS_POPUP};
    const PlainWindow popup{{0, 0, 300, 200}, WS_POPUP, owner};
    REQUIRE(ZorUI_CenterWindow(popup, nullptr));
    const POINT screenCenter{::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2};
    CHECK(CenterOf(popup.WindowRect()) == screenCenter);

    owner.ShowWindow(SW_SHOWNOACTIVATE);
    ZorUI_CenterWindow(popup, nullptr);
    CHECK(popup.WindowRect() == RECT{150, 150, 450, 350});

    owner.MoveWindow({0, 0, 40, 40});
    ZorUI_CenterWindow(popup, nullptr);
    CHECK(popup.WindowRect() == RECT{0, 0, 300, 200});
    CHECK_FALSE(ZorUI_CenterWindow(nullptr, owner));
}

TEST_CASE("placement: a child centres within its parent") {
    const PlainWindow parent{{50, 50, 250, 150}, WS_POPUP};
    const PlainWindow child{{0, 0, 40, 20}, WS_CHILD, parent};
    const PlainWindow sibling{{180, 10, 200, 50}, WS_CHILD, parent};
    ZorUI_CenterWindow(child, nullptr);
    CHECK(child.RectInParent() == RECT{80, 40, 120, 60});
    ZorUI_CenterWindow(child, sibling);
    CHECK(child.RectInParent() == RECT{160, 20, 200, 40});

    CHECK(IsDescendantWindow(parent, child));
    CHECK_FALSE(IsDescendantWindow(sibling, child));
    CHECK_FALSE(IsDescendantWindow(child, child));
}

TEST_CASE("windows: opacity is set in percent") {
    const PlainWindow window{{0, 0, 40, 20}, WS_POPUP};
    for (const auto& [percent, expected] : {std::pair<BYTE, BYTE>{50, 127}, {200, 255}}) {
        REQUIRE(ZorUI_TransparentWindow(window, percent));
        BYTE alpha = 0;
        ::GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
        CHECK(alpha == expected);
    }
    CHECK_FALSE(ZorUI_TransparentWindow(nullptr, 50));
}

TEST_CASE("windows: only a shape that is no rectangle is complex") {
    const PlainWindow window{{0, 0, 40, 20}, WS_POPUP};
    CHECK(HasNoComplexWindowRgn(window));
    window.SetWindowRgn(UniqueRegion{::CreateEllipticRgn(0, 0, 40, 20)}, FALSE);
    CHECK_FALSE(HasNoComplexWindowRgn(window));
    CHECK_FALSE(HasNoComplexWindowRgn(nullptr));
}

TEST_CASE("windows: the redraw lock holds a visible window and does not show a hidden one") {
    const PlainWindow window{{0, 0, 40, 20}, WS_POPUP};
    { const CZorRedrawLock lock{window}; }
    CHECK_FALSE(window.IsWindowVisible());

    window.ShowWindow(SW_SHOWNOACTIVATE);
    {
        const CZorRedrawLock lock{window};
        CHECK_FALSE(window.HasStyle(WS_VISIBLE));
    }
    CHECK(window.IsWindowVisible());
}

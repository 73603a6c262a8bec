/*
 * Tests the flat border that replaces a popup's system frame and the two shadow windows that go
 * with it. A plain popup stands in for a menu, placed over a white host window; the flat window is
 * attached before the popup is shown, and pixels are then read back from the popup. Shadows are
 * found by their window class for position and number, and a shadow bitmap is also built directly
 * to check how much it darkens.
 */
#include "menu_testing.h"

#include <zorui/core/layered_window.h>
#include <zorui/menus/flat_menu_window.h>
#include <zorui/toolkit/gdi.h>

namespace {

/// An ordinary popup with a frame, over a white window: unlike a menu, it has no shadow from the system.
struct FlatPopup {
    explicit FlatPopup(int gapWidth = 0, int buttonLeft = 0, DWORD frameStyle = WS_DLGFRAME)
        : flat(new CFlatMenuWindow{gapWidth, kRed, kWhite, kGreen, {buttonLeft, 0, 0, 0}}) {
        host.UpdateWindow();
        // The popup is 100 by 80, so (99, 79) is its last pixel.
        const RECT bounds = host.ToScreen(RECT{50, 50, 150, 130});
        // The popup is created hidden, so its first painting already goes through the flat window.
        window = CreateWindowOfClass(WC_STATICW, {host, bounds, nullptr, WS_POPUP | frameStyle, 0, {}});
        REQUIRE(flat->SubclassWindow(window));
    }

    void Show() const {
        window.ShowWindow(SW_SHOWNA);
        window.UpdateWindow();
        PumpMessages();
    }

    Color At(int x, int y) const { return ::GetPixel(WindowDC{window}, x, y); }

    std::vector<RECT> ShadowBounds() const {
        std::vector<RECT> bounds;
        // Each search resumes after the window found last and ends on null.
        for (HWND shadow = nullptr; (shadow = ::FindWindowExW(nullptr, shadow, L"WTL_MenuShadow", nullptr));) {
            bounds.push_back(host.ToClient(CWindow{shadow}.WindowRect()));
        }
        // Windows are found in Z order, so sorting by top edge gives a fixed order: the right-hand
        // shadow, then the lower one.
        std::ranges::sort(bounds, {}, &RECT::top);
        return bounds;
    }

    HostWindow host;
    CFlatMenuWindow* flat;
    CWindow window;
};

} // namespace

TEST_CASE("the flat border covers the system's frame, and is open under the button if the menu hangs there") {
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    // A gap of 40 opens pixels 1 to 39 and leaves the corner and pixel 40 as border. In the third
    // row a popup 100 wide would start at the button's left and end one pixel beyond the screen,
    // so it cannot hang there and gets no gap. A horizontal scroll bar style rules the gap out as
    // well.
    const struct {
        int gapWidth, buttonLeft;
        DWORD frameStyle;
        COLORREF gap;
    } cases[] = {{40, 0, WS_DLGFRAME, kGreen},
                 {0, 0, WS_DLGFRAME, kRed},
                 {40, screenWidth - 99, WS_DLGFRAME, kRed},
                 {40, 0, WS_DLGFRAME | WS_HSCROLL, kRed}};
    for (const auto& [gapWidth, buttonLeft, frameStyle, gap] : cases) {
        const FlatPopup popup{gapWidth, buttonLeft, frameStyle};
        popup.Show();
        CHECK(popup.At(0, 0) == kRed);
        CHECK(popup.At(1, 0) == gap);
        CHECK(popup.At(39, 0) == gap);
        CHECK(popup.At(40, 0) == kRed);
        CHECK(popup.At(99, 79) == kRed);
        // These points lie inside the system's dialog frame, which must be covered in white.
        CHECK(popup.At(2, 20) == kWhite);
        CHECK(popup.At(98, 20) == kWhite);
    }
}

TEST_CASE("the flat border is clipped to a frame's update region, and not to an erasing DC") {
    const FlatPopup popup;
    popup.Show();
    // Blue over the whole window makes visible which parts the next message repaints.
    FillSolid(WindowDC{popup.window}, {0, 0, 100, 80}, kBlue);

    // The region that comes with WM_NCPAINT is in screen coordinates.
    const RECT leftHalf = RectAt(TopLeft(popup.window.WindowRect()), {50, 80});
    const UniqueRegion region{::CreateRectRgnIndirect(&leftHalf)};
    CHECK(popup.window.Send(WM_NCPAINT, region.get()) == 1);
    CHECK(popup.At(0, 10) == kRed);
    CHECK(popup.At(99, 10) != kRed);

    CHECK(popup.window.Send(WM_ERASEBKGND, HDC{ClientDC{popup.window}}) == 1);
    CHECK(popup.At(99, 10) == kRed);
}

TEST_CASE("two shadows appear once, beside and beneath the popup, and go with it") {
    const FlatPopup popup;
    // Set before Show, since the shadows come with the first display.
    popup.flat->SetLayered(TRUE);
    popup.Show();
    // Painting again must not add a second pair of shadows.
    popup.window.RedrawWindow();
    // The popup covers 50 to 150 across and 50 to 130 down. Both shadows are 5 thick and begin 5
    // pixels in from the popup's top or left corner.
    CHECK(popup.ShadowBounds() == std::vector<RECT>{{150, 55, 155, 130}, {55, 130, 155, 135}});

    BYTE opacity = 0;
    CZorUIHelper::GetLayeredWindowAttributes(::FindWindowW(L"WTL_MenuShadow", nullptr), nullptr, &opacity, nullptr);
    CHECK(opacity == 255);

    popup.window.DestroyWindow();
    CHECK(popup.ShadowBounds().empty());
}

TEST_CASE("shadows that are switched off never appear") {
    const FlatPopup popup;
    popup.flat->SetShadow(FALSE);
    popup.Show();
    CHECK(popup.ShadowBounds().empty());
}

TEST_CASE("a shadow darkens what lies behind it, and only within its band") {
    HostWindow host;
    // Builds the shadow for a strip of the white host, draws it on black and returns the red
    // channel: 255 means unshaded, and 0 means that nothing was drawn.
    const auto shade = [&](SIZE size, BOOL right, POINT at) {
        CShadowWindow shadow;
        const RECT strip = host.ToScreen(RectAt({20, 20}, size));
        shadow.CreateShadowBitmap(nullptr, &strip, right);
        const Canvas canvas{SIZE{40, 40}, kBlack};
        shadow.GetShadowBitmap().Draw(canvas, 0, 0);
        return GetRValue(canvas.At(at).value);
    };
    // The shadow is made from what the screen shows, so this waits until the host's white can be
    // read at a pixel that the shadow leaves alone.
    REQUIRE(WaitUntil([&] { return shade({5, 30}, TRUE, {4, 0}) == 255; }));

    const struct {
        SIZE size;
        BOOL right;
        POINT at;
        int divisor;
    } cases[] = {{{5, 30}, TRUE, {0, 0}, 18},    {{5, 30}, TRUE, {0, 10}, 26},  {{5, 30}, TRUE, {4, 10}, 18},
                 {{5, 30}, TRUE, {1, 3}, 20},    {{30, 5}, FALSE, {0, 0}, 18},  {{30, 5}, FALSE, {4, 1}, 22},
                 {{30, 5}, FALSE, {23, 0}, 24},  {{30, 5}, FALSE, {10, 4}, 16}, {{30, 5}, FALSE, {24, 0}, 21},
                 {{30, 5}, FALSE, {28, 1}, 17},  {{30, 5}, FALSE, {29, 0}, 16}, {{20, 20}, TRUE, {13, 10}, 16},
                 {{20, 20}, FALSE, {8, 12}, 16}, {{1, 1}, TRUE, {0, 0}, 18},    {{1, 1}, FALSE, {0, 0}, 16}};
    for (const auto& [size, right, at, divisor] : cases) {
        // A larger divisor means a darker pixel: 16 leaves 255, 18 gives 226 and 26 gives 156,
        // rounded down.
        CHECK(shade(size, right, at) == 255 * 16 / divisor);
    }
    // A strip without height yields no picture, so the canvas stays black.
    CHECK(shade({5, 0}, TRUE, {0, 0}) == 0);
}

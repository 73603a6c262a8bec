#include "core/mixins/mixin_host.h"

#include <zorui/core/effects/fader_map.h>
#include <zorui/core/effects/shadow_map.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr RECT kBounds{100, 100, 300, 200};

struct Fader : MixinHost<CZorUIFaderWndMap> {
    Fader() {
        ::SetCursorPos(500, 500);
        CreatePopup(kBounds);
    }

    int Opacity() const {
        BYTE alpha = 0;
        return ::GetLayeredWindowAttributes(m_hWnd, nullptr, &alpha, nullptr) ? alpha : -1;
    }
    bool IsLayered() const { return HasExStyle(WS_EX_LAYERED); }
};

} // namespace

TEST_CASE_FIXTURE(Fader, "effects: a fade-in climbs to its maximum and leaves the window plain") {
    const struct {
        BYTE max, step;
        int ticks;
    } cases[] = {{255, 15, 17}, {250, 100, 3}};
    for (const auto& [max, step, ticks] : cases) {
        StartFadeIn(200, max, step);
        CHECK(IsWindowVisible());
        CHECK(Opacity() == 0);
        Tick(kFadeInTimer);
        CHECK(Opacity() == step);
        Tick(kFadeInTimer, ticks - 1);
        CHECK(Opacity() == max);
        Tick(kFadeInTimer);
        CHECK(!IsLayered());
        CHECK(!KillTimer(kFadeInTimer));
    }
}

TEST_CASE_FIXTURE(Fader, "effects: a fade-in without steps or opacity ends at once, and a layered host stays so") {
    StartFadeIn(200, 0, 15);
    CHECK(IsWindowVisible());
    CHECK(!IsLayered());

    ModifyStyleEx(0, WS_EX_LAYERED);
    StartFadeIn(200, 90, 0);
    CHECK(Opacity() == 90);
    CHECK(!KillTimer(kFadeInTimer));
}

TEST_CASE_FIXTURE(Fader, "effects: a fade-out waits for the cursor to leave and then hides the window") {
    ShowWindow(SW_SHOWNOACTIVATE);
    StartFadeOut(200, 9);
    EnableFader(FALSE);
    StartFadeOut(200, 255);
    CHECK(!IsLayered());

    EnableFader(TRUE);
    StartFadeOut(200, 255);
    CHECK(Opacity() == 255);
    Tick(kFadeOutTimer, 10);
    CHECK(Opacity() == 205);

    ::SetCursorPos(250, 150);
    Tick(kFadeOutTimer, 60);
    CHECK(Opacity() == 255);

    SetWindowRgn(UniqueRegion{::CreateRectRgn(0, 0, 100, 100)}, TRUE);
    Tick(kFadeOutTimer, 49);
    CHECK(Opacity() == 5);
    CHECK(IsWindowVisible());
    Tick(kFadeOutTimer);
    CHECK(!IsWindowVisible());
    CHECK(!IsLayered());
}

TEST_CASE_FIXTURE(Fader, "effects: a fade takes over from the opposite one") {
    StartFadeIn(200, 255, 15);
    StartFadeOut(200, 100);
    CHECK(!KillTimer(kFadeInTimer));
    StartFadeIn(20, 255, 85);
    CHECK(!KillTimer(kFadeOutTimer));
    CHECK(WaitUntil([&] { return !IsLayered(); }));
}

TEST_CASE("effects: the shadow keeps around its host and renders only when its size may have changed") {
    constexpr UINT kRender = WM_APP;
    HostWindow handler;
    const UniqueBitmap bitmap = MakeStrip({30, 30}, {kBlack}, 128);
    const CZorAlphaStrip strip{bitmap.get(), 1};
    const CZorAlphaStrip noImages{bitmap.get(), 0};

    MixinHost<CZorUIShadowWndMap> host;
    host.CreatePopup(kBounds);
    CHECK(!host.SetShadowStrip(&noImages));
    CHECK(!host.CreateShadow());
    CHECK(host.SetShadowStrip(&strip));
    host.SetShadowMargin(8, 8, 8, 8);
    host.SetStretchMode(ZOR_SHADOW_HANDLER, 0, 0, 0, 0);
    host.SetHandlerWnd(handler, kRender);
    const CWindow shadow = host.CreateShadow();
    CHECK(host.CreateShadow() == shadow.m_hWnd);
    CHECK(shadow.HasExStyle(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW));
    CHECK(::GetPropW(shadow, kNoRemoteControlProp) == PropValue(1));

    host.ShowWindow(SW_SHOWNOACTIVATE);
    CHECK(shadow.IsWindowVisible());
    CHECK(shadow.WindowRect() == RECT{92, 92, 308, 208});
    CHECK(handler.Take(kRender).back().LParamAs<HBITMAP>() == bitmap.get());

    host.MoveWindow(Offset(kBounds, 10, 0));
    CHECK(shadow.WindowRect() == RECT{102, 92, 318, 208});
    CHECK(handler.Take(kRender).empty() == (::GetSystemMetrics(SM_CMONITORS) == 1));

    host.SetWindowInset(1, 2, 3, 4);
    host.MoveWindow({100, 100, 200, 150});
    CHECK(shadow.WindowRect() == RECT{93, 94, 205, 154});
    CHECK(!handler.Take(kRender).empty());

    CHECK(host.EnableShadow(FALSE));
    host.UpdateShadow();
    CHECK(!shadow.IsWindowVisible());
    host.EnableShadow(TRUE);
    host.UpdateShadow();
    CHECK(shadow.IsWindowVisible());
    host.ShowWindow(SW_HIDE);
    CHECK(!shadow.IsWindowVisible());

    CHECK(!CZorUIShadowWndMap{host}.GetShadowWnd());
    CHECK(shadow.IsWindow());
    host.DestroyWindow();
    CHECK(!shadow.IsWindow());
}

TEST_CASE("effects: each stretch mode makes its own shadow picture") {
    const UniqueBitmap bitmap = MakeStrip({30, 30}, {kRed, kGreen}, 255);
    FillSolid(BitmapDC{bitmap.get()}, {55, 25, 60, 30}, kBlue);
    const CZorAlphaStrip strip{bitmap.get(), 2};
    CZorUIShadowWnd shadow;
    shadow.SetStrip(&strip);
    shadow.SetImageIndex(1);

    const struct {
        int mode;
        SIZE size;
        Color firstPixel;
        int bottom;
    } cases[] = {
        {ZOR_SHADOW_NINEGRID, {200, 100}, kGreen, 200},
        {ZOR_SHADOW_TWOPOSITIONS, {200, 30}, kGreen, 130},
        {ZOR_SHADOW_MIDDLE, {200, 100}, kRed, 200},
        {ZOR_SHADOW_NOSTRETCH, {60, 30}, kRed, 200},
    };
    for (const auto& [mode, size, firstPixel, bottom] : cases) {
        shadow.SetStretchMode(mode, {10, 20, 8, 8});
        RECT bounds = kBounds;
        const Canvas picture{UniqueBitmap{shadow.GetShadowBitmap(&bounds)}.get()};
        CHECK(picture.At(0, 0) == firstPixel);
        CHECK(picture.BoundsOf(kBlue) == RECT{size.cx - 5, size.cy - 5, size.cx, size.cy});
        CHECK(bounds.bottom == bottom);
    }
    RECT empty{};
    CHECK(!shadow.GetShadowBitmap(&empty));
    CHECK(!shadow.GetShadowBitmap(nullptr));
}

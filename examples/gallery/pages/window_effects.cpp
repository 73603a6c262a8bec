// Popups that cast a shadow, fade, slide away and zoom.
#include "gallery.h"

#include <zorui/core/effects/animate_window.h>
#include <zorui/core/effects/fader_map.h>
#include <zorui/core/effects/shadow_map.h>
#include <zorui/core/effects/slide_map.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>
#include <cmath>

using namespace zorui;
using gallery::kMargin;

namespace {

constexpr COLORREF kCardColor = RGB(38, 110, 200);
constexpr SIZE kCardSize{240, 88};
constexpr int kBlur = 10;

/// Black that fades out towards the edges, around a clear middle: a nine-grid with edges of `kBlur`.
UniqueBitmap DrawShadow() {
    constexpr int kSide = 2 * kBlur + 4;
    // How far a coordinate lies outside the middle: 0 from 10 to 13, and 10 at either end of the
    // 24 pixels.
    const auto distanceOut = [](int at) { return std::max({kBlur - at, at - (kSide - 1 - kBlur), 0}); };
    PixelBuffer shadow{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Taking both distances together rounds the corners, where 1 - 14.1 / 10 falls below
            // zero and is held at 0.
            const double nearness = std::max(0.0, 1 - std::hypot(distanceOut(x), distanceOut(y)) / kBlur);
            // Full nearness is the middle, which stays clear. Halfway out, 90 * 0.5 * 0.5 gives an
            // alpha of 22. Black needs no scaling by alpha, since its channels are 0 already.
            shadow.Row(y)[x] = nearness < 1 ? MakePixel(0, 0, 0, static_cast<BYTE>(90 * nearness * nearness)) : 0;
        }
    }
    return shadow.TakeBitmap();
}

UniqueBitmap DrawZoomFrame() {
    PixelBuffer frame{{12, 12}};
    std::ranges::fill(frame.Pixels(), ToPixel(kCardColor));
    return frame.TakeBitmap();
}

/// A popup that shows its window text, with one effect.
template <class Effect>
class Card : public CWindowImpl<>, public Effect {
public:
    Card() : Effect(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The effect sees each message first, and Card paints only if the effect leaves WM_PAINT
        // to it. The word template is needed because the walk's type depends on Card's parameter.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<Effect>()
            .On(WM_PAINT, &Card::OnPaint)
            .Handled();
    }

private:
    void OnPaint() const {
        const PaintDC dc{m_hWnd};
        FillSolid(dc, ClientRect(), kCardColor);
        const ScopedTextStyle style{dc, gallery::Page::Font(), RGB(255, 255, 255)};
        DrawString(dc, Text(), ClientRect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

class EffectsPage : public gallery::Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnCommand(kShadow, &EffectsPage::ToggleShadowed)
            .OnCommand(kFade, &EffectsPage::Fade)
            .OnCommand(kSlide, &EffectsPage::Slide)
            .OnCommand(kZoom, &EffectsPage::Zoom)
            .OnNotify(ZOR_NM_ANIMATE_HIDDEN, [this] { Report(L"The panel has slid out."); })
            .OnNotify(ZOR_NM_ANIMATE_SHOWN, [this] { Report(L"The panel is back."); })
            .On(ZOR_UM_ANIMATE_DONE, [this] { Report(L"The zoom has arrived."); })
            .Observe(WM_DESTROY, &EffectsPage::DestroyPopups)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        AddEffect(kShadow, L"Drop shadow", L"Show or hide", L"A layered window that follows its host");
        AddEffect(kFade, L"Fading", L"Fade in or out", L"It stays while the mouse rests on it");
        AddEffect(kSlide, L"Auto-hiding panel", L"Slide out or in", L"A margin of 20 pixels remains");
        AddEffect(kZoom, L"Zoom", L"Zoom", L"From the button to its place on the right");

        const CZorAlphaStrip strip{m_shadowBitmap.get()};
        m_shadowed.SetShadowStrip(&strip);
        // The grid's edges match the bitmap's, so the corners keep their size and only the 4
        // pixels between them stretch.
        m_shadowed.SetStretchMode(ZOR_SHADOW_NINEGRID, kBlur, kBlur, kBlur, kBlur);
        m_shadowed.SetShadowMargin(kBlur, kBlur, kBlur, kBlur);
        CreatePopup(m_shadowed, L"With a shadow");

        CreatePopup(m_fading, L"Fading");

        CreatePopup(m_sliding, L"Sliding");
        m_sliding.SetAnimateType(ZOR_ANIMATE_LEFT);
        m_sliding.SetAnimateFactor(8);
        m_sliding.SetDelayTime(0);
        m_sliding.SetNotifyWnd(m_hWnd);
        m_sliding.UpdateRegion(UniqueRegion{::CreateRectRgn(0, 0, kCardSize.cx, kCardSize.cy)}.get());

        CreatePopup(m_zoom, nullptr);
        m_zoom.SetAnimateBitmap(m_zoomBitmap.get());
        m_zoom.SetAnimateInterval(20);
        m_zoom.SetNotifyWnd(m_hWnd);
    }

    // The shadow stays away: on a display without a compositor it would be a black band.
    void Pose() override {
        m_shadowed.EnableShadow(FALSE);
        // This call and the next two are toggles that show their popups because they find them
        // hidden; a second Pose would hide the first card again.
        ToggleShadowed();
        Fade();
        Slide();
    }

private:
    // The values are button ids and row numbers at once, so they must stay consecutive from
    // kShadow.
    enum Effect : WORD { kShadow = 1, kFade, kSlide, kZoom };

    static int TopOf(Effect effect) { return kMargin + (effect - kShadow) * 144; }
    // Screen coordinates, because the cards are windows of their own. A card ends 38 + 88 = 126
    // pixels below its row's top, clear of the next row at 144.
    RECT PlaceOf(Effect effect) const { return ToScreen(RectAt({320, TopOf(effect) + 38}, kCardSize)); }

    void AddEffect(Effect effect, const wchar_t* heading, const wchar_t* action, const wchar_t* caption) {
        const int top = TopOf(effect);
        AddHeading({kMargin, top}, heading);
        AddCaption({kMargin, top + 38}, caption);
        // Only a wrapper: the window outlives it as a child of the page, where Zoom finds its
        // button by id.
        CButton button;
        button.Create(m_hWnd, RectAt({kMargin, top + 62}, {120, 26}), action, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                      effect);
        button.SetFont(Font());
    }

    void CreatePopup(CWindowImpl<>& popup, const wchar_t* text) {
        // Without WS_VISIBLE the popup starts hidden, which the first click on each toggle relies
        // on. WS_EX_NOACTIVATE keeps a click on the popup from taking the activation away from the
        // gallery.
        popup.Create(m_hWnd, RectOf(kCardSize), text, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    }

    // The popups are not children of the page, so they do not go with it as its controls do. They
    // are closed here, while the objects that handle their messages still exist.
    void DestroyPopups() {
        m_shadowed.DestroyWindow();
        m_fading.DestroyWindow();
        m_sliding.DestroyWindow();
        m_zoom.DestroyWindow();
    }

    void ToggleShadowed() {
        // Placed at each click because the page may have moved since the last. The call leaves the
        // visibility alone, so the next line still sees the old state.
        m_shadowed.SetWindowPos(HWND_TOP, PlaceOf(kShadow), SWP_NOACTIVATE);
        m_shadowed.ShowWindow(m_shadowed.IsWindowVisible() ? SW_HIDE : SW_SHOWNOACTIVATE);
    }

    void Fade() {
        m_fading.SetWindowPos(HWND_TOP, PlaceOf(kFade), SWP_NOACTIVATE);
        if (m_fading.IsWindowVisible()) {
            m_fading.StartFadeOut();
        } else {
            m_fading.StartFadeIn(400);
        }
    }

    void Slide() {
        const RECT range = PlaceOf(kSlide);
        // Only a hidden panel is placed. One that has slid out still counts as visible, so later
        // clicks take the other branch and leave its position to the effect.
        if (!m_sliding.IsWindowVisible()) {
            m_sliding.SetWindowPos(HWND_TOP, range, SWP_NOACTIVATE);
            m_sliding.SetRangeRect(&range);
            m_sliding.ShowWindow(SW_SHOWNOACTIVATE);
        } else if (!m_sliding.BeginNow()) {
            m_sliding.BeginDelayed();
        }
    }

    void Zoom() {
        const RECT target = PlaceOf(kZoom);
        m_zoom.SetAnimateStyle(ZOR_ANIMATE_TRANSLUCENT);
        m_zoom.SetTargetRect(&target);
        m_zoom.Start(GetDlgItem(kZoom));
    }

    // The bitmaps come before the windows that use them, so they are made first and destroyed
    // last.
    const UniqueBitmap m_shadowBitmap = DrawShadow();
    const UniqueBitmap m_zoomBitmap = DrawZoomFrame();
    Card<CZorUIShadowWndMap> m_shadowed;
    Card<CZorUIFaderWndMap> m_fading;
    Card<CZorAnimateWndMapEx> m_sliding;
    CZorUIAnimateWindow m_zoom;
};

const gallery::Listing<EffectsPage> listing{gallery::Section::kCore, L"window-effects", L"Window effects"};

} // namespace

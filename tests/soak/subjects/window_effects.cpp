/*
 * Random use of the fade, shadow and slide effects and of the window that animates a bitmap. The
 * first three are mixins, which MixinHost turns into windows that can be created and sent
 * messages; the last is a window already. SetUp configures and creates a visible popup, and Poke
 * then mixes settings with starts, stops and hand-sent timer messages, so steps can arrive in an
 * order that no real animation would produce.
 */
#include "soak/mixin_host.h"

#include <zorui/core/effects/animate_window.h>
#include <zorui/core/effects/fader_map.h>
#include <zorui/core/effects/shadow_map.h>
#include <zorui/core/effects/slide_map.h>

using namespace soak;
using namespace zorui;

namespace {

// For a popup, the parent passed to Create becomes its owner, so the window is not clipped to the
// parent's client area.
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE;

using FadingHost = MixinHost<CZorUIFaderWndMap>;
using ShadowedHost = MixinHost<CZorUIShadowWndMap>;
using SlidingHost = MixinHost<CZorAnimateWndMapEx>;

// Both ends of the alpha range and some values between. Calls that take two alphas roll them
// separately, so a fade may have equal ends or run backwards.
BYTE AnyAlpha(Dice& d) {
    return d.OneOf<BYTE>({0, 1, 10, 15, 200, 255});
}

void SetUp(FadingHost& host, HWND parent, Dice&) {
    host.Create(parent, kBounds, nullptr, kPopupStyle);
    host.StartFadeIn();
}

// The fade timers are sent by hand, also when no fade is running. EnableFader gets the negated
// OneIn(4), which favours leaving the fader on.
void Poke(FadingHost& host, Dice& d) {
    Pick(
        d, [&] { host.StartFadeIn(d.Number(), AnyAlpha(d), AnyAlpha(d)); },
        [&] { host.StartFadeOut(d.Number(), AnyAlpha(d)); }, [&] { host.Send(WM_TIMER, FadingHost::kFadeInTimer); },
        [&] { host.Send(WM_TIMER, FadingHost::kFadeOutTimer); }, [&] { host.RestoreAlpha(); },
        [&] { host.EnableFader(!d.OneIn(4)); });
}

// The strip, stretch mode, margins and handler window are set before Create, because the popup is
// visible from creation and its shadow settings should be in place by then.
void SetUp(ShadowedHost& host, HWND parent, Dice& d) {
    const CZorAlphaStrip strip{d.Strip(), 10};
    host.SetShadowStrip(&strip);
    host.SetStretchMode(ZOR_SHADOW_NINEGRID, 4, 4, 4, 4);
    host.SetShadowMargin(8, 8, 8, 8);
    host.SetHandlerWnd(parent, WM_APP);
    host.Create(parent, kBounds, nullptr, kPopupStyle);
}

void Poke(ShadowedHost& host, Dice& d) {
    // Built on every call, whichever action runs, because the lambda below needs its address. Its
    // bitmap and index rolls are therefore always used up.
    const CZorAlphaStrip strip{d.Bitmap(), d.Index()};
    const auto setMode = [&] { host.SetStretchMode(d.Index(), d.Number(), d.Number(), d.Number(), d.Number()); };
    Pick(
        d, setMode, setMode, [&] { host.SetShadowStrip(&strip); }, [&] { host.SetShadowIndex(d.Index()); },
        [&] { host.SetShadowMargin(d.Index(), d.Index(), d.Number(), d.Index()); },
        [&] { host.SetWindowInset(d.Index(), d.Number(), d.Index(), d.Index()); },
        [&] { host.EnableShadow(!d.OneIn(4)); }, [&] { host.CreateShadow(); }, [&] { host.DestroyShadow(); },
        [&] { host.ShowShadow(d.Flag()); }, [&] { host.UpdateShadow(); });
}

void SetUp(SlidingHost& host, HWND parent, Dice&) {
    host.Create(parent, kBounds, nullptr, kPopupStyle);
    host.SetNotifyWnd(parent);
    host.SetRangeRect(&kBounds);
    // The ellipse starts at 0, 0 and takes only its size from kBounds, so it is relative to the
    // window's own corner. UniqueRegion frees the region at the end of the statement.
    host.UpdateRegion(UniqueRegion{::CreateEllipticRgn(0, 0, Width(kBounds), Height(kBounds))}.get());
    host.SetAnimateFactor(50);
    host.SetDelayTime(0);
    host.BeginDelayed();
}

// NextFrame takes three of the sixteen places, so the slide moves on between changes of its
// settings. The rectangle is rolled up front because two actions pass its address. UpdateRegion
// gets either a region made from it or null.
void Poke(SlidingHost& host, Dice& d) {
    const RECT rect = d.Rect();
    const auto step = [&] { host.NextFrame(); };
    Pick(
        d, step, step, step,
        [&] {
            host.Send(WM_TIMER, d.OneOf({host.kDelayTimer, host.kSlideTimer}));
        },
        [&] { host.SetAnimateType(d.Index()); }, [&] { host.SetScrollStep(d.Number()); },
        [&] { host.SetAnimateFactor(d.Number()); }, [&] { host.SetRangeRect(&rect); },
        [&] { host.UpdateRegion(UniqueRegion{d.Flag() ? ::CreateRectRgnIndirect(&rect) : nullptr}.get()); },
        [&] { host.EnableRegionClip(d.Flag()); }, [&] { host.ModifyFlags(d.Flag(), ZOR_ANIMATE_PAUSED); },
        [&] { host.BeginDelayed(); }, [&] { host.EndDelay(); }, [&] { host.BeginNow(); }, [&] { host.Start(); },
        [&] { host.Stop(); });
}

void SetUp(CZorUIAnimateWindow& zoom, HWND parent, Dice& d) {
    zoom.SetAnimateBitmap(d.Strip());
    zoom.SetAnimateStyle(d.Flag() ? ZOR_ANIMATE_NOLAYERED : 0);
    zoom.SetTargetRect(&kBounds);
    zoom.SetNotifyWnd(parent);
    zoom.Create(parent, kBounds, nullptr, kPopupStyle);
    // Start comes last, once the bitmap, style, target and window exist.
    zoom.Start(parent);
}

// Start and Stop are independent actions, so Stop may find nothing running and Start may come
// during a run.
void Poke(CZorUIAnimateWindow& zoom, Dice& d) {
    const RECT rect = d.Rect();
    const auto style = d.OneOf({ZOR_ANIMATE_NOIMAGE, ZOR_ANIMATE_NOLAYERED, ZOR_ANIMATE_TRANSLUCENT});
    Pick(
        d, [&] { zoom.SetAnimateBitmap(d.Bitmap()); }, [&] { zoom.SetAnimateStyle(style); },
        [&] { zoom.SetStartRect(&rect); }, [&] { zoom.SetTargetRect(&rect); }, [&] { zoom.SetAnimateSteps(d.Index()); },
        [&] { zoom.SetAnimateInterval(d.Index()); }, [&] { zoom.Start(zoom.GetParent()); }, [&] { zoom.Stop(); },
        [&] { zoom.Redraw(); }, [&] { zoom.ApplyRegion(); }, [&] { zoom.Send(WM_TIMER); });
}

const Subject<FadingHost> fader{"mixin CZorUIFaderWndMap", SetUp, Poke};
const Subject<ShadowedHost> shadow{"mixin CZorUIShadowWndMap", SetUp, Poke};
const Subject<SlidingHost> slide{"mixin CZorAnimateWndMapEx", SetUp, Poke};
const Subject<CZorUIAnimateWindow> zoom{"CZorUIAnimateWindow", SetUp, Poke};

} // namespace

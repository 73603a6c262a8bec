// How a rich tooltip goes from idle through appearing, shown and disappearing back to idle.
#include <zorui/richtext/rich_tooltip.h>

#include <zorui/toolkit/notify.h>

#include <algorithm>

using namespace zorui;

namespace {

// Moves the tip through its states, with timers for the show delay, both fades, auto-hide and the
// hover check. Schedule brings in a new tool and StopTip begins the way out. Transparency is a
// percentage: fading in lowers it from 100 towards the tool's target, and fading out raises it
// again. A tool that arrives during a fade-out waits in the session until OnFadeOutStep has hidden
// the old tip.
constexpr UINT kHoverCheckPeriod = 300;
constexpr int kFadeStep = 20;
constexpr int kInvisible = 100;

} // namespace

// Appearing

void CZorUIRichTooltip::Schedule(Tool tool, bool delayed, Kind kind) {
    const auto alive = Watch();
    if (m_session.state == State::kAppearing || m_session.state == State::kShown) {
        StopTip();
    }
    if (!alive) {
        return;
    }
    m_session.pending = std::move(tool);
    m_session.pendingKind = kind;
    // Without a fade-out StopTip has already brought the state back to idle, and the new tool can
    // start at once.
    if (m_session.state == State::kIdle) {
        StartPending(delayed);
    } else {
        // A later request overwrites the pending tool, so only the last one made during the
        // fade-out is shown.
        m_session.waiting = true;
        m_session.waitingWithDelay = delayed;
    }
}

void CZorUIRichTooltip::StartPending(bool delayed) {
    const Tool& tool = m_session.pending;
    SetHtmlText(tool.text.c_str());
    SetPointerCode(tool.code != 0 ? tool.code : ZOR_POINTER_BOTTOM_LEFT);
    // A single invalid colour is enough to keep the gradient that is already set.
    if (std::ranges::count(tool.gradient, CLR_INVALID) == 0) {
        SetGradientColors(tool.gradient[0], tool.gradient[1], tool.gradient[2]);
    }
    if (delayed && m_timing.showDelay != 0) {
        SetTimer(ZOR_RICHTIP_TIMER_SHOW, m_timing.showDelay);
    } else {
        OnShowDelayOver();
    }
}

void CZorUIRichTooltip::OnShowDelayOver() {
    KillTimer(ZOR_RICHTIP_TIMER_SHOW);
    // The cursor moved on during the delay, so the tip would come up in the wrong place. Plain
    // text is not tied to the cursor and is shown regardless.
    if (m_session.pendingKind != Kind::kText && CursorPosition() != m_session.lastPoint) {
        StopTip();
    } else if (m_session.state == State::kIdle) {
        Appear();
    } else if (m_explicit && m_delayedShow) {
        // A delayed explicit tip that is already up is laid out again in place, without passing
        // through the states a second time.
        DoShow(m_session.showPoint, m_delayedTopmost);
    }
}

void CZorUIRichTooltip::Appear() {
    const Kind kind = m_session.pendingKind;
    const bool atCursor = kind == Kind::kHoveredTool && !m_session.pending.Has(ZOR_RICHTOOL_NOTIFYONLY);
    const auto alive = Watch();
    m_session.state = State::kAppearing;
    // Only an explicit tip can be shown without being topmost.
    DoShow(atCursor ? m_session.lastPoint : m_session.showPoint, kind != Kind::kExplicit || m_delayedTopmost);
    // Showing can run code that destroys or stops the tip; starting timers after that would revive
    // a finished session.
    if (!alive || m_session.state != State::kAppearing) {
        return;
    }
    if (m_session.pending.window) {
        SetTimer(ZOR_RICHTIP_TIMER_HOVER, kHoverCheckPeriod);
    }
    if (m_timing.fadesIn && m_timing.fadeInPeriod != 0) {
        // The rest of the work, entering the shown state and starting auto-hide, falls to
        // OnFadeInStep.
        SetTimer(ZOR_RICHTIP_TIMER_FADEIN, m_timing.fadeInPeriod);
        return;
    }
    m_session.state = State::kShown;
    if (m_timing.autoHide != 0 && !m_session.pending.Has(ZOR_RICHTOOL_NOAUTOHIDE)) {
        SetTimer(ZOR_RICHTIP_TIMER_HIDE, m_timing.autoHide);
    }
}

void CZorUIRichTooltip::DoShow(POINT anchor, BOOL topmost, UINT positionFlags) {
    const auto alive = Watch();
    Layout(&anchor, topmost, positionFlags);
    if (!alive || GetHtmlText().empty()) {
        return;
    }
    if (HidesOnClick()) {
        InstallRichTooltipHook(m_hWnd);
    }
    const CWindow window = m_hWnd;
    window.RedrawWindow();
    window.Invalidate(FALSE); // Wine can lose what a shaped window paints in the moment that it appears.
    if (alive && IsUseShadow() && IsWindowVisible()) {
        UpdateShadow();
    }
}

void CZorUIRichTooltip::OnFadeInStep() {
    const int target = m_session.current.fadeInTarget;
    // The maximum stops the fade exactly on its target, which the comparison below relies on: a
    // target of 30 gives 80, 60, 40, 30.
    SetCurrentTransparency(std::max(GetCurrentTransparency() - kFadeStep, target));
    if (GetCurrentTransparency() == target) {
        KillTimer(ZOR_RICHTIP_TIMER_FADEIN);
        m_session.state = State::kShown;
        RestartAutoHide();
    }
    OnPaint(nullptr, GetCurrentTransparency());
}

// Shown

void CZorUIRichTooltip::RestartAutoHide() {
    // A period of zero turns auto-hide off. Setting a running timer again starts its countdown
    // afresh, and a sticky tip hides even if its tool has NOAUTOHIDE.
    if (m_timing.autoHide != 0 && (!m_session.current.Has(ZOR_RICHTOOL_NOAUTOHIDE) || IsStickyTip())) {
        SetTimer(ZOR_RICHTIP_TIMER_HIDE, m_timing.autoHide);
    }
}

void CZorUIRichTooltip::OnHoverCheck() {
    // Catches a cursor that went to another thread's window, whose mouse messages the hook does
    // not see.
    if (ToolAt(CursorPosition())) {
        return;
    }
    const auto alive = Watch();
    m_session.current.window = nullptr;
    // Hiding first makes the tip vanish without a fade; StopTip then settles the state and the
    // timers.
    Hide();
    if (alive) {
        StopTip();
    }
}

// Disappearing

void CZorUIRichTooltip::StopTip() {
    KillTimer(ZOR_RICHTIP_TIMER_HOVER);
    if (m_session.state == State::kAppearing || m_session.state == State::kShown) {
        OnAutoHide();
    }
}

void CZorUIRichTooltip::OnAutoHide() {
    for (const UINT_PTR timer : {ZOR_RICHTIP_TIMER_HIDE, ZOR_RICHTIP_TIMER_FADEIN, ZOR_RICHTIP_TIMER_HOVER}) {
        KillTimer(timer);
    }
    if (IsStickyTip()) {
        // A sticky tip skips the fade. The state is set before Hide, whose notification may
        // destroy the tip.
        m_session.state = State::kIdle;
        Hide();
        return;
    }
    KillTimer(ZOR_RICHTIP_TIMER_SHOW);
    // A second call during the fade-out must not start it over.
    if (std::exchange(m_session.state, State::kDisappearing) == State::kDisappearing) {
        return;
    }
    if (m_timing.fadesOut && m_timing.fadeOutPeriod != 0) {
        SetTimer(ZOR_RICHTIP_TIMER_FADEOUT, m_timing.fadeOutPeriod);
    } else {
        // Starting at full transparency makes the single step below run straight through to
        // hiding.
        SetCurrentTransparency(kInvisible);
        OnFadeOutStep();
    }
}

void CZorUIRichTooltip::OnFadeOutStep() {
    SetCurrentTransparency(std::min(GetCurrentTransparency() + kFadeStep, kInvisible));
    if (GetCurrentTransparency() < kInvisible) {
        OnPaint(nullptr, GetCurrentTransparency());
        return;
    }
    const auto alive = Watch();
    KillTimer(ZOR_RICHTIP_TIMER_FADEOUT);
    ForgetRepeatingTool();
    Hide();
    if (!alive) {
        return;
    }
    // Set only after Hide, so a tool scheduled from the host's notification is parked as waiting
    // and picked up just below.
    m_session.state = State::kIdle;
    if (std::exchange(m_session.waiting, false)) {
        StartPending(m_session.waitingWithDelay);
    }
}

void CZorUIRichTooltip::HideNow() {
    m_session.state = State::kIdle;
    // A tool waiting for the end of a fade-out is dropped too; otherwise it could come up after
    // the tip was told to hide.
    m_session.waiting = false;
    // Relies on the timer ids being consecutive, with SHOW first and HOVER last.
    for (UINT_PTR timer = ZOR_RICHTIP_TIMER_SHOW; timer <= ZOR_RICHTIP_TIMER_HOVER; ++timer) {
        KillTimer(timer);
    }
    if (IsWindowVisible()) {
        ForgetRepeatingTool();
        Hide();
    }
}

void CZorUIRichTooltip::ForgetRepeatingTool() {
    if (m_session.current.Has(ZOR_RICHTOOL_REPEAT)) {
        m_session.current.window = nullptr;
    }
}

void CZorUIRichTooltip::Hide() {
    // An already hidden tip sends no notification, so repeated calls do not report the same hiding
    // twice.
    if (!IsWindowVisible()) {
        return;
    }
    const auto alive = Watch();
    ShowWindow(SW_HIDE);
    if (alive) {
        SendNotify(m_hWnd, Receiver(), ZOR_NM_RICHTIP_HIDDEN);
    }
}

// Hit testing, the caption buttons and system commands.
#include <zorui/frames/skinned_frame.h>

#include "frames/frame/frame_layout.h"

#include <zorui/c_api.h>

#include <optional>

using namespace zorui;

namespace {

UINT CommandOf(CaptionButton button, DWORD style) {
    constexpr UINT kCommands[] = {SC_CLOSE, SC_MAXIMIZE, SC_MINIMIZE};
    return Restores(button, style) ? SC_RESTORE : kCommands[static_cast<int>(button)];
}

POINT RelativeTo(const RECT& windowRect, POINT screenPoint) {
    return {screenPoint.x - windowRect.left, screenPoint.y - windowRect.top};
}

std::optional<CaptionButton> ButtonAt(const FrameLayout& layout, POINT point) {
    for (const CaptionButton button : kCaptionButtons) {
        if (Contains(layout.Button(button), point)) {
            return button;
        }
    }
    return std::nullopt;
}

// These systems paint their own caption when a dialog starts to move or carries out a like command.
bool SystemPaintsCaptionFor(WPARAM command, DWORD style) {
    const int system = ZorUI_GetOSVersion();
    return (command & SC_MOVE) == SC_MOVE && (system == ZOR_OS_NT4 || system == ZOR_OS_2000) && (style & WS_SYSMENU) &&
           PresenceOf(CaptionButton::kMaximize, style) == ButtonPresence::kAbsent;
}

bool IsWindowAnimationOn() {
    ANIMATIONINFO animation{sizeof animation, FALSE};
    return ::SystemParametersInfoW(SPI_GETANIMATION, sizeof animation, &animation, 0) && animation.iMinAnimate;
}

void SetWindowAnimation(BOOL on) {
    ANIMATIONINFO animation{sizeof animation, on};
    ::SystemParametersInfoW(SPI_SETANIMATION, sizeof animation, &animation, 0);
}

} // namespace

int CZorNCDrawBase::HitTestFrame(POINT screenPoint) const {
    const CWindow window = m_host.Window();
    const RECT windowRect = window.WindowRect();
    const FrameLayout layout = LayOutFrame(windowRect);
    const POINT point = RelativeTo(windowRect, screenPoint);
    const RECT besideMenu{0, m_state.metrics.top, Width(windowRect), Height(windowRect)};

    if (Contains(layout.Icon(), point) && (m_iconBitmap || FindWindowIcon())) {
        return HTSYSMENU;
    }
    if (const auto button = ButtonAt(layout, point)) {
        return HitCodeOf(*button);
    }
    if (Contains(layout.DragArea(), point)) {
        return HTCAPTION;
    }
    return Contains(besideMenu, point) && window.ToClient(screenPoint).y < 0 ? HTMENU : HTNOWHERE;
}

void CZorNCDrawBase::SetHotPart(int part) {
    if (!IsCaptionButton(part)) {
        m_state.pressedPart = HTNOWHERE;
    }
    const int previous = std::exchange(m_state.hotPart, part);
    if (previous != part && (IsCaptionButton(previous) || IsCaptionButton(part))) {
        RedrawFrame();
    }
}

LRESULT CZorNCDrawBase::OnFrameHitTest(Message& message) {
    const auto alive = m_host.Watch();
    const int part = HitTestFrame(message.Point());
    if (alive) {
        SetHotPart(part);
    }
    return part == HTNOWHERE ? message.PassOn() : part;
}

LRESULT CZorNCDrawBase::OnFrameMouseMove(Message& message) {
    if (!m_state.trackingMouse) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | TME_NONCLIENT, m_host, 0};
        m_state.trackingMouse = ::TrackMouseEvent(&request);
    }
    return OnFrameHitTest(message);
}

void CZorNCDrawBase::OnFrameMouseLeave() {
    m_state.trackingMouse = false;
    SetHotPart(HTNOWHERE);
}

void CZorNCDrawBase::OnFrameButtonDown(Message& message) {
    const int part = message.WParamAs<int>();
    if (!IsCaptionButton(part)) {
        message.PassOn();
        return;
    }
    m_state.pressedPart = part;
    RedrawFrame();
}

// A release over a button acts whether or not the press was on it.
void CZorNCDrawBase::OnFrameButtonUp(Message& message) {
    m_state.pressedPart = HTNOWHERE;
    const RECT windowRect = m_host.Window().WindowRect();
    const FrameLayout layout = LayOutFrame(windowRect);
    const auto button = ButtonAt(layout, RelativeTo(windowRect, message.Point()));
    const bool enabled = button && PresenceOf(*button, layout.Style()) == ButtonPresence::kEnabled;
    if (!enabled || button != CaptionButton::kClose) {
        message.PassOn();
    }
    if (!button) {
        return;
    }
    const auto alive = m_host.Watch();
    RedrawFrame();
    if (alive && enabled) {
        Send(m_host, WM_SYSCOMMAND, CommandOf(*button, layout.Style()), message.lParam);
    }
}

void CZorNCDrawBase::OnFrameDoubleClick(Message& message) {
    const DWORD style = m_host.Window().GetStyle();
    if (message.wParam == HTCAPTION && PresenceOf(CaptionButton::kMaximize, style) == ButtonPresence::kEnabled) {
        Send(m_host, WM_SYSCOMMAND, CommandOf(CaptionButton::kMaximize, style), message.lParam);
    } else {
        message.PassOn();
    }
}

LRESULT CZorNCDrawBase::OnFrameSysCommand(Message& message) {
    const auto alive = m_host.Watch();
    if (SystemPaintsCaptionFor(message.wParam, m_host.Window().GetStyle())) {
        RedrawFrame();
    }
    if (!alive || !IsWindowAnimationOn()) {
        return message.PassOn();
    }
    // The animation of minimizing and restoring would show the system's caption.
    SetWindowAnimation(FALSE);
    const LRESULT answer = message.Default();
    SetWindowAnimation(TRUE);
    return answer;
}

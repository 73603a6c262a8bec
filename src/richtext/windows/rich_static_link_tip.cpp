// The tooltip that the rich static text shows over its links.
#include <zorui/richtext/rich_static.h>

#include <zorui/core/monitor.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

// Runs the tooltip of a rich static in one of two modes: plain, where the tip control is switched
// on and off as the cursor crosses links, and tracking, where this code places and shows the tip
// itself. m_tracking chooses the mode and goes into the flags that Tool() builds, so a change of
// mode rebuilds an existing window's tooltip. Cursor positions come in through FollowLinksWithTip;
// the text is fetched separately, when the tip control asks with TTN_GETDISPINFOW.
constexpr int kUnlimitedWidth = -1;
constexpr int kCursorGap = 20;
constexpr int kMonitorGap = 2;
constexpr int kOffScreenDistance = 500;

/// The tooltip reads its text after the request has returned, when the static may be gone.
wchar_t* KeepTipText(std::wstring text) {
    // One buffer serves all callers, so a returned pointer holds only until the next call replaces
    // the text.
    static std::wstring kept;
    kept = std::move(text);
    return kept.data();
}

POINT TrackTipPosition(POINT cursor, SIZE tip, const RECT& monitor) {
    POINT position{cursor.x + kCursorGap, cursor.y + kCursorGap};
    // On a monitor ending at 1920, a tip 200 wide with the cursor at 1800 would reach 2020, so it
    // moves left to 1920 - 200 - 2 = 1718.
    if (position.x + tip.cx > monitor.right) {
        position.x = monitor.right - tip.cx - kMonitorGap;
    }
    if (position.y + tip.cy > monitor.bottom) {
        // Flipping above the cursor, rather than shifting up, keeps the tip from covering the
        // link: cursor 1070, height 30 and bottom 1080 give 1020.
        position.y = cursor.y - kCursorGap - tip.cy;
    }
    return position;
}

} // namespace

ToolInfo CZorUIRichStatic::Tool() const {
    return ToolInfo::ForWindow(m_hWnd, m_hWnd, nullptr, TTF_SUBCLASS | (m_tracking ? TTF_TRACK | TTF_ABSOLUTE : 0));
}

/// Replaces the tooltip window, keeping its width.
void CZorUIRichStatic::SetupToolTip(BOOL balloon) {
    const auto alive = Watch();
    // The width lives in the old control, so it must be read before that is destroyed.
    const int width = m_tip.IsWindow() ? m_tip.GetMaxTipWidth() : kUnlimitedWidth;
    DestroyToolTip();
    if (alive && m_tip.CreatePopup(balloon ? TTS_BALLOON : 0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW)) {
        m_tip.SetMaxTipWidth(width);
        m_tip.AddTool(Tool());
    }
    if (alive) {
        HideTrackTip();
    }
}

void CZorUIRichStatic::DestroyToolTip() {
    if (const CToolTipCtrl tip = m_tip.m_hWnd; tip.IsWindow()) {
        tip.DelTool(Tool());
        tip.DestroyWindow();
    }
}

BOOL CZorUIRichStatic::SetBalloonTip(BOOL balloon) {
    if (!IsWindow()) {
        return FALSE;
    }
    SetupToolTip(balloon);
    return TRUE;
}

BOOL CZorUIRichStatic::SetTrackTip(BOOL track) {
    // The new mode is stored first because SetupToolTip builds the tool's flags from m_tracking.
    // Without a window, storing it is all that happens.
    const BOOL previous = std::exchange(m_tracking, track);
    if (track != previous && IsWindow()) {
        SetupToolTip(IsBalloonTip());
    }
    return previous;
}

int CZorUIRichStatic::SetTipMaxWidth(int width) {
    return IsWindow() && m_tip.IsWindow() ? m_tip.SetMaxTipWidth(width) : ZOR_RICHSTATIC_NO_TOOLTIP;
}

int CZorUIRichStatic::GetTipMaxWidth() const {
    return IsWindow() && m_tip.IsWindow() ? m_tip.GetMaxTipWidth() : ZOR_RICHSTATIC_NO_TOOLTIP;
}

void CZorUIRichStatic::HideTrackTip() const {
    if (m_tracking) {
        m_tip.TrackActivate(Tool(), FALSE);
    }
}

void CZorUIRichStatic::HideLinkTip() const {
    if (m_tracking) {
        HideTrackTip();
    } else {
        m_tip.Activate(FALSE);
    }
}

void CZorUIRichStatic::FollowLinksWithTip(POINT point) const {
    if (!GetDrawer().IsOverLink(&point)) {
        HideLinkTip();
    } else if (!m_tracking) {
        m_tip.Activate(TRUE);
    } else if (!m_tip.IsWindowVisible()) {
        // A tracking tip is placed only while hidden, so it stays put as the cursor moves along a
        // link. Placing it can run host code that destroys the static.
        const auto alive = Watch();
        PositionTrackTip();
        if (alive) {
            m_tip.TrackActivate(Tool(), TRUE);
        }
    }
}

void CZorUIRichStatic::PositionTrackTip() const {
    const CToolTipCtrl tip = m_tip.m_hWnd; // Showing it asks the host for the text.
    // Looked up before the tip is shown, so that m_hWnd is not read after the host has been asked.
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(m_hWnd)};
    if (IsEmpty(tip.WindowRect())) {
        // A tip has no size until it has shown once.
        RECT desktop{};
        CZorUIMonitor::GetVirtualScreenRect(&desktop);
        // With the virtual screen starting at (0, 0) the tip is first shown at (-500, -500), where
        // it gets its size unseen.
        tip.TrackPosition({desktop.left - kOffScreenDistance, desktop.top - kOffScreenDistance});
        tip.TrackActivate(Tool(), TRUE);
    }
    tip.TrackPosition(TrackTipPosition(CursorPosition(), SizeOf(tip.WindowRect()), monitor.GetMonitorRect()));
}

void CZorUIRichStatic::OnTipTextRequest(Message& message) const {
    const POINT point = ToClient(CursorPosition());
    if (!m_tip.Sent(message, TTN_GETDISPINFOW) || !GetDrawer().IsOverLink(&point)) {
        message.PassOn();
        return;
    }
    auto& request = *message.As<NMTTDISPINFOW>();
    // Both strings are copied before the host is asked, so nothing after SendTo has to read the
    // static.
    std::wstring tips = GetDrawer().GetLinkTips(&point);
    const std::wstring target = GetDrawer().GetHref(&point);
    const CWindow receiver = NotifyTarget(m_hWnd, GetLinkNotifyWindow());
    if (receiver.IsWindow() && !target.empty()) {
        // The host finds the link's target in lParam while it handles the request. The pointer
        // leads into the local string, so the host must not keep it.
        const ScopedValue lentTarget{request.lParam, ToParam(target.c_str())};
        message.SendTo(receiver);
    }
    // A text supplied by the host wins over the link's own tips.
    if (!HoldsText(request)) {
        request.lpszText = KeepTipText(std::move(tips));
    }
}

/*
 * Gives the child windows of a host their tooltips through one shared tip window. The host's
 * messages arrive in ProcessWindowMessage: creation registers the host as a tool, and mouse moves
 * restart the tip when another child comes under the cursor. When the tip asks for its text, the
 * request goes to the owner window first and then to the child. Much of this sends messages to
 * other windows, whose handlers may destroy the host, so the methods watch it and check before
 * they touch members again.
 */
#include <zorui/core/tooltips/tooltip_map.h>

#include <zorui/core/monitor.h>
#include <zorui/toolkit/module.h>

using namespace zorui;

namespace {

/// A lifted tip steps this far aside, so that it does not lie under the cursor's tip.
constexpr int kSideStep = 5;

RECT MonitorAround(POINT point) {
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(point)};
    // Without a monitor, the size of the primary screen has to do.
    return monitor ? monitor.GetMonitorRect()
                   : RectOf({::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});
}

// The tip ends one pixel above the monitor's bottom. On a 1920 x 1080 monitor, a tip of 100 x 20
// at left 1800 moves to (1805, 1059). At left 1818 its right edge would reach 1923, so with the
// cursor at x 1850 it goes to the left side, at 1745.
POINT LiftedPosition(const RECT& tip, POINT cursor, const RECT& monitor) {
    const bool fitsRight = tip.right + kSideStep <= monitor.right;
    return {fitsRight ? tip.left + kSideStep : cursor.x - Width(tip) - kSideStep, monitor.bottom - 1 - Height(tip)};
}

UINT_PTR ControlIdOf(CWindow window) {
    return window ? static_cast<UINT_PTR>(window.GetDlgCtrlID()) : 0;
}

/// These notifications carry the sender's handle in wParam, where others carry its id.
void NotifyOwner(HWND owner, NMHDR header) {
    if (owner) {
        Send(owner, WM_NOTIFY, header.hwndFrom, &header);
    }
}

} // namespace

CZorToolTipMap::~CZorToolTipMap() {
    CloseToolTip();
}

BOOL CZorToolTipMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain(m_hover)
        .Observe({WM_CREATE, WM_INITDIALOG}, [this] { AddTool(m_host); })
        .Observe(WM_DESTROY, &CZorToolTipMap::DestroyToolTip)
        .Observe(WM_MOUSEMOVE, &CZorToolTipMap::FollowCursor)
        .Observe(WM_MOUSELEAVE, &CZorToolTipMap::Reset)
        .Observe(ZOR_UM_TOOLTIP_ADDTOOL, &CZorToolTipMap::OnAddTool)
        .Observe(ZOR_UM_TOOLTIP_DELTOOL, [this](const Message& message) { DelTool(message.WParamAs<HWND>()); })
        .On(ZOR_UM_TOOLTIP_RESET, &CZorToolTipMap::Reset)
        .OnNotify(TTN_GETDISPINFOW, &CZorToolTipMap::OnTextRequest)
        .OnNotify(TTN_SHOW, [](Message& show) { return OnTipShow(show.As<NMHDR>()) ? TRUE : show.PassOn(); })
        .Handled();
}

HWND CZorToolTipMap::SetToolTipOwner(HWND owner) {
    return std::exchange(m_owner, owner);
}

HWND CZorToolTipMap::GetOwnerWnd() const {
    // Checked at each call, because the owner may have been destroyed since it was set; the host's
    // parent then takes its place.
    return ::IsWindow(m_owner) ? m_owner : m_host.Window().GetParent().m_hWnd;
}

void CZorToolTipMap::SetupToolTip() {
    if (!m_tip.IsWindow()) {
        m_tip.CreatePopup(m_extraStyle, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    }
}

void CZorToolTipMap::CloseToolTip() {
    m_tip.DestroyWindow();
}

void CZorToolTipMap::DestroyToolTip() {
    const auto alive = m_host.Watch();
    // The tool goes before the tip does, since DelTool needs both windows to exist.
    DelTool(m_host);
    if (alive) {
        CloseToolTip();
    }
}

ToolInfo CZorToolTipMap::ToolFor(HWND window) const {
    return ToolInfo::ForWindow(m_host, window, Module::ResourceInstance());
}

BOOL CZorToolTipMap::AddTool(HWND window) {
    SetupToolTip();
    if (!m_tip.IsWindow() || !::IsWindow(window)) {
        return FALSE;
    }
    // A window that is already a tool counts as success and is not added twice.
    return IsExistTool(window) || m_tip.AddTool(ToolFor(window));
}

// TRUE means that the tip and the window exist, not that the window had been a tool.
BOOL CZorToolTipMap::DelTool(HWND window) {
    if (!m_tip.IsWindow() || !::IsWindow(window)) {
        return FALSE;
    }
    m_tip.DelTool(ToolFor(window));
    return TRUE;
}

BOOL CZorToolTipMap::IsExistTool(HWND window) const {
    return m_tip.IsWindow() && m_tip.HasTool(ToolFor(window));
}

void CZorToolTipMap::OnAddTool(const Message& message) {
    const auto alive = m_host.Watch();
    AddTool(message.WParamAs<HWND>());
    if (alive) {
        // The call above may have created a new tip, which does not know the host yet. If it does,
        // this changes nothing.
        AddTool(m_host);
    }
}

void CZorToolTipMap::Reset() {
    if (!m_tip.IsWindow()) {
        return;
    }
    const auto alive = m_host.Watch();
    m_tip.Restart();
    if (alive) {
        NotifyOwner(GetOwnerWnd(), {m_tip.m_hWnd, ControlIdOf(m_tip.m_hWnd), ZOR_NM_TOOLTIP_RESET});
    }
}

HWND CZorToolTipMap::HitTestChild() const {
    const CWindow host = m_host.Window();
    if (!host.IsWindow()) {
        return nullptr;
    }
    // Looks at direct children only. A point in the host but on no visible child gives the host
    // itself, and a point outside gives null.
    return ::ChildWindowFromPointEx(host, host.ToClient(CursorPosition()), CWP_SKIPINVISIBLE);
}

void CZorToolTipMap::FollowCursor() {
    const HWND child = HitTestChild();
    if (child == m_lastChild) {
        return;
    }
    // Stored before Reset, which notifies the owner: a mouse move handled meanwhile over the same
    // child then ends at the check above.
    m_lastChild = child;

    const auto alive = m_host.Watch();
    Reset();
    if (alive) {
        NotifyOwner(GetOwnerWnd(), {m_host, ControlIdOf(child), ZOR_NM_TOOLTIP_CHILDCHANGED});
    }
}

void CZorToolTipMap::OnTextRequest(Message& message) {
    if (!m_tip.Sent(message, TTN_GETDISPINFOW)) {
        message.PassOn();
        return;
    }
    const CWindow child = HitTestChild();
    // An id of 0 covers both no window and a window without an id; the request then keeps the text
    // it came with.
    if (ControlIdOf(child) == 0) {
        return;
    }
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();

    const auto alive = m_host.Watch();
    AskForText(request, GetOwnerWnd(), child);
    // The child is asked only if the owner gave no text, so the owner's answer wins.
    if (alive && !HoldsText(request)) {
        AskForText(request, child, child);
    }
    if (alive) {
        FollowMagicWindowFlag(m_tip);
    }
}

void CZorToolTipMap::AskForText(NMTTDISPINFOW& request, HWND target, CWindow child) const {
    // TTN_GETDISPINFOW is the code this class handles for the host, so a host that is itself the
    // target gets a code of its own.
    const UINT code = target == m_host ? ZOR_NM_TOOLTIP_GETTEXT : TTN_GETDISPINFOW;
    RelayTextRequest(request, target, child, ControlIdOf(child), code);
}

BOOL CZorToolTipMap::OnTipShow(const NMHDR* header) {
    const CWindow tip = header ? header->hwndFrom : nullptr;
    if (!tip.IsWindow()) {
        return FALSE;
    }
    const POINT cursor = CursorPosition();
    const RECT monitor = MonitorAround(cursor);
    const RECT bounds = tip.WindowRect();
    // A tip that just touches the bottom edge stays where the control put it.
    if (bounds.bottom <= monitor.bottom) {
        return FALSE;
    }
    tip.SetWindowPos(HWND_TOPMOST, RectAt(LiftedPosition(bounds, cursor, monitor), {}), SWP_NOSIZE | SWP_NOACTIVATE);
    // TRUE tells the tooltip control to keep this position instead of its default one.
    return TRUE;
}

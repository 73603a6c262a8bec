// Life, messages and tooltip of CZorTrayWindow.
#include <zorui/bars/tray_window.h>

#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/toolkit/module.h>

#include <algorithm>

using namespace zorui;

CZorTrayWindow::CZorTrayWindow() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED), CZorUIKeyboardNavigateContainerMap(this) {}

CZorTrayWindow::~CZorTrayWindow() {
    LeaveWindow();
    OnDestroy();
}

WindowClass CZorTrayWindow::GetWindowClass() const {
    return {.name = L"CZorTrayWindow"};
}

BOOL CZorTrayWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    CZorUITTNShowForMultiMonitorMapT<CZorTrayWindow> tipPlacement;
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Chain<CZorUIKeyboardNavigateContainerMap>()
        .Chain(tipPlacement)
        .Observe(WM_CREATE, &CZorTrayWindow::OnCreate)
        .Observe(WM_MOUSEMOVE, &CZorTrayWindow::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorTrayWindow::OnMouseLeave)
        .On(WM_COMMAND, &CZorTrayWindow::OnCommand)
        .On(WM_SIZE, &CZorTrayWindow::RecalcLayout)
        .On(WM_PARENTNOTIFY, &CZorTrayWindow::OnParentNotify)
        .Observe(WM_DESTROY, &CZorTrayWindow::OnDestroy)
        .On(ZOR_UM_TOOLTIP_RESET, [this] { m_tip.Restart(); })
        .OnNotify(TTN_GETDISPINFOW, &CZorTrayWindow::OnToolTipTextRequest)
        .Chain<CZorUIChainAccGetTooltipMsgT>()
        .Handled();
}

void CZorTrayWindow::OnSubclassed() {
    InitNavigation();
    OnCreate();
}

void CZorTrayWindow::OnCreate() {
    m_tracking = false;
    m_hoverId = 0;
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_tip.CreatePopup(0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    AddTool(m_hWnd);
    ModifyStyle(WS_CLIPSIBLINGS, 0);
}

void CZorTrayWindow::OnDestroy() {
    const auto discardedOnceUnlisted = std::exchange(m_buttons, {});
    RemoveAllItems();
    m_tip.DestroyWindow();
}

// Notifications

HWND CZorTrayWindow::GetNotifyTarget() const {
    return ::IsWindow(m_notifyWnd) ? m_notifyWnd : HWND{GetParent()};
}

LRESULT CZorTrayWindow::ForwardNotify(WPARAM wParam, LPARAM lParam) const {
    if (const CWindow target = GetNotifyTarget()) {
        target.Send(WM_NOTIFY, wParam, lParam);
    }
    return 0;
}

void CZorTrayWindow::OnCommand(Message& message) {
    const HWND source = message.Control();
    const CWindow target = m_notifyWnd ? CWindow{m_notifyWnd} : GetParent();
    const auto clicked = std::ranges::find(m_buttons, source, [](const OwnedButton& button) { return button->m_hWnd; });
    if (source && clicked != m_buttons.end() && target.IsWindow()) {
        const CZorTrayBtn& button = **clicked;
        ZorTrayItemEvent click{m_hWnd, button.GetID(), ZOR_TRAYEVENT_CLICK, button.GetData()};
        target.Send(ZOR_UM_TRAY_ITEMEVENT, click.id, &click);
    } else if (::IsWindow(m_notifyWnd)) {
        message.SendTo(m_notifyWnd);
    }
}

/// Hosts that subclass the tray know a press on a button by this key flag, and expect screen coordinates.
void CZorTrayWindow::OnParentNotify(Message& message) {
    if (LOWORD(message.wParam) == WM_LBUTTONDOWN) {
        Send(WM_LBUTTONDOWN, MK_MBUTTON, PackPoint(CursorPosition()));
    }
}

// Tooltip

ToolInfo CZorTrayWindow::ToolFor(HWND window) const {
    return ToolInfo::ForWindow(m_hWnd, window, Module::ResourceInstance());
}

BOOL CZorTrayWindow::AddTool(HWND window) const {
    return m_tip && window && m_tip.AddTool(ToolFor(window));
}

void CZorTrayWindow::DelTool(HWND window) const {
    if (m_tip && window) {
        m_tip.DelTool(ToolFor(window));
    }
}

UINT CZorTrayWindow::HitTest() const {
    const CWindow child =
        IsWindow() ? ::ChildWindowFromPointEx(m_hWnd, ToClient(CursorPosition()), CWP_SKIPINVISIBLE) : nullptr;
    return child ? child.GetDlgCtrlID() : 0;
}

void CZorTrayWindow::OnMouseMove() {
    if (!std::exchange(m_tracking, true)) {
        TrackMouseLeave();
    }
    if (const UINT id = HitTest(); m_tip && std::exchange(m_hoverId, id) != id) {
        m_tip.Restart();
    }
}

void CZorTrayWindow::OnMouseLeave() {
    m_hoverId = 0;
    m_tracking = false;
    m_tip.Restart();
}

void CZorTrayWindow::OnToolTipTextRequest(Message& message) {
    if (!m_tip.Sent(message, TTN_GETDISPINFOW)) {
        message.PassOn();
        return;
    }
    const UINT id = HitTest();
    if (id == 0) {
        return;
    }
    const HWND tip = m_tip;
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    RelayTextRequest(request, GetNotifyTarget(), GetButtonWnd(id), id);
    AnswerFromResource(request, Module::ResourceInstance(), id);
    FollowMagicWindowFlag(tip);
}

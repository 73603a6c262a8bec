#include "lists/extended/child_window.h"

#include "lists/cell_windows.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/non_client.h>

#include <algorithm>

namespace zorui::extended_list {

ChildWindow::~ChildWindow() {
    if (m_hWnd) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    }
}

BOOL ChildWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    const auto refuse = [] { return TRUE; };
    const bool isMouseInput = id >= WM_LBUTTONDOWN && id <= WM_MOUSEWHEEL;
    const bool isToolTipRequest = m_owner.m_toolTip.Sent({window, id, wParam, lParam}, TTN_GETDISPINFOW);
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .OnRange(WM_MOUSEFIRST, WM_MOUSELAST,
                 [this](Message& message) { RelayToCellToolTip(m_owner.m_toolTip, message); })
        .OnIf(isMouseInput && !m_owner.IsMouseInputEnabled(), refuse)
        .OnIf(m_owner.GetHandler() != nullptr, &ChildWindow::OfferToHandler)
        .Observe(WM_SETFOCUS, &ChildWindow::OnSetFocus)
        .Observe(WM_SETREDRAW, [this](Message& message) { m_redrawOff = !message.wParam; })
        .Observe(WM_PAINT, &ChildWindow::OnPaint)
        .On(WM_ERASEBKGND, [this](Message& message) { return m_owner.IsSelfPaint() ? TRUE : message.PassOn(); })
        .Observe({WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL}, &ChildWindow::OnScroll)
        .Observe(WM_MOUSEMOVE, &ChildWindow::OnMouseMove)
        .Observe(WM_LBUTTONDOWN, &ChildWindow::OnButtonDown)
        .Observe(WM_LBUTTONUP, [this](Message& message) { Tell(&Handler::OnLButtonUp, message); })
        .Observe(WM_RBUTTONUP, [this](Message& message) { Tell(&Handler::OnRButtonUp, message); })
        .Observe(WM_MOUSELEAVE, &ChildWindow::OnMouseLeave)
        .On(WM_SETCURSOR, &ChildWindow::OnSetCursor)
        .Observe(WM_KEYDOWN, [this](Message& message) { message.Key() == VK_SPACE ? m_owner.OnSpaceKey() : void(); })
        .On(WM_COMMAND, &ChildWindow::OnCommand)
        .OnNotify(HDN_DIVIDERDBLCLICKA, refuse)
        .OnNotify(HDN_DIVIDERDBLCLICKW, refuse)
        .OnNotify(ZOR_NM_LISTEDITEX_ENDEDIT,
                  [this](Message& message) { m_owner.OnEditEnd(*message.As<ZorListExEndEdit>()); })
        .OnIf(isToolTipRequest, [this](Message& message) { m_owner.OnToolTipText(message); })
        .On(WM_NCHITTEST, &HitTestScrollBars)
        .Observe(WM_DESTROY, [this] { m_owner.OnChildDestroy(); })
        .Handled();
}

void ChildWindow::OnSubclassed() {
    m_redrawOff = false;
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, ToParam(&m_owner));
}

bool ChildWindow::Tell(HandlerCall call, const Message& message) const {
    BOOL handled = FALSE;
    if (Handler* const handler = m_owner.GetHandler()) {
        (handler->*call)(message.window, message.wParam, message.lParam, &handled, 0);
    }
    return handled != FALSE;
}

LRESULT ChildWindow::OfferToHandler(Message& message) const {
    BOOL handled = FALSE;
    m_owner.GetHandler()->OnPreTranslateMessage(message.window, message.id, message.wParam, message.lParam, &handled);
    return handled ? TRUE : message.PassOn();
}

void ChildWindow::OnSetFocus() const {
    if (!HasStyle(LVS_SINGLESEL)) {
        return;
    }
    if (const int item = std::max(GetSelectedIndex(), 0); item < GetItemCount()) {
        SelectItem(item);
    }
}

void ChildWindow::OnPaint() const {
    if (m_owner.IsSelfPaint()) {
        const RECT rows = m_owner.RowsArea();
        ::ValidateRect(m_hWnd, &rows);
    }
    m_owner.PostDeferredPaint();
}

void ChildWindow::OnScroll() const {
    m_owner.PostDeferredPaint();
    m_owner.CloseCellWindows();
}

void ChildWindow::OnMouseMove(const Message& message) const {
    const auto alive = Watch();
    m_owner.TrackMouse(message.Point());
    if (alive && m_owner.GetHandler()) {
        BOOL handled = FALSE;
        m_owner.GetHandler()->OnMouseMove(message.window, message.wParam, message.lParam, &handled);
    }
}

void ChildWindow::OnButtonDown(const Message& message) const {
    const auto alive = Watch();
    const auto [item, column] = CellAt(m_hWnd, message.Point());
    m_owner.SetHotCell(item, column);
    if (alive) {
        Tell(&Handler::OnLButtonDown, message);
    }
}

void ChildWindow::OnMouseLeave(const Message& message) const {
    m_owner.m_pointer.tracked = false;
    if (m_owner.m_link && m_owner.m_link->TakeOverMouseTracking()) {
        return;
    }
    const auto alive = Watch();
    m_owner.ClearHotCell();
    if (alive) {
        Tell(&Handler::OnMouseLeave, message);
    }
}

LRESULT ChildWindow::OnSetCursor(Message& message) const {
    return Tell(&Handler::OnSetCursor, message) ? TRUE : message.PassOn();
}

void ChildWindow::OnCommand(Message& message) const {
    const CWindow link = message.Control();
    if (!m_owner.m_link || link.m_hWnd != m_owner.m_link->m_hWnd || message.CommandCode() != BN_CLICKED) {
        message.PassOn();
        return;
    }
    NMHDR header{link, static_cast<UINT_PTR>(link.GetDlgCtrlID()), ZOR_NM_LISTEX_LINKCOMMAND};
    zorui::Send(m_owner.GetNotifyWindow(), WM_NOTIFY, m_owner.GetDlgCtrlID(), &header);
}

} // namespace zorui::extended_list

#include "lists/container/child_window.h"

#include <zorui/toolkit/non_client.h>

namespace zorui::container_list {

ChildWindow::~ChildWindow() {
    if (m_hWnd) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    }
}

BOOL ChildWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    const auto refuse = [] { return TRUE; };
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_SETREDRAW, [this](Message& message) { m_redrawOff = !message.wParam; })
        .Observe(WM_NCLBUTTONDOWN, [this] { m_owner.CloseEditor(); })
        .Observe({WM_PAINT, WM_HSCROLL}, [this] { m_owner.PostGridLines(); })
        .On(WM_SETCURSOR, &ChildWindow::OnSetCursor)
        .OnNotify(HDN_DIVIDERDBLCLICKA, refuse)
        .OnNotify(HDN_DIVIDERDBLCLICKW, refuse)
        .OnNotify(HDN_BEGINTRACKA, &ChildWindow::OnBeginTrack)
        .OnNotify(HDN_BEGINTRACKW, &ChildWindow::OnBeginTrack)
        .On(WM_NCHITTEST, &HitTestScrollBars)
        .Observe(WM_MOUSEMOVE, &ChildWindow::OnMouseMove)
        .On(WM_LBUTTONUP, &ChildWindow::OnButtonUp)
        .Handled();
}

void ChildWindow::OnSubclassed() {
    m_redrawOff = false;
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, ToParam(&m_owner));
}

LRESULT ChildWindow::OnSetCursor(Message& message) const {
    if (!m_owner.m_hover.link || !m_owner.GetHandCursor()) {
        return message.PassOn();
    }
    ::SetCursor(m_owner.GetHandCursor());
    return TRUE;
}

LRESULT ChildWindow::OnBeginTrack(Message& message) const {
    return m_owner.Header().HasFixedColumns() ? TRUE : message.PassOn();
}

void ChildWindow::OnMouseMove(Message& message) const {
    m_owner.TrackHover(message.Point());
    message.SendTo(m_owner);
}

LRESULT ChildWindow::OnButtonUp(Message& message) const {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        m_owner.EditAt(message.Point());
    }
    return result;
}

} // namespace zorui::container_list

#include <zorui/frames/panel.h>

#include "frames/caption_drag.h"
#include "frames/panels/panel_behavior.h"

using namespace zorui;

WindowClass CZorPanelChildWnd::GetWindowClass() const {
    return {.name = L"CZorPanelChildWnd", .style = WS_CHILD | WS_VISIBLE};
}

BOOL CZorPanelChildWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_LBUTTONDOWN, &CZorPanelChildWnd::OnButtonDown)
        .On(WM_PAINT, [this] { const PaintDC validated{m_hWnd}; })
        .On(WM_LBUTTONDBLCLK, &CZorPanelChildWnd::OnDoubleClick)
        .On(WM_SIZE, &CZorPanelChildWnd::OnSize)
        .On({WM_RBUTTONUP, WM_MOUSEMOVE}, &CZorPanelChildWnd::PassToPanel)
        .On(WM_LBUTTONUP, [] {})
        .On(WM_SYSCOMMAND, &RefuseSystemClose)
        .ReflectNotifications()
        .Handled();
}

/// Outside a panel, the window stands in for a floating panel's title.
void CZorPanelChildWnd::OnButtonDown(const Message& message) const {
    if (m_panel && m_panel->IsFloating() && !GetParent().IsOfClass(kPanelClassName)) {
        DragByCaption(message, m_hWnd, m_panel->m_hWnd);
    }
}

void CZorPanelChildWnd::OnDoubleClick() const {
    if (m_panel && m_panel->IsRollUpEnabled()) {
        m_panel->GetRollUpButton().Click();
    }
}

void CZorPanelChildWnd::OnSize() const {
    if (const CWindow first = ::GetWindow(m_hWnd, GW_CHILD); first.IsOfClass(kPanelStaticClassName)) {
        first.MoveWindow(ClientRect(), FALSE);
    }
}

void CZorPanelChildWnd::PassToPanel(const Message& message) const {
    if (m_panel && m_panel->IsWindow()) {
        message.SendTo(*m_panel);
    }
}

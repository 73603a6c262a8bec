/*
 * Creates one list view as a child window and stretches it over the whole client area again
 * whenever WM_SIZE or WM_MOVE arrives.
 */
#include <zorui/lists/list_control_wnd.h>

using namespace zorui;

BOOL CListControlWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On({WM_SIZE, WM_MOVE}, &CListControlWnd::ResizeListCtrl)
        .Handled();
}

// A second call leaves an existing child as it is and returns TRUE.
BOOL CListControlWnd::CreateListCtrl(DWORD exStyle, DWORD style, UINT id) {
    if (IsWindow() && !m_list.IsWindow()) {
        m_list.Create(m_hWnd, ClientRect(), nullptr, style | WS_CHILD, exStyle, id);
    }
    return m_list.IsWindow();
}

void CListControlWnd::ResizeListCtrl() {
    if (const CWindow list = m_list; list.IsWindow()) {
        list.MoveWindow(ClientRect());
        list.Invalidate();
    }
}

#include <zorui/frames/bitmap_window.h>

using namespace zorui;

BOOL CZorBmpWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Observe(WM_CREATE, &CZorBmpWnd::RemoveCaption)
        .On(WM_LBUTTONDOWN, &CZorBmpWnd::OnButtonDown)
        .On(ZOR_UM_BMPWINDOW_SETDRAGRECT, &CZorBmpWnd::OnSetDragRect)
        .Handled();
}

void CZorBmpWnd::OnSubclassed() {
    RemoveCaption();
    ApplyBitmap();
}

void CZorBmpWnd::OnButtonDown(const Message& message) const {
    if (Contains(m_dragRect, message.Point())) {
        Send(WM_NCLBUTTONDOWN, HTCAPTION, message.lParam);
    }
}

void CZorBmpWnd::OnSetDragRect(const Message& message) {
    if (const auto* dragRect = message.WParamAs<const RECT*>()) {
        m_dragRect = *dragRect;
    }
}

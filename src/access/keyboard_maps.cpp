#include <zorui/access/keyboard_maps.h>

using namespace zorui;

CZorMessageMap::~CZorMessageMap() = default;

BOOL CZorUIKeyboardActionMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                   DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_KEYDOWN, &CZorUIKeyboardActionMap::RunActionForKey)
        .Handled();
}

LRESULT CZorUIKeyboardActionMap::RunActionForKey(Message& message) {
    if (message.Key() != VK_RETURN && message.Key() != VK_SPACE) {
        return message.PassOn();
    }
    BOOL handled = FALSE;
    const LRESULT answer = DoDefaultAction(message.Key(), &handled);
    return handled ? answer : message.PassOn();
}

LRESULT CZorUIKeyboardActionMap::DoDefaultAction(UINT, BOOL* handled) {
    const CWindow owner = m_host.Window();
    if (!owner.IsWindow()) {
        return 0;
    }
    if (handled) {
        *handled = FALSE;
    }
    // A button event lands where the cursor is, whatever coordinates it carries.
    const POINT center = CenterOf(owner.WindowRect());
    ::SetCursorPos(center.x, center.y);
    for (const DWORD event : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        ::mouse_event(MOUSEEVENTF_ABSOLUTE | event, 0, 0, 0, ::GetMessageExtraInfo());
    }
    return 1;
}

BOOL CZorUIKeyboardRestorePopupWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                                            LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_SHOWWINDOW, &CZorUIKeyboardRestorePopupWindow::ForgetFocusIfHidden)
        .Observe(WM_ACTIVATE, &CZorUIKeyboardRestorePopupWindow::SaveFocusIfDeactivated)
        .Handled();
}

void CZorUIKeyboardRestorePopupWindow::ForgetFocusIfHidden(Message& message) {
    if (!message.WParamAs<BOOL>()) {
        m_savedFocus = nullptr;
    }
}

void CZorUIKeyboardRestorePopupWindow::SaveFocusIfDeactivated(Message& message) {
    if (LOWORD(message.wParam) == WA_INACTIVE) {
        m_savedFocus = ::GetFocus();
    }
}

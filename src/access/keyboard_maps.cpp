#include <zorui/access/keyboard_maps.h>

using namespace zorui;

namespace {

void InjectButtonEvent(DWORD event) {
    ::mouse_event(MOUSEEVENTF_ABSOLUTE | event, 0, 0, 0, ::GetMessageExtraInfo());
}

void ClickAt(POINT onScreen) {
    // A button event lands where the cursor is, whatever coordinates it carries.
    ::SetCursorPos(onScreen.x, onScreen.y);

    // The events name the physical buttons, which the user may have swapped.
    const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
    InjectButtonEvent(swapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    InjectButtonEvent(swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

} // namespace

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
    RemoveCharactersOfKey(message.window, message.wParam, message.lParam);
    BOOL handled = FALSE;
    const LRESULT answer = DoDefaultAction(message.Key(), &handled);
    return handled ? answer : message.PassOn();
}

LRESULT CZorUIKeyboardActionMap::DoDefaultAction(UINT, BOOL* handled) {
    const CWindow owner = m_host.Window();
    if (!owner.IsWindow()) {
        return 0;
    }
    StoreIfAsked(handled, FALSE);
    ClickAt(CenterOf(owner.WindowRect()));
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

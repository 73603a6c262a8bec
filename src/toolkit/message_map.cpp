/*
 * Routes control notifications between parents and children. ReflectToChild sends a notification
 * back to the control it came from under a shifted id, and AnswerReflected gives the standard
 * answer if the control leaves it unhandled. ForwardToParent hands notifications up instead.
 * Whatever does not qualify is passed on unchanged.
 */
#include <zorui/toolkit/message_map.h>

#include "toolkit/window_chain.h"

namespace zorui {
namespace {

bool IsNotification(UINT id) {
    switch (id) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return true;
    default:
        // The WM_CTLCOLOR messages have consecutive ids, so a range covers them.
        return id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC;
    }
}

/// WM_MEASUREITEM names its control by id alone, and several children may share one. The child that
/// is in the middle of a message is the one that asks.
HWND MeasuredChild(HWND parent, int controlId) {
    // Sending can nest, so the walk starts at the message being handled right now and goes
    // outwards. If no busy child fits, GetDlgItem picks one by id alone.
    for (const auto* delivery = WindowChain::Delivery::Innermost(); delivery; delivery = delivery->Outer()) {
        const CWindow busy = delivery->Window();
        if (busy.GetParent() == parent && busy.GetDlgCtrlID() == controlId) {
            return busy;
        }
    }
    return ::GetDlgItem(parent, controlId);
}

/// Most senders are direct children, which is much cheaper to find out: a list sends one for each entry.
bool IsInside(HWND sender, HWND window) {
    return CanonicalHandle(::GetAncestor(sender, GA_PARENT)) == CanonicalHandle(window) || ::IsChild(window, sender);
}

HWND SenderOf(const Message& notification) {
    switch (notification.id) {
    case WM_NOTIFY:
        return notification.As<NMHDR>()->hwndFrom;
    case WM_DRAWITEM: {
        const auto& item = *notification.As<DRAWITEMSTRUCT>();
        // For a menu hwndItem holds a menu handle, which must not be used as a window.
        return item.CtlType == ODT_MENU ? nullptr : item.hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto& item = *notification.As<MEASUREITEMSTRUCT>();
        return item.CtlType == ODT_MENU ? nullptr : MeasuredChild(notification.window, static_cast<int>(item.CtlID));
    }
    case WM_COMPAREITEM:
        return notification.As<COMPAREITEMSTRUCT>()->hwndItem;
    case WM_DELETEITEM:
        return notification.As<DELETEITEMSTRUCT>()->hwndItem;
    default:
        return notification.Control();
    }
}

} // namespace

LRESULT Message::Default() const {
    // While a message is being delivered to the window, the default is whatever lies below in its
    // chain. Otherwise the system procedure answers directly.
    auto* delivery = WindowChain::Delivery::To(window);
    return delivery ? delivery->SendBelow(*this) : ::DefWindowProcW(window, id, wParam, lParam);
}

bool AbandonWalkIfOrphaned(HWND window) {
    auto* delivery = WindowChain::Delivery::Innermost();
    return delivery && delivery->Window() == window && delivery->AbandonIfOrphaned();
}

LRESULT ReflectToChild(Message& message) {
    // A zero lParam means there is no control behind it, as with menu commands or the window's own
    // scroll bars.
    const HWND sender = IsNotification(message.id) && message.lParam ? SenderOf(message) : nullptr;
    // A sender outside this window, for instance one whose notification was forwarded here, is not
    // reflected.
    if (!sender || !IsInside(sender, message.window)) {
        return message.PassOn();
    }
    return ::SendMessageW(sender, Reflected(message.id), message.wParam, message.lParam);
}

LRESULT ForwardToParent(Message& message) {
    const HWND parent = IsNotification(message.id) ? ::GetParent(message.window) : nullptr;
    return parent ? message.SendTo(parent) : message.PassOn();
}

LRESULT AnswerReflected(Message& message) {
    // The subtraction is unsigned: an id below the offset wraps round to a huge number, which
    // IsNotification rejects.
    const UINT original = message.id - kReflectionOffset;
    if (!IsNotification(original)) {
        return message.PassOn();
    }
    return ::DefWindowProcW(message.window, original, message.wParam, message.lParam);
}

} // namespace zorui

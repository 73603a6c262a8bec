#include <zorui/toolkit/window_impl.h>

#include "toolkit/window_chain.h"
#include "toolkit/window_classes.h"

namespace zorui {

WindowObject::~WindowObject() {
    LeaveWindow();
}

WNDPROC WindowObject::GetWindowProc() {
    return WindowChain::WindowProc;
}

void WindowObject::OnFinalMessage(HWND) {}

void WindowObject::OnSubclassed() {}

LRESULT WindowObject::DefWindowProc() {
    auto* delivery = WindowChain::Delivery::To(*this);
    return delivery ? delivery->SendBelow() : 0;
}

LRESULT WindowObject::DefWindowProc(UINT id, WPARAM wParam, LPARAM lParam) {
    return WindowChain::SendBelow(*this, id, wParam, lParam);
}

HWND WindowObject::CreateOwnWindow(const WindowClass& windowClass, CreationArguments arguments) {
    const ATOM atom = m_chain ? 0 : RegisterOnce(windowClass, WindowChain::WindowProc);
    if (!atom) {
        return nullptr;
    }
    if (arguments.style == 0) {
        arguments.style = windowClass.style;
    }
    if (arguments.exStyle == 0) {
        arguments.exStyle = windowClass.exStyle;
    }
    WindowChain::Creation creation{*this, atom};
    return creation.Conclude(CreateWindowOfClass(MAKEINTRESOURCEW(atom), arguments));
}

BOOL WindowObject::EnterWindow(HWND window) {
    if (!WindowChain::Subclass(*this, window)) {
        return FALSE;
    }
    OnSubclassed();
    return TRUE;
}

HWND WindowObject::LeaveWindow(bool force) {
    return WindowChain::Leave(*this, force);
}

} // namespace zorui

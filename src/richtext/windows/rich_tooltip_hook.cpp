// The message hook through which rich tooltips hear of the mouse.
#include <zorui/richtext/rich_tooltip.h>

#include <algorithm>

using namespace zorui;

namespace {

// Turns the mouse messages that a thread retrieves into posted notices for the registered tips.
// One WH_GETMESSAGE hook serves them all; it is set on the thread that registers the first tip and
// released when the last one leaves. The list has no lock, so tips are to be registered and
// removed on that same thread.
struct Hook {
    UniqueHook handle;
    std::vector<HWND> tips;
};

Hook& TheHook() {
    static Hook hook;
    return hook;
}

/// What the tips are told of a message; 0 for nothing.
UINT NoticeOf(UINT message) {
    switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return ZOR_UM_RICHTIP_MOUSEBUTTON;
    case WM_MOUSEMOVE:
        return ZOR_UM_RICHTIP_MOUSEMOVE;
    default:
        return 0;
    }
}

LRESULT CALLBACK WatchMouse(int code, WPARAM removal, LPARAM lParam) {
    // A message that is only peeked at stays in the queue and would be counted again when it is
    // removed.
    const MSG* message = code >= 0 && (removal & PM_REMOVE) ? FromParam<MSG*>(lParam) : nullptr;
    if (const UINT notice = message ? NoticeOf(message->message) : 0) {
        for (const HWND tip : TheHook().tips) {
            if (tip != message->hwnd) {
                // Posting lets the tips react after the loop has ended, so their handlers cannot
                // change the list while it is being walked.
                Post(tip, notice);
            }
        }
    }
    return ::CallNextHookEx(TheHook().handle.get(), code, removal, lParam);
}

} // namespace

HRESULT InstallRichTooltipHook(HWND tip) {
    auto& [handle, tips] = TheHook();
    if (!handle) {
        handle.reset(::SetWindowsHookExW(WH_GETMESSAGE, &WatchMouse, nullptr, ::GetCurrentThreadId()));
    }
    if (!handle) {
        return E_UNEXPECTED;
    }
    if (std::ranges::find(tips, tip) == tips.end()) {
        tips.push_back(tip);
    }
    return S_OK;
}

HRESULT RemoveRichTooltipHook(HWND tip) {
    auto& [handle, tips] = TheHook();
    std::erase(tips, tip);
    // release() empties the handle even if unhooking fails, so the next install sets a new hook.
    if (tips.empty() && handle && !::UnhookWindowsHookEx(handle.release())) {
        return HRESULT_FROM_WIN32(::GetLastError());
    }
    return S_OK;
}

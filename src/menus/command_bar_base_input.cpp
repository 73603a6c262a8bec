// Working the command bar by mouse and by keyboard.
#include <zorui/menus/command_bar_base.h>

#include "menus/menu_items.h"

#include <zorui/toolkit/module.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace zorui {
namespace {

/// The low bits of WM_SYSCOMMAND's wParam are the system's own.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

/// One hook serves all the bars of a thread.
struct ThreadHook {
    UniqueHook hook;
    std::vector<CCommandBarCtrlImpl*> bars;
    MSG lastPeeked{};

    /// A menu loop looks at a message before it removes it, and may act on it in between.
    bool IsFirstSight(const MSG& input, bool removed) {
        const bool seen =
            input.message == lastPeeked.message && input.wParam == lastPeeked.wParam && input.time == lastPeeked.time;
        lastPeeked = removed ? MSG{} : input;
        return !seen;
    }
};

/// By thread id; guarded by the module's lock.
std::unordered_map<DWORD, ThreadHook>& ThreadHooks() {
    static std::unordered_map<DWORD, ThreadHook> hooks;
    return hooks;
}

bool IsInput(UINT id) {
    return (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) ||
           (id >= WM_NCMOUSEMOVE && id <= WM_NCMBUTTONDBLCLK);
}

bool IsInMenuLoop() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

std::vector<HWND> VisibleOnly(std::vector<HWND> windows) {
    std::erase_if(windows, [](HWND window) { return !::IsWindowVisible(window); });
    return windows;
}

/// Whether the right arrow key leads into a submenu, rather than on to the next button.
bool LeadsIntoSubmenu(const std::vector<HWND>& menuWindows) {
    const auto menu = menuWindows.empty() ? nullptr : Send<HMENU>(menuWindows.back(), MN_GETHMENU);
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (const MENUITEMINFOW item = MenuItemAt(menu, position); item.fState & MFS_HILITE) {
            return item.hSubMenu && (item.fState & MFS_DISABLED) == 0;
        }
    }
    // The mouse has opened a submenu that has not been entered yet.
    return menuWindows.size() > 1;
}

} // namespace

// What reaches the frame

LRESULT CCommandBarCtrlImpl::OnDropDown(Message& message) {
    if (message.As<NMHDR>()->hwndFrom != m_hWnd) {
        return message.PassOn();
    }
    OpenMenu(message.As<NMTOOLBARW>()->iItem, 0);
    return TBDDRET_DEFAULT;
}

LRESULT CCommandBarCtrlImpl::OnHotItemChange(Message& message) {
    if (message.As<NMHDR>()->hwndFrom != m_hWnd) {
        return message.PassOn();
    }
    const DWORD flags = message.As<NMTBHOTITEM>()->dwFlags;
    const bool enteringDisabledFrame = (flags & HICF_LEAVING) == 0 && !Frame().IsWindowEnabled();
    const bool restingOverKeyboard = m_live.navigating && CursorPosition() == m_live.lastCursor;
    const bool refused =
        (flags & HICF_MOUSE) && (m_live.poppedButton != kNoButton || enteringDisabledFrame || restingOverKeyboard);
    return refused ? TRUE : message.PassOn();
}

bool CCommandBarCtrlImpl::TakesKeys() const {
    return IsWindowVisible() && IsWindowEnabled() && !::IsIconic(Frame()) && !IsInMenuLoop();
}

// The system turns ALT and F10 into SC_KEYMENU for the frame, whichever window has the focus.
LRESULT CCommandBarCtrlImpl::OnFrameSysCommand(Message& message) {
    if ((message.wParam & kSystemCommandMask) != SC_KEYMENU || !TakesKeys()) {
        return message.PassOn();
    }
    const auto key = message.LParamAs<wchar_t>();
    const int button = key ? ButtonWithMnemonic(key) : NeighbourButton(kNoButton, 1);
    if (button == kNoButton) {
        GiveFocusBack();
        return message.PassOn();
    }

    if (key) {
        OpenMenu(button, kSelectFirstItem);
    } else if (m_live.navigating) {
        GiveFocusBack();
    } else {
        TakeFocus(button);
    }
    return 0;
}

// While the bar has the keyboard

void CCommandBarCtrlImpl::TakeFocus(int hotButton) {
    const auto alive = Watch();
    if (!HasFocus()) {
        m_live.previousFocus = ::GetFocus();
    }
    m_live.navigating = true;
    m_live.lastCursor = CursorPosition();
    SetFocus();
    if (!alive) {
        return;
    }
    m_live.navigating = HasFocus();
    if (m_live.navigating) {
        SetAnchorHighlight(TRUE);
        SetHotItem(hotButton);
    }
}

void CCommandBarCtrlImpl::GiveFocusBack() {
    if (HasFocus()) {
        const CWindow previous = std::exchange(m_live.previousFocus, nullptr);
        (previous.IsWindow() ? previous : Frame()).SetFocus();
    }
}

void CCommandBarCtrlImpl::StopNavigating() {
    if (std::exchange(m_live.navigating, false)) {
        SetAnchorHighlight(FALSE);
        SetHotItem(kNoButton);
    }
}

// A frame that was deactivated while the bar had the focus may bring it back here.
void CCommandBarCtrlImpl::OnSetFocus() {
    if (!m_live.navigating && m_live.previousFocus) {
        GiveFocusBack();
    }
}

void CCommandBarCtrlImpl::OnKeyDown(Message& message) {
    if (!m_live.navigating) {
        return;
    }
    switch (message.Key()) {
    case VK_LEFT:
        SetHotItem(NeighbourButton(std::max(GetHotItem(), 0), -1));
        break;
    case VK_RIGHT:
        SetHotItem(NeighbourButton(GetHotItem(), 1));
        break;
    case VK_UP:
    case VK_DOWN:
        if (const int hot = GetHotItem(); ::GetSubMenu(m_live.menu, hot)) {
            OpenMenu(hot, kSelectFirstItem);
        }
        break;
    }
}

// RETURN and ESC count as characters, so that the window that gets the focus back is not sent those.
void CCommandBarCtrlImpl::OnChar(Message& message) {
    if (!m_live.navigating) {
        return;
    }
    const auto key = message.WParamAs<wchar_t>();
    if (key == VK_ESCAPE) {
        GiveFocusBack();
    } else if (const int button = key == VK_RETURN ? GetHotItem() : ButtonWithMnemonic(key); button != kNoButton) {
        OpenMenu(button, kSelectFirstItem);
    } else {
        ::MessageBeep(MB_OK);
    }
}

// What the hook sees

void CCommandBarCtrlImpl::OnHookedClick(Message& message) {
    if (m_live.navigating && message.window != m_hWnd) {
        GiveFocusBack();
    }
}

// ALT with a character stays with the window that has the focus, so the frame would never hear of it.
void CCommandBarCtrlImpl::OnHookedSysChar(Message& message) {
    if (const int button = ButtonWithMnemonic(message.WParamAs<wchar_t>()); button != kNoButton) {
        message.As<MSG>()->message = WM_NULL;
        OpenMenu(button, kSelectFirstItem);
    }
}

void CCommandBarCtrlImpl::OnHookedKeyDown(Message& message) {
    if (m_live.poppedButton == kNoButton || m_live.contextMenu) {
        return;
    }
    const std::vector<HWND> menuWindows = VisibleOnly(OpenMenuWindows());
    const bool inSubmenu = menuWindows.size() > 1;
    const UINT key = message.Key();
    if (key == VK_ESCAPE && !inSubmenu) {
        m_live.escaped = true;
    } else if ((key == VK_LEFT && !inSubmenu) || (key == VK_RIGHT && !LeadsIntoSubmenu(menuWindows))) {
        // Passing over a top-level command must not run it.
        int next = m_live.poppedButton;
        for (int left = GetButtonCount(); left > 0; --left) {
            next = NeighbourButton(next, key == VK_LEFT ? -1 : 1);
            if (::GetSubMenu(m_live.menu, next)) {
                break;
            }
        }
        SwitchMenu(next, kSelectFirstItem);
    }
}

void CCommandBarCtrlImpl::OnHookedMouseMove(Message& message) {
    const POINT cursor = message.As<MSG>()->pt;
    if (m_live.poppedButton == kNoButton || m_live.contextMenu || cursor == std::exchange(m_live.lastCursor, cursor)) {
        return;
    }
    const auto coversCursor = [cursor](CWindow menu) {
        return menu.IsWindowVisible() && Contains(menu.WindowRect(), cursor);
    };
    if (Contains(WindowRect(), cursor) && std::ranges::none_of(OpenMenuWindows(), coversCursor)) {
        SwitchMenu(HitTest(ToClient(cursor)), 0);
    }
}

void CCommandBarCtrlImpl::SwitchMenu(int index, UINT options) {
    if (index != m_live.poppedButton && IsUsable(index) && ::GetSubMenu(m_live.menu, index)) {
        m_live.nextButton = index;
        m_live.nextOptions = options | kWithoutAnimation;
        ::EndMenu();
    }
}

// The hook itself

void CCommandBarCtrlImpl::JoinMessageHook() {
    const std::lock_guard lock{Module::Lock()};
    m_hookedThread = ::GetCurrentThreadId();
    ThreadHook& thread = ThreadHooks()[m_hookedThread];
    if (!thread.hook) {
        thread.hook.reset(::SetWindowsHookExW(WH_GETMESSAGE, MessageHookProc, nullptr, m_hookedThread));
    }
    thread.bars.push_back(this);
}

void CCommandBarCtrlImpl::LeaveMessageHook() {
    const DWORD threadId = std::exchange(m_hookedThread, 0);
    if (threadId == 0) {
        return;
    }
    const std::lock_guard lock{Module::Lock()};
    auto& bars = ThreadHooks()[threadId].bars;
    std::erase(bars, this);
    if (bars.empty()) {
        ThreadHooks().erase(threadId);
    }
}

/// The bar that is to hear of this input, if any.
CCommandBarCtrlImpl* CCommandBarCtrlImpl::BarConcernedWith(const MSG& input, bool removed) {
    const std::lock_guard lock{Module::Lock()};
    const auto thread = ThreadHooks().find(::GetCurrentThreadId());
    if (thread == ThreadHooks().end()) {
        return nullptr;
    }
    const bool firstSight = thread->second.IsFirstSight(input, removed);
    for (CCommandBarCtrlImpl* const bar : thread->second.bars) {
        const bool concerned =
            input.message == WM_SYSCHAR
                ? removed && CanonicalHandle(::GetAncestor(input.hwnd, GA_ROOT)) == bar->Frame() && bar->TakesKeys()
                : firstSight && (bar->m_live.menuActive || bar->m_live.navigating);
        if (concerned) {
            return bar;
        }
    }
    return nullptr;
}

LRESULT CALLBACK CCommandBarCtrlImpl::MessageHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (const auto* input = FromParam<const MSG*>(lParam); code == HC_ACTION && IsInput(input->message)) {
        if (CCommandBarCtrlImpl* const bar = BarConcernedWith(*input, (wParam & PM_REMOVE) != 0)) {
            LRESULT ignored = 0;
            bar->ProcessWindowMessage(input->hwnd, input->message, input->wParam, lParam, ignored, kHookMap);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace zorui

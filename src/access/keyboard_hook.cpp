#include <zorui/access/keyboard_hook.h>

#include "access/chord_map.h"
#include "access/focus_inside.h"

#include <zorui/core/settings.h>
#include <zorui/toolkit/module.h>

#include <algorithm>
#include <mutex>
#include <vector>

using namespace zorui;

namespace {

/// A message that the hook looks at, and the registered message that stands for it. Only that of
/// WM_KEYDOWN is ever posted.
struct WatchedMessage {
    UINT id;
    const wchar_t* registeredName;
    UINT registeredId = 0;
};

WatchedMessage g_watchedMessages[] = {
    {WM_KEYDOWN, ZOR_KEYDOWN_MESSAGE_NAME},
    {WM_KEYUP, L"{B6A9D53B-0D20-4076-9AF1-023DC695B7F6}-ZorKeyBoardHookMsgID"},
    {WM_KILLFOCUS, L"{AF2DF3DC-FF39-4aec-8686-93E67B8AF4A5}-ZorKillFocusMsgID"},
    {WM_SETFOCUS, L"{CFE97FC2-E1F5-4c78-BCA8-D6427497202A}-ZorSetFocusMsgID"},
    {WM_LBUTTONUP, L"{ABADE736-AC86-4288-8C04-129E5E31FC80}-ZorLButtonUpMsgID"},
};

UniqueHook g_hook;
std::vector<HWND> g_listeners;

WatchedMessage* FindWatched(UINT id) {
    WatchedMessage* const found = std::ranges::find(g_watchedMessages, id, &WatchedMessage::id);
    return found != std::end(g_watchedMessages) ? found : nullptr;
}

/// Registers it on first use. 0 for a message that is not watched.
UINT RegisteredIdFor(UINT id) {
    WatchedMessage* const watched = FindWatched(id);
    if (!watched) {
        return 0;
    }
    const std::lock_guard lock{Module::Lock()};
    if (watched->registeredId == 0) {
        watched->registeredId = ::RegisterWindowMessageW(watched->registeredName);
    }
    return watched->registeredId;
}

void PostToHookListeners(UINT id, WPARAM wParam, LPARAM lParam) {
    if (id == 0) {
        return;
    }
    for (const CWindow listener : g_listeners) {
        if (listener.IsWindow()) {
            listener.Post(id, wParam, lParam);
        }
    }
}

void HandleEscape(CWindow target) {
    if (target.Send(ZOR_UM_KBNAV_WANTKEY) == 0) {
        // ESC is reported as its own modifier, so hosts normally see 0x1B1B.
        SendEscapeToPopup(target, MAKEWORD(VK_ESCAPE, IsKeyDown(VK_ESCAPE) ? VK_ESCAPE : 0));
    }
}

/// What became of a chord on its way up from the focus.
enum class ChordOutcome {
    kMoved,   // a window took it and moved the focus, or answered that it had
    kKept,    // a container keeps it, though it had nowhere to move the focus
    kUntaken, // nothing on the way wanted it
};

/// Offers the chord to each ancestor in turn, as far as the top-level window or a container that keeps it.
ChordOutcome BubbleChord(CWindow from, DWORD chord) {
    CWindow child = from;
    for (CWindow parent = child.GetParent(); parent; child = parent, parent = parent.GetParent()) {
        if (parent.Send(ZOR_UM_KBNAV_NEXT, child.m_hWnd, chord) != 0) {
            return ChordOutcome::kMoved;
        }
        if (parent.Send(ZOR_UM_KBNAV_OWNSCHORD, 0, chord) != 0) {
            return ChordOutcome::kKept;
        }
        if (!parent.HasStyle(WS_CHILD)) {
            return ChordOutcome::kUntaken;
        }
    }
    return ChordOutcome::kUntaken;
}

/// What NavigateFromWindow does, telling a chord that a container keeps from one that nothing wanted.
ChordOutcome NavigateChord(CWindow start, DWORD chord) {
    if (!start.IsWindow()) {
        return ChordOutcome::kUntaken;
    }
    if (start.HasExStyle(WS_EX_CONTROLPARENT) && start.Send(ZOR_UM_KBNAV_NEXT, start.m_hWnd, chord) != 0) {
        return ChordOutcome::kMoved;
    }
    const ChordOutcome outcome = BubbleChord(start, chord);
    // With nowhere else to go, TAB starts over, even in a container that does not cycle. Any other chord
    // that nothing took leaves the focus where it is.
    if (outcome == ChordOutcome::kMoved || WithoutShift(chord) != ZOR_CHORD_TAB) {
        return outcome;
    }
    const CWindow parent = start.GetParent();
    return parent && OfferFocusInside(parent, chord) ? ChordOutcome::kMoved : outcome;
}

/// The manager registered for the chord, or else the containers around the target.
ChordOutcome Navigate(CWindow target, DWORD chord) {
    return DispatchKeyChord(target, chord) ? ChordOutcome::kMoved : NavigateChord(target, chord);
}

void HandleNavigationKey(CWindow target, UINT key) {
    if (target.Send(ZOR_UM_KBNAV_WANTKEY, IsUISystemStyleAlways() ? key : 0) != 0) {
        return;
    }
    const DWORD chord = ChordOf(key);
    const HWND before = ::GetFocus();
    if (Navigate(target, chord) != ChordOutcome::kUntaken || WithoutShift(chord) != ZOR_CHORD_CTRLTAB ||
        ::GetFocus() != before) {
        return;
    }
    // A CTRL+TAB that no tab control, manager or container takes, nor keeps, moves on as TAB does, as in
    // the system's dialogs.
    Navigate(target, chord & ~ZOR_CHORD_CTRL);
}

LRESULT CALLBACK ZorKeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* const message = FromParam<const MSG*>(lParam);
    if (code >= 0 && wParam == PM_REMOVE && message && FindWatched(message->message)) {
        PreTranslateKeyMessage(message);
    }
    return ::CallNextHookEx(g_hook.get(), code, wParam, lParam);
}

} // namespace

BOOL InstallKeyboardHook() {
    if (!g_hook) {
        g_hook.reset(
            ::SetWindowsHookExW(WH_GETMESSAGE, ZorKeyboardHookProc, Module::Instance(), ::GetCurrentThreadId()));
    }
    return g_hook != nullptr;
}

BOOL UninstallKeyboardHook() {
    g_hook.reset();
    return TRUE;
}

BOOL PreTranslateKeyMessage(const MSG* message) {
    if (!message) {
        return FALSE;
    }
    const UINT registeredId = RegisteredIdFor(message->message);
    if (message->message != WM_KEYDOWN) {
        return TRUE;
    }

    // A copy, as a loop that runs inside the navigation may reuse the caller's record.
    const Message keyDown{message->hwnd, message->message, message->wParam, message->lParam};
    if (keyDown.Key() == VK_ESCAPE) {
        HandleEscape(keyDown.window);
    } else if (keyDown.Key() == VK_TAB || keyDown.Key() == VK_F6) {
        HandleNavigationKey(keyDown.window, keyDown.Key());
    }
    PostToHookListeners(registeredId, keyDown.wParam, keyDown.lParam);
    return TRUE;
}

BOOL AddHookListener(HWND listener) {
    if (!::IsWindow(listener) || std::ranges::count(g_listeners, listener) != 0) {
        return FALSE;
    }
    g_listeners.push_back(listener);
    return TRUE;
}

BOOL RemoveHookListener(HWND listener) {
    return std::erase(g_listeners, listener) != 0;
}

BOOL NavigateFromWindow(HWND from, DWORD chord) {
    return NavigateChord(from, chord) == ChordOutcome::kMoved;
}

BOOL SendEscapeToPopup(HWND focus, DWORD chord) {
    for (CWindow window = focus; window.IsWindow(); window = window.GetParent()) {
        if (window.HasStyle(WS_POPUP) && IsWindowReallyVisible(window)) {
            return window.Send(ZOR_UM_KBNAV_ESCAPE, focus, chord) != 0;
        }
    }
    return FALSE;
}

BOOL IsWindowReallyVisible(HWND window) {
    if (!::IsWindow(window) || !::IsWindowVisible(window)) {
        return FALSE;
    }
    for (CWindow current = window; current.HasStyle(WS_CHILD); current = current.GetParent()) {
        if (IsEmpty(Intersection(current.WindowRect(), current.GetParent().WindowRect()))) {
            return FALSE;
        }
    }
    return TRUE;
}

// The message hook that turns TAB, CTRL+TAB, F6 and ESC into navigation.
//
// The window that got the key is asked first (ZOR_UM_KBNAV_WANTKEY). Unless it keeps the key, ESC goes to
// the popup around it, and TAB and F6 to the manager registered for the chord or else up through the
// navigation containers; a CTRL+TAB that none of them takes or keeps then moves on as TAB. The key message
// itself is always delivered too.
#pragma once

#include <zorui/access/navigation_messages.h>

/// The registered message that listeners are posted after each WM_KEYDOWN, with its wParam and lParam.
inline constexpr wchar_t ZOR_KEYDOWN_MESSAGE_NAME[] = L"{80BAB206-376C-486b-AC95-B3C3254A0B60}-ZorKeyDownMsgID";

/// Hooks the calling thread. One hook serves the process: later calls, from any thread, only answer TRUE.
ZORUI_API BOOL InstallKeyboardHook();
ZORUI_API BOOL UninstallKeyboardHook();

/// What the hook does with a message taken from the queue, for a host that calls this from its own loop
/// instead. FALSE only for null.
ZORUI_API BOOL PreTranslateKeyMessage(const MSG* message);

/// FALSE for what is no window, or listens already.
ZORUI_API BOOL AddHookListener(HWND listener);
ZORUI_API BOOL RemoveHookListener(HWND listener);

/// Offers the chord to `from` and its ancestors until one moves the focus or keeps the chord. If none has
/// moved it, for TAB the parent of `from` starts over at its first item (its last for SHIFT+TAB); any other
/// chord leaves the focus where it is. Returns whether the focus was moved.
ZORUI_API BOOL NavigateFromWindow(HWND from, DWORD chord);

/// Sends ZOR_UM_KBNAV_ESCAPE to the nearest visible popup at or above `focus`; returns whether it acted.
ZORUI_API BOOL SendEscapeToPopup(HWND focus, DWORD chord);

/// Visible, and neither it nor a child window above it is empty or lies wholly outside its parent.
ZORUI_API BOOL IsWindowReallyVisible(HWND window);

// The language of keyboard navigation: key chords, and the messages that carry them. All are sent.
#pragma once

#include <zorui/toolkit/window.h>

// A chord is a key with its modifiers, one byte each: from the top VK_SHIFT, VK_MENU, VK_CONTROL (or 0
// for one that is up) and the virtual key. The low three bytes say what moves; SHIFT makes it go backwards.
inline constexpr DWORD ZOR_CHORD_SHIFT = VK_SHIFT << 24;
inline constexpr DWORD ZOR_CHORD_ALT = VK_MENU << 16;
inline constexpr DWORD ZOR_CHORD_CTRL = VK_CONTROL << 8;
inline constexpr DWORD ZOR_CHORD_TAB = VK_TAB;
inline constexpr DWORD ZOR_CHORD_CTRLTAB = ZOR_CHORD_CTRL | VK_TAB;
inline constexpr DWORD ZOR_CHORD_F6 = VK_F6;

/// To the window that got TAB, F6 or ESC: answer nonzero to keep the key from navigation. wParam is the
/// virtual key for TAB and F6 under UI style 2, else 0.
inline constexpr UINT ZOR_UM_KBNAV_WANTKEY = WM_USER + 3951;
/// Move the focus on from the window in wParam (0: from before the first). lParam: chord. Nonzero if moved.
inline constexpr UINT ZOR_UM_KBNAV_NEXT = WM_USER + 3952;
/// Focus your first item, or with SHIFT your last. lParam: chord or 0. Nonzero if the focus was placed; a
/// window that answers 0 but has moved the focus into itself counts as having taken it too.
inline constexpr UINT ZOR_UM_KBNAV_FIRST = WM_USER + 3953;
/// Nonzero if the chord in lParam must not leave the container.
inline constexpr UINT ZOR_UM_KBNAV_OWNSCHORD = WM_USER + 3954;
/// From a control that caught TAB itself to its parent. wParam: the control; lParam: chord. Nonzero if handled.
inline constexpr UINT ZOR_UM_KBNAV_TABOUT = WM_USER + 3960;
/// To a container: give the focus back to the window in wParam when shown or activated. Nonzero if accepted.
inline constexpr UINT ZOR_UM_KBNAV_SETRESTOREFOCUS = WM_USER + 3961;
/// To a container: list the window in lParam at the index in wParam, or last if that is negative. TRUE if done.
inline constexpr UINT ZOR_UM_KBNAV_INSERTWINDOW = WM_USER + 3962;
/// To a container: unlist the window in lParam. TRUE if it was listed.
inline constexpr UINT ZOR_UM_KBNAV_REMOVEWINDOW = WM_USER + 3963;
/// To a container: empty the list.
inline constexpr UINT ZOR_UM_KBNAV_CLEAR = WM_USER + 3964;
/// To the nearest visible popup when ESC is pressed in it. wParam: the focus; lParam: chord. Nonzero if handled.
inline constexpr UINT ZOR_UM_KBNAV_ESCAPE = WM_USER + 3970;

namespace zorui {

/// The part of a chord by which it is recognised.
constexpr DWORD WithoutShift(DWORD chord) {
    return chord & 0x00FFFFFF;
}

constexpr bool IsBackwards(DWORD chord) {
    return WithoutShift(chord) != chord;
}

/// The key with the modifiers that are down as of the message being handled.
inline DWORD ChordOf(UINT key) {
    return (IsKeyDown(VK_SHIFT) ? ZOR_CHORD_SHIFT : 0) | (IsKeyDown(VK_MENU) ? ZOR_CHORD_ALT : 0) |
           (IsKeyDown(VK_CONTROL) ? ZOR_CHORD_CTRL : 0) | LOBYTE(key);
}

} // namespace zorui

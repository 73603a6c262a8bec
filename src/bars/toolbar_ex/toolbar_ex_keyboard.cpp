// Keys, the focus button, and TAB's way through the buttons and the slots' windows.
#include "bars/toolbar_ex/toolbar_ex_internals.h"
#include "core/system/open_menus.h"

#include <zorui/access/navigation_messages.h>

using namespace zorui;

namespace {

/// A window that knows nothing of navigation is simply given the focus, except by CTRL+TAB.
void EnterSlot(CWindow window, const Message& navigation) {
    // The focus is noted beforehand because a window may take it and still answer 0. SetFocus
    // follows only when the answer is 0 and the focus has not moved.
    const HWND before = ::GetFocus();
    const bool answered = window.Send(ZOR_UM_KBNAV_FIRST, navigation.wParam, navigation.lParam) != 0;
    if (!answered && ::GetFocus() == before && WithoutShift(navigation.LParamAs<DWORD>()) != ZOR_CHORD_CTRLTAB) {
        window.SetFocus();
    }
}

} // namespace

void CZorToolBarEx::OnKeyDown(const Message& message) {
    const bool drops = message.Key() == VK_DOWN;
    if (!drops && message.Key() != VK_RETURN && message.Key() != VK_SPACE) {
        return;
    }
    // The survey may ask the host for the font, so it is empty if the toolbar was destroyed
    // meanwhile. The focus index is read after it, since the host may have changed that too.
    const auto survey = Survey();
    if (!survey) {
        return;
    }
    const int index = m_marks.focus;
    if (!IsButtonEnabled(index) || IsButtonHidden(index)) {
        return;
    }
    RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
    if (drops) {
        m_mouse.arrowPressed = false;
        Repaint(survey->layout, index);
    } else {
        // The key toggles a check button, except when the cursor rests on the arrow part of this
        // same button.
        Release(survey->layout, index, survey->underCursor != index || !survey->onArrow);
    }
    // This comes last because the host may destroy the toolbar in answer to it.
    NotifyButton(GetCommandId(index), drops ? ZOR_NM_TOOLBAR_DROPDOWN : ZOR_NM_TOOLBAR_CLICK);
}

// The focus button

void CZorToolBarEx::SetFocusIndex(int index) {
    // An index that is neither kNone nor a button's leaves the mark as it was.
    if (index == kNone || GetButton(index)) {
        m_marks.focus = index;
    }
}

BOOL CZorToolBarEx::SetFocusButton(int id) {
    const int index = CommandToIndex(id);
    if (index == kNone) {
        return FALSE;
    }
    // Marks not named here fall back to their defaults. The keyboard focus itself is not moved.
    const Marks previous = m_marks;
    m_marks = Marks{.hot = index, .focus = index, .savedFocus = previous.focus};
    RepaintButtons({previous.hot, previous.focus, index});
    return TRUE;
}

void CZorToolBarEx::OnSetFocus() {
    if (m_marks.focus == kNone) {
        m_marks.focus = m_marks.savedFocus;
    }
    RepaintButtons({m_marks.focus});
}

void CZorToolBarEx::OnKillFocus(const Message& message) {
    if (message.WParamAs<HWND>() != m_hWnd) {
        m_marks.savedFocus = std::exchange(m_marks.focus, kNone);
        CloseOpenMenu();
        RepaintButtons({m_marks.savedFocus});
    }
}

/// The menu's loop takes the key out of the queue.
void CZorToolBarEx::CloseOpenMenu() const {
    if (ThreadHasMenuWindow()) {
        Post(WM_KEYDOWN, VK_ESCAPE);
    }
}

void CZorToolBarEx::TakeFocus(int previous) {
    // The handle is copied because the repaint may ask the host for the font, and the object may
    // be gone afterwards.
    const CWindow self = m_hWnd;
    RepaintButtons({previous, m_marks.focus});
    self.SetFocus();
}

// Navigation

int CZorToolBarEx::NextFocusable(int from, BOOL forward) const {
    const int step = forward ? 1 : -1;
    const auto firstFrom = [&](int index) {
        while (GetButton(index) && !IsButtonFocusable(index)) {
            index += step;
        }
        return GetButton(index) ? index : kNone;
    };
    const int farEnd = forward ? 0 : GetButtonCount() - 1;
    if (!GetButton(from)) {
        // kNone means entering from outside, so the walk starts at the near end. Another index
        // without a button gives kNone.
        return from == kNone ? firstFrom(farEnd) : kNone;
    }
    const int next = firstFrom(from + step);
    return next == kNone && m_wrapFocus ? firstFrom(farEnd) : next;
}

LRESULT CZorToolBarEx::OnNavigateNext(Message& message) {
    const auto chord = message.LParamAs<DWORD>();
    if (WithoutShift(chord) != ZOR_CHORD_TAB) {
        return message.PassOn();
    }
    // A slot's window that does not hand the focus back itself is left here.
    const int focusedSlot = SlotHolding(::GetFocus());
    const int previous = focusedSlot != kNone ? focusedSlot : m_marks.focus;
    const int next = NextFocusable(previous, !IsBackwards(chord));
    // The slot's window and the toolbar's handle are fetched before the repaint, which may run the
    // host's code.
    const CWindow slot = WindowOf(GetButton(next));
    const CWindow self = m_hWnd;
    const auto alive = Watch();
    m_marks.focus = next;
    RepaintButtons({previous, next});
    // Past the last button the message is passed on, with the focus mark already cleared.
    if (next == kNone) {
        return message.PassOn();
    }

    if (slot.IsWindowVisible()) {
        EnterSlot(slot, message);
    } else if (focusedSlot != kNone) {
        self.SetFocus();
    }
    if (alive) {
        CloseOpenMenu();
        Send(ZOR_UM_ACC_FOCUSEVENT);
    }
    return TRUE;
}

BOOL CZorToolBarEx::OnNavigateFirst(const Message& message) {
    if (m_marks.focus == kNone) {
        // Only SHIFT+TAB enters from the back; any other chord starts at the first button.
        m_marks.focus = NextFocusable(kNone, message.LParamAs<DWORD>() != (ZOR_CHORD_SHIFT | ZOR_CHORD_TAB));
    }
    if (const CWindow slot = WindowOf(GetButton(m_marks.focus))) {
        EnterSlot(slot, message);
    } else {
        TakeFocus(kNone);
    }
    return TRUE;
}

BOOL CZorToolBarEx::OnTabOut(const Message& message) {
    if (const int slot = SlotHolding(message.WParamAs<HWND>()); slot != kNone) {
        m_marks.savedFocus = slot;
    }
    const int saved = m_marks.savedFocus;
    // A remembered slot or enabled button gets the focus back. If it is gone or disabled, the
    // first focusable button takes its place.
    const int focus = IsWindowSlot(saved) || IsButtonEnabled(saved) ? saved : NextFocusable(kNone, TRUE);
    TakeFocus(std::exchange(m_marks.focus, focus));
    return TRUE;
}

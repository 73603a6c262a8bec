// The keyboard's two stops in CZorTabCtrlRX: the selected tab and the more button.
#include <zorui/bars/tab_strip.h>

#include <zorui/access/navigation_messages.h>

using namespace zorui;

// The stop is not stored apart but read from the marks on the items, so MoveFocusMark is what
// changes it.
CZorTabCtrlRX::FocusStop CZorTabCtrlRX::MarkedStop() const {
    if (const CZorTabCtrlRXItem* const selected = GetTab(GetCurSel()); selected && selected->IsFocused()) {
        return FocusStop::kSelectedTab;
    }
    return m_moreItem.IsFocused() ? FocusStop::kMoreButton : FocusStop::kNone;
}

/// The more button if it is wanted and shown.
CZorTabCtrlRX::FocusStop CZorTabCtrlRX::MoreButtonOrTab(bool wantsMoreButton) const {
    return wantsMoreButton && m_metrics.moreShown ? FocusStop::kMoreButton : FocusStop::kSelectedTab;
}

// Forwards the order is tab, more button, out; backwards it is the reverse. kNone means that the
// focus leaves the control. Without a mark, both directions start at the more button if it is
// shown.
CZorTabCtrlRX::FocusStop CZorTabCtrlRX::NextStop(bool backwards) const {
    switch (MarkedStop()) {
    case FocusStop::kSelectedTab:
        return !backwards && m_metrics.moreShown ? FocusStop::kMoreButton : FocusStop::kNone;
    case FocusStop::kMoreButton:
        return backwards ? FocusStop::kSelectedTab : FocusStop::kNone;
    default:
        return MoreButtonOrTab(true);
    }
}

// Sets one mark and clears the other in the same call, so that the two stops aren't drawn as
// focused together. It doesn't move the Windows focus.
void CZorTabCtrlRX::MoveFocusMark(FocusStop stop) {
    if (const int selected = GetCurSel(); selected != kNoTab) {
        m_tabs[selected]->SetFocused(stop == FocusStop::kSelectedTab);
        InvalidateTab(selected);
    }
    m_moreItem.SetFocused(stop == FocusStop::kMoreButton);
    InvalidateMoreButton();
}

void CZorTabCtrlRX::OnKeyDown(Message& message) {
    const UINT key = message.Key();
    const bool opensMenu = key == VK_RETURN || key == VK_SPACE || key == VK_DOWN;
    if (!opensMenu || !m_moreItem.IsFocused()) {
        message.PassOn();
        return;
    }
    // The key's character may already be queued, and the menu's message loop would fetch it, so it
    // is taken out before the menu opens.
    RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
    if (!ShowMoreMenu()) {
        message.PassOn();
    }
}

LRESULT CZorTabCtrlRX::OnNavigateNext(Message& message) {
    if (GetCurSel() == kNoTab) {
        return message.PassOn();
    }
    // Both sends go through this copy, and no member is read after the first of them.
    const CWindow control = m_hWnd;
    const auto chord = message.LParamAs<DWORD>();
    FocusStop next = FocusStop::kNone;
    if (WithoutShift(chord) == ZOR_CHORD_TAB) {
        next = NextStop(IsBackwards(chord));
        MoveFocusMark(next);
        control.Send(WM_CANCELMODE);
    }
    control.Send(ZOR_UM_ACC_FOCUSEVENT);
    return next == FocusStop::kNone ? message.PassOn() : TRUE;
}

LRESULT CZorTabCtrlRX::OnNavigateFirst(const Message& message) {
    const auto chord = message.LParamAs<DWORD>();
    m_moreHadFocus = false; // Or gaining the focus would move the mark back there.
    MoveFocusMark(MoreButtonOrTab(WithoutShift(chord) == ZOR_CHORD_TAB && IsBackwards(chord)));
    if (!IsKeyDown(VK_CONTROL)) {
        SetFocus();
    }
    return TRUE;
}

LRESULT CZorTabCtrlRX::OnTabOut() {
    MoveFocusMark(MoreButtonOrTab(m_moreHadFocus));
    SetFocus();
    return TRUE;
}

void CZorTabCtrlRX::OnSetFocus() {
    // The button may have vanished while the focus was elsewhere. A mark set just before SetFocus,
    // as in OnNavigateFirst, is kept by the IsFocused test below.
    m_moreHadFocus = m_moreHadFocus && m_metrics.moreShown;
    MoveFocusMark(MoreButtonOrTab(m_moreHadFocus || m_moreItem.IsFocused()));
}

void CZorTabCtrlRX::OnKillFocus() {
    // Has to be read before the next line clears the mark; OnSetFocus and OnTabOut use it to
    // return to the same stop.
    m_moreHadFocus = m_metrics.moreShown && m_moreItem.IsFocused();
    MoveFocusMark(FocusStop::kNone);
    DismissOpenMenu();
}

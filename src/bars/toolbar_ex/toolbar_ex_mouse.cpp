// The mouse. What counts is where the cursor is now, not the point in the message.
#include "bars/toolbar_ex/toolbar_ex_internals.h"

using namespace zorui;

bool CZorToolBarEx::IsClickable(int index) const {
    return IsButtonEnabled(index) && !IsSeparator(index) && !IsWindowSlot(index);
}

void CZorToolBarEx::UpdateHot(const ToolBarSurvey& survey) {
    // During a capture the hot mark stands for the pressed button and must not follow the cursor.
    // EndCapture has to come first when the mark is to move again.
    if (m_mouse.captured) {
        return;
    }
    m_mouse.onArrow = survey.overWindow && survey.onArrow;
    const int hot = survey.overWindow ? survey.underCursor : kNone;
    const int previous = std::exchange(m_marks.hot, hot);
    for (const int index : {previous, hot}) {
        if (hot != previous && IsClickable(index)) {
            Repaint(survey.layout, index);
        }
    }
}

void CZorToolBarEx::OnMouseMove() {
    if (!m_mouse.tracked) {
        // Windows drops the request once it has sent WM_MOUSELEAVE, so OnMouseLeave clears the
        // flag. If the request fails, the next move tries again.
        m_mouse.tracked = TrackMouseLeave() != FALSE;
    }
    const auto survey = Survey();
    if (!survey) {
        return;
    }
    const int index = survey->underCursor;
    const bool onHotButton = index != kNone && index == m_marks.hot;
    // Worked out before UpdateHot overwrites both marks. With m_splitToolTips, crossing between a
    // button's face and its arrow also ends the current tip.
    const bool tipStillApplies = onHotButton && (!m_splitToolTips || survey->onArrow == m_mouse.onArrow);

    // The captured button stays pressed while the cursor is off it.
    if (m_mouse.captured && index != kNone && (IsButtonPressed(index) != FALSE) != onHotButton) {
        SetPressed(survey->layout, index, onHotButton);
    }
    UpdateHot(*survey);
    if (const CToolTipCtrl tip = GetToolTipWindow()) {
        tip.Activate(tipStillApplies);
    }
}

void CZorToolBarEx::OnMouseLeave() {
    m_mouse.tracked = false;
    if (const auto survey = Survey()) {
        UpdateHot(*survey);
    }
}

void CZorToolBarEx::OnButtonDown() {
    m_mouse.arrowPressed = false;
    const auto survey = Survey();
    if (!survey) {
        return;
    }
    UpdateHot(*survey);
    const int index = m_marks.hot;
    if (!IsClickable(index)) {
        return;
    }
    const auto alive = Watch();
    // The mark is set before SetFocus, because OnSetFocus would bring back the saved button if it
    // found none.
    Repaint(survey->layout, std::exchange(m_marks.focus, index));
    SetFocus();
    // Both SetFocus and SetCapture can run code that destroys the toolbar, so each is followed by
    // a test.
    if (alive) {
        SetCapture();
    }
    if (alive) {
        m_mouse.captured = true;
        m_mouse.arrowPressed = survey->onArrow;
        SetPressed(survey->layout, m_marks.hot, true);
    }
}

/// Returns whether the toolbar survived it.
bool CZorToolBarEx::EndCapture() {
    const auto alive = Watch();
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once.
    m_mouse.captured = false;
    if (HasCapture()) {
        ::ReleaseCapture();
    }
    return static_cast<bool>(alive);
}

void CZorToolBarEx::Release(const ToolBarLayout& layout, int index, bool toggle) {
    if (toggle && IsCheckButton(index)) {
        ChangeState(index, TBSTATE_CHECKED, !IsButtonChecked(index));
    }
    m_mouse.arrowPressed = false;
    SetPressed(layout, index, false);
}

// It clicks without a capture too: that is the second click of a double click.
void CZorToolBarEx::OnButtonUp() {
    const bool wasCaptured = m_mouse.captured;
    const auto survey = EndCapture() ? Survey() : std::nullopt;
    if (!survey) {
        return;
    }
    // After a capture the hot mark still names the pressed button. If button 2 was pressed and the
    // cursor is now over 3, the index is 2 and no click results, but button 2 is still released.
    const int index = wasCaptured ? m_marks.hot : survey->underCursor;
    const bool clicked = index == survey->underCursor && IsClickable(index);
    if (clicked || wasCaptured) {
        // A click on the arrow opens something rather than choosing the button, so it leaves the
        // check state alone.
        Release(survey->layout, index, clicked && !survey->onArrow);
        UpdateHot(*survey);
    }
    if (!clicked) {
        return;
    }

    const auto alive = Watch();
    // The id is read before the focus moves, since handlers that run then may change the list.
    const int id = GetCommandId(index);
    if (!wasCaptured) {
        m_marks.savedFocus = index;
        Repaint(survey->layout, std::exchange(m_marks.focus, index));
        SetFocus();
    }
    if (alive) {
        NotifyButton(id, survey->onArrow ? ZOR_NM_TOOLBAR_DROPDOWN : ZOR_NM_TOOLBAR_CLICK);
    }
}

void CZorToolBarEx::OnCancelMode() {
    // EndCapture runs only if there is a capture to end. The button is then released without a
    // toggle or a notification.
    if (const auto survey = m_mouse.captured && EndCapture() ? Survey() : std::nullopt) {
        Release(survey->layout, m_marks.hot, false);
        UpdateHot(*survey);
    }
}

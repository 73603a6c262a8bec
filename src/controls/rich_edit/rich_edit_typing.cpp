// CZorUIRichEdit: what follows a change of the text, and what limits one.
#include "controls/rich_edit/rich_edit_internals.h"

#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

void CZorUIRichEdit::OnTextChanged() {
    ++m_changesHeard;
    const auto alive = Watch();
    if (CharCount() == 0) {
        ClosePopup(FALSE);
    } else if (m_filterWhileTyping) {
        SuggestAtCorner();
    }
    for (const auto step :
         {&CZorUIRichEdit::ReportTextChange, &CZorUIRichEdit::UpdateButtons, &CZorUIRichEdit::FollowLineCount}) {
        if (alive) {
            (this->*step)();
        }
    }
}

void CZorUIRichEdit::SuggestAtCorner() {
    const POINT corner = BottomLeft(WindowRect());
    ShowFilterPopup(&corner, ZOR_FILTER_PLACE_ANCHOR);
}

void CZorUIRichEdit::ReportTextChange() {
    const CRichEditCtrl edit = m_hWnd;
    wchar_t token[ZOR_FILTER_MAX_TEXT]{};
    GetCurrentToken(token, ZOR_FILTER_MAX_TEXT);
    ZorRichEditTextChanged change{{}, {}, token, EndsWithSeparator(LastCharacter())};
    if (NotifyOwner(ZOR_NM_RICHEDIT_TEXTCHANGED, change)) {
        const ScopedSilence silence{edit}; // A new format counts as a change too.
        ApplyFormat(edit, change.format, SCF_SELECTION | SCF_WORD);
    }
}

// Lines

/// An owner that hears of a new line count may resize the control, and the drop-down has to follow.
void CZorUIRichEdit::FollowLineCount() {
    const auto alive = Watch();
    const POINT corner = BottomLeft(WindowRect());
    if (!CheckLineCount() || !alive || !IsPopupVisible() || BottomLeft(WindowRect()) == corner) {
        return;
    }
    ClosePopup(FALSE);
    if (alive) {
        SuggestAtCorner();
    }
}

/// Tells the owner if the count has changed, and returns whether it has.
bool CZorUIRichEdit::CheckLineCount() {
    if (!HasStyle(ES_MULTILINE)) {
        return false;
    }
    const int count = GetLineCount();
    if (std::exchange(m_lastLineCount, count) == count) {
        return false;
    }
    ZorRichEditLineCount lines{{}, count, MeasureLineHeight()};
    NotifyOwner(ZOR_NM_RICHEDIT_LINECOUNT, lines);
    return true;
}

/// Takes back the line break that the Enter which chose an entry has put in.
void CZorUIRichEdit::OnDeferredLineCheck() {
    if (!HasStyle(ES_MULTILINE)) {
        return;
    }
    const auto alive = Watch();
    ModifyEventMask(0, ENM_CHANGE);
    if (LastCharacter() == L"\r") {
        Send(WM_KEYDOWN, VK_BACK);
    }
    if (alive) {
        CheckLineCount();
    }
}

void CZorUIRichEdit::OnDeferredRepaint() const {
    if (IsPopupVisible() && GetLineCount() > 1) {
        RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

// The limit

LRESULT CZorUIRichEdit::OnSetText(Message& message) {
    return CutToRoom(message, static_cast<int>(GetLimitText()));
}

LRESULT CZorUIRichEdit::OnReplaceSelection(Message& message) {
    const int count = CharCount();
    const auto [start, end] = Selection();
    const int kept = count - (std::min<int>(end, count) - start); // A selection can take in the final mark.
    return CutToRoom(message, static_cast<int>(GetLimitText()) - kept);
}

LRESULT CZorUIRichEdit::CutToRoom(Message& message, int room) {
    const std::wstring_view text = ViewOf(message.As<const wchar_t>());
    auto length = static_cast<std::size_t>(std::max(room, 0));
    if (text.size() <= length) {
        return message.PassOn();
    }
    if (length > 0 && IS_HIGH_SURROGATE(text[length - 1])) {
        --length;
    }
    const std::wstring cut{text.substr(0, length)};
    ZorRichEditLimitText limit{{}, static_cast<int>(GetLimitText()), 0};
    NotifyOwner(ZOR_NM_RICHEDIT_LIMITTEXT, limit);
    return Message{message.window, message.id, message.wParam, ToParam(cut.c_str())}.Default();
}

// The placeholder

BOOL CZorUIRichEdit::SetPlaceholderText(const wchar_t* text, int length) {
    if (!text || length < 1 || !IsWindow()) {
        return FALSE;
    }
    const auto alive = Watch();
    const std::wstring placeholder{TextIn({text, static_cast<std::size_t>(length)})};
    m_placeholder = placeholder;
    SetWindowText(placeholder.c_str());
    if (alive) {
        UpdateButtons();
    }
    return TRUE;
}

void CZorUIRichEdit::RemovePlaceholder() {
    const auto placeholder = std::exchange(m_placeholder, std::nullopt);
    if (!placeholder || *placeholder != Text()) {
        return;
    }
    const auto alive = Watch();
    SetWindowText(L"");
    if (alive) {
        UpdateButtons();
    }
}

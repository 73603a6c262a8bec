// CZorUIRichEdit: finding tokens, replacing them by chosen entries, and formatting them.
#include "controls/rich_edit/rich_edit_internals.h"

#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kMaxEntry = 256;
constexpr int kMaxDisplayText = 128;
constexpr int kMaxInsertedText = 512;
constexpr int kTwipsPerInch = 1440;
constexpr LONG kSearchStride = 256;
constexpr std::wstring_view kLineBreaks = L"\r\n";
constexpr std::size_t kNowhere = std::wstring_view::npos;

/// Reads backwards a piece at a time, so that a keystroke does not cost the length of the whole text.
LONG TokenStart(CRichEditCtrl edit, LONG caret, std::wstring_view separators) {
    for (LONG end = caret; end > 0; end -= kSearchStride) {
        const LONG start = std::max<LONG>(end - kSearchStride, 0);
        if (const std::size_t found = edit.TextRange({start, end}).find_last_of(separators); found != kNowhere) {
            return start + static_cast<LONG>(found) + 1;
        }
    }
    return 0;
}

/// From the last separator to the caret, without line breaks at either end.
CHARRANGE TokenBefore(CRichEditCtrl edit, LONG caret, std::wstring_view separators) {
    caret = std::min<LONG>(caret, edit.CharCount());
    const LONG start = TokenStart(edit, caret, separators);
    const std::wstring text = edit.TextRange({start, caret});
    const std::size_t first = text.find_first_not_of(kLineBreaks);
    if (first == kNowhere) {
        return {caret, caret};
    }
    return {start + static_cast<LONG>(first), start + static_cast<LONG>(text.find_last_not_of(kLineBreaks)) + 1};
}

POINT CaretPosition() {
    POINT caret{};
    ::GetCaretPos(&caret);
    return caret;
}

void MoveCaretToEnd(CRichEditCtrl edit) {
    const LONG end = edit.CharCount();
    edit.Select({end, end});
}

void FormatNextInput(CRichEditCtrl edit, const ZorRichEditFormat& format) {
    MoveCaretToEnd(edit);
    ApplyFormat(edit, format);
}

bool IsSelectionUnderlined(CRichEditCtrl edit) {
    const CHARFORMAT2W format = edit.SelectionFormat();
    return (format.dwMask & CFM_UNDERLINE) && (format.dwEffects & CFE_UNDERLINE);
}

DWORD EffectIf(BOOL wanted, DWORD effect) {
    return wanted ? effect : 0;
}

} // namespace

void zorui::ApplyFormat(CRichEditCtrl edit, const ZorRichEditFormat& format, UINT scope) {
    CHARFORMAT2W characters{};
    characters.dwMask = CFM_BOLD | CFM_COLOR | CFM_UNDERLINE;
    characters.dwEffects = EffectIf(format.bold, CFE_BOLD) | EffectIf(format.underline, CFE_UNDERLINE);
    characters.crTextColor = format.color;
    edit.SetCharFormat(scope, characters);
}

// Finding

void CZorUIRichEdit::SetSeparator(wchar_t separator, int index) {
    if (index >= 0 && index < std::ssize(m_separators)) {
        m_separators[static_cast<std::size_t>(index)] = separator;
    }
}

wchar_t CZorUIRichEdit::GetSeparator(int index) const {
    return index >= 0 && index < std::ssize(m_separators) ? m_separators[static_cast<std::size_t>(index)] : L'\0';
}

bool CZorUIRichEdit::EndsWithSeparator(std::wstring_view text) const {
    return !text.empty() && Separators().find(text.back()) != kNowhere;
}

std::wstring CZorUIRichEdit::LastCharacter() const {
    const LONG end = CharCount();
    return TextRange({end - 1, end});
}

/// The thread has one caret, which says something about this control only while that has the focus.
int CZorUIRichEdit::CaretIndex() const {
    const auto [start, end] = Selection();
    return start != end && HasFocus() && CharFromPos(CaretPosition()) == start ? start : end;
}

int CZorUIRichEdit::GetCurrentToken(wchar_t* buffer, int size) const {
    if (!buffer || size < 1) {
        return 0;
    }
    // At the end of a text that has scrolled, the caret stands on the very edge.
    const bool caretInSight = !HasFocus() || Contains(Inflated(ClientRect(), 1, 1), CaretPosition());
    const std::wstring token = TextRange(TokenBefore(m_hWnd, caretInSight ? CaretIndex() : 0, Separators()));
    return static_cast<int>(CopyTruncated({buffer, static_cast<std::size_t>(size)}, token));
}

LRESULT CZorUIRichEdit::OnGetEditText(const Message& message) const {
    const auto* request = message.As<ZorFilterEditText>();
    return request ? GetCurrentToken(request->buffer, request->size) : 0;
}

// Choosing

BOOL CZorUIRichEdit::ChooseFromPopup(BOOL keepNotifications, int caretIndex) {
    if (!IsPopupVisible()) {
        return FALSE;
    }
    const auto alive = Watch();
    const CRichEditCtrl edit = m_hWnd;
    if (wchar_t entry[kMaxEntry]{}; GetItemText(GetCurSel(), entry, kMaxEntry) > 0) {
        const ScopedSilence silence{keepNotifications ? nullptr : m_hWnd};
        if (CharCount() > 0) {
            ReplaceToken(entry, caretIndex < 0 ? CaretIndex() : caretIndex);
        }
        MoveCaretToEnd(edit);
        edit.ScrollCaret();
    }
    if (alive) {
        ClosePopup(FALSE);
    }
    if (alive) {
        UpdateButtons();
    }
    return TRUE;
}

void CZorUIRichEdit::ReplaceToken(const std::wstring& entry, int caretIndex) {
    const auto alive = Watch();
    wchar_t displayText[kMaxDisplayText]{};
    ZorRichEditDisplayText request{{}, entry.c_str(), displayText, kMaxDisplayText};
    SendNotify(m_hWnd, GetOwnerWnd(), ZOR_NM_RICHEDIT_GETDISPLAYTEXT, request);
    displayText[kMaxDisplayText - 1] = L'\0';
    if (alive) {
        Select(TokenBefore(m_hWnd, caretIndex, Separators()));
    }
    if (alive) {
        InsertEntry(entry, displayText);
    }
}

void CZorUIRichEdit::InsertEntry(const std::wstring& entry, const std::wstring& displayText) {
    const auto alive = Watch();
    const CRichEditCtrl edit = m_hWnd;
    wchar_t buffer[kMaxInsertedText]{};
    ZorRichEditInsertText request{{}, entry.c_str(), buffer, kMaxInsertedText, {}, FALSE};
    const bool ownerDecides = NotifyOwner(ZOR_NM_RICHEDIT_INSERTTEXT, request) != 0;
    buffer[kMaxInsertedText - 1] = L'\0';
    if (!alive) {
        return;
    }
    if (!ownerDecides) {
        edit.ReplaceSel(displayText.c_str());
        return;
    }

    std::wstring text = buffer[0] != L'\0' ? std::wstring{buffer} : entry;
    if (m_appendSeparator && !EndsWithSeparator(text)) {
        text += m_separators.front();
    }
    const LONG start = edit.Selection().cpMin;
    edit.ReplaceSel(text.c_str());
    if (request.applyFormat) {
        edit.Select({start, edit.Selection().cpMax});
        ApplyFormat(edit, request.format);
    }
}

// Formatting

BOOL CZorUIRichEdit::SetDefaultFont(const wchar_t* face, int size, BOOL bold, BOOL italic, BOOL underline) {
    const UniqueDC display{::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)};
    if (!face || !display) {
        return FALSE;
    }
    CHARFORMAT2W format{};
    format.dwMask = CFM_SIZE | CFM_FACE | CFM_WEIGHT | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    format.dwEffects = EffectIf(bold, CFE_BOLD) | EffectIf(italic, CFE_ITALIC) | EffectIf(underline, CFE_UNDERLINE);
    format.wWeight = bold ? FW_BOLD : FW_NORMAL;
    format.yHeight = static_cast<LONG>(LONGLONG{size} * kTwipsPerInch / ::GetDeviceCaps(display.get(), LOGPIXELSY));
    CopyTruncated(format.szFaceName, face);
    SetCharFormat(SCF_DEFAULT, format); // Not every system lets SCF_ALL reach a text that is set later.
    return SetCharFormat(SCF_ALL, format);
}

BOOL CZorUIRichEdit::SetWordColor(COLORREF color) {
    CHARFORMAT2W format{};
    format.dwMask = CFM_COLOR;
    format.crTextColor = color;
    return SetCharFormat(SCF_SELECTION | SCF_WORD, format);
}

void CZorUIRichEdit::SetTextFormat(int start, int end, const ZorRichEditFormat& format) {
    if (!IsWindow()) {
        return;
    }
    const CRichEditCtrl edit = m_hWnd;
    const HWND focus = ::GetFocus();
    if (focus != edit) {
        edit.SetFocus();
    }
    {
        const ScopedSilence silence{edit};
        edit.Select({start, end});
        ApplyFormat(edit, format);
        FormatNextInput(edit, format);
    }
    if (focus != edit) {
        ::SetFocus(focus);
    }
}

void CZorUIRichEdit::FormatTokens(const ZorRichEditFormat& format) {
    const CRichEditCtrl edit = m_hWnd;
    const std::wstring separators{Separators()};
    const std::wstring text = TextRange({0, CharCount()});
    const ScopedSilence silence{edit};
    for (std::size_t start = text.find_first_not_of(separators); start != kNowhere;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        edit.Select({static_cast<LONG>(start), static_cast<LONG>(end)});
        if (IsSelectionUnderlined(edit)) {
            ApplyFormat(edit, format);
        }
        start = text.find_first_not_of(separators, end);
    }
    FormatNextInput(edit, format);
}

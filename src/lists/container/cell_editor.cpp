/*
 * Edits one cell of the list in place. The cell is held through a weak anchor and not by its row,
 * so rows may move or vanish meanwhile. Return, Escape, a lost focus or destruction lead to
 * Commit, which does its work once: it sends LVN_ENDLABELEDITW to the list's parent, writes the
 * text if it was accepted, and posts the close.
 */
#include <zorui/lists/container_edit.h>

#include "lists/cell_editor_keys.h"
#include "lists/container/item_table.h"

#include <zorui/lists/container_list.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

LRESULT OnChar(Message& message) {
    // A single-line edit control would beep at these characters; OnKeyDown has already dealt with
    // the keys.
    return message.Key() == VK_RETURN || message.Key() == VK_ESCAPE ? 0 : message.PassOn();
}

} // namespace

// The text is cut to leave room for the terminating null in Commit's buffer of the same size.
CZorListViewEdit::CZorListViewEdit(CZorListViewCtrl& owner, int item, int column, const wchar_t* initialText)
    : m_owner(owner), m_column(column), m_initialText(ViewOf(initialText).substr(0, ZOR_LIST_TEXT_SIZE - 1)) {
    if (const Item* const data = owner.m_items->At(item); data && data->entry) {
        m_anchor = data->entry->AnchorAt(column);
    }
}

WindowClass CZorListViewEdit::GetWindowClass() const {
    return {.name = kWindowClassName};
}

BOOL CZorListViewEdit::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorListViewEdit::OnCreate)
        .On(WM_KEYDOWN, &CZorListViewEdit::OnKeyDown)
        .On(WM_CHAR, &OnChar)
        .On(WM_GETDLGCODE, &WantEveryKey)
        .Observe(WM_SETFOCUS, [this] { m_cancelled = false; })
        .Observe({WM_KILLFOCUS, WM_DESTROY}, &CZorListViewEdit::Commit)
        .Handled();
}

void CZorListViewEdit::OnFinalMessage(HWND) {
    // The object lives as long as its window, so it has to be created with new.
    delete this;
}

/// The item that shows the edited cell now, or -1. Brings the column up to date too.
int CZorListViewEdit::FindItem() {
    const std::shared_ptr<CellAnchor> anchor = m_anchor.lock();
    if (!anchor) {
        return -1;
    }
    m_column = anchor->column;
    return m_owner.m_items->IndexOf(*anchor->entry);
}

LRESULT CZorListViewEdit::OnCreate(Message& message) {
    // The edit control must have handled WM_CREATE before it can take a font or text.
    const LRESULT result = message.Default();
    if (!m_anchor.expired()) {
        SetFont(m_owner.GetNormalFont());
    }
    SetWindowText(m_initialText.c_str());
    SetFocus();
    SetSelAll();
    return result;
}

LRESULT CZorListViewEdit::OnKeyDown(Message& message) {
    const UINT key = message.Key();
    if (key == VK_RETURN || key == VK_ESCAPE) {
        m_cancelled = key == VK_ESCAPE;
        Commit();
        return 0;
    }
    return key == VK_TAB || IsIdleArrowKey(m_hWnd, key) ? 0 : message.PassOn();
}

void CZorListViewEdit::Commit() {
    // The host may take the focus while it handles the notification, which brings a second call
    // through WM_KILLFOCUS.
    if (std::exchange(m_committed, true)) {
        return;
    }
    wchar_t text[ZOR_LIST_TEXT_SIZE]{};
    ::GetWindowTextW(m_hWnd, text, ZOR_LIST_TEXT_SIZE);
    // Copied before the host gets the buffer. An emptied field falls back to the initial text.
    const std::wstring edited = text[0] ? text : m_initialText;
    const int item = FindItem();
    const bool accepted = !m_cancelled && GetModify() && item >= 0;

    const CWindow list = GetParent();
    NMLVDISPINFOW notification{{list, 0, LVN_ENDLABELEDITW}, {}};
    notification.item.mask = LVIF_TEXT;
    notification.item.iItem = item;
    notification.item.iSubItem = m_column;
    // Otherwise pszText stays null, which is how a list view reports a cancelled edit.
    if (accepted) {
        notification.item.pszText = text;
        notification.item.cchTextMax = ZOR_LIST_TEXT_SIZE;
    }
    list.GetParent().Send(WM_NOTIFY, list.GetDlgCtrlID(), &notification);

    // Looked up again, since the host may have moved or removed rows.
    if (const int current = FindItem(); accepted && current >= 0) {
        m_owner.SetCellText(current, m_column, edited.c_str());
    }
    // Posted, because the caller may still be inside a message of this window.
    Post(WM_CLOSE);
}

// CZorUIRichEdit: keys, pasting and the context menu.
#include "controls/control_defaults.h"
#include "controls/filter/entries.h"
#include "controls/rich_edit/rich_edit_internals.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/core/resource_module.h>

using namespace zorui;

namespace {

constexpr POINT kFromKeyboard{-1, -1};

bool LeavesToken(UINT key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
}

bool IsPasteKey(UINT key) {
    return (key == 'V' || key == VK_F7) && IsKeyDown(VK_CONTROL); // F7 has the code of 'v'.
}

POINT MenuPositionForKeyboard(const RECT& window) {
    const POINT cursor = CursorPosition();
    return Contains(window, cursor) ? cursor : CenterOf(window);
}

} // namespace

// Keys

void CZorUIRichEdit::OnKeyDown(Message& message) {
    const auto alive = Watch();
    const UINT key = message.Key();
    // The keyboard hook has moved the focus on already: the key was navigation's, not the text's.
    const bool navigated = key == VK_TAB && !HasFocus();
    if (navigated) {
        RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
    }
    // Removing the placeholder would hide the clear button that the key has just given the focus to.
    if (m_placeholder && !navigated) {
        const ScopedSilence silence{m_hWnd};
        RemovePlaceholder();
    }
    if (alive && key == VK_RETURN && ChooseByEnter(IsEntryClick(message))) {
        message.PassOn();
        return;
    }
    const bool consumed = alive && (key == VK_RETURN || navigated || RunEditingKey(key));
    if (alive) {
        ZorRichEditKeyDown report{{}, key, message.LParamAs<DWORD>()};
        NotifyOwner(ZOR_NM_RICHEDIT_KEYDOWN, report);
    }
    if (alive && key == VK_TAB && !navigated && IsWindowReallyVisible(ClearButtonWindow())) {
        ClearButtonWindow().SetFocus();
    }
    if (!consumed) {
        message.PassOn();
    }
}

/// Returns whether the drop-down was open.
bool CZorUIRichEdit::ChooseByEnter(bool clicked) {
    const auto alive = Watch();
    const bool chosen = ChooseFromPopup(FALSE, clicked ? m_caretAtFocusLoss : CaretIndex());
    if (!alive || !HasStyle(ES_MULTILINE)) {
        return chosen;
    }
    if (chosen && !clicked) {
        // The key goes on and breaks the line. Nobody is to hear of that before it is undone.
        ModifyEventMask(ENM_CHANGE, 0);
        Post(kDeferredLineCheck, VK_RETURN, kEntryClickKeyData);
    } else {
        ModifyEventMask(0, ENM_CHANGE);
        CheckLineCount();
    }
    return chosen;
}

/// Returns whether that was all there is to do for the key.
bool CZorUIRichEdit::RunEditingKey(UINT key) {
    if (m_plainPaste && IsPasteKey(key)) {
        Paste();
        return true;
    }
    if (key == VK_ESCAPE || LeavesToken(key)) {
        ClosePopup(FALSE);
    }
    return key == VK_ESCAPE;
}

void CZorUIRichEdit::OnChar(Message& message) {
    if (message.Key() == VK_ESCAPE) {
        ClosePopup(FALSE);
    } else {
        message.PassOn();
    }
}

LRESULT CZorUIRichEdit::OnGetDialogCode(const Message& message) const {
    const bool hasButton = IsWindowReallyVisible(ClearButtonWindow()) || IsWindowReallyVisible(DropButtonWindow());
    const LRESULT unwanted = HasFocus() && !hasButton ? DLGC_WANTTAB : 0;
    const LRESULT wanted = KeyInQuestion(message) == VK_TAB ? 0 : DLGC_WANTTAB | DLGC_WANTALLKEYS;
    return (message.Default() | wanted) & ~unwanted;
}

// Mouse and clipboard

void CZorUIRichEdit::CloseIfSelecting() {
    if (const auto [start, end] = Selection(); start != end) {
        ClosePopup(TRUE);
    }
}

void CZorUIRichEdit::Paste() {
    Send(WM_PASTE);
}

void CZorUIRichEdit::OnPaste(Message& message) {
    const CRichEditCtrl edit = m_hWnd;
    const BOOL plain = m_plainPaste;
    RemovePlaceholder();
    if (plain) {
        edit.PasteSpecial(CF_UNICODETEXT);
    } else {
        message.PassOn();
    }
}

// The context menu

void CZorUIRichEdit::OnContextMenu(const Message& message) const {
    const UniqueMenu menus{LoadUILibMenu(ZOR_IDM_EDIT_CONTEXT)};
    if (const HMENU menu = ::GetSubMenu(menus.get(), 0)) {
        const POINT at = message.Point() == kFromKeyboard ? MenuPositionForKeyboard(WindowRect()) : message.Point();
        ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    }
}

void CZorUIRichEdit::OnInitMenuPopup(const Message& message) const {
    const auto menu = message.WParamAs<HMENU>();
    const auto enable = [menu](UINT command, bool possible) {
        ::EnableMenuItem(menu, command, MF_BYCOMMAND | (possible ? MF_ENABLED : MF_GRAYED));
    };
    const auto [start, end] = Selection();
    enable(ID_EDIT_UNDO, CanUndo());
    enable(ID_EDIT_CUT, start != end);
    enable(ID_EDIT_COPY, start != end);
    enable(ID_EDIT_PASTE, CanPaste());
    enable(ID_EDIT_SELECT_ALL, CharCount() > 0);
    enable(ID_EDIT_CLEAR_ALL, CharCount() > 0);

    ZorRichEditInitMenu report{{}, menu};
    NotifyOwner(ZOR_NM_RICHEDIT_INITMENU, report);
}

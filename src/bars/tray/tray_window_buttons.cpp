// The list of buttons of CZorTrayWindow.
#include <zorui/bars/tray_window.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kNoIndex = -1;

} // namespace

// Adding and removing

bool CZorTrayWindow::CanInsert(int index, UINT id) const {
    // An index equal to the count is allowed and means the end of the list. A taken id is refused,
    // because lookups such as GetButtonIndex stop at the first match and would not reach a second
    // button with the same id.
    return index >= 0 && index <= GetButtonCount() && !GetButton(id);
}

// Does nothing if the bar has no window yet or the button already has one. InsertButton relies on
// that: its button comes here a second time through InsertButtonObject.
void CZorTrayWindow::CreateButtonWindow(CZorTrayBtn& button) const {
    if (IsWindow() && !button.IsWindow()) {
        button.Create(m_hWnd, RECT{}, nullptr, 0, 0, button.GetID());
    }
}

BOOL CZorTrayWindow::AddButton(UINT id, HIMAGELIST leftImages, const wchar_t* text, UINT data, BOOL hidden,
                               BOOL redraw) {
    return InsertButton(GetButtonCount(), id, leftImages, text, data, hidden, redraw);
}

BOOL CZorTrayWindow::InsertButton(int index, UINT id, HIMAGELIST leftImages, const wchar_t* text, UINT data,
                                  BOOL hidden, BOOL redraw, const CZorAlphaStrip& leftStrip) {
    if (!CanInsert(index, id)) {
        return FALSE;
    }
    const auto alive = Watch();
    // Copied before the button's window is created. Creation can run host code that destroys the
    // bar, so up to the check of `alive` below only locals are used.
    const HIMAGELIST faces = m_commonImageList;
    const UINT auxValue = m_commonAuxValue;

    // Owned here until the list takes it, so an early return also frees the button.
    OwnedButton button{new CZorTrayBtn{id}};
    CreateButtonWindow(*button);
    if (text) {
        button->SetWindowText(text);
    }
    button->SetData(data);
    button->SetImageListLeft(leftImages);
    button->SetAddonBitmap(ZOR_BUTTON_SLOT_LEFT, leftStrip);
    button->SetHidden(hidden);
    button->SetImageList(faces);
    button->SetAuxValue(auxValue);
    if (!alive || !InsertButtonObject(index, button.get())) {
        return FALSE;
    }
    // InsertButtonObject has made the list the owner of the same pointer. Without the release the
    // button would be deleted twice.
    static_cast<void>(button.release());
    if (redraw) {
        RecalcLayout();
    }
    return TRUE;
}

BOOL CZorTrayWindow::AddButtonObject(CZorTrayBtn* button) {
    return InsertButtonObject(GetButtonCount(), button);
}

// On TRUE the list owns the button. On FALSE it was not taken and still belongs to the caller, as
// InsertButton expects.
BOOL CZorTrayWindow::InsertButtonObject(int index, CZorTrayBtn* button) {
    if (!button || !CanInsert(index, button->GetID())) {
        return FALSE;
    }
    const auto alive = Watch();
    CreateButtonWindow(*button); // A new window asks the host for its name.
    // The checks from above are needed again, since the host may have destroyed the bar or added a
    // button with this id while the window was being created.
    if (!alive || GetButton(button->GetID())) {
        return FALSE;
    }
    // The host may also have removed buttons meanwhile. If index 4 was asked for and only 3
    // buttons are left, the new one goes to 3, the end.
    m_buttons.emplace(m_buttons.begin() + std::min(index, GetButtonCount()), button);
    AddTool(*button);
    return TRUE;
}

// `newIndex` is the place in the finished list and has to be an existing index, so the count
// itself is refused. Moving A to 2 in A, B, C first leaves B, C and then gives B, C, A. No layout
// is started here; the windows move with the next one.
int CZorTrayWindow::MoveButton(UINT id, int newIndex) {
    const int index = GetButtonIndex(id);
    if (index == kNoIndex || !ButtonAt(newIndex)) {
        return kNoIndex;
    }
    OwnedButton button = std::move(m_buttons[index]);
    m_buttons.erase(m_buttons.begin() + index);
    m_buttons.insert(m_buttons.begin() + newIndex, std::move(button));
    return newIndex;
}

BOOL CZorTrayWindow::RemoveButtonAt(int index) {
    if (!ButtonAt(index)) {
        return FALSE;
    }
    // Taken out of the list first, but kept alive by this local so that DelTool still gets a whole
    // button. It is destroyed on return.
    const OwnedButton button = std::move(m_buttons[index]);
    m_buttons.erase(m_buttons.begin() + index);
    DelTool(*button);
    return TRUE;
}

// Finding

CZorTrayBtn* CZorTrayWindow::ButtonAt(int index) const {
    // Null for an index out of range, which MoveButton and RemoveButtonAt use as their range
    // check.
    return index >= 0 && index < GetButtonCount() ? m_buttons[index].get() : nullptr;
}

int CZorTrayWindow::GetVisibleButtonCount() const {
    return static_cast<int>(std::ranges::count(m_buttons, FALSE, &CZorTrayBtn::IsHidden));
}

int CZorTrayWindow::GetButtonIndex(UINT id) const {
    const auto button = std::ranges::find(m_buttons, id, &CZorTrayBtn::GetID);
    return button == m_buttons.end() ? kNoIndex : static_cast<int>(button - m_buttons.begin());
}

// `index` is handed the result even when nothing is found; it is then -1.
BOOL CZorTrayWindow::FindButton(UINT id, int* index) const {
    const int found = GetButtonIndex(id);
    StoreIfAsked(index, found);
    return found != kNoIndex;
}

// 0 stands for an index out of range, so a button whose id is 0 can't be told from a missing one.
UINT CZorTrayWindow::GetButtonID(int index) const {
    const CZorTrayBtn* button = ButtonAt(index);
    return button ? button->GetID() : 0;
}

// Compares the control id of the window, not the id kept in the button. The two agree for windows
// made by CreateButtonWindow, which passes the button's id on. Buttons without a window are
// skipped.
HWND CZorTrayWindow::GetButtonWnd(UINT controlId) const {
    const auto found = std::ranges::find_if(m_buttons, [controlId](const OwnedButton& button) {
        return button->IsWindow() && static_cast<UINT>(button->GetDlgCtrlID()) == controlId;
    });
    return found == m_buttons.end() ? nullptr : (*found)->m_hWnd;
}

// One button

BOOL CZorTrayWindow::SetButtonHidden(UINT id, bool hidden) {
    CZorTrayBtn* button = GetButton(id);
    // FALSE means an unknown id as well as a button that is already in the wanted state; neither
    // causes a layout.
    if (!button || button->IsHidden() == hidden) {
        return FALSE;
    }
    const auto alive = Watch();
    // The handle is copied because changing the focus or visibility sends messages, after which
    // the button may no longer exist.
    const CWindow window = button->m_hWnd;
    button->SetHidden(hidden);
    // The focus has to move before the window is hidden, as Windows would leave it on the hidden
    // child.
    if (hidden && window.HasFocus()) {
        FocusNext(window);
    }
    window.ShowWindow(hidden ? SW_HIDE : SW_SHOW);
    if (alive) {
        RecalcLayout();
    }
    return TRUE;
}

BOOL CZorTrayWindow::IsButtonHidden(UINT id) const {
    const CZorTrayBtn* button = GetButton(id);
    return button && button->IsHidden();
}

BOOL CZorTrayWindow::FlashButton(UINT id, BOOL on, BOOL animate) {
    CZorTrayBtn* button = GetButton(id);
    if (button) {
        button->SetFlash(on, animate);
    }
    return button != nullptr;
}

BOOL CZorTrayWindow::IsButtonFlashing(UINT id) const {
    const CZorTrayBtn* button = GetButton(id);
    return button && button->IsFlashing();
}

// The qualified call asks the base class CZorFlashWndMap, not the button's own IsFlashing that
// IsButtonFlashing uses. Without the qualifier both methods would give the same answer.
BOOL CZorTrayWindow::IsButtonFlashAnimating(UINT id) const {
    const CZorTrayBtn* button = GetButton(id);
    return button && button->CZorFlashWndMap::IsFlashing();
}

BOOL CZorTrayWindow::SetButtonText(UINT id, const wchar_t* text) {
    const CZorTrayBtn* button = GetButton(id);
    return button && text && button->SetWindowText(text);
}

// The result tells whether the button exists, not whether its state changed.
BOOL CZorTrayWindow::SetButtonState(UINT id, int group) {
    CZorTrayBtn* button = GetButton(id);
    if (button) {
        button->SetCurState(group, ZOR_BUTTON_SLOT_FACE);
    }
    return button != nullptr;
}

HIMAGELIST CZorTrayWindow::SetButtonImageList(HIMAGELIST faces, UINT id) {
    CZorTrayBtn* button = GetButton(id);
    return button ? button->SetImageList(faces) : nullptr;
}

HIMAGELIST CZorTrayWindow::SetButtonLeftImage(HIMAGELIST images, UINT id) {
    CZorTrayBtn* button = GetButton(id);
    return button ? button->SetImageListLeft(images) : nullptr;
}

UINT CZorTrayWindow::GetButtonData(UINT id) const {
    const CZorTrayBtn* button = GetButton(id);
    return button ? button->GetData() : 0;
}

// All buttons

/// By index, since each button reports its change and the list may not stay as it is.
template <class Change>
void CZorTrayWindow::ChangeButtonsAndLayOut(Change change) {
    const auto alive = Watch();
    // `alive` is tested before the count, which is itself a member and is read again in each
    // round. The layout waits until the last change, so the bar is laid out once and not per
    // button.
    for (int index = 0; alive && index < GetButtonCount(); ++index) {
        change(*m_buttons[index]);
    }
    if (alive) {
        RecalcLayout();
    }
}

// A null list is refused and changes nothing. Otherwise it is also remembered for the buttons that
// InsertButton makes later; those handed over through InsertButtonObject keep their own.
HIMAGELIST CZorTrayWindow::SetButtonsImageList(HIMAGELIST faces) {
    if (!faces) {
        return nullptr;
    }
    const HIMAGELIST previous = std::exchange(m_commonImageList, faces);
    ChangeButtonsAndLayOut([faces](CZorTrayBtn& button) { button.SetImageList(faces); });
    return previous;
}

// 0 is refused, so a value once set can be replaced here but not cleared.
UINT CZorTrayWindow::SetButtonsAuxValue(UINT value) {
    if (value == 0) {
        return 0;
    }
    const UINT previous = std::exchange(m_commonAuxValue, value);
    ChangeButtonsAndLayOut([value](CZorTrayBtn& button) { button.SetAuxValue(value); });
    return previous;
}

void CZorTrayWindow::SetFixedWidth(BOOL fixed) {
    m_fixedWidth = fixed;
    // Starts all buttons at the minimum width. If `fixed` is FALSE, the layout that follows may
    // widen them again through AdjustButtonWidths.
    ChangeButtonsAndLayOut([this](CZorTrayBtn& button) { SetButtonWidth(&button, m_arrangement.minButtonWidth); });
}

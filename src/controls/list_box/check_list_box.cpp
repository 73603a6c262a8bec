// The check list box's records and clicks.
#include <zorui/controls/check_list_box.h>

#include <algorithm>
#include <vector>

using namespace zorui;

BOOL CZorCheckListBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_LBUTTONDOWN, &CZorCheckListBox::OnButtonDown)
        .On(WM_LBUTTONDBLCLK, &CZorCheckListBox::OnDoubleClick)
        .On(WM_KEYDOWN, &CZorCheckListBox::OnKeyDown)
        .Observe(WM_DESTROY, [this] { ResetContent(); })
        .Observe(LB_RESETCONTENT, &CZorCheckListBox::FreeRecords)
        .Observe(LB_DELETESTRING, [this](const Message& message) { FreeRecord(message.WParamAs<int>()); })
        .Chain<CZorListBox>()
        .Chain<COwnerDraw>()
        .Handled();
}

// Records

CZorCheckListBox::Record* CZorCheckListBox::FindRecord(int index) const {
    if (m_records.empty()) {
        return nullptr;
    }
    const auto found = m_records.find(CListBox::GetItemData(index));
    return found != m_records.end() ? found->second.get() : nullptr;
}

CZorCheckListBox::Record CZorCheckListBox::RecordOf(int index) const {
    const Record* record = FindRecord(index);
    return record ? *record : Record{};
}

CZorCheckListBox::Record* CZorCheckListBox::EnsureRecord(int index) {
    if (Record* existing = FindRecord(index)) {
        return existing;
    }
    auto record = std::make_unique<Record>();
    const auto address = static_cast<DWORD_PTR>(ToParam(record.get()));
    // To LB_SETITEMDATA, -1 means every entry.
    if (index < 0 || !IsWindow() || CListBox::SetItemData(index, address) == LB_ERR) {
        return nullptr;
    }
    return m_records.emplace(address, std::move(record)).first->second.get();
}

void CZorCheckListBox::FreeRecord(int index) {
    if (m_records.erase(CListBox::GetItemData(index)) != 0) {
        CListBox::SetItemData(index, 0); // The parent sees the item data in WM_DELETEITEM.
    }
}

void CZorCheckListBox::FreeRecords() {
    const int count = GetCount();
    for (int index = 0; index < count && !m_records.empty(); ++index) {
        FreeRecord(index);
    }
    m_records.clear();
}

void CZorCheckListBox::SetCheck(int index, int check) {
    if (check == BST_INDETERMINATE && (m_checkStyle == BS_CHECKBOX || m_checkStyle == BS_AUTOCHECKBOX)) {
        return;
    }
    if (Record* record = EnsureRecord(index)) {
        record->check = check;
        InvalidateCheck(index);
    }
}

void CZorCheckListBox::SetSelectionCheck(int check) {
    // LB_GETSELCOUNT is LB_ERR in a list with a single selection.
    const int count = GetSelCount();
    std::vector<int> selected(static_cast<size_t>(std::max(count, 0)));
    if (count == LB_ERR) {
        selected.push_back(GetCurSel());
    } else if (count > 0) {
        GetSelItems(count, selected.data());
    }
    for (const int index : selected) {
        if (IsEnabled(index)) {
            SetCheck(index, check);
        }
    }
}

void CZorCheckListBox::Enable(int index, BOOL enabled) {
    if (Record* record = EnsureRecord(index)) {
        record->enabled = enabled;
        InvalidateItem(index);
    }
}

int CZorCheckListBox::SetItemData(int index, DWORD_PTR data) {
    Record* record = EnsureRecord(index);
    if (!record) {
        return LB_ERR;
    }
    record->itemData = data;
    return TRUE;
}

DWORD_PTR CZorCheckListBox::GetItemData(int index) const {
    return HasEntry(index) ? RecordOf(index).itemData : static_cast<DWORD_PTR>(LB_ERR);
}

// Clicks and Space

bool CZorCheckListBox::TogglesByItself() const {
    return HasBoxes() && m_checkStyle != BS_CHECKBOX && m_checkStyle != BS_3STATE;
}

LRESULT CZorCheckListBox::OnButtonDown(Message& message) {
    const auto alive = Watch();
    SetFocus();
    if (!alive) {
        return 0;
    }
    BOOL inCheck = FALSE;
    const int index = CheckFromPoint(message.Point(), &inCheck);
    if (HasBoxes() && !IsEnabled(index)) {
        return 0;
    }
    if (!inCheck || !TogglesByItself()) {
        return message.Default();
    }
    Toggle(index, message);
    return 0;
}

/// The second click of a double click on a check box counts as a click of its own, as it does on a
/// check box button; elsewhere the list box handles it.
LRESULT CZorCheckListBox::OnDoubleClick(Message& message) {
    BOOL inCheck = FALSE;
    CheckFromPoint(message.Point(), &inCheck);
    return inCheck ? OnButtonDown(message) : message.PassOn();
}

/// Space toggles the entry with the caret by the rules of a click on its box.
LRESULT CZorCheckListBox::OnKeyDown(Message& message) {
    if (message.Key() != VK_SPACE || !TogglesByItself()) {
        return message.PassOn();
    }
    const int index = GetCaretIndex();
    if (!HasEntry(index)) {
        return message.PassOn();
    }
    // The space character would otherwise move the caret to an entry that starts with a space.
    RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
    if (IsEnabled(index)) {
        Toggle(index, message);
    }
    return 0;
}

/// `input` is the click, double click or Space that asked for it. In a list that takes several selected
/// entries, when this is one of them before the input, all the enabled selected entries take the same
/// check. The list box then handles the input as its own: Space selects as in any list box, and a double
/// click is reported to the parent. Only a click on the box of one of those entries keeps the selection.
void CZorCheckListBox::Toggle(int index, const Message& input) {
    const CWindow parent = GetParent();
    const int check = GetCheck(index) <= BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
    SetCheck(index, check);
    const bool spreads = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && GetSel(index) > 0;
    if (spreads) {
        SetSelectionCheck(check);
    }

    const auto alive = Watch();
    if (!spreads || input.id != WM_LBUTTONDOWN) {
        input.Default();
    }
    if (alive && parent.IsWindow()) {
        parent.Send(ZOR_UM_CHECKLIST_CHECKCHANGED);
    }
}

// The extended list's groups: their rows, their expansion, and the check states that pass between them.
#include <zorui/lists/extended_list.h>

#include "lists/extended/model.h"

#include <zorui/core/drawing/gdi_holders.h>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

RowPtr RowIn(const Group* group, int index) {
    const bool exists = group && index >= 0 && index < std::ssize(group->rows);
    return exists ? group->rows[static_cast<std::size_t>(index)] : nullptr;
}

int StateOf(const RowPtr& row) {
    return row ? row->state : -1;
}

bool HasFlag(const RowPtr& row, bool Row::*flag) {
    return row && (*row).*flag;
}

} // namespace

int CZorListViewCtrlEx::GetGroupRowCount(int groupId) const {
    const Group* const group = m_model->FindGroup(groupId);
    return group ? static_cast<int>(group->rows.size()) : -1;
}

int CZorListViewCtrlEx::GetGroupCheckedCount(int groupId) const {
    const Group* const group = m_model->FindGroup(groupId);
    return group ? group->checkedCount : -1;
}

int CZorListViewCtrlEx::GetIdInGroup(int groupId, int index) const {
    const RowPtr row = RowIn(m_model->FindGroup(groupId), index);
    return row ? row->id : -1;
}

UINT_PTR CZorListViewCtrlEx::GetValueInGroup(int groupId, int index, int column) const {
    return ValueOf(RowIn(m_model->FindGroup(groupId), index), column);
}

// Expansion

BOOL CZorListViewCtrlEx::IsExpanded(int item) const {
    return HasFlag(RowAt(item), &Row::expanded);
}

BOOL CZorListViewCtrlEx::IsExpandedById(int id) const {
    return HasFlag(m_model->FindGroupRowOrRow(id), &Row::expanded);
}

int CZorListViewCtrlEx::ExpandItem(int item, BOOL expand) {
    return ExpandByHost(RowAt(item), expand);
}

int CZorListViewCtrlEx::ExpandGroup(int groupId, BOOL expand) {
    return ExpandByHost(m_model->FindGroupRow(groupId), expand);
}

int CZorListViewCtrlEx::ExpandByHost(const RowPtr& row, BOOL expand) {
    if (!row || !row->isGroupRow) {
        return -1;
    }
    if (!row->group->rows.empty()) {
        Expand(row, expand, m_settings.button.userValue);
    }
    return 1;
}

void CZorListViewCtrlEx::Expand(const RowPtr& groupRow, bool expand, UINT_PTR userValue) {
    if (std::exchange(groupRow->expanded, expand) == expand) {
        return;
    }
    const auto alive = Watch();
    const bool selfPaint = IsSelfPaint();
    if (selfPaint) {
        SuspendRepaint(TRUE);
        SuspendSorting(TRUE);
    }
    ShowOrHideRowsOf(*groupRow);
    if (alive && selfPaint) {
        SuspendSorting(FALSE);
    }
    if (alive && selfPaint) {
        SuspendRepaint(FALSE);
    }
    if (alive && groupRow->IsStored() && GetHandler()) {
        GetHandler()->OnGroupExpanded(m_list, ItemOf(*groupRow), userValue, expand, groupRow->Value());
    }
    if (alive && !selfPaint) {
        PostDeferredPaint();
    }
}

/// While a filter hides the group row, the filter alone decides which of its rows are shown.
void CZorListViewCtrlEx::ShowOrHideRowsOf(Row& groupRow) {
    int item = ItemOf(groupRow);
    if (item < 0) {
        return;
    }
    Repaint(groupRow);
    const CZorRedrawLock lock{m_list, FALSE};
    if (!groupRow.expanded) {
        HideRowsOf(groupRow, item + 1);
        return;
    }
    const auto alive = Watch();
    for (const RowPtr& row : Rows{groupRow.group->rows}) {
        if (groupRow.shown && groupRow.expanded && row->group == groupRow.group && ItemOf(*row) < 0) {
            Show(row, ++item);
        }
    }
    if (alive) {
        SortAgain();
    }
}

// Check states

int CZorListViewCtrlEx::GetItemState(int item) const {
    return StateOf(RowAt(item));
}

int CZorListViewCtrlEx::GetItemStateById(int id) const {
    return StateOf(m_model->FindGroupRowOrRow(id));
}

BOOL CZorListViewCtrlEx::IsCheckBoxShown(int item) const {
    return HasFlag(RowAt(item), &Row::checkBoxShown);
}

BOOL CZorListViewCtrlEx::IsCheckBoxShownById(int id) const {
    return HasFlag(m_model->FindGroupRowOrRow(id), &Row::checkBoxShown);
}

BOOL CZorListViewCtrlEx::SetItemState(int item, int state, BOOL notify) {
    return SetState(RowAt(item), state, notify);
}

BOOL CZorListViewCtrlEx::SetItemStateById(int id, int state, BOOL notify) {
    return SetState(m_model->FindGroupRowOrRow(id), state, notify);
}

int CZorListViewCtrlEx::UpdateGroupStateOfRow(int id) {
    const RowPtr row = m_model->FindGroupRowOrRow(id);
    if (!row || row->isGroupRow || !IsGrouping()) {
        return -1;
    }
    UpdateGroupState(*row);
    return 1;
}

BOOL CZorListViewCtrlEx::SetState(const RowPtr& row, int state, bool notify) {
    if (!row) {
        return FALSE;
    }
    row->SetState(state);
    if (row->isGroupRow) {
        for (const RowPtr& member : row->group->rows) {
            member->SetState(state);
        }
        m_list.Invalidate();
    } else {
        UpdateGroupState(*row);
        Repaint(*row);
    }
    if (notify) {
        ReportState(*row);
    }
    return TRUE;
}

void CZorListViewCtrlEx::UpdateGroupState(const Row& row) {
    const RowPtr groupRow = IsGrouping() ? row.group->groupRow : nullptr;
    if (const int state = row.group->StateOfRows(); groupRow && state != groupRow->state) {
        groupRow->SetState(state);
        Repaint(*groupRow);
    }
}

void CZorListViewCtrlEx::ReportState(Row& row) const {
    if (GetHandler()) {
        GetHandler()->OnItemStateChanged(m_list, ItemOf(row), 0, row.state, row.isGroupRow, row.Value());
    }
}

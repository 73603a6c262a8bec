// The extended list's rows, and the items of the list view that show them.
//
// The list view alone knows the order of the items. Inserting or deleting one notifies the host, who
// may change anything meanwhile, so rows are held by RowPtr and asked afterwards whether they are stored.
#include <zorui/lists/extended_list.h>

#include "lists/extended/model.h"

#include <zorui/core/drawing/gdi_holders.h>

#include <algorithm>
#include <ranges>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

/// What inserting answers for a row that a collapsed group keeps out of sight.
constexpr int kStoredUnseen = 1;

int GroupIdOf(const RowPtr& row) {
    return row ? row->group->id : -1;
}

} // namespace

// Rows and items

RowPtr CZorListViewCtrlEx::RowAt(int item) const {
    return item >= 0 ? m_model->FromHandle(m_list.GetItemData(item)) : nullptr;
}

int CZorListViewCtrlEx::ItemOf(Row& row) const {
    if (row.shown && m_list.GetItemData(row.lastItem) != row.handle) {
        LVFINDINFOW search{};
        search.flags = LVFI_PARAM;
        search.lParam = row.handle;
        row.lastItem = m_list.FindItem(&search);
        row.shown = row.lastItem >= 0;
    }
    return row.shown ? row.lastItem : -1;
}

int CZorListViewCtrlEx::Show(const RowPtr& row, int item) {
    LVITEMW record{};
    record.mask = LVIF_PARAM;
    record.iItem = item;
    record.lParam = row->handle;
    row->shown = true;
    row->lastItem = item;
    return m_list.InsertItem(&record);
}

/// The item after the last one that the group shows. Its group row must be shown.
int CZorListViewCtrlEx::EndOfGroup(Row& groupRow) const {
    const auto isMember = [&](int item) {
        const RowPtr row = RowAt(item);
        return row && row->group == groupRow.group;
    };
    const int first = ItemOf(groupRow);
    // Usually every row is shown but the one that is about to be.
    const int likelyLast = first + static_cast<int>(groupRow.group->rows.size()) - 1;
    int end = (isMember(likelyLast) ? likelyLast : first) + 1;
    while (isMember(end)) {
        ++end;
    }
    return end;
}

int CZorListViewCtrlEx::ShowInGroup(const RowPtr& row) {
    const RowPtr groupRow = row->group->groupRow;
    if (!groupRow || ItemOf(*groupRow) < 0) {
        return -1;
    }
    return groupRow->expanded ? Show(row, EndOfGroup(*groupRow)) : kStoredUnseen;
}

void CZorListViewCtrlEx::Hide(Row& row) {
    if (const int item = ItemOf(row); item >= 0) {
        row.shown = false;
        m_list.DeleteItem(item);
    }
}

/// The search starts at `firstItem` but goes all round: a filter shows rows without their group row.
void CZorListViewCtrlEx::HideRowsOf(const Row& groupRow, int firstItem) {
    const auto shownCount = std::ranges::count(groupRow.group->rows, true, &Row::shown);
    const int itemCount = m_list.GetItemCount();
    Rows shown;
    for (int step = 0; step < itemCount && std::ssize(shown) < shownCount; ++step) {
        const int item = (firstItem + step) % itemCount;
        if (const RowPtr row = RowAt(item); row && row->group == groupRow.group && !row->isGroupRow) {
            row->lastItem = item;
            shown.push_back(row);
        }
    }
    const auto alive = Watch();
    for (const RowPtr& row : shown | std::views::reverse) {
        if (alive) {
            Hide(*row);
        }
    }
}

void CZorListViewCtrlEx::HideAll() {
    for (const RowPtr& row : m_model->RowsByHandle()) {
        if (row) {
            row->shown = false;
        }
    }
    m_list.DeleteAllItems();
}

// Inserting

int CZorListViewCtrlEx::InsertItem(const ZorListExItemInfo* info) {
    if (!info || !m_list) {
        return -1;
    }
    if (info->groupRow) {
        return InsertGroupRow(*info);
    }
    if (!IsGrouping()) {
        return InsertPlainRow(*info, m_list.GetItemCount());
    }
    const int columnCount = GetColumnCount();
    Group* const group = m_model->FindGroup(info->groupId);
    const RowPtr row = group ? m_model->AddRow(*group, nullptr, *info, columnCount, GetHandler()) : nullptr;
    return row ? ShowInGroup(row) : -1;
}

int CZorListViewCtrlEx::InsertItemAt(const ZorListExItemInfo* info, int item) {
    if (IsGrouping()) {
        return InsertItem(info);
    }
    const bool valid = info && m_list && !info->groupRow && item >= 0 && item <= m_list.GetItemCount();
    return valid ? InsertPlainRow(*info, item) : -1;
}

int CZorListViewCtrlEx::InsertGroupRow(const ZorListExItemInfo& info) {
    return IsGrouping() ? ShowNewRow(m_model->AddGroupRow(info, GetHandler()), m_list.GetItemCount()) : -1;
}

int CZorListViewCtrlEx::InsertPlainRow(const ZorListExItemInfo& info, int item) {
    const RowPtr before = RowAt(item);
    const int columnCount = GetColumnCount();
    Group* const group = m_model->DefaultGroup();
    return group ? ShowNewRow(m_model->AddRow(*group, before, info, columnCount, GetHandler()), item) : -1;
}

/// A row that the list view refuses is dropped unreported: its values stay the caller's.
int CZorListViewCtrlEx::ShowNewRow(const RowPtr& row, int item) {
    const int inserted = row ? Show(row, item) : -1;
    if (inserted < 0 && row && row->IsStored()) {
        m_model->Remove(row);
    }
    return inserted;
}

// Deleting and moving

BOOL CZorListViewCtrlEx::DeleteItem(int item) {
    return Delete(RowAt(item));
}

BOOL CZorListViewCtrlEx::DeleteItemById(int id) {
    return Delete(m_model->FindGroupRowOrRow(id));
}

BOOL CZorListViewCtrlEx::Delete(const RowPtr& row) {
    if (!row) {
        return FALSE;
    }
    if (row->isGroupRow) {
        const CZorRedrawLock lock{m_list, FALSE};
        const int item = ItemOf(*row);
        Hide(*row); // First, so that no row can be shown in the group meanwhile.
        if (row->IsStored()) {
            HideRowsOf(*row, std::max(item, 0));
        }
    } else {
        Hide(*row);
    }
    if (row->IsStored()) {
        ReportDeleted(m_model->Remove(row));
    }
    return TRUE;
}

BOOL CZorListViewCtrlEx::DeleteAllItems() {
    if (!m_list) {
        return FALSE;
    }
    const auto alive = Watch();
    HideAll();
    if (alive.ObjectExists()) {
        ReportDeleted(m_model->Clear());
    }
    return TRUE;
}

int CZorListViewCtrlEx::MoveItemToGroup(int id, int groupId) {
    const RowPtr row = IsGrouping() ? m_model->FindRow(id) : nullptr;
    Group* const target = m_model->FindGroup(groupId);
    if (!row || !target) {
        return -1;
    }
    if (row->group == target) {
        return 1;
    }
    if (!m_model->MoveRow(row, *target)) {
        return -1;
    }
    Hide(*row);
    if (row->IsStored() && !row->shown) {
        ShowInGroup(row);
    }
    return 1;
}

// Queries

int CZorListViewCtrlEx::GetRowCount() const {
    if (!IsGrouping()) {
        return std::max(GetGroupRowCount(ZOR_LISTEX_DEFAULT_GROUP), 0);
    }
    std::size_t count = 0;
    for (const auto& group : m_model->Groups()) {
        count += 1 + group->rows.size();
    }
    return static_cast<int>(count);
}

int CZorListViewCtrlEx::GetItemOfId(int id) const {
    const RowPtr row = m_model->FindGroupRowOrRow(id);
    return row ? ItemOf(*row) : -1;
}

int CZorListViewCtrlEx::GetItemId(int item) const {
    const RowPtr row = RowAt(item);
    return row ? row->id : -1;
}

int CZorListViewCtrlEx::GetGroupId(int item) const {
    return GroupIdOf(RowAt(item));
}

int CZorListViewCtrlEx::GetGroupIdById(int id) const {
    return GroupIdOf(m_model->FindGroupRowOrRow(id));
}

BOOL CZorListViewCtrlEx::IsGroupRow(int item) const {
    const RowPtr row = RowAt(item);
    return row && row->isGroupRow;
}

BOOL CZorListViewCtrlEx::IsGroupRowById(int id) const {
    return m_model->FindGroupRow(id) != nullptr;
}

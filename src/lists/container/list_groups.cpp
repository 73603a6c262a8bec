// The container list's operations on groups.
#include <zorui/lists/container_list.h>

#include "lists/container/item_table.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

constexpr COLORREF kNoGroupBackground = RGB(255, 255, 255);

/// The fields that `GetGroupInfo` and `SetGroupInfo` exchange, but for the expanded flag.
void CopyDescription(const ZorListGroupInfo& from, ZorListGroupInfo& to) {
    // SetGroupInfo has checked that both ids are equal, so this cannot renumber a group.
    // `expandable` is not copied either and has its own getter and setter.
    to.groupId = from.groupId;
    CopyTruncated(to.text, TextIn(from.text));
    CopyTruncated(to.secondText, TextIn(from.secondText));
    to.image = from.image;
    to.reserved = from.reserved;
    to.textColor = from.textColor;
    to.secondTextColor = from.secondTextColor;
    to.font = from.font;
    to.secondFont = from.secondFont;
    to.margin = from.margin;
    to.background = from.background;
    to.kind = from.kind;
    to.sortKey = from.sortKey;
}

/// Compares addresses only, so `group` may have gone meanwhile.
bool BelongsTo(const Item* item, const Group* group, bool withGroupRow) {
    // A row's item belongs to the group that holds the row; the group's own item counts only on
    // request. A null item belongs to none.
    return item && (item->AsRow() ? item->AsRow()->holder == group : withGroupRow && item->AsGroup() == group);
}

} // namespace

// The group enters the model even when -1 comes back: without grouping it gets no item, which
// AddItemCell relies on. If the next group is not shown, the new one goes last, at index 7 of 7
// items.
int CZorListViewCtrl::InsertGroup(int beforeGroupId, const ZorListGroupInfo* info) {
    if (!m_list.IsWindow() || !info) {
        return -1;
    }
    const Group* const next = FindGroup(beforeGroupId);
    Group* const group = m_model->AddGroup(*info, next);
    if (!group || !m_grouping) {
        return -1;
    }
    const int nextItem = next ? m_items->IndexOf(*next) : -1;
    group->item = nextItem >= 0 ? nextItem : GetItemCount();
    return m_items->InsertFor(group->item, *group);
}

BOOL CZorListViewCtrl::DeleteGroup(int groupId) {
    const Group* const group = FindGroup(groupId);
    if (!group) {
        return FALSE;
    }
    // Items go before the entry they point to. Each deletion notifies the container, which may
    // delete the group or this object, so the id is looked up again and `group` is not used any
    // more.
    if (HideGroupItems(*group, true) && HasGroup(groupId)) {
        m_model->EraseGroup(*FindGroup(groupId));
    }
    return TRUE;
}

BOOL CZorListViewCtrl::DeleteGroupItems(int groupId) {
    const Group* const group = FindGroup(groupId);
    if (!group || !m_grouping) {
        return FALSE;
    }
    if (HideGroupItems(*group, false) && HasGroup(groupId)) {
        m_model->EraseRows(*FindGroup(groupId));
    }
    return TRUE;
}

// -1 does not mean that the row was refused: under a collapsed group it is stored and gets its
// item when the group expands.
int CZorListViewCtrl::InsertGroupItem(int groupId, const ZorListCellInfo* cell) {
    Group* const group = FindGroup(groupId);
    if (!group || !cell || !AcceptsCell(cell, cell->column)) {
        return -1;
    }
    Row* const row = m_model->AddRow(*group, groupId, GetColumnCount(), *cell);
    return row && group->expanded ? m_items->InsertFor(ItemAfterGroup(*group), *row) : -1;
}

BOOL CZorListViewCtrl::MoveItemToGroup(UINT_PTR key, int fromGroupId, int toGroupId) {
    const Group* const source = FindGroup(fromGroupId);
    Group* const target = FindGroup(toGroupId);
    if (!m_grouping || !source || !target || source == target) {
        return FALSE;
    }
    Row* row = m_model->FindRow(key, *source);
    if (!row || !m_model->MoveRow(*row, *target)) {
        return FALSE;
    }
    const auto alive = Watch();
    const RowId moved = row->Id();
    // Deleting the item notifies the container, so the row is found again by its id, and its
    // present holder is read instead of `target`. The `shownAs` test avoids a second item if a
    // listener has already shown the row.
    m_items->Delete(m_items->IndexOf(*row));
    row = alive ? m_model->FindRow(moved) : nullptr;
    if (row && row->holder->expanded && !row->shownAs) {
        m_items->InsertFor(ItemAfterGroup(*row->holder), *row);
    }
    return TRUE;
}

BOOL CZorListViewCtrl::ExpandGroup(int groupId, BOOL expand, BOOL itemKnown) {
    Group* const group = FindGroup(groupId);
    if (!group) {
        return FALSE;
    }
    // Both sides are negated because any nonzero BOOL means TRUE: 1 and 5 count as equal.
    if (!group->expanded == !expand) {
        return TRUE;
    }
    // Must precede ShowGroupRows, whose loop is bounded by GetGroupRowCount, and that is 0 for a
    // collapsed group.
    group->expanded = expand != FALSE;
    // The caller has just put the current index in `group->item`, as OnClick does, so IndexOf need
    // not search far.
    if (itemKnown && group->shownAs) {
        group->shownAs->lastIndex = group->item;
    }
    if (!expand) {
        HideGroupItems(*group, false);
    } else if (ShowGroupRows(groupId) && m_autoReSort) {
        ReSortItems(GetSortColumn(), m_header.IsSortAscending());
    }
    return TRUE;
}

/// The end of the run of items that holds the group's last shown row, else the end of the list.
int CZorListViewCtrl::ItemAfterGroup(const Group& group) const {
    int last = -1;
    // The last row may have no item yet, for instance one that InsertGroupItem has just added, so
    // the search goes back to the nearest shown row.
    for (int position = group.RowCount() - 1; position >= 0 && last < 0; --position) {
        last = m_items->IndexOf(*group.RowAt(position));
    }
    if (last < 0) {
        last = m_items->IndexOf(group);
    }
    if (last < 0) {
        return GetItemCount();
    }
    // Sorting can leave the last row in the middle of the run. With rows A, B, C shown as C, B, A
    // at 3 to 5, the search finds C at 3, this loop goes on to 5, and the result is 6.
    while (BelongsTo(m_items->At(last + 1), &group, false)) {
        ++last;
    }
    return last + 1;
}

/// Returns whether rows were inserted and the list is still there.
bool CZorListViewCtrl::ShowGroupRows(int groupId) {
    const auto alive = Watch();
    const CZorRedrawLock noRedraw{m_list, FALSE};
    const BOOL wasSuspended = std::exchange(m_paintingSuspended, TRUE);
    const BOOL wasInserting = std::exchange(m_insertingRows, TRUE);

    const int first = ItemAfterGroup(*FindGroup(groupId));
    int inserted = 0;
    // Each insertion notifies the container, so the group is looked up afresh; if it has gone or
    // collapsed, the count is 0 and the loop ends. With `first` 5, three hidden rows get 5, 6 and
    // 7; rows already shown are skipped.
    for (int position = 0; alive && position < GetGroupRowCount(groupId); ++position) {
        Row& row = *FindGroup(groupId)->RowAt(position);
        if (m_items->IndexOf(row) < 0 && m_items->InsertFor(first + inserted, row) >= 0) {
            ++inserted;
        }
    }

    // The flags are members, so only the object has to exist. They return to the saved values, not
    // to FALSE, because an outer call may have set them.
    if (alive.ObjectExists()) {
        m_paintingSuspended = wasSuspended;
        m_insertingRows = wasInserting;
        m_list.Invalidate();
    }
    return alive && inserted > 0;
}

/// One pass up from the last item, since sorting may have scattered the group. Returns whether the
/// list is still there.
bool CZorListViewCtrl::HideGroupItems(const Group& group, bool withGroupRow) {
    const auto alive = Watch();
    const CZorRedrawLock noRedraw{m_list, FALSE};
    // Counted before the first deletion, after which `group` may no longer be read. The count ends
    // the pass early: with rows at 10 to 12 of 1000 items, nothing below 10 is visited.
    auto remaining = std::ranges::count_if(group.Rows(), [](const Row& row) { return row.shownAs != nullptr; });
    if (withGroupRow && group.shownAs) {
        ++remaining;
    }
    const Group* const hidden = &group;
    // Going down, a deletion shifts only items that have been visited.
    for (int item = GetItemCount() - 1; alive && remaining > 0 && item >= 0; --item) {
        if (BelongsTo(m_items->At(item), hidden, withGroupRow)) {
            m_items->Delete(item);
            --remaining;
        }
    }
    if (alive) {
        m_list.Invalidate();
    }
    return static_cast<bool>(alive);
}

BOOL CZorListViewCtrl::GetGroupInfo(int groupId, ZorListGroupInfo* info) const {
    const Group* const group = FindGroup(groupId);
    if (!group || !info) {
        return FALSE;
    }
    CopyDescription(*group, *info);
    info->expanded = group->expanded;
    return TRUE;
}

BOOL CZorListViewCtrl::SetGroupInfo(int groupId, const ZorListGroupInfo* info) {
    Group* const group = FindGroup(groupId);
    if (!group || !info || info->groupId != groupId) {
        return FALSE;
    }
    CopyDescription(*info, *group);
    RepaintItem(m_items->IndexOf(*group));
    return ExpandGroup(groupId, info->expanded);
}

BOOL CZorListViewCtrl::SetGroupText(int groupId, const wchar_t* text) {
    Group* const group = FindGroup(groupId);
    if (!group || !text) {
        return FALSE;
    }
    CopyTruncated(group->text, text);
    RepaintItem(m_items->IndexOf(*group));
    return TRUE;
}

Group* CZorListViewCtrl::FindGroup(int groupId) const {
    // Without the list window no group is found, so the methods built on this fail quietly;
    // GetGroupCount reads the model and still counts.
    return m_list.IsWindow() ? m_model->FindGroup(groupId) : nullptr;
}

int CZorListViewCtrl::GetGroupCount() const {
    return static_cast<int>(m_model->Groups().size());
}

BOOL CZorListViewCtrl::HasGroup(int groupId) const {
    return FindGroup(groupId) != nullptr;
}

BOOL CZorListViewCtrl::GroupHasRows(int groupId) const {
    const Group* const group = FindGroup(groupId);
    return group && group->RowCount() > 0;
}

BOOL CZorListViewCtrl::IsGroupExpanded(int groupId) const {
    const Group* const group = FindGroup(groupId);
    return group && group->expanded;
}

int CZorListViewCtrl::GetGroupRowCount(int groupId) const {
    const Group* const group = FindGroup(groupId);
    return group && group->expanded ? group->RowCount() : 0;
}

int CZorListViewCtrl::GetItemByGroupId(int groupId) const {
    const Group* const group = FindGroup(groupId);
    const int item = group ? m_items->IndexOf(*group) : -1;
    // With grouping, a missing item gives kNoGroupRow instead of -1, whether the group is unknown
    // or just not shown.
    return item < 0 && m_grouping ? kNoGroupRow : item;
}

UINT_PTR CZorListViewCtrl::GetGroupSortKey(int groupId) const {
    const Group* const group = FindGroup(groupId);
    return group ? group->sortKey : 0;
}

BOOL CZorListViewCtrl::SetGroupSortKey(int groupId, UINT_PTR key) {
    Group* const group = FindGroup(groupId);
    if (group) {
        group->sortKey = key;
    }
    return group != nullptr;
}

BOOL CZorListViewCtrl::IsGroupExpandable(int groupId) const {
    const Group* const group = FindGroup(groupId);
    return group && group->expandable;
}

BOOL CZorListViewCtrl::SetGroupExpandable(int groupId, BOOL expandable) {
    Group* const group = FindGroup(groupId);
    if (group) {
        group->expandable = expandable;
    }
    return group != nullptr;
}

COLORREF CZorListViewCtrl::GetFirstGroupBackground() const {
    const Group* const group = m_items->GroupAt(0);
    return group ? group->background : kNoGroupBackground;
}

/*
 * Holds the extended list's rows in groups and keeps three indexes in step with them: groups by
 * id, rows by id, and rows by handle, the number that a list view item carries as its data. Adding
 * makes a row, gives it a handle and joins it to a group; removing reverses that and returns the
 * rows, so that the caller can pass them to ReportDeleted once the model is consistent again.
 * Nothing here touches the list view, so the caller has to hide a row's item itself. Group rows
 * stand beside their group's rows, not among them.
 */
#include "lists/extended/model.h"

#include <algorithm>

namespace zorui::extended_list {
namespace {

/// Of groups, and of rows in a group.
constexpr std::size_t kMaxCount = 65'520;

int CountIfChecked(int state) {
    return state == ZOR_LISTEX_CHECKED ? 1 : 0;
}

void AppendRowsOf(const Group& group, Rows& rows) {
    rows.insert(rows.end(), group.rows.begin(), group.rows.end());
    if (group.groupRow) {
        rows.push_back(group.groupRow);
    }
}

} // namespace

// Rows and groups

ZorListExItemInfo* Row::CurrentCell(int column) const {
    // The row's own fields are the current ones; the stored cell may lag behind and is brought up
    // to date whenever it is handed out here.
    ZorListExItemInfo* const cell = Cell(column);
    if (!cell) {
        return nullptr;
    }
    cell->state = state;
    if (SlotOf(column) == 0) {
        cell->groupRow = isGroupRow;
        cell->id = id;
        cell->groupId = group->id;
        cell->expanded = expanded;
        cell->checkBoxShown = checkBoxShown;
    }
    return cell;
}

ZorListExItemInfo& Row::StoreCell(int column, const ZorListExItemInfo& info) {
    std::unique_ptr<ZorListExItemInfo>& cell = cells[SlotOf(column)];
    if (cell) {
        *cell = info; // In place: the host may hold its address.
    } else {
        cell = std::make_unique<ZorListExItemInfo>(info);
    }
    // The host's text may fill the array without an end; its last character is given up for one.
    std::end(cell->text)[-1] = L'\0';
    return *cell;
}

void Row::SetState(int newState) {
    if (group && !isGroupRow) {
        // Adds the difference, so unchecked to checked is +1, checked to partly checked is -1, and
        // no change is 0. Must run before the state is overwritten.
        group->checkedCount += CountIfChecked(newState) - CountIfChecked(state);
    }
    state = newState;
    if (cells.front()) {
        cells.front()->state = state;
    }
}

int Group::StateOfRows() const {
    // Tested first, so that a group without rows is unchecked; 0 of 0 would otherwise count as
    // fully checked. Of 3 rows, 3 checked give checked, and 1 or 2 give partly checked.
    if (checkedCount == 0) {
        return ZOR_LISTEX_UNCHECKED;
    }
    return checkedCount == std::ssize(rows) ? ZOR_LISTEX_CHECKED : ZOR_LISTEX_PARTLY_CHECKED;
}

void ReportDeleted(const Rows& rows) {
    for (const RowPtr& row : rows) {
        for (const auto& cell : row->cells) {
            if (row->handler && cell && cell->value != 0) {
                row->handler->OnDeleteCellData(cell.get(), cell->id, cell->reserved, cell->value);
            }
        }
    }
}

// Finding

Group* Model::FindGroup(int id) const {
    const auto found = m_groupsById.find(id);
    return found == m_groupsById.end() ? nullptr : found->second;
}

RowPtr Model::FindGroupRow(int id) const {
    const Group* const group = FindGroup(id);
    return group ? group->groupRow : nullptr;
}

RowPtr Model::FindRow(int id) {
    const auto use = m_rowsById.find(id);
    if (use == m_rowsById.end()) {
        return nullptr;
    }
    // 0 means not known, as after a second row took the same id. The first match in group and row
    // order is then looked up and kept for the next call.
    LPARAM& first = use->second.firstHandle;
    for (auto group = m_groups.begin(); first == 0 && group != m_groups.end(); ++group) {
        if (const auto row = std::ranges::find((*group)->rows, id, &Row::id); row != (*group)->rows.end()) {
            first = (*row)->handle;
        }
    }
    return FromHandle(first);
}

RowPtr Model::FindGroupRowOrRow(int id) {
    const RowPtr groupRow = FindGroupRow(id);
    return groupRow ? groupRow : FindRow(id);
}

RowPtr Model::FromHandle(LPARAM handle) const {
    const auto index = static_cast<std::size_t>(handle);
    return index < m_byHandle.size() ? m_byHandle[index] : nullptr;
}

// Adding

Group* Model::AddGroup(int id) {
    if (m_groups.size() >= kMaxCount || FindGroup(id)) {
        return nullptr;
    }
    Group* const group = m_groups.emplace_back(std::make_unique<Group>()).get();
    group->id = id;
    return m_groupsById[id] = group;
}

Group* Model::DefaultGroup() {
    Group* const group = FindGroup(ZOR_LISTEX_DEFAULT_GROUP);
    return group ? group : AddGroup(ZOR_LISTEX_DEFAULT_GROUP);
}

RowPtr Model::MakeRow(const ZorListExItemInfo& info, int slotCount, IZorListViewCtrlExMsgHandle* handler) {
    const auto row = std::make_shared<Row>();
    row->cells.resize(static_cast<std::size_t>(std::max(slotCount, 1)));
    row->StoreCell(0, info);
    row->handler = handler;
    row->id = info.id;
    row->state = info.state;
    row->isGroupRow = info.groupRow;
    row->expanded = info.expanded;
    row->checkBoxShown = info.checkBoxShown;

    // Freed handles are used again, so an item that still carries the handle of a removed row
    // could later find another row. Hide the item before removing the row.
    if (m_freeHandles.empty()) {
        row->handle = std::ssize(m_byHandle);
        return m_byHandle.emplace_back(row);
    }
    row->handle = m_freeHandles.back();
    m_freeHandles.pop_back();
    return m_byHandle[static_cast<std::size_t>(row->handle)] = row;
}

RowPtr Model::AddGroupRow(const ZorListExItemInfo& info, IZorListViewCtrlExMsgHandle* handler) {
    Group* const group = AddGroup(info.id);
    if (!group) {
        return nullptr;
    }
    group->groupRow = MakeRow(info, 1, handler);
    group->groupRow->group = group;
    return group->groupRow;
}

RowPtr Model::AddRow(Group& group, const RowPtr& before, const ZorListExItemInfo& info, int columnCount,
                     IZorListViewCtrlExMsgHandle* handler) {
    if (group.rows.size() >= kMaxCount) {
        return nullptr;
    }
    RowPtr row = MakeRow(info, columnCount, handler);
    Join(row, group, before);
    return row;
}

bool Model::MoveRow(const RowPtr& row, Group& target) {
    // Checked before leaving, so a refused row stays where it was. The handle does not change, and
    // the list view's item is left for the caller to move.
    if (target.rows.size() >= kMaxCount) {
        return false;
    }
    Leave(row);
    Join(row, target, nullptr);
    return true;
}

void Model::SetId(Row& row, int id) {
    if (id != row.id) {
        Unindex(row);
        row.id = id;
        Index(row);
    }
}

void Model::Join(const RowPtr& row, Group& group, const RowPtr& before) {
    // A `before` that belongs to another group is not found, and the row goes to the end.
    group.rows.insert(before ? std::ranges::find(group.rows, before) : group.rows.end(), row);
    group.checkedCount += CountIfChecked(row->state);
    row->group = &group;
    Index(*row);
}

void Model::Index(const Row& row) {
    IdUse& use = m_rowsById[row.id];
    // With a single user of the id the handle is known at once. With more, which one comes first
    // depends on their places, so FindRow works it out when asked.
    use.firstHandle = ++use.count == 1 ? row.handle : 0;
}

// Removing

void Model::Unindex(const Row& row) {
    IdUse& use = m_rowsById[row.id];
    use.firstHandle = 0;
    if (--use.count == 0) {
        m_rowsById.erase(row.id);
    }
}

void Model::Leave(const RowPtr& row) {
    Unindex(*row);
    row->group->checkedCount -= CountIfChecked(row->state);
    std::erase(row->group->rows, row);
}

void Model::Release(Row& row) {
    row.group = nullptr;
    row.shown = false;
    m_freeHandles.push_back(row.handle);
    m_byHandle[static_cast<std::size_t>(row.handle)] = nullptr;
}

Rows Model::Remove(const RowPtr& row) {
    // A row already removed has no group and gives nothing, so its values are not reported twice.
    const Group* const group = row->group;
    if (!group) {
        return {};
    }
    if (!row->isGroupRow) {
        Leave(row);
        Release(*row);
        return {row};
    }
    Rows removed;
    AppendRowsOf(*group, removed);
    // Leave would erase from the very vector this loop walks, so the rows are just unindexed; the
    // vector goes with the group.
    for (const RowPtr& member : group->rows) {
        Unindex(*member);
        Release(*member);
    }
    Release(*row);
    m_groupsById.erase(group->id);
    std::erase_if(m_groups, [group](const auto& owned) { return owned.get() == group; });
    return removed;
}

Rows Model::Clear() {
    Rows removed;
    for (const auto& group : m_groups) {
        AppendRowsOf(*group, removed);
    }
    for (const RowPtr& row : removed) {
        Release(*row);
    }
    m_groups.clear();
    m_groupsById.clear();
    m_rowsById.clear();
    // Keeps slot 0. The free handles go too, since they would point past the shortened table.
    m_byHandle.resize(1);
    m_freeHandles.clear();
    return removed;
}

// Columns

void Model::InsertColumn(int column) {
    // Group rows are passed over; they keep the one slot they were made with.
    for (const auto& group : m_groups) {
        for (const RowPtr& row : group->rows) {
            row->cells.emplace(row->HasColumn(column) ? row->cells.begin() + column : row->cells.end());
        }
    }
}

std::vector<UINT_PTR> Model::DeleteColumn(int column) {
    std::vector<UINT_PTR> values;
    for (const auto& group : m_groups) {
        for (const RowPtr& row : group->rows) {
            if (const ZorListExItemInfo* const cell = row->Cell(column)) {
                values.push_back(cell->value);
            }
            if (row->HasColumn(column)) {
                row->cells.erase(row->cells.begin() + column);
            }
            // One slot stays even without columns, because SetState reads cells.front().
            if (row->cells.empty()) {
                row->cells.emplace_back();
            }
        }
    }
    return values;
}

} // namespace zorui::extended_list

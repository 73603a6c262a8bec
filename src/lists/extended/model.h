// The extended list's groups, rows and cells. Nothing here knows of windows or calls the host, except
// `ReportDeleted`.
#pragma once

#include <zorui/lists/extended_handler.h>
#include <zorui/toolkit/handles.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace zorui::extended_list {

struct Group;

/// Shared, so that an operation can hold on to a row while it calls the host, and then ask `IsStored`.
struct Row {
    bool IsStored() const { return group != nullptr; }

    /// Whether the column has a slot, filled or not. A group row's one slot serves every column.
    bool HasColumn(int column) const { return column >= 0 && SlotOf(column) < cells.size(); }
    /// Null for an empty slot.
    ZorListExItemInfo* Cell(int column) const { return HasColumn(column) ? cells[SlotOf(column)].get() : nullptr; }
    /// The same, with what the record says about its row brought up to date.
    ZorListExItemInfo* CurrentCell(int column) const;
    /// The column must have a slot.
    ZorListExItemInfo& StoreCell(int column, const ZorListExItemInfo& info);

    /// The value in column 0, by which the host knows the row.
    UINT_PTR Value() const { return cells.front() ? cells.front()->value : 0; }
    void SetState(int newState);

    std::size_t SlotOf(int column) const { return isGroupRow ? 0 : static_cast<std::size_t>(column); }

    std::vector<std::unique_ptr<ZorListExItemInfo>> cells; ///< Never without slot 0.
    Group* group = nullptr;
    IZorListViewCtrlExMsgHandle* handler = nullptr;
    int id = -1;
    int state = ZOR_LISTEX_UNCHECKED;
    bool isGroupRow = false;
    bool expanded = false;
    bool checkBoxShown = false;

    LPARAM handle = 0; ///< The item data of its item.
    bool shown = false;
    int lastItem = 0; ///< Where its item was last seen.
};

using RowPtr = std::shared_ptr<Row>;
using Rows = std::vector<RowPtr>;

struct Group {
    /// Checked when all rows are, partly checked when some are.
    int StateOfRows() const;

    int id = 0;
    RowPtr groupRow; ///< Null in the default group.
    Rows rows;
    int checkedCount = 0;
};

/// Tells each row's handler about its cells' values. For rows that have left the model.
void ReportDeleted(const Rows& rows);

class Model : Pinned {
public:
    const std::vector<std::unique_ptr<Group>>& Groups() const { return m_groups; }
    Group* FindGroup(int id) const;
    RowPtr FindGroupRow(int id) const;
    /// The first ordinary row with this id.
    RowPtr FindRow(int id);
    RowPtr FindGroupRowOrRow(int id);

    /// Handles count from 1, so that a number which the host put into an item is never followed as a pointer.
    RowPtr FromHandle(LPARAM handle) const;
    /// Every row at the index of its handle, and null in between.
    std::span<const RowPtr> RowsByHandle() const { return m_byHandle; }

    // Adding gives null, or false, when there is no room.

    /// Also null when the id is taken.
    RowPtr AddGroupRow(const ZorListExItemInfo& info, IZorListViewCtrlExMsgHandle* handler);
    /// Made when first needed.
    Group* DefaultGroup();
    /// Before another row of the group, or else at its end.
    RowPtr AddRow(Group& group, const RowPtr& before, const ZorListExItemInfo& info, int columnCount,
                  IZorListViewCtrlExMsgHandle* handler);
    bool MoveRow(const RowPtr& row, Group& target);
    void SetId(Row& row, int id);

    // Removing returns the rows that went.

    /// A group row takes its group with it.
    Rows Remove(const RowPtr& row);
    Rows Clear();

    void InsertColumn(int column);
    /// Returns the values of the cells that went.
    std::vector<UINT_PTR> DeleteColumn(int column);

private:
    /// Ids need not be unique. Where they are not, the first row is searched for when it is wanted.
    struct IdUse {
        int count = 0;
        LPARAM firstHandle = 0;
    };

    Group* AddGroup(int id);
    RowPtr MakeRow(const ZorListExItemInfo& info, int slotCount, IZorListViewCtrlExMsgHandle* handler);
    void Join(const RowPtr& row, Group& group, const RowPtr& before);
    void Leave(const RowPtr& row);
    void Index(const Row& row);
    void Unindex(const Row& row);
    void Release(Row& row);

    std::vector<std::unique_ptr<Group>> m_groups;
    std::unordered_map<int, Group*> m_groupsById;
    std::unordered_map<int, IdUse> m_rowsById;
    Rows m_byHandle = Rows(1);
    std::vector<LPARAM> m_freeHandles;
};

} // namespace zorui::extended_list

// The groups, rows and cells of the container list. Nothing here sends a message.
#pragma once

#include "lists/container/record_array.h"

#include <zorui/lists/container_records.h>
#include <zorui/toolkit/handles.h>

#include <cstdint>
#include <map>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace zorui::container_list {

struct Entry;
struct Group;
struct Row;

/// Ends both texts of a record that came from the host.
template <class Record>
void TerminateTexts(Record& record) {
    record.text[ZOR_LIST_TEXT_SIZE - 1] = L'\0';
    record.secondText[ZOR_LIST_TEXT_SIZE - 1] = L'\0';
}

/// The item data of a child item. It and its entry point at each other until either goes.
struct Item : ZorListItemData {
    Entry* entry = nullptr;
    int lastIndex = 0; ///< Where the search for the item starts.
    bool inUse = false;

    /// Copies of the row's, which do not change while it is shown: sorting then touches no row.
    UINT_PTR rowKey = 0;
    int rowGroupId = -1;

    Row* AsRow() const;
    Group* AsGroup() const;
    void Show(Row& shown);
    void Show(Group& shown);
    void Unlink();
};

/// A cell's place, kept up to date for an editor. It expires with the row or the column.
struct CellAnchor {
    Entry* entry;
    int column;
};

/// What an item can show: a row or a group.
struct Entry : Pinned {
    ~Entry();

    /// An entry has one anchor: that of another column expires.
    std::weak_ptr<CellAnchor> AnchorAt(int column);

    Item* shownAs = nullptr;
    std::shared_ptr<CellAnchor> anchor;
};

/// Names one row among those with the same key, for as long as it stays in its group.
struct RowId {
    UINT_PTR key;
    std::uint64_t arrival;

    auto operator<=>(const RowId&) const = default;
};

struct Row : ZorListRow, Entry {
    ~Row();

    RowId Id() const { return {key, arrival}; }
    int CellCount() const { return cells.GetCount(); }
    ZorListCellInfo* Cell(int column) const { return RecordArray<ZorListCellInfo>::At(cells, column); }

    /// Pads the row with empty slots if it is too short.
    bool StoreCell(int column, const ZorListCellInfo& info);
    /// These two move the later cells, and do nothing beyond the row's end.
    void InsertSlot(int column);
    void RemoveSlot(int column);

    Group* holder = nullptr;
    std::uint64_t arrival = 0; ///< Grows with each row that joins a group, so it gives their order.

private:
    void RenumberCells(int first) const;
};

struct Group : ZorListGroupInfo, Entry {
    explicit Group(const ZorListGroupInfo& info);
    ~Group();

    int RowCount() const { return rows.GetCount(); }
    Row* RowAt(int index) const { return RecordArray<Row, ZorListRow>::At(rows, index); }

    auto Rows() const {
        return std::views::iota(0, RowCount()) | std::views::transform([this](int i) -> Row& { return *RowAt(i); });
    }
};

class Model {
public:
    const std::vector<std::unique_ptr<Group>>& Groups() const { return m_groups; }
    Group* FirstGroup() const { return m_groups.empty() ? nullptr : m_groups.front().get(); }
    Group* FindGroup(int groupId) const;

    /// Appends when `before` is null. Null if the id is taken or no more groups fit.
    Group* AddGroup(const ZorListGroupInfo& info, const Group* before);
    void EraseGroup(Group& group);

    /// Every row with this key, oldest first.
    auto RowsWithKey(UINT_PTR key) const {
        return std::ranges::subrange{m_rows.lower_bound({key, 0}), m_rows.upper_bound({key, UINT64_MAX})} |
               std::views::values;
    }
    /// The first row with this key, in the order of the groups and of their rows.
    Row* FindRow(UINT_PTR key) const;
    Row* FindRow(UINT_PTR key, const Group& group) const;
    Row* FindRow(RowId id) const;

    /// A row of `columnCount` empty cells, one of which `cell` replaces. Null if the group is full.
    Row* AddRow(Group& group, int groupId, int columnCount, const ZorListCellInfo& cell);
    /// Makes the row the last one of `target`; false if there is no room.
    bool MoveRow(Row& row, Group& target);
    void EraseRow(Row& row);
    void EraseRows(Group& group);

    void InsertColumn(int column);
    void RemoveColumn(int column);
    void Clear();

private:
    Row* Append(Group& group, std::unique_ptr<Row> row);
    std::unique_ptr<Row> Take(Row& row);
    auto PlaceOf(const Group* group) const;

    std::vector<std::unique_ptr<Group>> m_groups;
    std::unordered_map<int, Group*> m_groupsById;
    std::map<RowId, Row*> m_rows;
    std::uint64_t m_arrivals = 0;
};

inline Row* Item::AsRow() const {
    return static_cast<Row*>(row);
}

inline Group* Item::AsGroup() const {
    return static_cast<Group*>(group);
}

} // namespace zorui::container_list

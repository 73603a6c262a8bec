#include "lists/container/model.h"

#include <algorithm>

namespace zorui::container_list {
namespace {

using Cells = RecordArray<ZorListCellInfo>;
using Rows = RecordArray<Row, ZorListRow>;

constexpr std::size_t kMaxGroups = Rows::Slots::kMaxCount;

void Link(Item& item, Entry& entry) {
    item.Unlink();
    item.entry = &entry;
    entry.shownAs = &item;
}

} // namespace

void Item::Show(Row& shown) {
    Link(*this, shown);
    row = &shown;
    rowKey = shown.key;
    rowGroupId = shown.groupId;
}

void Item::Show(Group& shown) {
    Link(*this, shown);
    isGroupRow = TRUE;
    group = &shown;
}

void Item::Unlink() {
    if (entry) {
        entry->shownAs = nullptr;
    }
    entry = nullptr;
    group = nullptr;
    row = nullptr;
}

Entry::~Entry() {
    if (shownAs) {
        shownAs->Unlink();
    }
}

std::weak_ptr<CellAnchor> Entry::AnchorAt(int column) {
    if (!anchor || anchor->column != column) {
        anchor = std::make_shared<CellAnchor>(CellAnchor{this, column});
    }
    return anchor;
}

Row::~Row() {
    Cells{cells}.Clear();
}

bool Row::StoreCell(int column, const ZorListCellInfo& info) {
    while (CellCount() <= column) {
        if (!Cells{cells}.InsertEmptySlot(CellCount())) {
            return false;
        }
    }
    if (ZorListCellInfo* const stored = Cell(column)) {
        *stored = info;
    } else {
        Cells{cells}.Fill(column, std::make_unique<ZorListCellInfo>(info));
    }
    Cell(column)->column = column;
    TerminateTexts(*Cell(column));
    return true;
}

void Row::InsertSlot(int column) {
    if (anchor && anchor->column >= column) {
        ++anchor->column;
    }
    if (Cells{cells}.InsertEmptySlot(column)) {
        RenumberCells(column);
    }
}

void Row::RemoveSlot(int column) {
    if (anchor && anchor->column == column) {
        anchor.reset();
    } else if (anchor && anchor->column > column) {
        --anchor->column;
    }
    if (column < CellCount()) {
        Cells{cells}.Take(column);
        RenumberCells(column);
    }
}

void Row::RenumberCells(int first) const {
    for (int column = first; column < CellCount(); ++column) {
        if (ZorListCellInfo* const cell = Cell(column)) {
            cell->column = column;
        }
    }
}

Group::Group(const ZorListGroupInfo& info) : ZorListGroupInfo(info) {
    rows.RemoveAll();
    TerminateTexts(*this);
}

Group::~Group() {
    RecordArray<Row, ZorListRow>{rows}.Clear();
}

auto Model::PlaceOf(const Group* group) const {
    return std::ranges::find(m_groups, group, &std::unique_ptr<Group>::get);
}

Group* Model::FindGroup(int groupId) const {
    const auto found = m_groupsById.find(groupId);
    return found == m_groupsById.end() ? nullptr : found->second;
}

Group* Model::AddGroup(const ZorListGroupInfo& info, const Group* before) {
    if (FindGroup(info.groupId) || m_groups.size() >= kMaxGroups) {
        return nullptr;
    }
    const auto place = before ? PlaceOf(before) : m_groups.cend();
    Group* const group = m_groups.insert(place, std::make_unique<Group>(info))->get();
    m_groupsById.emplace(info.groupId, group);
    return group;
}

void Model::EraseGroup(Group& group) {
    EraseRows(group);
    m_groupsById.erase(group.groupId);
    m_groups.erase(PlaceOf(&group));
}

Row* Model::FindRow(UINT_PTR key) const {
    Row* first = nullptr;
    for (Row* const row : RowsWithKey(key)) {
        if (!first || (row->holder != first->holder && PlaceOf(row->holder) < PlaceOf(first->holder))) {
            first = row;
        }
        if (first->holder == FirstGroup()) {
            break;
        }
    }
    return first;
}

Row* Model::FindRow(UINT_PTR key, const Group& group) const {
    const auto rows = RowsWithKey(key);
    const auto found = std::ranges::find(rows, &group, &Row::holder);
    return found == rows.end() ? nullptr : *found;
}

Row* Model::FindRow(RowId id) const {
    const auto found = m_rows.find(id);
    return found == m_rows.end() ? nullptr : found->second;
}

Row* Model::AddRow(Group& group, int groupId, int columnCount, const ZorListCellInfo& cell) {
    static const ZorListCellInfo kEmptyCell;
    auto row = std::make_unique<Row>();
    row->groupId = groupId;
    row->key = cell.rowKey;
    for (int column = 0; column < columnCount; ++column) {
        if (!row->StoreCell(column, column == cell.column ? cell : kEmptyCell)) {
            return nullptr;
        }
    }
    return Append(group, std::move(row));
}

bool Model::MoveRow(Row& row, Group& target) {
    if (!target.rows.Grow()) {
        return false;
    }
    row.groupId = target.groupId;
    return Append(target, Take(row)) != nullptr;
}

void Model::EraseRow(Row& row) {
    Take(row);
}

void Model::EraseRows(Group& group) {
    for (const Row& row : group.Rows()) {
        m_rows.erase(row.Id());
    }
    Rows{group.rows}.Clear();
}

void Model::InsertColumn(int column) {
    for (Row* const row : m_rows | std::views::values) {
        row->InsertSlot(column);
    }
}

void Model::RemoveColumn(int column) {
    for (Row* const row : m_rows | std::views::values) {
        row->RemoveSlot(column);
    }
}

void Model::Clear() {
    m_rows.clear();
    m_groupsById.clear();
    m_groups.clear();
}

Row* Model::Append(Group& group, std::unique_ptr<Row> row) {
    row->holder = &group;
    row->arrival = ++m_arrivals;
    Row* const stored = Rows{group.rows}.Insert(group.RowCount(), std::move(row));
    if (stored) {
        m_rows.emplace_hint(m_rows.end(), stored->Id(), stored);
    }
    return stored;
}

std::unique_ptr<Row> Model::Take(Row& row) {
    m_rows.erase(row.Id());
    return Rows{row.holder->rows}.Take(row);
}

} // namespace zorui::container_list

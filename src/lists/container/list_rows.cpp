// The container list's operations on columns, rows and cells.
#include <zorui/lists/container_list.h>

#include "lists/container/child_window.h"
#include "lists/container/item_table.h"

#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

constexpr int kNewColumnWidth = 50;

/// The earlier of two items, either of which may be -1 for none.
int Earlier(int a, int b) {
    // -1 does not win over a real index: -1 and 4 give 4 either way round, 4 and 2 give 2, and
    // only two times -1 gives -1.
    return a < 0 || (b >= 0 && b < a) ? b : a;
}

/// The group that holds the rows of a plain list.
ZorListGroupInfo PlainGroup(int groupId) {
    ZorListGroupInfo info;
    info.groupId = groupId;
    // A collapsed group counts as having no rows and InsertGroupItem would not show them, so the
    // plain group starts expanded.
    info.expanded = TRUE;
    info.expandable = FALSE;
    return info;
}

} // namespace

// Columns

int CZorListViewCtrl::InsertColumn(int column, ZorListColumnInfo* info) {
    if (m_headerless) {
        return 0;
    }
    if (!m_list.IsWindow() || !info || column < 0) {
        return -1;
    }
    const auto alive = Watch();
    // The list view chooses the final index, appending when `column` lies past the end. The column
    // infos, the model and the caller's `columnId` must all use that index, or cells would land in
    // the wrong column.
    const int inserted = CListControlWnd::InsertColumn(column, L"", LVCFMT_LEFT, kNewColumnWidth, column);
    if (!alive || inserted < 0) {
        return -1;
    }
    info->columnId = inserted;
    m_header.InsertColumnInfo(*info);
    m_model->InsertColumn(inserted);
    ++m_columnCount;
    m_list.Invalidate();
    return inserted;
}

BOOL CZorListViewCtrl::AppendColumnInfo(const ZorListColumnInfo* info) {
    if (!m_list.IsWindow() || !info || !m_header.AppendColumnInfo(*info)) {
        return FALSE;
    }
    ++m_columnCount;
    return TRUE;
}

BOOL CZorListViewCtrl::DeleteColumn(int column) {
    if (!m_list.IsWindow() || column < 0 || column >= std::max(m_columnCount, GetHeader().GetItemCount())) {
        return FALSE;
    }
    m_header.DeleteColumnInfo(column);
    m_model->RemoveColumn(column);
    m_columnCount = std::max(m_columnCount - 1, 0);
    m_list.Invalidate();
    // Comes last, so that the infos and the model already match when the list view reports or
    // repaints.
    return CListControlWnd::DeleteColumn(column);
}

void CZorListViewCtrl::DeleteAllColumns() {
    m_header.DeleteAllColumnInfos();
}

BOOL CZorListViewCtrl::GetColumnInfo(int columnId, ZorListColumnInfo* info) const {
    const ZorListColumnInfo* const stored = m_header.FindColumnInfo(columnId);
    if (!stored || !info) {
        return FALSE;
    }
    *info = *stored;
    return TRUE;
}

UINT_PTR CZorListViewCtrl::GetColumnValue(int columnId) const {
    const ZorListColumnInfo* const stored = m_header.FindColumnInfo(columnId);
    // 0 also stands for an unknown column, so a stored 0 cannot be told from none.
    return stored && m_header.IsWindow() ? stored->value : 0;
}

BOOL CZorListViewCtrl::SetColumnValue(int columnId, UINT_PTR value) {
    ZorListColumnInfo* const stored = m_header.FindColumnInfo(columnId);
    if (!stored || !m_header.IsWindow()) {
        return FALSE;
    }
    stored->value = value;
    return TRUE;
}

// Rows

int CZorListViewCtrl::InsertItem(int item, LPARAM) {
    if (m_grouping) {
        return 1; // Not an index, and nothing is inserted: hosts expect this answer.
    }
    return m_list.IsWindow() && item >= 0 ? m_items->InsertEmpty(item) : -1;
}

// Fills a plain list cell by cell. After InsertItem(0), a cell with key 7 at item 0 makes a row
// and shows it there; the next cell with key 7 finds that row and is stored in it, whatever item
// it names.
BOOL CZorListViewCtrl::AddItemCell(const ZorListCellInfo* cell) {
    if (!cell || !AcceptsCell(cell, cell->column)) {
        return FALSE;
    }
    if (const Group* const group = m_model->FirstGroup()) {
        if (Row* const row = m_model->FindRow(cell->rowKey, *group)) {
            return row->StoreCell(cell->column, *cell);
        }
    }
    Item* const item = m_items->At(cell->item);
    if (!item || item->isGroupRow) {
        return FALSE;
    }
    if (!m_model->FirstGroup()) {
        const auto alive = Watch();
        const LPARAM data = GetItemData(cell->item);
        const ZorListGroupInfo group = PlainGroup(cell->groupId);
        InsertGroup(-1, &group);
        // The item's address alone proves nothing after a call that may run host code, so the item
        // data must still lead to the same item.
        if (!alive || !m_model->FirstGroup() || m_items->Find(data) != item) {
            return FALSE;
        }
    }
    Row* const row = m_model->AddRow(*m_model->FirstGroup(), cell->groupId, GetColumnCount(), *cell);
    if (row) {
        item->Show(*row);
    }
    return row != nullptr;
}

// Column -1 removes the whole row, any other column just its cell. With grouping, a group's item
// is refused here; DeleteGroup removes it.
BOOL CZorListViewCtrl::DeleteItem(int item, int column) {
    if (item < 0 || item >= GetItemCount() || column < -1 || (m_grouping && IsGroupRow(item))) {
        return FALSE;
    }
    Row* const row = m_items->RowAt(item);
    if (column == -1) {
        if (row) {
            m_model->EraseRow(*row);
        }
        return m_items->Delete(item);
    }
    if (!row || column >= row->CellCount()) {
        return FALSE;
    }
    row->RemoveSlot(column);
    RepaintItem(item);
    return TRUE;
}

BOOL CZorListViewCtrl::DeleteItemByKey(UINT_PTR key) {
    Row* const row = FindRow(key);
    // A group whose sort key equals `key` can stand earlier: with the group at item 2 and the row
    // at 6, nothing is deleted.
    if (!row || IsGroupRow(FirstItemWithKey(key))) {
        return FALSE;
    }
    // Found while the row still exists, as IndexOf needs the entry.
    const int item = m_items->IndexOf(*row);
    m_model->EraseRow(*row);
    m_items->Delete(item);
    return TRUE;
}

BOOL CZorListViewCtrl::RemoveItemByKey(UINT_PTR key) {
    // Takes away items only; the model keeps its rows, unlike DeleteItemByKey.
    return key == kEveryKey ? m_items->DeleteAll() : m_items->Delete(FirstItemWithKey(key));
}

BOOL CZorListViewCtrl::DeleteAllItems() {
    // The model is emptied first, so listeners told of the deletions find no rows.
    m_model->Clear();
    return m_items->DeleteAll();
}

BOOL CZorListViewCtrl::IsGroupRow(int item) const {
    const Item* const data = m_items->At(item);
    return data && data->isGroupRow;
}

UINT_PTR CZorListViewCtrl::GetItemKey(int item) const {
    const Row* const row = m_items->RowAt(item);
    return row ? row->key : 0;
}

int CZorListViewCtrl::GetItemGroupId(int item) const {
    if (const Group* const group = m_items->GroupAt(item)) {
        return group->groupId;
    }
    const Row* const row = m_items->RowAt(item);
    // In a plain list this can differ from the id of the holding group, since AddItemCell passes
    // on the cell's own.
    return row ? row->groupId : -1;
}

int CZorListViewCtrl::GetItemByKey(UINT_PTR key) const {
    int first = -1;
    // Several rows may share a key, and a row that is not shown gives -1, which Earlier passes
    // over.
    for (const Row* const row : m_model->RowsWithKey(key)) {
        first = Earlier(first, m_items->IndexOf(*row));
    }
    return first;
}

int CZorListViewCtrl::FirstItemWithKey(UINT_PTR key) const {
    int first = GetItemByKey(key);
    // Groups are searched by sort key as well, so the answer can be a group's item.
    for (const auto& group : m_model->Groups()) {
        if (group->sortKey == key) {
            first = Earlier(first, m_items->IndexOf(*group));
        }
    }
    return first;
}

Row* CZorListViewCtrl::FindRow(UINT_PTR key) const {
    return m_list.IsWindow() ? m_model->FindRow(key) : nullptr;
}

// Cells

BOOL CZorListViewCtrl::SetCellInfo(int column, const ZorListCellInfo* cell, int item) {
    // With grouping the row is found by the cell's key and `item` is ignored; in a plain list
    // `item` alone decides.
    return cell && StoreAndRepaint(m_grouping ? FindRow(cell->rowKey) : m_items->RowAt(item), column, cell);
}

BOOL CZorListViewCtrl::UpdateCell(UINT_PTR key, int column, const ZorListCellInfo* cell) {
    return m_grouping && cell && cell->rowKey == key && StoreAndRepaint(FindRow(key), column, cell);
}

BOOL CZorListViewCtrl::ReplaceCell(int item, int column, const ZorListCellInfo* cell, LPARAM) {
    Row* const row = m_items->RowAt(item);
    // The cell must name the same place as the arguments. Nothing is repainted here, unlike
    // SetCellInfo.
    return row && AcceptsCell(cell, column) && cell->item == item && cell->column == column &&
           row->StoreCell(column, *cell);
}

BOOL CZorListViewCtrl::SetCellText(int item, int column, const wchar_t* text) {
    ZorListCellInfo* const cell = FindCell(item, column);
    if (!cell || !text) {
        return FALSE;
    }
    CopyTruncated(cell->text, text);
    RepaintCell(item, column);
    return TRUE;
}

BOOL CZorListViewCtrl::GetCellInfo(UINT_PTR key, int column, ZorListCellInfo* cell) const {
    const Row* const row = FindRow(key);
    if (!row || !row->Cell(column) || !cell) {
        return FALSE;
    }
    *cell = *row->Cell(column);
    // The row's own key and group id replace those in the stored cell; GetItemCell copies the cell
    // unchanged.
    cell->rowKey = row->key;
    cell->groupId = row->groupId;
    return TRUE;
}

BOOL CZorListViewCtrl::GetItemCell(int item, int column, ZorListCellInfo* cell) const {
    const ZorListCellInfo* const stored = FindCell(item, column);
    if (!stored || !cell) {
        return FALSE;
    }
    *cell = *stored;
    return TRUE;
}

std::wstring CZorListViewCtrl::GetCellText(int item, int column) const {
    // A group's item gives the same text for every column, which OpenEditor relies on.
    if (const Group* const group = m_items->GroupAt(item)) {
        return group->text;
    }
    const ZorListCellInfo* const cell = FindCell(item, column);
    return cell ? cell->text : L"";
}

BOOL CZorListViewCtrl::IsLinkCell(int item, int column) const {
    const ZorListCellInfo* const cell = FindCell(item, column);
    return cell && cell->link;
}

BOOL CZorListViewCtrl::IsSecondLinkCell(int item, int column) const {
    const ZorListCellInfo* const cell = FindCell(item, column);
    return cell && cell->secondLink;
}

ZorListCellInfo* CZorListViewCtrl::FindCell(int item, int column) const {
    const Row* const row = m_items->RowAt(item);
    ZorListCellInfo* const cell = row ? row->Cell(column) : nullptr;
    if (cell) {
        // Items move, so the index in the cell is corrected on each lookup, before a caller sees
        // it.
        cell->item = item;
    }
    return cell;
}

bool CZorListViewCtrl::AcceptsCell(const ZorListCellInfo* cell, int column) const {
    // The null check does not cover an argument such as `cell->column`, which is evaluated before
    // the call; callers that pass it test the cell first.
    return cell && column >= 0 && column < GetColumnCount() && m_list.IsWindow();
}

bool CZorListViewCtrl::StoreAndRepaint(Row* row, int column, const ZorListCellInfo* cell) {
    if (!row || !AcceptsCell(cell, column) || !row->StoreCell(column, *cell)) {
        return false;
    }
    if (!m_child->IsRedrawOff()) { // Else finding the item would cost more than storing the cell.
        RepaintCell(m_items->IndexOf(*row), column);
    }
    return true;
}

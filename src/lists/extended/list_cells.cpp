// The extended list's cells and columns.
#include <zorui/lists/extended_list.h>

#include "lists/extended/model.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

BOOL CopyCellOut(const RowPtr& row, int column, ZorListExItemInfo* info) {
    const ZorListExItemInfo* const cell = row ? row->CurrentCell(column) : nullptr;
    return cell && StoreIfAsked(info, *cell);
}

} // namespace

// Records

BOOL CZorListViewCtrlEx::GetCellInfo(int item, int column, ZorListExItemInfo* info) const {
    return CopyCellOut(RowAt(item), column, info);
}

BOOL CZorListViewCtrlEx::GetCellInfoById(int id, int column, ZorListExItemInfo* info) const {
    return CopyCellOut(m_model->FindGroupRowOrRow(id), column, info);
}

BOOL CZorListViewCtrlEx::GetItemInfoByValue(UINT_PTR value, ZorListExItemInfo* info) const {
    const auto matches = [value](const RowPtr& row) { return row && row->Cell(0) && row->Value() == value; };
    for (const auto& group : m_model->Groups()) {
        if (matches(group->groupRow)) {
            return CopyCellOut(group->groupRow, 0, info);
        }
        if (const auto row = std::ranges::find_if(group->rows, matches); row != group->rows.end()) {
            return CopyCellOut(*row, 0, info);
        }
    }
    return FALSE;
}

ZorListExItemInfo* CZorListViewCtrlEx::GetCell(int item, int column) {
    const RowPtr row = RowAt(item);
    return row ? row->CurrentCell(column) : nullptr;
}

int CZorListViewCtrlEx::GetCellKind(int item, int column) const {
    const RowPtr row = RowAt(item);
    return row && row->Cell(column) ? row->Cell(column)->kind : -1;
}

BOOL CZorListViewCtrlEx::SetCellInfo(int item, int column, const ZorListExItemInfo* info) {
    const RowPtr row = RowAt(item);
    if (row) {
        row->lastItem = item;
    }
    return StoreCell(row, column, info);
}

BOOL CZorListViewCtrlEx::SetCellInfoById(int id, int column, const ZorListExItemInfo* info) {
    return StoreCell(m_model->FindGroupRowOrRow(id), column, info);
}

BOOL CZorListViewCtrlEx::StoreCell(const RowPtr& row, int column, const ZorListExItemInfo* info) {
    if (!row || !info || !row->HasColumn(column)) {
        return FALSE;
    }
    const ZorListExItemInfo& cell = row->StoreCell(column, *info);
    const bool expanded = cell.expanded;
    if (row->SlotOf(column) == 0) {
        row->SetState(cell.state);
        row->checkBoxShown = cell.checkBoxShown;
    }
    if (column == 0 && !row->isGroupRow) {
        m_model->SetId(*row, cell.id);
        row->expanded = expanded;
    }
    Repaint(*row, column);
    if (row->isGroupRow) {
        Expand(row, expanded, m_settings.button.userValue);
    }
    return TRUE;
}

// Values

UINT_PTR CZorListViewCtrlEx::ValueOf(const RowPtr& row, int column) const {
    if (!row || column < 0) {
        return 0;
    }
    if (const ZorListExItemInfo* const cell = row->Cell(column)) {
        return cell->value;
    }
    return HasExactColumnValues() ? 0 : row->Value();
}

UINT_PTR CZorListViewCtrlEx::GetCellValue(int item, int column) const {
    return ValueOf(RowAt(item), column);
}

UINT_PTR CZorListViewCtrlEx::GetCellValueById(int id, int column) const {
    return ValueOf(m_model->FindGroupRowOrRow(id), column);
}

int CZorListViewCtrlEx::FindItemByValue(UINT_PTR value, int column) const {
    const int count = column >= 0 ? m_list.GetItemCount() : 0;
    for (int item = 0; item < count; ++item) {
        if (const RowPtr row = RowAt(item); row && ValueOf(row, column) == value) {
            return item;
        }
    }
    return -1;
}

BOOL CZorListViewCtrlEx::SetCellValue(int item, int column, UINT_PTR value) {
    return StoreValue(RowAt(item), column, value);
}

BOOL CZorListViewCtrlEx::SetCellValueById(int id, int column, UINT_PTR value) {
    return StoreValue(m_model->FindGroupRowOrRow(id), column, value);
}

BOOL CZorListViewCtrlEx::StoreValue(const RowPtr& row, int column, UINT_PTR value) {
    if (!row || !row->HasColumn(column)) {
        return FALSE;
    }
    if (!row->Cell(column)) {
        row->StoreCell(column, {.id = row->id, .groupId = row->group->id});
    }
    row->Cell(column)->value = value;
    Repaint(*row, column);
    return TRUE;
}

/// Also invalidates it, since the caller is about to change it.
ZorListExItemInfo* CZorListViewCtrlEx::HostValuedCell(int item, int column) {
    const RowPtr row = RowAt(item);
    if (!row || !row->Cell(column) || row->Cell(column)->kind != ZOR_LISTEX_CELL_HOST_VALUED) {
        return nullptr;
    }
    Repaint(*row, column);
    return row->IsStored() ? row->Cell(column) : nullptr;
}

BOOL CZorListViewCtrlEx::SetCellSecondValue(int item, int column, UINT_PTR value) {
    ZorListExItemInfo* const cell = HostValuedCell(item, column);
    if (cell) {
        cell->secondValue = value;
    }
    return cell != nullptr;
}

BOOL CZorListViewCtrlEx::SetCellThirdValue(int item, int column, UINT_PTR value, const wchar_t* text) {
    ZorListExItemInfo* const cell = HostValuedCell(item, column);
    if (cell) {
        cell->thirdValue = value;
        CopyTruncated(cell->text, ViewOf(text));
    }
    return cell != nullptr;
}

// Columns

int CZorListViewCtrlEx::InsertColumn(int column, const HDITEMW* item) {
    if (!item || column < 0 || !m_list) {
        return -1;
    }
    const auto alive = Watch();
    const int countBefore = GetColumnCount();
    const wchar_t* const text = (item->mask & HDI_TEXT) && item->pszText ? item->pszText : L"";
    const int width = item->mask & HDI_WIDTH ? item->cxy : 0;
    const int inserted = m_list.InsertColumn(std::min(column, countBefore), text, LVCFMT_LEFT, width);
    if (inserted < 0 || !alive) {
        return -1;
    }
    if (countBefore > 0) { // Rows have a slot for the first column even before it exists.
        m_model->InsertColumn(inserted);
    }
    if (m_editor) {
        m_editor->FollowInsertedColumn(inserted);
    }
    m_list.Invalidate();
    SetHeaderItem(inserted, item);
    return inserted;
}

BOOL CZorListViewCtrlEx::DeleteColumn(int column) {
    if (column < 0 || column >= GetColumnCount()) {
        return FALSE;
    }
    const CListViewCtrl list = m_list;
    const LPARAM data = GetColumnData(column);
    if (m_editor) {
        m_editor->FollowDeletedColumn(column);
    }
    const std::vector<UINT_PTR> values = m_model->DeleteColumn(column);
    if (IZorListViewCtrlExMsgHandle* const handler = GetHandler()) {
        for (const UINT_PTR value : values) {
            handler->OnColumnCellDeleted(column, value);
        }
        handler->OnColumnDeleted(column, data);
    }
    list.Invalidate();
    return list.DeleteColumn(column);
}

int CZorListViewCtrlEx::GetTotalColumnWidth() const {
    return ColumnOffset(m_list, GetColumnCount());
}

BOOL CZorListViewCtrlEx::AreColumnsWiderThanClient() const {
    const int scrollBar = HasMoreThanOnePage() ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    return GetTotalColumnWidth() > Width(m_list.ClientRect()) - scrollBar;
}

LPARAM CZorListViewCtrlEx::GetColumnData(int column) const {
    HDITEMW item{};
    item.mask = HDI_LPARAM;
    return GetHeaderItem(column, &item) > 0 ? item.lParam : 0;
}

int CZorListViewCtrlEx::FindColumnByData(LPARAM data) const {
    const int count = GetColumnCount();
    for (int column = 0; column < count; ++column) {
        if (GetColumnData(column) == data) {
            return column;
        }
    }
    return -1;
}

int CZorListViewCtrlEx::GetHeaderItem(int column, HDITEMW* item) const {
    return item && column >= 0 && column < GetColumnCount() ? m_list.GetHeader().GetItem(column, item) : -1;
}

int CZorListViewCtrlEx::SetHeaderItem(int column, const HDITEMW* item) {
    return item && column >= 0 && column < GetColumnCount() ? m_list.GetHeader().SetItem(column, item) : -1;
}

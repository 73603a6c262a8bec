// The container list beside a bare list view with the same texts.
#include "list_measures.h"

#include <zorui/lists/container_list.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace list_measures;

namespace {

ZorListCellInfo CellOf(int row, int column) {
    ZorListCellInfo cell;
    cell.kind = ZOR_CELL_TEXT;
    cell.item = row;
    cell.column = column;
    cell.rowKey = KeyOf(row);
    CopyTruncated(cell.text, TextOf(row, column));
    return cell;
}

struct OurList : CZorListViewCtrl {
    explicit OurList(HWND parent, const RECT& bounds = kOurBounds, BOOL grouping = FALSE) {
        SetGrouping(grouping);
        Create(parent, bounds);
        CreateListCtrl(0, kListStyle, 1);
        SetListStyle();
        SubclassListCtrl();
        for (int column = 0; column < kColumns; ++column) {
            ZorListColumnInfo info;
            CopyTruncated(info.text, L"Column");
            InsertColumn(column, &info);
            SetColumnWidth(column, kColumnWidth);
        }
    }

    void Fill(int rows) {
        m_list.SetRedraw(FALSE);
        for (int row = 0; row < rows; ++row) {
            IsGrouping() ? AddGroupedRow(row, row * kGroups / rows) : AddPlainRow(row);
        }
        m_list.SetRedraw(TRUE);
    }

    void AddPlainRow(int row) {
        InsertItem(row);
        for (int column = 0; column < kColumns; ++column) {
            const ZorListCellInfo cell = CellOf(row, column);
            AddItemCell(&cell);
        }
    }

    void AddGroupedRow(int row, int groupId) {
        if (!HasGroup(groupId)) {
            ZorListGroupInfo group;
            group.groupId = groupId;
            group.expanded = TRUE;
            InsertGroup(-1, &group);
        }
        for (int column = 0; column < kColumns; ++column) {
            const ZorListCellInfo cell = CellOf(row, column);
            column == 0 ? InsertGroupItem(groupId, &cell) : UpdateCell(cell.rowKey, column, &cell);
        }
    }
};

const bench::Row fill{"container list: fill 20,000 rows / SysListView32", 1.5, Fill<OurList, FALSE>};
const bench::Row fillGroups{"container list: fill them in groups / SysListView32", 1.5, Fill<OurList, TRUE>};
const bench::Row growth{"container list: fill 20,000 rows / 2,000 rows", 12.0, FillGrowth<OurList>};
const bench::Row sort{"container list: sort / LVM_SORTITEMS", 1.5, Sort<OurList>};
const bench::Row repaint{"container list: repaint a page / SysListView32", 2.0, RepaintPage<OurList>};
const bench::Row memory{"container list: KB for each row", 4.0, KilobytesPerRow<OurList>};

} // namespace

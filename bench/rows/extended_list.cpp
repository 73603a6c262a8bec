// The extended list beside a bare list view with the same texts.
#include "list_measures.h"

#include <zorui/lists/extended_list.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace list_measures;

namespace {

struct OurList : CZorListViewCtrlEx {
    explicit OurList(HWND parent, const RECT& bounds = kOurBounds, BOOL grouping = FALSE) {
        SetGrouping(grouping);
        Create(parent, 1);
        MoveWindow(bounds);
        wchar_t title[] = L"Column";
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = title;
        item.cxy = kColumnWidth;
        for (int column = 0; column < kColumns; ++column) {
            AppendColumn(&item);
        }
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_LISTEX_DRAWCELL, &OurList::OnDrawCell)
            .Chain<CZorListViewCtrlEx>()
            .Handled();
    }

    BOOL OnDrawCell(Message& message) {
        const auto& cell = *message.WParamAs<ZorListExDrawCell*>();
        DrawString(cell.dc, GetCell(cell.item, cell.column)->text, cell.bounds, DT_SINGLELINE | DT_END_ELLIPSIS);
        return TRUE;
    }

    void Fill(int rows) {
        GetListCtrl().SetRedraw(FALSE);
        for (int row = 0; row < rows; ++row) {
            AddRow(row, kRows + row * kGroups / rows);
        }
        GetListCtrl().SetRedraw(TRUE);
    }

    void AddRow(int row, int groupId) {
        if (IsGrouping() && !IsGroupRowById(groupId)) {
            const ZorListExItemInfo group{.groupRow = TRUE, .id = groupId, .expanded = TRUE};
            InsertItem(&group);
        }
        ZorListExItemInfo cell{.id = row, .groupId = groupId, .value = KeyOf(row)};
        for (int column = 0; column < kColumns; ++column) {
            CopyTruncated(cell.text, TextOf(row, column));
            column == 0 ? InsertItem(&cell) : SetCellInfoById(row, column, &cell);
        }
    }
};

const bench::Row fill{"extended list: fill 20,000 rows / SysListView32", 1.5, Fill<OurList, FALSE>};
const bench::Row fillGroups{"extended list: fill them in groups / SysListView32", 1.5, Fill<OurList, TRUE>};
const bench::Row growth{"extended list: fill 20,000 rows / 2,000 rows", 12.0, FillGrowth<OurList>};
const bench::Row sort{"extended list: sort / LVM_SORTITEMS", 1.5, Sort<OurList>};
const bench::Row repaint{"extended list: repaint a page / SysListView32", 2.0, RepaintPage<OurList>};
const bench::Row memory{"extended list: KB for each row", 4.0, KilobytesPerRow<OurList>};

} // namespace

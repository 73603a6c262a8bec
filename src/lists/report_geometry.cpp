#include "lists/report_geometry.h"

#include <algorithm>

namespace zorui {

int ColumnOffset(CListViewCtrl list, int column) {
    int offset = 0;
    for (int before = std::min(column, list.GetHeader().GetItemCount()) - 1; before >= 0; --before) {
        offset += list.GetColumnWidth(before);
    }
    return offset;
}

RECT CellRect(CListViewCtrl list, int item, int column) {
    const RECT row = list.ItemRect(item);
    return RectAt({row.left + ColumnOffset(list, column), row.top}, {list.GetColumnWidth(column), Height(row)});
}

RECT RowToDraw(CListViewCtrl list, const DRAWITEMSTRUCT& draw) {
    const RECT row = list.ItemRect(static_cast<int>(draw.itemID));
    return IsEmpty(row) ? draw.rcItem : Offset(draw.rcItem, row.left - draw.rcItem.left, 0);
}

CellIndex CellAt(CListViewCtrl list, POINT point) {
    const int top = list.GetTopIndex();
    const RECT topRow = list.ItemRect(top);
    if (IsEmpty(topRow) || point.y < topRow.top || point.x < topRow.left) {
        return {};
    }
    const int item = top + (point.y - topRow.top) / Height(topRow);
    const int columnCount = item < list.GetItemCount() ? list.GetHeader().GetItemCount() : 0;
    for (int column = 0, right = topRow.left; column < columnCount; ++column) {
        right += list.GetColumnWidth(column);
        if (point.x < right) {
            return {item, column};
        }
    }
    return {};
}

bool IsOnPage(CListViewCtrl list, int item) {
    const int top = list.GetTopIndex();
    return item >= top && item <= top + list.GetCountPerPage();
}

void InvalidateItem(CListViewCtrl list, int item) {
    if (IsOnPage(list, item)) {
        list.InvalidateRect(list.ItemRect(item));
    }
}

void InvalidateCell(CListViewCtrl list, int item, int column) {
    if (IsOnPage(list, item)) {
        list.InvalidateRect(CellRect(list, item, column));
    }
}

int HeaderBottom(CListViewCtrl list) {
    const CWindow header = list.GetHeader();
    return header.IsWindow() && !list.HasStyle(LVS_NOCOLUMNHEADER) ? header.RectInParent().bottom : 0;
}

} // namespace zorui

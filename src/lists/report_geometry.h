// Where the rows and cells of an owner-drawn report list are, in its client coordinates.
// Columns lie in the order of their indices, as they are painted.
#pragma once

#include <zorui/toolkit/list_view.h>

namespace zorui {

struct CellIndex {
    int item = -1;
    int column = -1;
};

/// The sum of the widths of the columns before this one.
int ColumnOffset(CListViewCtrl list, int column);

RECT CellRect(CListViewCtrl list, int item, int column);

/// The row that a WM_DRAWITEM asks for, in line with the header: some systems pass it shifted right.
RECT RowToDraw(CListViewCtrl list, const DRAWITEMSTRUCT& draw);

/// Both -1 beside the cells. Unlike LVM_SUBITEMHITTEST on some systems, it leaves no gap between columns.
CellIndex CellAt(CListViewCtrl list, POINT point);

/// Whether the item is among those that are scrolled into view, if only partly.
bool IsOnPage(CListViewCtrl list, int item);

/// These two do nothing for an item that is scrolled out of view.
void InvalidateItem(CListViewCtrl list, int item);
void InvalidateCell(CListViewCtrl list, int item, int column);

/// 0 for a list that shows no header.
int HeaderBottom(CListViewCtrl list);

} // namespace zorui

// The container list's rows and grid lines.
#include <zorui/lists/container_list.h>

#include "lists/container/content_painter.h"
#include "lists/container/item_table.h"
#include "lists/grid_lines.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/gdi.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

/// How far the separators of the empty area reach up into the last row.
constexpr int kSeparatorOverlap = 4;

} // namespace

// Layout

int CZorListViewCtrl::RowPitch() const {
    // At least 1, as RepaintGroupRows divides by it and OnGridLines steps by it: 0 would crash the
    // one and hang the other.
    return std::max(m_rowHeight, 1);
}

RECT CZorListViewCtrl::ExpandButtonRect(const RECT& row) const {
    const SIZE size = ImageSize(m_button.images);
    // `center` is the button's middle: a 16 wide image at x 20 starts 12 to the right of the row's
    // left edge. Other placements centre it on the right edge of column 0.
    const int center = m_button.placement == ZOR_LIST_BUTTON_AT_X ? m_button.x : GetColumnWidth(0);
    return PlacedAt(row.left + center - size.cx / 2, size, row);
}

CellResources CZorListViewCtrl::Resources(HIMAGELIST images) const {
    const HFONT font = GetFont();
    // The stock font stands in when the window has no font set; stock objects need no deletion.
    return {images, GetNormalFont(), font ? font : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT))};
}

BOOL CZorListViewCtrl::OnMeasureItem(Message& message) const {
    auto* const measure = message.As<MEASUREITEMSTRUCT>();
    if (measure) {
        measure->itemHeight = static_cast<UINT>(RowPitch());
    }
    return measure != nullptr;
}

// Invalidation

void CZorListViewCtrl::RepaintItem(int item) const {
    InvalidateItem(m_list, item);
}

void CZorListViewCtrl::RepaintCell(int item, int column) const {
    InvalidateCell(m_list, item, column);
}

void CZorListViewCtrl::RepaintGroupRows() const {
    if (!m_grouping) {
        return;
    }
    const RECT client = m_list.ClientRect();
    const int top = GetTopIndex();
    // One more row than fit whole, for the one cut off below: client height 100 and pitch 30 give
    // 4 rows, so from top item 5 the loop covers 5 to 8.
    const int end = std::min(top + Height(client) / RowPitch() + 1, GetItemCount());
    for (int item = top; item < end; ++item) {
        if (IsGroupRow(item)) {
            const RECT row = ItemRect(item);
            m_list.InvalidateRect({client.left, row.top, client.right, row.bottom});
        }
    }
}

/// Some list views leave the first pixels of a row out when they repaint its selection.
void CZorListViewCtrl::OnItemChanged(Message& message) const {
    if (const int item = message.As<NMLISTVIEW>()->iItem; IsOnPage(m_list, item)) {
        m_list.InvalidateRect(ItemRect(item), FALSE);
    }
}

// Rows

BOOL CZorListViewCtrl::OnDrawItem(Message& message) {
    const auto* const draw = message.As<DRAWITEMSTRUCT>();
    // While painting is suspended the message counts as handled though nothing is drawn;
    // ShowGroupRows invalidates the list afterwards.
    if (!draw || m_paintingSuspended) {
        return TRUE;
    }
    if (!m_headerless) {
        // Refreshed from the header before PaintRow walks the columns; a headerless list keeps its
        // own count.
        m_columnCount = GetHeader().GetItemCount();
    }
    const int item = static_cast<int>(draw->itemID);
    const RECT bounds = RowToDraw(m_list, *draw);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    if (m_selectionShown) {
        FillSolid(draw->hDC, bounds, selected ? m_colors.selection : ::GetSysColor(COLOR_WINDOW));
    }
    const Item* const data = m_items->At(item);
    if (data && data->group) {
        PaintGroupRow(draw->hDC, *data->AsGroup(), selected, m_colors.selection, bounds);
    } else {
        // An item without a row still gets its grid lines, but no cells.
        PaintRow(draw->hDC, item, data ? data->AsRow() : nullptr, selected && m_selectionShown, bounds);
    }
    return TRUE;
}

void CZorListViewCtrl::DrawListItem(HDC dc, int item, BOOL selected, const RECT& bounds) const {
    if (const Group* const group = m_items->GroupAt(item); group && dc) {
        PaintGroupRow(dc, *group, selected, m_colors.groupSelection, bounds);
    }
}

void CZorListViewCtrl::PaintRow(HDC dc, int item, const Row* row, bool selected, const RECT& bounds) const {
    const CellResources resources = Resources(m_cellImages);
    CellState state;
    state.linkHot = m_hover.link && item == m_hover.item;
    if (selected) {
        state.background = m_colors.selection;
        state.textColor = m_colors.selectedText;
    }
    const int columnCount = GetColumnCount();
    // Starts with no width, so each column begins where the one before ended: widths 50 and 80
    // give 0 to 50 and 50 to 130.
    RECT cellBounds{bounds.left, bounds.top, bounds.left, bounds.bottom};
    for (int column = 0; column < columnCount; ++column) {
        cellBounds.left = cellBounds.right;
        cellBounds.right += GetColumnWidth(column);
        PaintHorizontalLine(dc, cellBounds.left, cellBounds.right, bounds.bottom - 1, m_colors.grid);
        if (m_verticalGridLines && !m_headerless && (m_grouping || column < columnCount - 1)) {
            PaintVerticalLine(dc, cellBounds.right, bounds.top, bounds.bottom, m_colors.grid);
        }
        if (ZorListCellInfo* const cell = row ? row->Cell(column) : nullptr) {
            // Sorting and inserting move rows, so the stored index is renewed before the cell is
            // painted.
            cell->item = item;
            PaintCell(dc, *cell, cellBounds, resources, state);
        }
    }
}

void CZorListViewCtrl::PaintGroupRow(HDC dc, const Group& group, bool selected, COLORREF selection,
                                     const RECT& bounds) const {
    // While the pointer is on an expand button, a selected group row is painted like an unselected
    // one.
    const bool highlighted = selected && m_highlightGroups && !m_hover.expandButton;
    // With neither a highlight nor a colour of its own, the row keeps the background that is
    // already there.
    if (highlighted || group.background != ZOR_LIST_NO_COLOR) {
        FillSolid(dc, bounds, highlighted ? selection : group.background);
    }
    PaintHorizontalLine(dc, bounds.left, bounds.right + m_groupLineExtraWidth, bounds.bottom - 1, m_colors.groupLine);
    if (m_verticalGridLines) {
        PaintVerticalLine(dc, bounds.right, bounds.top, bounds.bottom, m_colors.groupLine);
    }
    const GroupRowLayout layout{bounds, ExpandButtonRect(bounds), m_button.gap,
                                bounds.left + ColumnOffset(m_list, group.rightTextColumn + 1)};
    PaintGroupContent(dc, group, layout, Resources(m_button.images),
                      highlighted ? std::optional{m_colors.selectedGroupText} : std::nullopt);
}

// Grid lines. The list view erases the area below its rows, so they are drawn once it has painted.

void CZorListViewCtrl::PostGridLines() {
    // One message at most is under way. If posting fails the flag stays false, so the next call
    // tries again.
    if (!m_gridLinesPosted) {
        m_gridLinesPosted = Post(ZOR_UM_LIST_GRIDLINES) != FALSE;
    }
}

BOOL CZorListViewCtrl::OnGridLines() {
    // Cleared before the early return, or PostGridLines would not post again.
    m_gridLinesPosted = false;
    if (m_paintingSuspended || !m_list.IsWindow()) {
        return FALSE;
    }
    const ClientDC dc{m_list};
    RECT area = m_list.ClientRect();
    area.top = HeaderBottom(m_list);
    // Starts at pitch - 1 to meet the bottom lines of PaintRow: with the header ending at 20 and a
    // pitch of 30, y is 49, 79 and so on.
    for (int y = area.top + RowPitch() - 1; y < area.bottom; y += RowPitch()) {
        PaintHorizontalLine(dc, area.left, area.right, y, m_colors.grid);
    }
    if (m_verticalGridLines && !m_headerless) {
        PaintSeparatorsBelowRows(dc, area);
    }
    return TRUE;
}

void CZorListViewCtrl::PaintSeparatorsBelowRows(HDC dc, const RECT& area) const {
    const int itemCount = GetItemCount();
    const bool empty = itemCount == 0;
    const int rowsBottom = empty ? area.top : ItemRect(itemCount - 1).bottom;
    // The separators begin 4 pixels inside the last row but not above the header's bottom: rows
    // ending at 110 give 106.
    const int top = std::max<int>(rowsBottom - kSeparatorOverlap, area.top);
    if (top >= area.bottom || (m_grouping && !empty && rowsBottom >= area.bottom)) {
        return;
    }
    // As in PaintRow, a plain list with rows has no line after its last column.
    const int separators = GetHeader().GetItemCount() - (empty || m_grouping ? 0 : 1);
    // An empty list has no item to show how far it is scrolled, so the scroll bar tells: position
    // 40 starts at -40.
    int x = empty ? -::GetScrollPos(m_list, SB_HORZ) : ItemRect(0).left;
    for (int column = 0; column < separators; ++column) {
        x += GetColumnWidth(column);
        PaintVerticalLine(dc, x, top, area.bottom, m_colors.grid);
    }
}

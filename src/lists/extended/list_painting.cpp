// The extended list's rows, buttons, check boxes and grid lines.
#include <zorui/lists/extended_list.h>

#include "lists/extended/child_window.h"
#include "lists/extended/model.h"
#include "lists/grid_lines.h"
#include "lists/report_geometry.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/settings.h>

#include <algorithm>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

constexpr COLORREF kPageColor = RGB(255, 255, 255);
constexpr int kExpandedImage = 0;
constexpr int kCollapsedImage = 1;
constexpr int kFirstDisabledCheckImage = 3;
constexpr int kCheckBoxMargin = 2;

RECT StartingAt(int left, SIZE size, const RECT& row) {
    return RectAt({left, Centered(size, row).top}, size);
}

RECT EndingAt(int right, SIZE size, const RECT& row) {
    return StartingAt(right - size.cx, size, row);
}

RECT FirstCellOf(CListViewCtrl list, const RECT& row) {
    return {row.left, row.top, row.left + list.GetColumnWidth(0), row.bottom};
}

// The check images are numbered by state. Unchecked and checked have a disabled twin at 3 + state;
// another state, such as partly checked, has none and keeps its ordinary image while mouse input
// is off.
int CheckImageOf(int state, bool enabled) {
    const bool hasDisabledImage = state == ZOR_LISTEX_UNCHECKED || state == ZOR_LISTEX_CHECKED;
    return !enabled && hasDisabledImage ? kFirstDisabledCheckImage + state : state;
}

void PaintImage(HDC dc, HIMAGELIST images, int index, const RECT& place) {
    if (index >= 0 && index < ImageCount(images)) {
        DrawImageListImage(images, index, dc, place.left, place.top, ILD_TRANSPARENT);
    }
}

} // namespace

// Layout

int CZorListViewCtrlEx::RowPitch() const {
    // At least 1, because PaintGridLines steps down the page by this amount and would not end with
    // 0. OnMeasureItem gives the list view the same number, which keeps those lines on the rows'
    // last pixels.
    return std::max(m_settings.rowHeight, 1);
}

RECT CZorListViewCtrlEx::RowsArea() const {
    RECT area = m_list.ClientRect();
    area.top = HeaderBottom(m_list);
    return area;
}

RECT CZorListViewCtrlEx::ExpandButtonRect(const RECT& row) const {
    const RECT cell = FirstCellOf(m_list, row);
    const SIZE size = ImageSize(m_settings.buttonImages);
    switch (m_settings.button.placement) {
    case ZOR_LISTEX_BUTTON_LEFT:
    case ZOR_LISTEX_BUTTON_LEFT_ALIAS:
        return StartingAt(cell.left + m_settings.button.gap, size, row);
    case ZOR_LISTEX_BUTTON_CENTER:
        return Centered(size, cell);
    case ZOR_LISTEX_BUTTON_RIGHT:
        return EndingAt(cell.right - m_settings.button.gap, size, row);
    default:
        return StartingAt(cell.left, {Width(cell), size.cy}, row);
    }
}

// On a group row the box stands left of the expand button and moves with the button's placement.
// On other rows it is at the right of the first column while grouping, and centred in it
// otherwise. With a cell ending at 120, a gap of 4 and a box 16 wide, a grouped row's box runs
// from 98 to 114, as 120 - 2 - 4 is 114.
RECT CZorListViewCtrlEx::CheckBoxRect(const RECT& row, bool groupRow) const {
    const SIZE size = ImageSize(m_settings.checkImages);
    const int gap = m_settings.button.gap;
    if (groupRow) {
        return EndingAt(ExpandButtonRect(row).left - gap, size, row);
    }
    const RECT cell = FirstCellOf(m_list, row);
    return IsGrouping() ? EndingAt(cell.right - kCheckBoxMargin - gap, size, row) : Centered(size, cell);
}

LRESULT CZorListViewCtrlEx::OnMeasureItem(Message& message) const {
    auto* const measure = message.As<MEASUREITEMSTRUCT>();
    if (!measure || measure->CtlType != ODT_LISTVIEW) {
        return message.PassOn();
    }
    measure->itemHeight = static_cast<UINT>(RowPitch());
    return TRUE;
}

// Invalidation

void CZorListViewCtrlEx::Repaint(Row& row) const {
    if (!m_child->IsRedrawOff()) {
        InvalidateItem(m_list, ItemOf(row));
    }
}

/// Other columns may fall back on the value of column 0, so a change there repaints the whole row.
void CZorListViewCtrlEx::Repaint(Row& row, int column) const {
    if (row.SlotOf(column) == 0) {
        Repaint(row);
    } else if (!m_child->IsRedrawOff()) {
        InvalidateCell(m_list, ItemOf(row), column);
    }
}

// Rows

BOOL CZorListViewCtrlEx::OnDrawItem(Message& message) const {
    if (const auto* const draw = message.As<DRAWITEMSTRUCT>()) {
        PaintRow(draw->hDC, static_cast<int>(draw->itemID), RowToDraw(m_list, *draw), draw->itemState);
    }
    return TRUE;
}

// The notify window is asked first. If it answers 0, the control sends the same record to itself,
// unless it is the notify window and has just had it. The receiver may destroy the control, hence
// the check before the second send.
void CZorListViewCtrlEx::OfferPainting(UINT message, const void* record, UINT_PTR value) const {
    const auto alive = Watch();
    const HWND owner = GetNotifyWindow();
    if (!zorui::Send(owner, message, record, value) && alive && owner != m_hWnd) {
        Send(message, record, value);
    }
}

// The host runs inside both kinds of paint message and may delete the row, so the RowPtr keeps it
// in memory and IsStored is asked after each stage. The button and check box come last and lie
// over whatever the host painted.
void CZorListViewCtrlEx::PaintRow(HDC target, int item, const RECT& bounds, UINT itemState) const {
    const RowPtr row = RowAt(item);
    if (!row || IsEmpty(bounds)) {
        return;
    }
    // The buffer starts as a copy of what the target shows, so parts of the row that the host
    // leaves unpainted keep their background.
    const CZorUIMemDC dc{target, &bounds};
    ::BitBlt(dc, bounds.left, bounds.top, Width(bounds), Height(bounds), target, bounds.left, bounds.top, SRCCOPY);
    const ScopedSelect font{dc, m_list.GetFont()};

    const ZorListExDrawRow draw{
        dc, item, bounds, itemState, row->isGroupRow, 0, m_list.HasFocus(), item == GetHotItem()};
    ZorListExDrawRow offered = draw; // The owner may write to it.
    OfferPainting(ZOR_UM_LISTEX_DRAWROW, &offered, 0);
    // Also covers a control destroyed by the host: its destructor clears the model, which releases
    // the rows, and no member is touched after that.
    if (row->IsStored()) {
        PaintCells(row, draw);
    }
    if (row->IsStored()) {
        PaintButtonAndCheckBox(dc, *row, bounds);
    }
}

void CZorListViewCtrlEx::PaintCells(const RowPtr& row, const ZorListExDrawRow& draw) const {
    const auto offer = [&](int column, const RECT& bounds) {
        ZorListExDrawCell cell{draw.dc,       draw.item, column,       bounds,      draw.itemState,
                               draw.groupRow, 0,         draw.focused, draw.hovered};
        OfferPainting(ZOR_UM_LISTEX_DRAWCELL, &cell, ValueOf(row, column));
    };
    if (row->isGroupRow) {
        // A group row is one cell over all columns. It stops one pixel short, so a row from 0 to
        // 20 offers 0 to 19 and leaves the line at the bottom alone.
        offer(0, Deflated(draw.bounds, {0, 0, 0, 1}));
        return;
    }
    const int columnCount = GetColumnCount();
    // Starts with no width, and each column begins where the last ended: widths of 50 and 80 give
    // 0 to 50 and 50 to 130 from the row's left. Column 0 moves the edge on even when check boxes
    // take its place and it is not offered.
    RECT bounds{draw.bounds.left, draw.bounds.top, draw.bounds.left, draw.bounds.bottom};
    for (int column = 0; column < columnCount && row->IsStored(); ++column) {
        bounds.left = bounds.right;
        bounds.right += m_list.GetColumnWidth(column);
        if (column > 0 || !HasCheckBoxes()) {
            offer(column, bounds);
        }
    }
}

void CZorListViewCtrlEx::PaintButtonAndCheckBox(HDC dc, const Row& row, const RECT& bounds) const {
    if (row.isGroupRow) {
        const int image = row.expanded ? kExpandedImage : kCollapsedImage;
        PaintImage(dc, m_settings.buttonImages, image, ExpandButtonRect(bounds));
    }
    if (HasCheckBoxes() && row.checkBoxShown) {
        const int image = CheckImageOf(row.state, IsMouseInputEnabled());
        PaintImage(dc, m_settings.checkImages, image, CheckBoxRect(bounds, row.isGroupRow));
    }
}

// What follows the list view's own painting, which would erase it

void CZorListViewCtrlEx::PostDeferredPaint() {
    // The flag stays false when posting fails, so that the next request tries again. While it is
    // true, further requests join the one under way.
    if (!m_deferredPaintPosted) {
        m_deferredPaintPosted = Post(ZOR_UM_LISTEX_DEFERREDPAINT) != FALSE;
    }
}

void CZorListViewCtrlEx::OnDeferredPaint() {
    // Cleared first, so that a request made while painting posts a new message.
    m_deferredPaintPosted = false;
    const auto alive = Watch();
    KeepCellWindowsInPlace();
    if (!alive || !m_list) {
        return;
    }
    // With self-painting on but suspended, nothing is painted: the second branch is for a list
    // view that paints its own rows and lacks just the lines.
    if (IsSelfPaint() && !IsRepaintSuspended()) {
        PaintPage(ClientDC{m_list});
    } else if (!IsSelfPaint() && (HasHorizontalGridLines() || HasVerticalGridLines())) {
        PaintGridLines(ClientDC{m_list});
    }
}

void CZorListViewCtrlEx::PaintPage(HDC target) const {
    const RECT area = RowsArea();
    if (IsEmpty(area)) {
        return;
    }
    const CZorUIMemDC dc{target, &area};
    FillSolid(dc, area, kPageColor);

    const auto alive = Watch();
    const bool linesBetweenRowsOnly = IsUISystemStyleAlways();
    for (int item = m_list.GetTopIndex(); alive && item < m_list.GetItemCount(); ++item) {
        const RECT row = m_list.ItemRect(item);
        if (row.top >= area.bottom) {
            break;
        }
        PaintRow(dc, item, row, m_list.GetItemState(item, LVIS_SELECTED) ? ODS_SELECTED : 0);
        if (alive && linesBetweenRowsOnly && item + 1 < m_list.GetItemCount()) {
            PaintHorizontalLine(dc, area.left, area.right, row.bottom - 1, m_gridColor);
        }
    }
    if (alive && !linesBetweenRowsOnly) {
        PaintGridLines(dc);
    }
}

void CZorListViewCtrlEx::PaintGridLines(HDC dc) const {
    const RECT area = RowsArea();
    if (HasHorizontalGridLines()) {
        // Goes on below the last item to the end of the page. With the header ending at 24 and a
        // pitch of 20, the lines are at 43, 63 and so on, the last pixel of each row.
        for (int y = area.top + RowPitch() - 1; y < area.bottom; y += RowPitch()) {
            PaintHorizontalLine(dc, area.left, area.right, y, m_gridColor);
        }
    }
    if (HasVerticalGridLines() && IsGrouping()) {
        PaintCellEdges(dc, area);
    } else if (HasVerticalGridLines()) {
        // The columns move with horizontal scrolling while the area does not: scrolled by 30, the
        // first column starts 30 pixels left of the area.
        PaintColumnEdges(dc, Offset(area, -::GetScrollPos(m_list, SB_HORZ), 0));
    }
}

/// Leaves out the group rows, which span the columns.
void CZorListViewCtrlEx::PaintCellEdges(HDC dc, const RECT& area) const {
    const int count = m_list.GetItemCount();
    for (int item = m_list.GetTopIndex(); item < count; ++item) {
        const RECT row = m_list.ItemRect(item);
        if (row.top >= area.bottom) {
            break;
        }
        if (!IsGroupRow(item)) {
            PaintHorizontalLine(dc, row.left, row.right, row.bottom - 1, m_gridColor);
            PaintColumnEdges(dc, row);
        }
    }
}

/// The first column starts at the band's left edge.
void CZorListViewCtrlEx::PaintColumnEdges(HDC dc, const RECT& band) const {
    const int count = GetColumnCount();
    for (int column = 0, x = band.left; column < count; ++column) {
        x += m_list.GetColumnWidth(column);
        PaintVerticalLine(dc, x, band.top, band.bottom, m_gridColor);
    }
}

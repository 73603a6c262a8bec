// The link list's rows, and where their links are.
#include <zorui/lists/link_list.h>

#include "lists/link/cell_layout.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/gdi.h>

using namespace zorui;
using namespace zorui::link_list;

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kSelection = RGB(0, 0, 128);
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
// DT_NOPREFIX keeps ampersands, which are common in addresses, from turning into underlines.
// DT_VCENTER works only together with DT_SINGLELINE.
constexpr UINT kTextFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

void PaintText(HDC dc, std::wstring_view text, const RECT& area, UINT alignment, HFONT font, COLORREF color) {
    if (!IsEmpty(area)) {
        const ScopedTextStyle style{dc, font, color};
        DrawString(dc, text, area, alignment | kTextFormat);
    }
}

} // namespace

// Layout

bool CZorListViewCtrlLink::Link::operator==(const Link& other) const {
    // The bounds take part, so a link that has merely moved counts as a different one and its
    // window is replaced.
    return bounds == other.bounds && label == other.label && url == other.url;
}

CellLayout CZorListViewCtrlLink::LayOutCell(int item, int column, const RECT& bounds) const {
    return link_list::LayOutCell(m_hWnd, item, column, bounds, {GetListFont(), GetLinkFont(), m_iconOffset});
}

CZorListViewCtrlLink::Link CZorListViewCtrlLink::SuffixLink(const CellLayout& firstCell, const RECT& row,
                                                            const wchar_t* suffix) const {
    // The suffix follows the text, not the column. With the text area at 22, a text 60 wide and a
    // gap of 6, it starts at 88.
    const int left = firstCell.textArea.left + TextWidth(firstCell.font, firstCell.text) + m_suffixGap;
    const RECT extent = RectAt({left, row.top}, {TextWidth(GetLinkFont(), suffix), Height(row)});
    // The string serves as both label and address. Cutting the bounds to the row keeps the link
    // from reaching past the row's end.
    return {Intersection(extent, row), suffix, suffix};
}

/// Its bounds are all zero when the cell has none.
CZorListViewCtrlLink::Link CZorListViewCtrlLink::LinkOf(int item, int column) const {
    // Items without data have no links, so they are spared the layout and its possible calls to
    // the host.
    if (item < 0 || column < 0 || GetItemData(item) == 0) {
        return {};
    }
    const auto alive = Watch();
    if (SuffixOf(m_hWnd, item)) {
        // A suffix row is laid out over its full width, so whichever column is asked for, the
        // answer is the same link.
        const RECT row = ItemRect(item);
        const CellLayout firstCell = LayOutCell(item, 0, row);
        // Read again, because the layout may have called the host, which can change the item's
        // data or destroy the list. The pointer tested above may be out of date by now.
        const wchar_t* const suffix = alive ? SuffixOf(m_hWnd, item) : nullptr;
        return suffix ? SuffixLink(firstCell, row, suffix) : Link{};
    }
    // From here on only the copied `cell` is used, so `alive` need not be asked.
    const CellLayout cell = LayOutCell(item, column, CellRect(m_hWnd, item, column));
    const RECT bounds = cell.url ? cell.TextRect() : RECT{};
    // Bounds that are not empty imply an address, which makes it valid to dereference `url`.
    return IsEmpty(bounds) ? Link{} : Link{bounds, cell.text, *cell.url};
}

std::optional<CZorListViewCtrlLink::Link> CZorListViewCtrlLink::LinkAt(POINT point) const {
    const auto [item, column] = CellAt(m_hWnd, point);
    Link link = LinkOf(item, column);
    // An empty link contains no point, so cells without a link end up here as no value.
    return Contains(link.bounds, point) ? std::optional{std::move(link)} : std::nullopt;
}

RECT CZorListViewCtrlLink::GetLinkRect(int item, int column) const {
    return LinkOf(item, column).bounds;
}

// Painting

BOOL CZorListViewCtrlLink::OnDrawItem(Message& message) {
    const auto alive = Watch();
    const auto* const draw = message.As<DRAWITEMSTRUCT>();
    // The parent is asked first, and a nonzero answer means that it has drawn the row itself. It
    // may also have destroyed the list, in which case no member may be used.
    if (!draw || GetParent().Send(ZOR_UM_LINKLIST_DRAWITEM, 0, draw) || !alive) {
        return TRUE;
    }
    const int item = static_cast<int>(draw->itemID);
    const RECT row = RowToDraw(m_hWnd, *draw);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    FillSolid(draw->hDC, row, selected ? kSelection : kBackground);
    if (SuffixOf(m_hWnd, item)) {
        PaintSuffixRow(draw->hDC, item, row, selected);
        return TRUE;
    }
    const int columnCount = GetHeader().GetItemCount();
    // Starts with no width at the row's left side, and each column then begins where the last one
    // ended. Widths of 50 and 80 from 0 give 0 to 50 and 50 to 130.
    RECT bounds{row.left, row.top, row.left, row.bottom};
    for (int column = 0; alive && column < columnCount; ++column) {
        bounds.left = bounds.right;
        bounds.right += GetColumnWidth(column);
        // Laying out can call the host, so `alive` is tested again before painting, and by the
        // loop before the next column. Columns of no width are not painted.
        if (const CellLayout cell = LayOutCell(item, column, bounds); alive && !IsEmpty(bounds)) {
            PaintCell(draw->hDC, cell, selected);
        }
    }
    return TRUE;
}

void CZorListViewCtrlLink::PaintCell(HDC dc, const CellLayout& cell, bool selected) const {
    if (cell.images) {
        ::ImageList_Draw(cell.images, cell.image, dc, cell.imageOrigin.x, cell.imageOrigin.y, ILD_TRANSPARENT);
    }
    const COLORREF color = cell.url ? m_linkColor : m_textColor;
    PaintText(dc, cell.text, cell.textArea, cell.alignment, cell.font, selected ? kSelectedText : color);
}

/// The first column's text takes the room that it needs, and the other columns are not shown.
void CZorListViewCtrlLink::PaintSuffixRow(HDC dc, int item, const RECT& row, bool selected) const {
    const auto alive = Watch();
    CellLayout firstCell = LayOutCell(item, 0, row);
    const wchar_t* const suffix = alive ? SuffixOf(m_hWnd, item) : nullptr;
    if (!suffix) {
        return;
    }
    // Changed only after the layout, which leaves `textArea` as `LinkOf` sees it. The text is then
    // drawn from the left edge that `SuffixLink` measures from, so the painted link and the one
    // that reacts to the mouse coincide.
    firstCell.alignment = DT_LEFT;
    PaintCell(dc, firstCell, selected);
    const Link link = SuffixLink(firstCell, row, suffix);
    PaintText(dc, link.label, link.bounds, DT_LEFT, GetLinkFont(), selected ? kSelectedText : m_linkColor);
}

/// Rows with links are laid out across columns, so the list view's own repainting is not enough.
void CZorListViewCtrlLink::OnColumnChanging(Message& message) {
    const int top = GetTopIndex();
    // The count per page covers only rows that are fully visible, so the loop includes one more
    // for a row cut off at the bottom. With row 10 on top and 5 rows fitting, it runs from 15 down
    // to 10.
    for (int item = top + GetCountPerPage(); item >= top; --item) {
        if (GetItemData(item) != 0) {
            InvalidateItem(m_hWnd, item);
        }
    }
    message.PassOn();
    // The window still stands at the bounds from before the change. The next mouse move over the
    // link opens it again in the right place.
    CloseLink();
}

#include <zorui/lists/extended_header.h>

#include "lists/flat_header.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/lists/extended_list.h>

using namespace zorui;

namespace {

constexpr FlatHeaderColors kColors;
constexpr int kPressedMarkShift = 2;

} // namespace

CZorHeaderCtrlEx::CZorHeaderCtrlEx(CZorListViewCtrlEx& owner)
    : m_ascendingMark(LoadSystemSortMark(true)), m_descendingMark(LoadSystemSortMark(false)), m_owner(owner) {}

BOOL CZorHeaderCtrlEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorHeaderCtrlEx::OnPaint)
        .Observe(WM_LBUTTONDOWN, [this] { SetPressedItem(HeaderItemUnderCursor(m_hWnd)); })
        .Observe(WM_LBUTTONUP, [this] { SetPressedItem(-1); })
        .Observe(WM_MOUSEMOVE, &CZorHeaderCtrlEx::OnMouseMove)
        .Handled();
}

void CZorHeaderCtrlEx::SetSortColumn(int column) {
    InvalidateHeaderItem(m_hWnd, std::exchange(m_sortColumn, column));
    InvalidateHeaderItem(m_hWnd, column);
}

void CZorHeaderCtrlEx::SetSortAscending(BOOL ascending) {
    m_sortAscending = ascending;
    Invalidate(FALSE); // A handler that paints is told the direction for every item.
}

void CZorHeaderCtrlEx::ShowSortMark(BOOL show) {
    m_showSortMark = show;
    InvalidateHeaderItem(m_hWnd, m_sortColumn);
}

void CZorHeaderCtrlEx::SetPressedItem(int item) {
    InvalidateHeaderItem(m_hWnd, std::exchange(m_pressedItem, item));
    InvalidateHeaderItem(m_hWnd, item);
}

void CZorHeaderCtrlEx::OnMouseMove() {
    const auto alive = Watch();
    m_owner.CloseLinkWindow();
    if (alive && m_owner.GetHandler()) {
        const int column = HeaderItemUnderCursor(m_hWnd);
        const RECT bounds = column >= 0 ? ItemRect(column) : RECT{};
        m_owner.GetHandler()->OnHeaderMouseMove(m_hWnd, ClientRect(), column, bounds, m_owner.GetColumnData(column));
    }
}

void CZorHeaderCtrlEx::OnPaint(Message& message) {
    const auto alive = Watch();
    const PaintDC target{m_hWnd, message.DC()};
    if (!alive) {
        return;
    }
    const RECT client = ClientRect();
    const CZorUIMemDC dc{target, &client};
    const ScopedSelect font{dc, m_owner.GetListCtrl().GetFont()};
    const bool hostPaintsFaces = m_owner.HostPaintsHeaderBackgrounds() && m_owner.GetHandler();

    PaintHeaderBackground(dc, client, kColors); // Also under the host's, which end with the last item.
    if (hostPaintsFaces) {
        PaintHostBackgrounds(dc);
    }
    for (int column = 0; alive && column < GetItemCount(); ++column) {
        PaintItem(dc, column, !hostPaintsFaces);
    }
    if (alive) {
        PaintHeaderEnd(dc, m_hWnd);
    }
}

void CZorHeaderCtrlEx::PaintHostBackgrounds(HDC dc) const {
    const auto alive = Watch();
    for (int column = 0; alive && column < GetItemCount(); ++column) {
        m_owner.GetHandler()->OnDrawHeaderItemBk(m_hWnd, dc, ItemRect(column), column, column == m_pressedItem,
                                                 m_sortAscending, m_owner.GetColumnData(column));
    }
}

void CZorHeaderCtrlEx::PaintItem(HDC dc, int column, bool withFace) const {
    const auto alive = Watch();
    const HeaderItem item{m_hWnd, column}; // Asks the host, for a text given by callback.
    if (!alive) {
        return;
    }
    const bool pressed = column == m_pressedItem;
    const bool marked = m_showSortMark && column == m_sortColumn;
    const RECT textRect = HeaderTextRect(item.bounds, marked, pressed);
    if (withFace) {
        PaintHeaderItemFace(dc, item.bounds, pressed, kColors);
    }
    if (m_owner.HostPaintsHeaderItems() && m_owner.GetHandler()) {
        m_owner.GetHandler()->OnDrawHeaderItem(m_hWnd, dc, textRect, column, pressed, m_sortAscending, item.data);
    } else {
        PaintHeaderText(dc, item, textRect, m_owner.GetListCtrl().GetFont());
    }
    if (alive && marked && item.text.front() && !IsEmpty(item.bounds)) {
        const int shift = pressed ? kPressedMarkShift : 0;
        PaintSortMark(dc, Offset(SortMarkSquare(item.bounds), shift, shift),
                      (m_sortAscending ? m_ascendingMark : m_descendingMark).get());
    }
}

#include <zorui/lists/std_header.h>

#include "lists/flat_header.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>

using namespace zorui;

namespace {

constexpr int kFontPoints = 8;
constexpr COLORREF kSystemStyleGray = RGB(238, 238, 238);

FlatHeaderColors ColorsOfStyle() {
    if (IsUISystemStyleAlways()) {
        return {kSystemStyleGray, kSystemStyleGray, kSystemStyleGray};
    }
    return {};
}

} // namespace

CZorStdHeaderCtrl::CZorStdHeaderCtrl()
    : m_ascendingMark(LoadSystemSortMark(true)), m_descendingMark(LoadSystemSortMark(false)) {}

WindowClass CZorStdHeaderCtrl::GetWindowClass() const {
    return {.name = L"ZorStdHeaderCtrl"};
}

BOOL CZorStdHeaderCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorStdHeaderCtrl::OnPaint)
        .Observe(WM_LBUTTONDOWN, &CZorStdHeaderCtrl::OnButtonDown)
        .Observe(WM_LBUTTONUP, &CZorStdHeaderCtrl::OnButtonUp)
        .Handled();
}

void CZorStdHeaderCtrl::SetSortColumn(int column) {
    RedrawItem(std::exchange(m_sortColumn, column));
    RedrawItem(column);
}

HBITMAP CZorStdHeaderCtrl::SetSortMarkBitmaps(HBITMAP ascending, HBITMAP descending) {
    if (ascending) {
        m_hostAscendingMark = ascending;
    }
    if (descending) {
        m_hostDescendingMark = descending;
    }
    return descending;
}

int CZorStdHeaderCtrl::HitTestItem() const {
    return HeaderItemUnderCursor(m_hWnd);
}

void CZorStdHeaderCtrl::RedrawItem(int index) const {
    InvalidateHeaderItem(m_hWnd, index);
}

void CZorStdHeaderCtrl::OnButtonDown() {
    RedrawItem(std::exchange(m_hotItem, HitTestItem()));
    RedrawItem(m_hotItem);
}

void CZorStdHeaderCtrl::OnButtonUp() {
    RedrawItem(std::exchange(m_hotItem, -1));
    if (const int clicked = HitTestItem(); clicked >= 0) {
        m_sortAscending = clicked != m_sortColumn || !m_sortAscending;
        SetSortColumn(clicked);
    }
}

HBITMAP CZorStdHeaderCtrl::SortMark() const {
    if (m_hostAscendingMark) {
        return m_sortAscending ? m_hostAscendingMark : m_hostDescendingMark;
    }
    return (m_sortAscending ? m_ascendingMark : m_descendingMark).get();
}

void CZorStdHeaderCtrl::OnPaint(Message& message) {
    const PaintDC target{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    const CZorUIMemDC dc{target, &client};
    const FlatHeaderColors colors = ColorsOfStyle();
    const UniqueFont font{GetDefaultUIFont(FALSE, kFontPoints)};

    PaintHeaderBackground(dc, client, colors);
    const auto alive = Watch();
    for (int index = 0; index < GetItemCount(); ++index) {
        const HeaderItem item{m_hWnd, index}; // Asks the host, for a text given by callback.
        if (!alive) {
            return;
        }
        const bool pressed = index == m_hotItem;
        const bool marked = m_showSortMark && index == m_sortColumn;
        PaintHeaderItemFace(dc, item.bounds, pressed, colors);
        PaintHeaderText(dc, item, HeaderTextRect(item.bounds, marked, pressed), font.get());
        if (marked && !IsEmpty(item.bounds)) {
            PaintSortMark(dc, SortMarkSquare(item.bounds), SortMark());
        }
    }
    PaintHeaderEnd(dc, m_hWnd);
}

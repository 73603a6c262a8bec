#include <zorui/lists/container_header.h>

#include "lists/container/content_painter.h"
#include "lists/container/model.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/resource_module.h>
#include <zorui/lists/container_list.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;
using namespace zorui::container_list;

namespace {

constexpr COLORREF kLineColor = RGB(192, 192, 192);
constexpr int kDefaultFontPoints = 9;
constexpr int kDescendingImage = 0;
constexpr int kAscendingImage = 1;

/// The header's font, or the UI font for as long as this object lives.
class FontOrDefault {
public:
    explicit FontOrDefault(HFONT font)
        : m_default(font ? nullptr : GetDefaultUIFont(FALSE, kDefaultFontPoints)), m_font(font) {}
    operator HFONT() const { return m_font ? m_font : m_default.get(); }

private:
    UniqueFont m_default;
    HFONT m_font;
};

} // namespace

BOOL CZorHeaderCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorHeaderCtrl::OnPaint)
        .Observe(WM_MOUSEMOVE, &CZorHeaderCtrl::TrackHotPart)
        .On(WM_SETCURSOR, &CZorHeaderCtrl::OnSetCursor)
        .Handled();
}

// Settings

void CZorHeaderCtrl::SetItemImages(HIMAGELIST images) {
    m_itemImages = images;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetBackgroundColor(COLORREF color) {
    m_background = color;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetBottomLineColor(COLORREF color) {
    m_bottomLineColor = color;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetHeaderFont(HFONT font) {
    m_font = font;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetSortMarkImages(HIMAGELIST images) {
    m_sortMarkImages = images;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetDrawSortMark(BOOL draw) {
    m_drawSortMark = draw;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::EnableSortMark(BOOL enable) {
    m_sortMarkEnabled = enable;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetSortColumn(int column) {
    m_sortColumn = column;
    Invalidate(FALSE);
}

void CZorHeaderCtrl::SetSortAscending(BOOL ascending) {
    m_sortAscending = ascending;
    Invalidate(FALSE);
}

// Column records

const ZorListColumnInfo* CZorHeaderCtrl::FindColumnInfo(int columnId) const {
    const auto found = std::ranges::find(m_columns, columnId, &ZorListColumnInfo::columnId);
    return found == m_columns.end() ? nullptr : &*found;
}

ZorListColumnInfo* CZorHeaderCtrl::FindColumnInfo(int columnId) {
    return const_cast<ZorListColumnInfo*>(std::as_const(*this).FindColumnInfo(columnId));
}

BOOL CZorHeaderCtrl::AppendColumnInfo(const ZorListColumnInfo& info) {
    if (FindColumnInfo(info.columnId)) {
        return FALSE;
    }
    TerminateTexts(m_columns.emplace_back(info));
    Invalidate(FALSE);
    return TRUE;
}

void CZorHeaderCtrl::InsertColumnInfo(ZorListColumnInfo info) {
    ShiftColumnIds(info.columnId, 1);
    AppendColumnInfo(info);
}

void CZorHeaderCtrl::DeleteColumnInfo(int columnId) {
    std::erase_if(m_columns, [&](const ZorListColumnInfo& info) { return info.columnId == columnId; });
    ShiftColumnIds(columnId + 1, -1);
    Invalidate(FALSE);
}

void CZorHeaderCtrl::DeleteAllColumnInfos() {
    m_columns.clear();
    Invalidate(FALSE);
}

void CZorHeaderCtrl::ShiftColumnIds(int first, int step) {
    for (ZorListColumnInfo& info : m_columns) {
        if (info.columnId >= first) {
            info.columnId += step;
        }
    }
    if (m_sortColumn >= first) {
        m_sortColumn += step;
    }
}

// Painting

void CZorHeaderCtrl::OnPaint(Message& message) const {
    const PaintDC target{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    const CZorUIMemDC dc{target, &client};
    FillSolid(dc, client, m_background);
    PaintItems(dc);
    PaintLines(dc);
}

void CZorHeaderCtrl::PaintItems(HDC dc) const {
    const FontOrDefault font{m_font};
    const int count = GetItemCount();
    for (int index = 0; index < count; ++index) {
        const ZorListColumnInfo* const info = FindColumnInfo(index);
        const RECT bounds = Deflated(ItemRect(index), 1, 0);
        if (!info || IsEmpty(bounds)) {
            continue;
        }
        const ScopedSaveDC savedClip{dc};
        ::IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        PaintHeaderItem(dc, *info, bounds, m_itemImages, font);
        if (m_drawSortMark && m_sortMarkEnabled && index == m_sortColumn) {
            const int image = m_sortAscending ? kAscendingImage : kDescendingImage;
            PaintHeaderSortMark(dc, *info, bounds, m_sortMarkImages, image, font);
        }
    }
}

void CZorHeaderCtrl::PaintLines(HDC dc) const {
    const bool grouping = m_owner && m_owner->IsGrouping();
    const bool headerless = m_owner && m_owner->IsHeaderless();
    const int separators = GetItemCount() - (grouping ? 0 : 1);
    for (int index = 0; index < separators; ++index) {
        const RECT item = ItemRect(index);
        DrawSolidLine(dc, {item.right, item.top}, {item.right, item.bottom}, kLineColor);
    }
    if (!headerless) {
        const RECT client = ClientRect();
        const int y = client.bottom - 1;
        DrawSolidLine(dc, {client.left, y}, {client.right, y}, grouping ? m_bottomLineColor : kLineColor);
    }
}

// Input

void CZorHeaderCtrl::TrackHotPart(Message& message) {
    m_hotPart = ZOR_LIST_PART_NONE;
    const POINT point = message.Point();
    const auto found = std::ranges::find_if(
        m_columns, [&](const ZorListColumnInfo& info) { return Contains(ItemRect(info.columnId), point); });
    if (found == m_columns.end()) {
        return;
    }
    const CellParts parts = PartsOfHeaderItem(*found, ItemRect(found->columnId), Measure(*found));
    m_hotPart = parts.PartAt(point);
    if (m_owner) {
        m_owner->OnHeaderItemHot(found->columnId, Contains(parts.first, point), Contains(parts.second, point));
    }
}

CellExtents CZorHeaderCtrl::Measure(const ZorListColumnInfo& info) const {
    const ClientDC dc{m_hWnd};
    const FontOrDefault font{info.font ? info.font : m_font};
    // A plain text's area goes by the DC's own font, as that of a plain cell does.
    const ScopedSelect selectedFont{dc, info.kind == ZOR_COLUMN_TEXT ? nullptr : static_cast<HFONT>(font)};
    return {ImageSize(m_itemImages), {TextWidth(dc, info.text, nullptr), ZorUI_GetTextHeight(dc, info.text)}};
}

LRESULT CZorHeaderCtrl::OnSetCursor(Message& message) const {
    return m_fixedColumns ? TRUE : message.PassOn();
}

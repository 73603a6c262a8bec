// How CZorTabCtrlRX looks.
#include "bars/tab_strip/tab_strip_layout.h"
#include "controls/control_defaults.h"
#include "core/drawing/surface.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <algorithm>

using namespace zorui;

/// What the cursor is on.
struct CZorTabCtrlRX::Pointer {
    StripTab tab;
    bool onCloseButton = false;
    bool onMoreButton = false;
};

struct CZorTabCtrlRX::TabLook {
    const CZorTabCtrlRXItem& tab;
    bool hovered;
    bool active;

    bool IsGrey() const { return !tab.IsEnabled() || !active; }
    UINT TextState() const;
    int Cell(int cellCount, bool hasCloseButton, bool onCloseButton) const;
};

namespace {

constexpr COLORREF kClassicLineColor = RGB(128, 128, 128);
constexpr COLORREF kLineColor = RGB(204, 204, 204);
constexpr COLORREF kHoveredTextColor = RGB(0, 146, 219);
constexpr COLORREF kOuterFocusColor = RGB(0, 146, 204);
constexpr COLORREF kInnerFocusColor = RGB(153, 211, 234);
constexpr COLORREF kDragMarkColor = RGB(255, 128, 0);

constexpr int kFocusInset = 3;
constexpr int kPlainIndent = 15;
constexpr int kIconToTitleGap = 6;
constexpr UINT kTitleFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;

/// Each is followed by the same for a selected tab.
enum CellPair { kPlainCells = 0, kHoveredCells = 2, kDisabledCells = 4, kCloseHotCells = 6, kNoCloseCells = 8 };

enum MoreCell { kMoreNormal = 0, kMorePressed = 2, kMoreHovered = 3 };

void DrawDottedLines(HDC dc, std::initializer_list<POINT> corners, COLORREF color) {
    const UniquePen pen{::CreatePen(PS_DOT, 1, color)};
    const ScopedSelect selectedPen{dc, pen.get()};
    const ScopedBkMode gaps{dc, TRANSPARENT};
    ::Polyline(dc, corners.begin(), static_cast<int>(corners.size()));
}

void FillBottomRow(HDC dc, const RECT& bounds, COLORREF color) {
    FillSolid(dc, {bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom}, color);
}

void PaintBar(HDC dc, const RECT& client, const RECT& bar, COLORREF color) {
    FillSolid(dc, client, color);
    if (!IsUISystemStyleAlways()) {
        FillBottomRow(dc, bar, kClassicLineColor);
        return;
    }
    FillBottomRow(dc, bar, kLineColor);
    const auto [left, top, right, bottom] = RECT{client.left + 1, bar.bottom - 1, client.right - 1, client.bottom - 1};
    DrawDottedLines(dc, {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}}, kWhiteColor);
    FillBottomRow(dc, client, kLineColor);
}

/// A small arrowhead over a dotted line.
void PaintDragMark(HDC dc, const RECT& mark) {
    const LONG x = (mark.left + mark.right) / 2;
    const POINT arrowhead[] = {{x - 2, mark.top + 5}, {x + 2, mark.top + 5}, {x, mark.top + 7}};
    const UniquePen pen{::CreatePen(PS_SOLID, 1, kDragMarkColor)};
    const UniqueBrush brush{::CreateSolidBrush(kDragMarkColor)};
    const ScopedSelect selectedPen{dc, pen.get()};
    const ScopedSelect selectedBrush{dc, brush.get()};
    ::Polygon(dc, arrowhead, std::size(arrowhead));
    DrawDottedLines(dc, {{x, mark.top + 10}, {x, mark.bottom}}, kDragMarkColor);
}

void PaintFocusMark(HDC dc, CWindow control, const RECT& tab) {
    const RECT frame = Deflated(tab, kFocusInset, kFocusInset);
    if (!IsUISystemStyleAlways()) {
        ::DrawFocusRect(dc, &frame);
    } else if ((control.Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS) == 0) {
        FrameSolid(dc, frame, kOuterFocusColor);
        FrameSolid(dc, Deflated(frame, 1, 1), kInnerFocusColor);
    }
}

/// In UI style 2 the more button has cells of its own, whatever the list holds.
int MoreButtonCell(bool hovered, bool pressed) {
    if (!hovered) {
        return kMoreNormal;
    }
    return pressed ? kMorePressed : kMoreHovered;
}

bool TitleFits(HDC dc, const wchar_t* title, const RECT& room) {
    RECT measured = room;
    ::DrawTextW(dc, title, -1, &measured, kTitleFormat | DT_CALCRECT);
    return Width(measured) <= Width(room);
}

} // namespace

UINT CZorTabCtrlRX::TabLook::TextState() const {
    return (tab.IsDefault() ? ZOR_TABRX_TEXT_DEFAULT : ZOR_TABRX_TEXT_NORMAL) |
           (tab.IsSelected() ? ZOR_TABRX_TEXT_SELECTED : 0) | (IsGrey() ? ZOR_TABRX_TEXT_INACTIVE : 0) |
           (hovered ? ZOR_TABRX_TEXT_HOVERED : 0);
}

int CZorTabCtrlRX::TabLook::Cell(int cellCount, bool hasCloseButton, bool onCloseButton) const {
    const auto has = [cellCount](CellPair pair) { return cellCount > pair + 1; };
    const int selected = tab.IsSelected() ? 1 : 0;
    if (!tab.IsEnabled() && has(kDisabledCells)) {
        return kDisabledCells + selected;
    }
    if (!hasCloseButton && has(kNoCloseCells)) {
        return kNoCloseCells + selected;
    }
    if (hasCloseButton && hovered && onCloseButton && has(kCloseHotCells)) {
        return kCloseHotCells + selected;
    }
    if (selected) {
        return (hasCloseButton && hovered && has(kHoveredCells) ? kHoveredCells : kPlainCells) + selected;
    }
    return hovered && active && cellCount > kHoveredCells ? kHoveredCells : kPlainCells;
}

// Invalidating

HIMAGELIST CZorTabCtrlRX::CellsOf(const CZorTabCtrlRXItem& tab) const {
    if (tab.IsDefault()) {
        return m_defaultImages.list;
    }
    return tab.kind == ZOR_TABRX_KIND_MORE && m_moreImages.list ? m_moreImages.list : m_normalImages.list;
}

void CZorTabCtrlRX::InvalidateTab(int index) const {
    if (IsTab(index)) {
        InvalidateCell(*m_tabs[index], Layout().TabRect(index));
    }
}

void CZorTabCtrlRX::InvalidateMoreButton() const {
    InvalidateCell(m_moreItem, GetMoreRect());
}

/// A cell may be wider than its tab, and overlap the next.
void CZorTabCtrlRX::InvalidateCell(const CZorTabCtrlRXItem& tab, const RECT& bounds) const {
    if (!IsEmpty(bounds)) {
        const LONG width = std::max<LONG>(tab.width, ImageSize(CellsOf(tab)).cx);
        InvalidateRect({bounds.left, 0, bounds.left + width, bounds.bottom});
    }
}

void CZorTabCtrlRX::InvalidateTabs() const {
    InvalidateRect(Deflated(GetTabsRect(), {0, 0, 0, -1}));
}

// The whole strip

void CZorTabCtrlRX::OnPaint(const Message& message) {
    const PaintDC screen{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    if (IsEmpty(client)) {
        return;
    }
    const CZorUIMemDC buffer{screen, &client};
    PaintBar(buffer, client, GetTabsRect(), m_barColor);

    const auto alive = Watch();
    DrawTabs(buffer);
    if (alive && m_drag.dragging && m_dragMarkEnabled) {
        if (const RECT mark = Layout().DragMark(m_drag.target); !IsEmpty(mark)) {
            PaintDragMark(buffer, mark);
        }
    }
}

void CZorTabCtrlRX::DrawTabs(HDC dc) {
    if (!dc) {
        return;
    }
    const TabStripLayout layout = Layout();
    const Pointer pointer = LocatePointer();
    const int selected = GetCurSel();
    const auto alive = Watch();
    const auto paint = [&](int index) {
        if (const StripTab tab = alive ? TabAt(index) : nullptr) {
            PaintTab(dc, layout.TabRect(index), *tab, pointer, Pass::kDraw);
        }
    };

    for (const auto& place : layout.Places()) {
        if (place.index != selected) {
            paint(place.index);
        }
    }
    if (alive) {
        PaintTab(dc, layout.MoreButton(), CZorTabCtrlRXItem{m_moreItem}, pointer, Pass::kDraw);
    }
    paint(selected); // Last, so that its cell lies over its neighbours.
}

BOOL CZorTabCtrlRX::DrawItem(HDC dc, int left, int top, int right, int bottom, CZorTabCtrlRXItem* record,
                             BOOL measureOnly) {
    if (!record || left >= right) {
        return TRUE;
    }
    const StripTab keptAlive = TabAt(GetIndexOfTab(record));
    return PaintTab(dc, {left, top, right, bottom}, *record, LocatePointer(),
                    measureOnly ? Pass::kMeasure : Pass::kMeasureAndDraw);
}

/// Also brings the hovered tab up to date.
CZorTabCtrlRX::Pointer CZorTabCtrlRX::LocatePointer() {
    UpdateHover();
    return {
        .tab = TabAt(m_hoverIndex), .onCloseButton = m_closeHot, .onMoreButton = m_hoverIndex == ZOR_TABRX_HIT_MORE};
}

// One tab

/// In UI style 2 a disabled or blocked tab counts as active: hosts' cells are made for that.
bool CZorTabCtrlRX::IsActive(const CZorTabCtrlRXItem& tab) const {
    if (!IsUISystemStyleAlways()) {
        return tab.IsAvailable();
    }
    NMHDR query{m_hWnd, tab.id, ZOR_NM_TABRX_QUERYACTIVE};
    return !tab.IsUsable() || SendToOwner(WM_NOTIFY, 0, ToParam(&query)) != 0;
}

/// False when the title was measured and does not fit.
bool CZorTabCtrlRX::PaintTab(HDC dc, const RECT& bounds, const CZorTabCtrlRXItem& tab, const Pointer& pointer,
                             Pass pass) const {
    if (Width(bounds) <= 0) {
        return true;
    }
    const auto alive = Watch();
    const bool isButton = tab.kind == ZOR_TABRX_KIND_MORE;
    const TabLook look{.tab = tab, .hovered = pointer.tab.get() == &tab, .active = isButton || IsActive(tab)};
    if (alive && pass != Pass::kMeasure) {
        PaintCell(dc, bounds, look, pointer);
    }
    const bool fits = !alive || isButton || PaintTitle(dc, bounds, look, pass);
    if (!alive || pass == Pass::kMeasure) {
        return fits;
    }
    if (tab.IsFocused() && HasFocus()) {
        PaintFocusMark(dc, m_hWnd, bounds);
    }
    if (IsUISystemStyleAlways() && !tab.IsSelected()) {
        FillBottomRow(dc, bounds, kLineColor);
    }
    return fits;
}

void CZorTabCtrlRX::PaintCell(HDC dc, const RECT& bounds, const TabLook& look, const Pointer& pointer) const {
    const HIMAGELIST cells = CellsOf(look.tab);
    const int count = ImageCount(cells);
    if (!m_normalImages.list || !m_defaultImages.list || count < 1) {
        return;
    }
    const int cell = look.tab.kind == ZOR_TABRX_KIND_MORE && IsUISystemStyleAlways()
                         ? MoreButtonCell(pointer.onMoreButton, HasCapture())
                         : look.Cell(count, HasCloseButton(look.tab), pointer.onCloseButton);
    // Below a cell's last row lies another image of the list.
    const SIZE size = ImageSize(cells);
    const int height = std::min<int>(look.tab.height, size.cy);
    ::ImageList_DrawEx(cells, cell, dc, bounds.left, bounds.top, size.cx, height, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
}

/// The owner's wishes, completed by the control's own font and colour.
ZorTabRXTextFormat CZorTabCtrlRX::TitleFormat(const TabLook& look) const {
    ZorTabRXTextFormat own;
    if (look.tab.IsDefault()) {
        own.font = m_defaultTabFont.get();
        own.color = kAccentColor;
    } else {
        const COLORREF activeColor = look.hovered ? kHoveredTextColor : kBlackColor;
        own.font = (look.tab.IsSelected() ? m_selectedTabFont : m_normalTabFont).get();
        own.color = look.IsGrey() ? kClassicDisabledTextColor : activeColor;
    }

    ZorTabRXTextFormat wished{.state = look.TextState()};
    if (!SendNotify(m_hWnd, m_notifyWnd, ZOR_NM_TABRX_GETTEXTFORMAT, wished)) {
        return own;
    }
    own.margins = wished.margins;
    return wished.font && wished.color != CLR_INVALID ? wished : own;
}

bool CZorTabCtrlRX::PaintTitle(HDC dc, const RECT& bounds, const TabLook& look, Pass pass) const {
    const auto alive = Watch();
    const ZorTabRXTextFormat format = TitleFormat(look);
    if (!alive) {
        return true;
    }
    ZorTabRXTextIndent icon{.index = GetIndexOfTab(&look.tab), .dc = dc};
    SendNotify(m_hWnd, m_hWnd, ZOR_NM_TABRX_GETTEXTINDENT, icon);
    const wchar_t* const title = look.tab.GetText();
    if (!alive || !title) {
        return true;
    }

    RECT margins = format.margins;
    margins.left = Width(icon.rect) > 0 ? margins.left + Width(icon.rect) + kIconToTitleGap : kPlainIndent;
    const RECT room = Deflated(bounds, margins);
    const ScopedTextStyle style{dc, format.font, format.color};
    if (pass != Pass::kMeasure) {
        DrawString(dc, title, room, kTitleFormat | DT_END_ELLIPSIS);
    }
    return pass == Pass::kDraw || TitleFits(dc, title, room);
}

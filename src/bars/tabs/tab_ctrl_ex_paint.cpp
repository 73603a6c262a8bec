// Where the tabs of CZorTabCtrlEx are, and how they look.
#include <zorui/bars/tab_ctrl_ex.h>

#include <zorui/c_api.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/drawing/placement.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr int kFontHeight = -12;
constexpr int kTitlePadding = 40;
constexpr int kIconToTitleGap = 2;
constexpr int kFocusInset = 3;
constexpr COLORREF kTitleColor = RGB(50, 100, 150);

/// An image's place in its group.
enum State { kSelected, kNormal, kDisabled, kStateCount };

/// A group's place in the list of faces.
enum Position { kMiddle, kOnly, kFirst, kLast };

Position PositionOf(int index, int count) {
    if (index == count - 1) {
        return count == 1 ? kOnly : kLast;
    }
    return index == 0 ? kFirst : kMiddle;
}

void DrawFace(HDC dc, const RECT& bounds, HIMAGELIST faces, Position position, State state) {
    const int group = position < ImageCount(faces) / kStateCount ? position : kMiddle;
    if (const UniqueBitmap face{ZorUI_GetBmpFromImgList(faces, group * kStateCount + state, ZOR_COLOR_KEY)}) {
        ZorUI_DrawStretchImageEx(dc, face.get(), bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE);
    }
}

/// Returns the room that is left for the title. An icon that does not fit is left out.
RECT DrawTabIcon(HDC dc, const RECT& bounds, HIMAGELIST icons, State state) {
    RECT titleArea = Deflated(bounds, 1, 1);
    const SIZE size = ImageSize(icons);
    RECT icon{};
    if (icons && CalcAlignedRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0, 0, size.cx, size.cy, &icon,
                                 kPlaceCenter)) {
        DrawImageListImage(icons, state, dc, icon.left, icon.top, ILD_TRANSPARENT);
        titleArea.top = icon.bottom + kIconToTitleGap;
    }
    return titleArea;
}

} // namespace

struct CZorTabCtrlEx::TitleFonts {
    UniqueFont plain{GetDefaultUIFont(FALSE, kFontHeight)};
    UniqueFont bold{GetDefaultUIFont(TRUE, kFontHeight)};
};

// Layout

void CZorTabCtrlEx::GetItemExtent(const wchar_t* title, SIZE* extent) const {
    if (m_fixedSize.cx > 0 && m_fixedSize.cy > 0) {
        StoreIfAsked(extent, m_fixedSize);
        return;
    }
    if (!title || !*title) {
        StoreIfAsked(extent, {});
        return;
    }
    const UniqueFont font{GetDefaultUIFont(TRUE, kFontHeight)};
    const ClientDC dc{m_hWnd};
    const ScopedSelect selectedFont{dc, font.get()};
    RECT measured{};
    ::DrawTextW(dc, title, -1, &measured, DT_CALCRECT);
    StoreIfAsked(extent, {Width(measured) + kTitlePadding, 0});
}

RECT CZorTabCtrlEx::RowRect() const {
    return RectOf({Width(ClientRect()), m_tabHeight});
}

std::vector<RECT> CZorTabCtrlEx::TabRects() const {
    const RECT row = RowRect();
    LONG left = row.left;
    LONG right = row.right;
    std::vector<RECT> rects;
    for (int index = 0; index < GetItemCount(); ++index) {
        const CZorTabCtrlExItem& tab = *GetItemAt(index);
        const LONG width = tab.GetItemSize().cx;
        if (tab.GetStyle() & ZOR_TABEX_RIGHT) {
            rects.push_back({right - width, row.top, right, row.bottom});
            right = rects.back().left - m_tabGap;
        } else {
            rects.push_back({left, row.top, std::min(left + width, row.right), row.bottom});
            left = rects.back().right + m_tabGap;
        }
    }
    return rects;
}

void CZorTabCtrlEx::GetItemsRect(RECT* rect) const {
    StoreIfAsked(rect, RowRect());
}

void CZorTabCtrlEx::GetItemRect(int index, RECT* rect) const {
    if (GetItemAt(index)) {
        StoreIfAsked(rect, TabRects()[index]);
    }
}

int CZorTabCtrlEx::HitTest(POINT point) const {
    const std::vector<RECT> rects = TabRects();
    const auto hit = std::ranges::find_if(rects, [point](const RECT& rect) { return Contains(rect, point); });
    return hit == rects.end() ? kNoItem : static_cast<int>(hit - rects.begin());
}

// Painting

void CZorTabCtrlEx::InvalidateTab(int index) const {
    RECT bounds{};
    GetItemRect(index, &bounds);
    if (!IsEmpty(bounds)) {
        InvalidateRect(bounds);
    }
}

void CZorTabCtrlEx::DrawTab(HDC dc, int index) {
    if (dc && GetItemAt(index)) {
        PaintTab(dc, index, TabRects()[index], TitleFonts{});
    }
}

void CZorTabCtrlEx::DrawTabs(HDC dc) {
    if (!dc) {
        return;
    }
    const TitleFonts fonts;
    const std::vector<RECT> rects = TabRects();
    const auto alive = Watch();
    for (int index = 0; alive && index < std::ssize(rects) && GetItemAt(index); ++index) {
        PaintTab(dc, index, rects[index], fonts);
    }
}

void CZorTabCtrlEx::PaintTab(HDC dc, int index, const RECT& bounds, const TitleFonts& fonts) const {
    const CZorTabCtrlExItem tab = *GetItemAt(index); // Whoever answers the message below may remove it.
    const bool selected = index == m_curSel;
    const State unselected = tab.IsItemEnabled() ? kNormal : kDisabled;
    const State state = selected ? kSelected : unselected;

    DrawFace(dc, bounds, m_tabImageList, PositionOf(index, GetItemCount()), state);
    if (selected && HasFocus()) {
        const RECT focus = Deflated(bounds, kFocusInset, kFocusInset);
        ::DrawFocusRect(dc, &focus);
    }

    const UINT flags = (selected ? ZOR_TABEX_SELECTED : 0) | (tab.GetStyle() & ZOR_TABEX_DISABLED);
    ZorTabExDrawItem request{sizeof(request), tab.GetID(), dc, Deflated(bounds, 1, 1), flags};
    if (Send(ZOR_UM_TABEX_DRAWITEM, &request)) {
        return;
    }

    RECT titleArea = DrawTabIcon(dc, bounds, tab.GetIconList(), state);
    if (*tab.GetTitle()) {
        ZorUI_DrawTextEx(dc, tab.GetTitle(), &titleArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTitleColor,
                         (selected ? fonts.bold : fonts.plain).get(), 0);
    }
}

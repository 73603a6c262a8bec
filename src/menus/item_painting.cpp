#include "menus/item_painting.h"

#include "core/drawing/regions.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <array>

namespace zorui {
namespace {

constexpr int kMaxItemWidth = 536;
constexpr int kItemMargins = 37; ///< Gutter and right margin.
constexpr int kArrowBoxWidth = 18;

constexpr int kRadioDotLeft = 6;
constexpr int kRadioDotSize = 6;
constexpr int kRadioDotCorner = 3;

constexpr WORD kSystemCheckBitmap = 32760; ///< OBM_CHECK, which <windows.h> declares only on request.

constexpr COLORREF kDisabledArrowColor = 0xC0C0C0;

/// The cells of the skin's arrow strip.
enum ArrowCell { kDisabledArrow, kNormalArrow, kSelectedArrow, kArrowCellCount };

/// Outline and fill in one colour until the end of the scope.
class ScopedSolidStyle {
public:
    ScopedSolidStyle(HDC dc, COLORREF color)
        : m_pen(::CreatePen(PS_SOLID, 1, color)), m_brush(::CreateSolidBrush(color)), m_selectedPen(dc, m_pen.get()),
          m_selectedBrush(dc, m_brush.get()) {}

private:
    UniquePen m_pen;
    UniqueBrush m_brush;
    ScopedSelect m_selectedPen;
    ScopedSelect m_selectedBrush;
};

void PaintTriangle(HDC dc, const RECT& box, std::array<POINT, 3> fromMiddle, COLORREF color) {
    for (POINT& corner : fromMiddle) {
        corner.x += box.left + Width(box) / 2;
        corner.y += box.top + Height(box) / 2;
    }
    const ScopedSolidStyle style{dc, color};
    ::Polygon(dc, fromMiddle.data(), static_cast<int>(fromMiddle.size()));
}

void PaintRadioDot(HDC dc, const RECT& box, int top) {
    const RECT dot = RectAt({box.left + kRadioDotLeft, box.top + top}, {kRadioDotSize, kRadioDotSize});
    const ScopedSolidStyle style{dc, kBlackColor};
    ::RoundRect(dc, dot.left, dot.top, dot.right, dot.bottom, kRadioDotCorner, kRadioDotCorner);
}

void PaintSystemCheck(HDC dc, const RECT& box, COLORREF background, bool grayed) {
    const UniqueBitmap check{::LoadBitmapW(nullptr, MAKEINTRESOURCEW(kSystemCheckBitmap))};
    const RECT place = Offset(Centered(BitmapSize(check.get()), box), 1, 0);
    // The bitmap is monochrome, so it takes both of its colours from the DC.
    const ScopedTextColor markColor{dc, kBlackColor};
    const ScopedBkColor backgroundColor{dc, background};
    ::DrawStateW(dc, nullptr, nullptr, ToParam(check.get()), 0, place.left, place.top, Width(place), Height(place),
                 DST_BITMAP | (grayed ? DSS_DISABLED : DSS_NORMAL));
}

bool PaintSkinArrow(HDC dc, const RECT& box, HBITMAP arrow, bool selected, bool enabled) {
    const SIZE size = BitmapSize(arrow);
    if (size.cx <= size.cy) {
        // A single image is that of the disabled arrow.
        if (!enabled) {
            PaintCenteredBitmap(dc, box, arrow);
        }
        return !enabled;
    }
    if (size.cx < kArrowCellCount * size.cy) {
        return false;
    }
    const int left = size.cy * (selected ? kSelectedArrow : enabled ? kNormalArrow : kDisabledArrow);
    const UniqueBitmap cell{ZorUI_ExtractSubBitmap(arrow, left, 0, left + size.cy, size.cy)};
    PaintCenteredBitmap(dc, box, cell.get());
    return true;
}

int DrawRun(HDC dc, std::wstring_view text, RECT& box, UINT format, HFONT font) {
    return text.empty() ? 0 : DrawTextCore(dc, text.data(), static_cast<int>(text.size()), &box, format, font);
}

} // namespace

LOGFONTW SystemMenuFont() {
    NONCLIENTMETRICSW metrics{};
    // Systems before Windows Vista refuse the full size of the record.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    return metrics.lfMenuFont;
}

int MenuTextWidth(HDC dc, std::wstring_view text, HFONT font) {
    RECT extent{};
    DrawRun(dc, text, extent, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS, font);
    return Width(extent);
}

void MeasureWithHost(MEASUREITEMSTRUCT& request, SIZE content, CWindow host, ZorMenuItemRec* record) {
    SIZE size{content.cx + kItemMargins, content.cy};

    ZorMenuItemExtraRec extra{};
    extra.pItem = record;
    if (host.IsWindow()) {
        host.Send(ZOR_UM_MENU_MEASUREITEM, &extra, request.itemID);
    }
    if (extra.bIconColumn) {
        size.cx += kMenuIconColumnWidth;
    }

    ZorMenuItemSizeRec wanted{request.itemID, 0, 0};
    if (host.IsWindow() && host.Send(ZOR_UM_MENU_MEASUREITEMEX, 0, &wanted)) {
        size = {wanted.cx, wanted.cy};
    }
    request.itemWidth = static_cast<UINT>(std::clamp<LONG>(size.cx, 0, kMaxItemWidth));
    request.itemHeight = static_cast<UINT>(std::max<LONG>(size.cy, 0));
}

bool IsWideMenuItem(const RECT& item) {
    return Width(item) > kMaxItemWidth;
}

ZorMenuDrawItemRec DescribeForHost(const DRAWITEMSTRUCT& request, std::wstring_view text, UINT type) {
    ZorMenuDrawItemRec item{};
    item.itemID = request.itemID;
    CopyTruncated(item.szText, text);
    item.rcItem = request.rcItem;
    item.hDC = request.hDC;
    item.bSelected = (request.itemState & ODS_SELECTED) != 0;
    item.bGrayed = (request.itemState & ODS_GRAYED) != 0;
    item.bChecked = (request.itemState & ODS_CHECKED) != 0;
    item.bRadio = (type & MFT_RADIOCHECK) != 0;
    return item;
}

COLORREF SkinItemBackground(bool selected) {
    return selected ? CZorSkinMgrUILib::GetMenuSelBkColor() : CZorSkinMgrUILib::GetMenuBkColor();
}

void PaintCheckmark(HDC dc, const RECT& bounds, const CheckmarkState& state, const CheckmarkLook& look) {
    const RECT box = Deflated(bounds, look.inset, look.inset);
    if (state.radio) {
        FillSolid(dc, box, look.radioFill);
        if (state.checked) {
            PaintRadioDot(dc, box, look.radioDotTop);
        }
        return;
    }
    if (!look.systemLook) {
        FillSolid(dc, box, look.boxFill);
        FrameSolid(dc, box, look.boxOutline);
    }
    if (state.checked) {
        PaintSystemCheck(dc, box, look.systemLook ? SkinItemBackground(state.selected) : look.boxFill, state.grayed);
    }
}

void PaintMenuText(HDC dc, RECT box, std::wstring_view text, HFONT font, COLORREF color, bool wide) {
    constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;
    const ScopedTextStyle style{dc, font, color};
    const auto tab = text.find(L'\t');
    DrawRun(dc, text.substr(0, tab), box, kOneLine | (wide ? DT_PATH_ELLIPSIS | DT_END_ELLIPSIS : 0), nullptr);
    if (tab != text.npos) {
        DrawRun(dc, text.substr(tab + 1), box, kOneLine | DT_RIGHT, nullptr);
    }
}

bool PaintSubMenuArrow(HDC dc, const RECT& box, bool selected, bool enabled) {
    if (const HBITMAP arrow = CZorSkinMgrUILib::GetMenuArrowBitmap()) {
        return PaintSkinArrow(dc, box, arrow, selected, enabled);
    }
    const COLORREF enabledColor = selected ? kWhiteColor : kBlackColor;
    PaintTriangle(dc, box, {{{-2, 2}, {-2, -2}, {1, 0}}}, enabled ? enabledColor : kDisabledArrowColor);
    return true;
}

void ReplaceSystemArrow(HDC dc, const RECT& item, bool selected, bool enabled) {
    const RECT box{item.right - kArrowBoxWidth, item.top, item.right, item.bottom};
    if (PaintSubMenuArrow(dc, box, selected, enabled)) {
        ExcludeFromClip(dc, box);
    }
}

void PaintDownTriangle(HDC dc, const RECT& box, COLORREF color) {
    PaintTriangle(dc, box, {{{-2, -2}, {2, -2}, {0, 1}}}, color);
}

void PaintCenteredBitmap(HDC dc, const RECT& box, HBITMAP bitmap) {
    const RECT place = Centered(BitmapSize(bitmap), box);
    ZorUI_DrawTransparentBmpEx(dc, place.left, place.top, bitmap, ZOR_COLOR_KEY);
}

} // namespace zorui

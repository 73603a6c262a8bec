// Measuring and painting the items of the command bar's menus.
#include <zorui/menus/command_bar.h>

#include "menus/item_painting.h"
#include "menus/menu_items.h"

#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <cstdlib>

using namespace zorui;

namespace {

using Skin = CZorSkinMgrUILib;

constexpr int kDefaultItemExtraWeight = 200;
constexpr int kTextPadding = 10;
constexpr int kImageButtonMargin = 2;
constexpr int kCheckmarkInset = 3;
constexpr int kSeparatorIndent = 6;
constexpr RECT kTextMargins{2, 0, kMenuTextRightMargin, 0};

/// The low word of the id of an item that is only a caption.
constexpr WORD kUnselectableId = 0xFFFF;

UniqueFont HeavierFont(LOGFONTW font) {
    font.lfWeight += kDefaultItemExtraWeight;
    return UniqueFont{::CreateFontIndirectW(&font)};
}

} // namespace

struct CCommandBarXPCtrl::ItemLayout {
    ItemLayout(const RECT& item, SIZE buttonSize)
        : button(RectAt({item.left, item.top + (Height(item) - buttonSize.cy) / 2}, buttonSize)),
          gutter{item.left, item.top, button.right + 1, item.bottom}, text{gutter.right, item.top, item.right,
                                                                           item.bottom} {}

    RECT button; ///< For the image or check mark.
    RECT gutter;
    RECT text;
};

void CCommandBarXPCtrlBase::MeasureItem(MEASUREITEMSTRUCT* request) {
    const CommandBarItem* const record = request ? Items().Find(request->itemData) : nullptr;
    if (!record) {
        return;
    }
    if (record->type & MFT_SEPARATOR) {
        request->itemWidth = 0;
        request->itemHeight = kMenuSeparatorHeight;
        return;
    }
    const UniqueFont heavier = record->state & MFS_DEFAULT ? HeavierFont(MenuLogFont()) : nullptr;
    const int textWidth = MenuTextWidth(WindowDC{m_hWnd}, record->text, heavier ? heavier.get() : MenuFont());
    const LONG height =
        std::max(std::abs(MenuLogFont().lfHeight) + kTextPadding, ImageButtonSize().cy + kImageButtonMargin);
    MeasureWithHost(*request, {textWidth, height}, Frame(), nullptr);
}

void CCommandBarXPCtrl::DrawItem(DRAWITEMSTRUCT* request) {
    const CommandBarItem* const live = request ? Items().Find(request->itemData) : nullptr;
    if (!live) {
        return;
    }
    const CommandBarItem record = *live;
    const MENUITEMINFOW current = Items().Describe(*request);
    ZorMenuDrawItemRec item = DescribeForHost(*request, record.text, current.fType);
    item.bSelected = item.bSelected && LOWORD(item.itemID) != kUnselectableId;
    item.bPopup = current.hSubMenu != nullptr;
    item.bSeparator = (record.type & MFT_SEPARATOR) != 0;

    ItemLayout layout{item.rcItem, ImageButtonSize()};
    PaintItemBackground(item, layout);

    const auto alive = Watch();
    ZorMenuDrawItemRec forHost = item;
    if ((Frame().IsWindow() && Frame().Send(ZOR_UM_MENU_DRAWITEM, 0, &forHost)) || !alive) {
        return;
    }
    if (item.bSeparator) {
        PaintSeparator(item.hDC, layout.text);
        return;
    }

    ZorMenuItemExtraRec extra{};
    extra.rcCheck = layout.gutter;
    extra.rcIcon = RectAt(TopLeft(layout.text), {kMenuIconColumnWidth, Height(layout.text)});
    if (Frame().IsWindow()) {
        Frame().Send(ZOR_UM_MENU_DRAWITEMEXTRA, &extra, &forHost);
    }
    if (!alive) {
        return;
    }
    if (extra.bIconColumn) {
        layout.text.left = extra.rcIcon.right;
    }

    if (record.image >= 0) {
        PaintItemImage(item, layout.button, record.image);
    } else if (!extra.bCheckDone && (item.bChecked || current.hbmpUnchecked)) {
        DrawCheckmark(item.hDC, layout.button, item.bSelected, item.bGrayed, item.bRadio, item.bChecked);
    }
    PaintItemText(item, record.text, layout.text);
    if (item.bPopup && IsUISystemStyleAlways()) {
        ReplaceSystemArrow(item.hDC, item.rcItem, item.bSelected, !item.bGrayed);
    }
}

void CCommandBarXPCtrl::PaintItemBackground(const ZorMenuDrawItemRec& item, const ItemLayout& layout) const {
    if (item.bSelected) {
        FillSolid(item.hDC, item.rcItem, m_colors.selection);
        return;
    }
    const bool highlighted = item.itemID == m_highlightItem && !item.bGrayed;
    FillSolid(item.hDC, layout.gutter, IsXPSystemStyle() ? Skin::GetMenuGutterColor() : m_colors.gutter);
    FillSolid(item.hDC, layout.text, highlighted ? m_highlightColor : m_colors.menuBackground);
    if (IsXPSystemStyle()) {
        const int edge = layout.gutter.right;
        DrawSolidLine(item.hDC, {edge, layout.gutter.top}, {edge, layout.gutter.bottom}, Skin::GetMenuSeparatorColor());
    }
}

void CCommandBarXPCtrl::PaintSeparator(HDC dc, const RECT& area) const {
    const bool systemLook = IsXPSystemStyle();
    const POINT start = systemLook && !IsUISystemStyleAlways()
                            ? TopLeft(area)
                            : POINT{area.left + kSeparatorIndent, area.top + Height(area) / 2};
    DrawSolidLine(dc, start, {area.right, start.y}, systemLook ? Skin::GetMenuSeparatorColor() : m_colors.gutter);
}

void CCommandBarXPCtrl::PaintItemImage(const ZorMenuDrawItemRec& item, const RECT& box, int image) const {
    const POINT at = TopLeft(Centered(GetImageSize(), box));
    if (item.bGrayed) {
        DrawImageMono(item.hDC, CommandImages(), at.x, at.y, image);
    } else if (item.bSelected) {
        PaintRaisedImage(item.hDC, CommandImages(), at, image);
    } else {
        ::ImageList_Draw(CommandImages(), image, item.hDC, at.x, at.y, ILD_TRANSPARENT);
    }
}

void CCommandBarXPCtrl::PaintItemText(const ZorMenuDrawItemRec& item, std::wstring_view text, const RECT& area) const {
    COLORREF color = item.bSelected ? m_colors.selectedText : m_colors.text;
    if (item.bGrayed) {
        color = item.bSelected && IsXPSystemStyle() ? Skin::GetMenuSelDisabledTextColor() : m_colors.disabledText;
    }
    PaintMenuText(item.hDC, Deflated(area, kTextMargins), text, MenuFont(), color, IsWideMenuItem(item.rcItem));
}

/// The image above its own shadow.
void CCommandBarXPCtrl::PaintRaisedImage(HDC dc, HIMAGELIST images, POINT at, int index) const {
    const int lift = GetCommandBarExtendedStyle() & kCommandBarFlatImages ? 0 : 1;
    DrawImageMono(dc, images, at.x + lift, at.y + lift, index);
    ::ImageList_Draw(images, index, dc, at.x - lift, at.y - lift, ILD_TRANSPARENT);
}

void CCommandBarXPCtrlBase::DrawImageMono(HDC dc, HIMAGELIST images, int x, int y, int index) const {
    const UniqueIcon icon{images ? ::ImageList_GetIcon(images, index, ILD_NORMAL) : nullptr};
    if (icon) {
        const UniqueBrush brush{::CreateSolidBrush(m_colors.grayImage)};
        const SIZE size = ImageSize(images);
        ::DrawStateW(dc, brush.get(), nullptr, ToParam(icon.get()), 0, x, y, size.cx, size.cy, DST_ICON | DSS_MONO);
    }
}

void CCommandBarXPCtrlBase::DrawCheckmark(HDC dc, RECT box, BOOL selected, BOOL grayed, BOOL radio,
                                          BOOL checked) const {
    const bool systemLook = IsXPSystemStyle();
    const COLORREF classicRadioFill = selected ? m_colors.selection : m_colors.gutter;
    PaintCheckmark(dc, box, {selected != FALSE, grayed != FALSE, radio != FALSE, checked != FALSE},
                   {.inset = kCheckmarkInset,
                    .systemLook = systemLook,
                    .boxOutline = m_colors.selectionFrame,
                    .boxFill = selected ? m_colors.checkBackground : m_colors.selection,
                    .radioFill = systemLook ? SkinItemBackground(selected) : classicRadioFill,
                    .radioDotTop = kMenuRadioDotTop});
}

void CCommandBarXPCtrl::DrawMenuText(HDC dc, RECT box, const wchar_t* text, COLORREF color, BOOL wide) const {
    PaintMenuText(dc, box, ViewOf(text), MenuFont(), color, wide);
}

void CCommandBarXPCtrl::DrawDropArrow(HDC dc, int left, int top, int right, int bottom) {
    PaintDownTriangle(dc, {left, top, right, bottom}, RGB(0, 0, 0));
}

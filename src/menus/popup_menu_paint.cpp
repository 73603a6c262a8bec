// Measuring and painting the items of a popup menu.
#include <zorui/menus/popup_menu.h>

#include "menus/popup_menu_state.h"

#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <mutex>

using namespace zorui;

namespace {

using Skin = CZorSkinMgrUILib;

constexpr int kItemHeight = 22;
constexpr int kGutterWidth = 25;
constexpr int kClassicSeparatorIndent = 34;
constexpr RECT kTextMargins{30, 2, kMenuTextRightMargin, 2};

constexpr COLORREF kSystemLookSelectionColor = 0xF5AF00;
constexpr COLORREF kHighlightTextColor = 0xFFFFFF;
constexpr COLORREF kDownArrowColor = 0x808080;

struct ItemLayout {
    explicit ItemLayout(const RECT& item)
        : gutter{item.left, item.top, item.left + kGutterWidth, item.bottom}, body{gutter.right, item.top, item.right,
                                                                                   item.bottom},
          text(Deflated(item, kTextMargins)) {}

    RECT gutter;
    RECT body;
    RECT text;
};

const PopupMenuColors& Colors() {
    if (!PopupState().colors) {
        CZorPopupMenu::GetMenuColors();
    }
    return *PopupState().colors;
}

HFONT MenuFont() {
    UniqueFont& font = PopupState().font;
    if (!font) {
        const LOGFONTW description = SystemMenuFont();
        font.reset(::CreateFontIndirectW(&description));
    }
    return font.get();
}

void PaintBackground(const ZorMenuDrawItemRec& item, const ItemLayout& layout) {
    if (item.bSelected) {
        FillSolid(item.hDC, item.rcItem, Colors().selection);
        return;
    }
    FillSolid(item.hDC, layout.gutter, Colors().gutter);
    if (IsUseSystemStyleInternal()) {
        const int edge = layout.gutter.right - 1;
        DrawSolidLine(item.hDC, {edge, layout.gutter.top}, {edge, layout.gutter.bottom}, Skin::GetMenuSeparatorColor());
    }
    FillSolid(item.hDC, layout.body, Colors().background);
    if (!item.bGrayed && CZorPopupMenu::IsHighlightItem(item.itemID)) {
        FillSolid(item.hDC, Deflated(layout.body, {0, 0, 0, 1}), Colors().highlight);
    }
}

void PaintSeparator(const ZorMenuDrawItemRec& item, const ItemLayout& layout) {
    const bool systemLook = IsUseSystemStyleInternal();
    const int left = systemLook ? layout.body.left : item.rcItem.left + kClassicSeparatorIndent;
    const int middle = layout.text.top + Height(layout.text) / 2;
    DrawSolidLine(item.hDC, {left, middle}, {item.rcItem.right, middle},
                  systemLook ? Skin::GetMenuSeparatorColor() : Colors().disabledText);
}

COLORREF TextColor(const ZorMenuDrawItemRec& item) {
    if (item.bGrayed) {
        return item.bSelected && IsUseSystemStyleInternal() ? Skin::GetMenuSelDisabledTextColor()
                                                            : Colors().disabledText;
    }
    if (CZorPopupMenu::IsHighlightItem(item.itemID)) {
        return kHighlightTextColor;
    }
    return item.bSelected ? Colors().selectedText : Colors().text;
}

bool HostDrawsText(CWindow owner, const ZorMenuDrawItemRec& item, const RECT& box) {
    ZorMenuDrawTextRec text{};
    text.hDC = item.hDC;
    text.rcText = box;
    CopyTruncated(text.szText, TextIn(item.szText));
    text.itemID = item.itemID;
    text.bGrayed = item.bGrayed;
    text.bPopup = item.bPopup;
    text.bRadio = item.bRadio;
    text.bChecked = item.bChecked;
    text.bSelected = item.bSelected;
    return owner.IsWindow() && owner.Send(ZOR_UM_MENU_DRAWITEMTEXT, 0, &text) != 0;
}

void PaintText(CWindow owner, const ZorMenuDrawItemRec& item, const RECT& box) {
    const COLORREF color = TextColor(item);
    const ScopedTextStyle style{item.hDC, nullptr, color};
    if (!HostDrawsText(owner, item, box)) {
        PaintMenuText(item.hDC, box, TextIn(item.szText), MenuFont(), color, IsWideMenuItem(item.rcItem));
    }
}

/// `item` is our own copy of the record: the host may scribble on its one, or detach the menu.
void PaintItem(const ZorMenuDrawItemRec& item, bool hasUncheckedBitmap) {
    ItemLayout layout{item.rcItem};
    PaintBackground(item, layout);
    if (item.bPopup && (IsUISystemStyleAlways() || item.bGrayed)) {
        ReplaceSystemArrow(item.hDC, item.rcItem, item.bSelected, !item.bGrayed);
    }

    const CWindow owner = PopupState().Current().owner;
    ZorMenuDrawItemRec forHost = item;
    if (owner.IsWindow() && owner.Send(ZOR_UM_MENU_DRAWITEM, 0, &forHost)) {
        return;
    }
    if (item.bSeparator) {
        PaintSeparator(item, layout);
        return;
    }

    ZorMenuItemExtraRec extra{};
    extra.rcCheck = layout.gutter;
    extra.rcIcon = RectAt(TopLeft(layout.text), {kMenuIconColumnWidth, Height(layout.text)});
    if (owner) {
        owner.Send(ZOR_UM_MENU_DRAWITEMEXTRA, &extra, &forHost);
    }
    if (extra.bIconColumn) {
        layout.text.left = extra.rcIcon.right;
    }
    if (!extra.bCheckDone && (item.bChecked || hasUncheckedBitmap)) {
        CZorPopupMenu::DrawCheckmark(item.hDC, layout.gutter, item.bSelected, item.bGrayed, item.bRadio, item.bChecked);
    }
    PaintText(owner, item, layout.text);
}

template <class Request>
LRESULT ServeMenuRequest(LPARAM lParam, BOOL& handled, void (*serve)(Request*)) {
    auto* const request = FromParam<Request*>(lParam);
    if (request && request->CtlType == ODT_MENU) {
        serve(request);
    } else {
        handled = FALSE;
    }
    return 0;
}

} // namespace

void CZorPopupMenu::GetMenuColors() {
    PopupMenuColors colors;
    if (IsUISystemStyleAlways()) {
        colors.selection = kSystemLookSelectionColor;
    }
    if (GetSkinMgr()) {
        colors.frame = Skin::GetMenuSelFrameColor();
        colors.disabledText = Skin::GetMenuDisabledTextColor();
        colors.text = Skin::GetMenuTextColor();
        colors.selectedText = Skin::GetMenuSelTextColor();
        colors.selection = Skin::GetMenuSelBkColor();
        if (IsUseSystemStyleInternal()) {
            colors.gutter = Skin::GetMenuGutterColor();
        }
    }
    const std::lock_guard lock{Module::Lock()};
    PopupState().colors = colors;
}

LRESULT CZorPopupMenu::OnOwnerDraw(Message& message) {
    BOOL handled = message.id == WM_MEASUREITEM || message.id == WM_DRAWITEM;
    if (handled) {
        (message.id == WM_DRAWITEM ? OnDrawItem : OnMeasureItem)(message.id, message.wParam, message.lParam, handled);
    }
    return handled ? 0 : message.PassOn();
}

LRESULT CZorPopupMenu::OnMeasureItem(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    return ServeMenuRequest(lParam, handled, &MeasureItem);
}

LRESULT CZorPopupMenu::OnDrawItem(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    return ServeMenuRequest(lParam, handled, &DrawItem);
}

void CZorPopupMenu::MeasureItem(MEASUREITEMSTRUCT* request) {
    ZorMenuItemRec* const record =
        request && request->CtlType == ODT_MENU ? PopupState().items.Find(request->itemData) : nullptr;
    if (!record) {
        return;
    }
    const int textWidth = MenuTextWidth(ClientDC{nullptr}, TextIn(record->szText), MenuFont());
    const int height = record->bSeparator ? kMenuSeparatorHeight : kItemHeight;
    MeasureWithHost(*request, {textWidth, height}, PopupState().Current().owner, record);
}

void CZorPopupMenu::DrawItem(DRAWITEMSTRUCT* request) {
    const ZorMenuItemRec* const record =
        request && request->CtlType == ODT_MENU ? PopupState().items.Find(request->itemData) : nullptr;
    if (!record) {
        return;
    }
    const MENUITEMINFOW current = PopupState().items.Describe(*request);
    ZorMenuDrawItemRec item = DescribeForHost(*request, TextIn(record->szText), current.fType);
    item.bPopup = record->bPopup;
    item.bSeparator = record->bSeparator;
    PaintItem(item, current.hbmpUnchecked != nullptr);
}

void CZorPopupMenu::DrawCheckmark(HDC dc, RECT box, BOOL selected, BOOL grayed, BOOL radio, BOOL checked) {
    const PopupMenuColors& colors = Colors();
    const bool systemLook = IsUseSystemStyleInternal();
    PaintCheckmark(dc, box, {selected != FALSE, grayed != FALSE, radio != FALSE, checked != FALSE},
                   {.inset = 1,
                    .systemLook = systemLook,
                    .boxOutline = colors.frame,
                    .boxFill = selected ? colors.background : colors.selection,
                    .radioFill = selected ? colors.selection : colors.gutter,
                    .radioDotTop = kMenuRadioDotTop + (systemLook ? 1 : 0)});
}

void CZorPopupMenu::DrawMenuText(HDC dc, RECT box, const wchar_t* text, COLORREF color, BOOL wide) {
    PaintMenuText(dc, box, ViewOf(text), MenuFont(), color, wide);
}

BOOL CZorPopupMenu::DrawSubMenuArrow(HDC dc, RECT box, BOOL selected, BOOL enabled) {
    return PaintSubMenuArrow(dc, box, selected, enabled);
}

void CZorPopupMenu::DrawMenuArrow(HDC dc, RECT box) {
    if (const HBITMAP arrow = Skin::GetMenuArrowBitmap()) {
        PaintCenteredBitmap(dc, box, arrow);
    } else {
        PaintDownTriangle(dc, box, kDownArrowColor);
    }
}

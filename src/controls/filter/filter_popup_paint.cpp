// How a filter drop-down draws an entry that the notify window leaves to it.
#include <zorui/controls/filter_popup.h>

#include "controls/filter/entries.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kFontPixels = 12;
constexpr int kTextIndent = 2;
constexpr int kSeparatorLift = 2;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr std::wstring_view kSeparatorTail = L"></hr>";

UniqueFont CreateEntryFont() {
    LOGFONTW font{};
    font.lfHeight = -kFontPixels;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyTruncated(font.lfFaceName, IsUISystemStyleAlways() ? FontFaceOf(ZOR_IDS_FONT_UI) : std::wstring{L"Tahoma"});
    return UniqueFont{::CreateFontIndirectW(&font)};
}

void DrawSeparator(const DRAWITEMSTRUCT& item, std::wstring markup) {
    markup.insert(markup.size() - kSeparatorTail.size(), L" width=" + std::to_wstring(Width(item.rcItem)));
    const POINT origin{item.rcItem.left, item.rcItem.top - kSeparatorLift};
    CZorUIHtmlDrawer{}.DrawAt(item.hDC, markup.c_str(), &origin);
}

COLORREF ColorOption(CWindow host, int option) {
    return host.Send<COLORREF>(ZOR_UM_FILTER_GETOPTION, 0, option);
}

void DrawTextEntry(const ZorFilterDrawItem& entry, HFONT font) {
    const HDC dc = entry.item.hDC;
    const RECT& bounds = entry.item.rcItem;
    const bool selected = entry.item.itemState & ODS_SELECTED;
    if (selected) {
        FillSolid(dc, bounds, ColorOption(entry.host, ZOR_FILTER_OPTION_SELECTIONCOLOR));
    } else {
        ::FillRect(dc, &bounds, StockBrush(entry.isCurrent ? GRAY_BRUSH : WHITE_BRUSH));
    }

    const RECT line = Deflated(bounds, {kTextIndent, 0, 0, 0});
    const COLORREF color = selected ? kWhite : ColorOption(entry.host, ZOR_FILTER_OPTION_TEXTCOLOR);
    if (entry.filter[0] == L'\0') {
        const ScopedTextStyle style{dc, font, color};
        DrawString(dc, entry.text, line, kTextFormat);
    } else {
        const COLORREF matchColor = selected ? kWhite : ColorOption(entry.host, ZOR_FILTER_OPTION_MATCHCOLOR);
        ZorUI_DrawHighLightText(dc, entry.text, entry.filter, line, color, matchColor, font, nullptr, TRUE, kTextFormat,
                                L' ');
    }
}

} // namespace

void CZorUIFilterPopupWnd::OnDrawItem(const Message& message) {
    const auto* item = message.As<DRAWITEMSTRUCT>();
    const int index = item ? static_cast<int>(item->itemID) : CZorUIFilterListBox::kNoItem;
    if (index < 0 || item->hwndItem != m_list) {
        return;
    }
    const auto alive = Watch();
    const CWindow host = m_hostWindow;
    const std::wstring text = m_list.ItemText(index);
    ZorFilterDrawItem entry{*item, index == m_list.GetCurIndex(), host, {}, {}};
    CopyTruncated(entry.text, text);
    if (CopyTruncated(entry.filter, m_filterText) == 0) {
        ZorFilterEditText request{entry.filter, ZOR_FILTER_MAX_FILTER, 0};
        host.Send(ZOR_UM_FILTER_GETEDITTEXT, 0, &request);
        entry.filter[ZOR_FILTER_MAX_FILTER - 1] = L'\0';
    }

    if (ZorFilterDrawItem offer = entry; host.Send(ZOR_UM_FILTER_DRAWITEM, 0, &offer) || !alive) {
        return;
    }
    if (IsSeparatorEntry(text)) {
        DrawSeparator(*item, text);
    } else {
        DrawTextEntry(entry, m_font ? m_font : CreateEntryFont().get());
    }
}

// The check list box's geometry and drawing.
#include <zorui/controls/check_list_box.h>

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kNoEntry = -1;
constexpr int kCheckMargin = 1;
constexpr int kTextIndent = 2;
constexpr COLORREF kDisabledTextColor = RGB(128, 128, 128);
constexpr DWORD kFixedHeightStrings = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;

int CenteredTop(const RECT& bounds, int height) {
    return bounds.top + std::max(0, (Height(bounds) - height) / 2);
}

void DrawEntryText(HDC dc, const std::wstring& text, const RECT& bounds, COLORREF color) {
    TEXTMETRICW font{};
    ::GetTextMetricsW(dc, &font);
    const ScopedTextStyle style{dc, nullptr, color};
    ::ExtTextOutW(dc, bounds.left + kTextIndent, CenteredTop(bounds, font.tmHeight), ETO_CLIPPED, &bounds, text.data(),
                  static_cast<UINT>(text.size()), nullptr);
}

} // namespace

int CZorCheckListBox::CheckColumnWidth() const {
    return m_checkImages.GetCheckSize().cx + 2 * kCheckMargin;
}

RECT CZorCheckListBox::ItemRect(int index) const {
    RECT bounds{};
    return GetItemRect(index, &bounds) == LB_ERR ? RECT{} : bounds;
}

int CZorCheckListBox::EntryAt(POINT point) const {
    if (HasStyle(LBS_OWNERDRAWFIXED) && !HasStyle(LBS_MULTICOLUMN)) {
        const int index = GetTopIndex() + point.y / std::max(1, GetItemHeight(0));
        return HasEntry(index) ? index : kNoEntry;
    }
    for (int index = GetTopIndex(), count = GetCount(); index < count; ++index) {
        if (Contains(ItemRect(index), point)) {
            return index;
        }
    }
    return kNoEntry;
}

int CZorCheckListBox::CheckFromPoint(POINT point, BOOL* inCheck) const {
    const int index = EntryAt(point);
    StoreIfAsked(inCheck, index != kNoEntry && point.x < ItemRect(index).left + CheckColumnWidth());
    return index;
}

void CZorCheckListBox::InvalidateCheck(int index) const {
    const RECT item = ItemRect(index);
    InvalidateRect(RectAt(TopLeft(item), {CheckColumnWidth(), Height(item)}), FALSE);
}

void CZorCheckListBox::InvalidateItem(int index) const {
    InvalidateRect(ItemRect(index), FALSE);
}

int CZorCheckListBox::CalcMinimumItemHeight() const {
    const LONG textHeight = HasStyle(kFixedHeightStrings) ? FontMetrics(GetFont()).tmHeight : 0;
    return std::max(textHeight, m_checkImages.GetCheckSize().cy + kCheckMargin);
}

BOOL CZorCheckListBox::InitItemHeight() {
    if (HasStyle(kFixedHeightStrings)) {
        SetItemHeight(0, CalcMinimumItemHeight());
    }
    return TRUE;
}

void CZorCheckListBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item) {
        return;
    }
    RECT textBounds = item->rcItem;
    textBounds.left += HasBoxes() ? CheckColumnWidth() : 0;
    if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) && static_cast<int>(item->itemID) >= 0) {
        DrawEntry(*item, textBounds);
    }
    if (item->itemAction & ODA_FOCUS) {
        ::DrawFocusRect(item->hDC, &textBounds);
    }
}

void CZorCheckListBox::DrawEntry(DRAWITEMSTRUCT& item, const RECT& textBounds) const {
    const int index = static_cast<int>(item.itemID);
    const Record* record = FindRecord(index);
    if (record) {
        item.itemData = record->itemData;
    }
    const bool enabled = IsWindowEnabled() && (!record || record->enabled);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool highlighted = selected && enabled;

    FillSolid(item.hDC, item.rcItem, ::GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (HasBoxes()) {
        DrawCheck(item.hDC, item.rcItem, record ? record->check : BST_UNCHECKED);
    }
    const COLORREF textColor = ::GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    DrawEntryText(item.hDC, ItemText(index), textBounds, enabled ? textColor : kDisabledTextColor);
    if (selected && !enabled && !HasBoxes()) {
        ::DrawFocusRect(item.hDC, &textBounds); // Stands in for the highlight.
    }
}

void CZorCheckListBox::DrawCheck(HDC dc, const RECT& bounds, int check) const {
    if (check < BST_UNCHECKED || check > BST_INDETERMINATE) {
        return;
    }
    const SIZE size = m_checkImages.GetCheckSize();
    DrawBitmapAt(dc, m_checkImages.GetBitmap(), bounds.left + kCheckMargin, CenteredTop(bounds, size.cy) + kCheckMargin,
                 size.cx, size.cy, check * size.cx, 0);
}

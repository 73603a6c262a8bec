/*
 * Sets up a tab's record, choosing its size by kind, and copies or retitles it without accepting
 * null.
 */
#include <zorui/bars/tab_strip_item.h>

#include <algorithm>

CZorTabCtrlRXItem::CZorTabCtrlRXItem(const wchar_t* title, UINT tabId, UINT tabKind, int tabWidth, BOOL enabled)
    : id(tabId), kind(tabKind) {
    const SIZE usual = IsDefault() ? kDefaultTabSize : kNormalTabSize;
    // Below 1 means the usual width; other values are raised to kMinWidth if smaller.
    width = tabWidth < 1 ? usual.cx : std::max(tabWidth, kMinWidth);
    height = usual.cy;
    SetText(title);
    SetEnabled(enabled);
}

BOOL CZorTabCtrlRXItem::SetItem(const CZorTabCtrlRXItem* other) {
    if (other) {
        *this = *other;
    }
    return other != nullptr;
}

// Returns the length with its terminator, so "abc" gives 4; null keeps the old title and gives 0.
int CZorTabCtrlRXItem::SetText(const wchar_t* title) {
    if (!title) {
        return 0;
    }
    text = title;
    return static_cast<int>(text->size()) + 1;
}

#include "menus/menu_items.h"

#include <zorui/toolkit/strings.h>

namespace zorui {

MENUITEMINFOW MenuItemAt(HMENU menu, int position) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_BITMAP | MIIM_DATA;
    return ::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item) ? item : MENUITEMINFOW{};
}

std::wstring MenuItemText(HMENU menu, int position) {
    const auto index = static_cast<UINT>(position);
    const int length = ::GetMenuStringW(menu, index, nullptr, 0, MF_BYPOSITION);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::GetMenuStringW(menu, index, text.data(), length + 1, MF_BYPOSITION);
    return text;
}

void SetOwnerDrawn(HMENU menu, int position, bool ownerDrawn, ULONG_PTR data) {
    MENUITEMINFOW item = MenuItemAt(menu, position);
    item.fMask = MIIM_FTYPE | MIIM_DATA;
    // The system refuses MFT_BITMAP here; it knows a bitmap item by its bitmap.
    item.fType &= ~UINT{MFT_OWNERDRAW | MFT_BITMAP};
    item.fType |= ownerDrawn ? UINT{MFT_OWNERDRAW} : 0u;
    item.dwItemData = data;
    ::SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
}

bool HasMnemonic(std::wstring_view text, wchar_t key) {
    for (auto at = text.find(L'&'); at != text.npos && at + 1 < text.size(); at = text.find(L'&', at + 2)) {
        if (text[at + 1] != L'&') {
            return EqualsIgnoreCase(text.substr(at + 1, 1), {&key, 1});
        }
    }
    return false;
}

} // namespace zorui

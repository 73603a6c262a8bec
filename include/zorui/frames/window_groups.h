// The host's windows that a float bar or a float tray lines up.
#pragma once

#include <zorui/export.h>

#include <algorithm>
#include <vector>

namespace zorui {

/// Two rows of windows; none is held twice.
struct WindowGroups {
    std::vector<HWND> leading;
    std::vector<HWND> trailing;

    const std::vector<HWND>& Group(BOOL isLeading) const { return isLeading ? leading : trailing; }
    int Count(BOOL isLeading) const { return static_cast<int>(Group(isLeading).size()); }

    /// -1 when that group does not hold it.
    int IndexIn(BOOL isLeading, HWND window) const {
        const std::vector<HWND>& group = Group(isLeading);
        const auto found = std::ranges::find(group, window);
        return found == group.end() ? -1 : static_cast<int>(found - group.begin());
    }

    bool Holds(HWND window) const { return IndexIn(TRUE, window) >= 0 || IndexIn(FALSE, window) >= 0; }

    /// Takes a window in and makes it a shown child of `parent`. False changes nothing.
    bool Adopt(HWND parent, int index, HWND window, BOOL isLeading) {
        if (!parent || window == parent || !::IsWindow(window) || Holds(window) || index < 0 ||
            index > Count(isLeading)) {
            return false;
        }
        std::vector<HWND>& group = isLeading ? leading : trailing;
        group.insert(group.begin() + index, window);
        ::SetParent(window, parent);
        ::ShowWindow(window, SW_SHOW);
        return true;
    }

    /// Whether it was held.
    bool Remove(HWND window) { return std::erase(leading, window) + std::erase(trailing, window) > 0; }
};

} // namespace zorui

// The process-wide state behind CZorPopupMenu's static operations.
#pragma once

#include "menus/item_painting.h"
#include "menus/menu_items.h"
#include "menus/menu_placement.h"

#include <zorui/menus/popup_menu.h>

#include <optional>
#include <vector>

namespace zorui {

struct PopupMenuColors {
    COLORREF frame = 0xD99204;
    COLORREF disabledText = 0x99A8AC;
    COLORREF text = 0x000000;
    COLORREF selectedText = 0xFFFFFF;
    COLORREF gutter = kMenuGutterColor;
    COLORREF selection = kMenuSelectionColor;
    COLORREF background = 0xFFFFFF;
    COLORREF highlight = 0x056BFF;
};

struct TrackedPopup {
    HWND owner = nullptr;
    int magicMode = ZorPopupMenuStyle::kMagicWithFlag;
    BOOL shadow = FALSE;
    std::optional<MenuAnchor> anchor; ///< Until the call's first menu window, the menu itself, takes it.
};

struct PopupMenuState {
    /// The innermost call of TrackPopupMenu; all zero when there is none.
    TrackedPopup Current() const { return tracked.empty() ? TrackedPopup{} : tracked.back(); }

    std::vector<TrackedPopup> tracked;
    UniqueHook hook;
    bool animationWasOn = false;
    COLORREF border = ZorPopupMenuStyle{}.clrBorder;

    OwnerDrawnItems<ZorMenuItemRec> items;
    std::vector<UINT> highlighted;
    std::optional<PopupMenuColors> colors;
    UniqueFont font; ///< Made for the first item of a menu, and dropped after that menu.
};

PopupMenuState& PopupState();

} // namespace zorui

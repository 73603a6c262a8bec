// What a command bar leaves for the hook that dresses its next menu window.
#pragma once

#include "menus/menu_placement.h"

#include <zorui/export.h>

#include <optional>

namespace zorui {

/// Process-wide, as a hook procedure has no object and only one menu is tracked at a time.
struct CommandBarDrop {
    RECT pressedButton{};             ///< On the screen. Emptied by the first menu window, which alone gets a gap.
    std::optional<MenuAnchor> anchor; ///< Taken by the first menu window: where the menu itself goes.
    bool fromAddedToolBar = false;
    COLORREF frame = 0;
    COLORREF background = 0;
    COLORREF gutter = 0;
};

inline CommandBarDrop& CurrentDrop() {
    static CommandBarDrop drop;
    return drop;
}

} // namespace zorui

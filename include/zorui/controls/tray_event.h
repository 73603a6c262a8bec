// What trays, their buttons and float windows tell their owners.
#pragma once

#include <zorui/export.h>

/// From a tray or a tray button: wParam is the button's id, lParam a `ZorTrayItemEvent*`.
/// From a float window whose right icon was clicked: wParam is that window, and there is no record.
inline constexpr UINT ZOR_UM_TRAY_ITEMEVENT = WM_USER + 2350;

// Events, and what `value` holds for each.
inline constexpr UINT ZOR_TRAYEVENT_CLICK = 1; ///< The button's data.
inline constexpr UINT ZOR_TRAYEVENT_STATE = 2; ///< 1 while the button flashes, else 0.
inline constexpr UINT ZOR_TRAYEVENT_FLASH = 3; ///< The number of the flash frame.
inline constexpr UINT ZOR_TRAYEVENT_HOVER = 4; ///< 1 when the mouse hovers, 0 when it leaves.

struct ZorTrayItemEvent {
    HWND window; ///< The tray for a click, else the button.
    UINT id;
    UINT event;
    UINT_PTR value;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorTrayItemEvent) == 16);

// Where a tracked menu opens. Wine pushes a menu that has no room beside its point back over that point,
// and takes no notice of the rectangle that it is asked to leave uncovered; so the library places its own
// menus, by the rules that the system's menu bar follows.
#pragma once

#include <zorui/export.h>

#include <optional>

namespace zorui {

/// What TrackPopupMenuEx is told about where a menu goes.
struct MenuAnchor {
    POINT point{};
    UINT flags = 0; ///< The alignment flags, TPM_VERTICAL and TPM_LAYOUTRTL count.
    std::optional<RECT> exclusion;
};

MenuAnchor AnchorOf(UINT flags, int x, int y, const TPMPARAMS* params);

/// The top-left corner of a menu of `size` on `area`. It goes where it was asked to when it fits there,
/// else to the other side of its point, or of the rectangle to exclude, else it is pushed into the area. On
/// the axis where it runs along that rectangle it starts or ends with it, as a menu does under its bar item.
POINT PlaceMenu(const MenuAnchor& anchor, SIZE size, const RECT& area);

/// The menu window keeps the place that PlaceMenu gives it on the work area of the anchor's monitor,
/// wherever the system moves it.
void KeepMenuPlaced(HWND menuWindow, const MenuAnchor& anchor);

} // namespace zorui

// Where the parts of a panel's title bar lie.
#pragma once

#include <zorui/frames/panel_title.h>

#include <span>
#include <vector>

namespace zorui {

/// What the layout depends on. A part without images has the size 0 x 0.
struct PanelTitleContent {
    SIZE leading{};
    SIZE trailing{};
    SIZE extra{};
    bool hasIcon = false;
    bool leadingEnabled = true;
    bool trailingEnabled = true;
    bool extraEnabled = true;
    bool systemStyle = false;
    int itemGap = 0;
    std::span<ZorPanelTitleItem* const> items;
};

struct PanelTitleSpot {
    int part = ZOR_PANELTITLE_NONE;
    int item = -1;
};

/// In client coordinates. A part that is not there is an empty rectangle at its edge.
struct PanelTitleLayout {
    RECT leading{};
    RECT icon{};
    RECT trailing{};
    RECT extra{};
    RECT captionArea{};
    RECT text{};
    std::vector<RECT> items; ///< All zero for those that are not shown.
    bool trailingEnabled = true;

    /// All zero for an unknown part or item.
    RECT BoundsOf(int part, int item = -1) const;
    PanelTitleSpot HitTest(POINT point) const;
};

PanelTitleLayout LayOutPanelTitle(const RECT& client, const PanelTitleContent& content);

/// A region of `size` with the left half of `picture` in its top-left corner, and the right half in its top-right.
UniqueRegion ShapePanelTitle(SIZE size, HRGN picture);

/// An item has an image for each of its states.
constexpr int kImagesPerPanelItem = ZOR_PANELITEM_DISABLED + 1;

constexpr bool IsPanelTitleButton(int part) {
    return part == ZOR_PANELTITLE_LEADING || part == ZOR_PANELTITLE_TRAILING || part == ZOR_PANELTITLE_EXTRA;
}

inline bool IsUsable(const ZorPanelTitleItem* item) {
    return item && item->enabled && item->state != ZOR_PANELITEM_DISABLED;
}

} // namespace zorui

/*
 * Computes, without keeping any state, where the parts of a title bar lie and which of them a
 * point hits, and builds a region for its outline. The leading button and the icon are placed from
 * the left edge, the trailing button, the extra button and the items from the right; the text gets
 * what remains between them. Steps start from edges that earlier ones have set, so the order in
 * LayOutPanelTitle matters.
 */
#include "frames/panels/title_layout.h"

#include "core/drawing/regions.h"
#include "frames/panels/panel_behavior.h"

#include <zorui/toolkit/gdi.h>

namespace zorui {

namespace {

constexpr int kLeadingMargin = 2;
constexpr int kSystemStyleLeadingMargin = 6;
constexpr int kTrailingMargin = 4;
constexpr int kSystemStyleTrailingMargin = 11;
constexpr int kIconGapAfterButton = 8;
constexpr int kIconGapAtEdge = 7;
constexpr int kTextGap = 4;
constexpr int kButtonGap = 2;

RECT Column(const RECT& client, int left, int right) {
    return {left, client.top, right, client.bottom};
}

RECT PlaceLeading(const RECT& client, const PanelTitleContent& content) {
    if (content.leading.cx == 0 || !content.leadingEnabled) {
        return Column(client, client.left, client.left);
    }
    const int margin = content.systemStyle ? kSystemStyleLeadingMargin : kLeadingMargin;
    return CenteredAt(client.left + margin, content.leading, client);
}

RECT PlaceIcon(const RECT& client, int left, const PanelTitleContent& content) {
    if (!content.hasIcon) {
        return Column(client, left, left);
    }
    // In a client 24 high with a leading button from 2 to 18, the icon column runs from 26 to 50
    // and the text starts at 54.
    left += content.leadingEnabled ? kIconGapAfterButton : kIconGapAtEdge;
    return Column(client, left, left + Height(client));
}

// Unlike the leading button, a disabled trailing button keeps its room; HitTest passes over it by
// trailingEnabled.
RECT PlaceTrailing(const RECT& client, const PanelTitleContent& content) {
    if (content.trailing.cx == 0) {
        return Column(client, client.right, client.right);
    }
    const int right = client.right - (content.systemStyle ? kSystemStyleTrailingMargin : kTrailingMargin);
    return Column(client, right - content.trailing.cx, right);
}

/// From right to left. The text ends before the last one that is shown.
void PlaceItems(PanelTitleLayout& layout, const RECT& client, const PanelTitleContent& content) {
    // With extra.left at 200, a gap of 5 and images 16 wide, the first item takes 179 to 195, the
    // second 161 to 177, and the text ends at 159.
    int right = layout.extra.left - content.itemGap;
    layout.items.reserve(content.items.size());
    for (const ZorPanelTitleItem* const item : content.items) {
        // Added before the checks, so that the indices match content.items even when an item is
        // not shown.
        RECT& bounds = layout.items.emplace_back();
        if (!item->images) {
            continue;
        }
        const SIZE size = ImageSize(item->images);
        const int left = right - size.cx;
        right = left - kButtonGap;
        // A disabled item still uses up its width, so the others do not move when it is switched
        // off.
        if (item->enabled) {
            bounds = CenteredAt(left, size, client);
            layout.text.right = right;
        }
    }
}

} // namespace

PanelTitleLayout LayOutPanelTitle(const RECT& client, const PanelTitleContent& content) {
    PanelTitleLayout layout;
    layout.leading = PlaceLeading(client, content);
    layout.icon = PlaceIcon(client, layout.leading.right, content);
    layout.trailing = PlaceTrailing(client, content);
    layout.trailingEnabled = content.trailingEnabled;

    const int extraRight = layout.trailing.left - kButtonGap;
    layout.extra = Column(client, extraRight - (content.extraEnabled ? content.extra.cx : 0), extraRight);
    layout.captionArea = Column(client, client.left, layout.extra.left);

    const int textRight = content.extraEnabled ? layout.extra.left - kButtonGap : client.right - Height(client);
    layout.text = Column(client, layout.icon.right + kTextGap, textRight);
    // Must come after the text is set, since it pulls text.right in for the items shown.
    PlaceItems(layout, client, content);
    return layout;
}

RECT PanelTitleLayout::BoundsOf(int part, int item) const {
    switch (part) {
    case ZOR_PANELTITLE_LEADING:
        return leading;
    case ZOR_PANELTITLE_CAPTION:
        return captionArea;
    case ZOR_PANELTITLE_TRAILING:
        return trailing;
    case ZOR_PANELTITLE_ICON:
        return icon;
    case ZOR_PANELTITLE_EXTRA:
        return extra;
    case ZOR_PANELTITLE_ITEM:
        return item >= 0 && item < std::ssize(items) ? items[item] : RECT{};
    default:
        return {};
    }
}

PanelTitleSpot PanelTitleLayout::HitTest(POINT point) const {
    if (Contains(leading, point)) {
        return {ZOR_PANELTITLE_LEADING};
    }
    if (trailingEnabled && Contains(trailing, point)) {
        return {ZOR_PANELTITLE_TRAILING};
    }
    if (Contains(extra, point)) {
        return {ZOR_PANELTITLE_EXTRA};
    }
    for (int index = 0; index < std::ssize(items); ++index) {
        if (Contains(items[index], point)) {
            return {ZOR_PANELTITLE_ITEM, index};
        }
    }
    // Has to be tested last: the caption area reaches from the left edge to the extra button and
    // so covers the leading button, the icon and the items. A point on the icon counts as caption.
    return {Contains(captionArea, point) ? ZOR_PANELTITLE_CAPTION : ZOR_PANELTITLE_NONE};
}

UniqueRegion ShapePanelTitle(SIZE size, HRGN picture) {
    RECT box{};
    ::GetRgnBox(picture, &box);
    UniqueRegion shape = RectRegion(RectOf(size));
    // Each half is clipped with the picture before it is moved, as the picture keeps its own
    // coordinates.
    const auto copyHalf = [&](const RECT& half, int shift) {
        const UniqueRegion outline = RectRegion(half);
        ::CombineRgn(outline.get(), outline.get(), picture, RGN_AND);
        ::OffsetRgn(outline.get(), shift, 0);
        ReplaceCorner(shape.get(), Offset(half, shift, 0), outline.get());
    };
    // For a picture 20 wide and a size 100 wide, the left half stays at 0 to 10 and the right half
    // moves by 80, to 90 to 100.
    const int middle = CenterOf(box).x;
    copyHalf(Column(box, box.left, middle), 0);
    copyHalf(Column(box, middle, box.right), size.cx - box.right);
    return shape;
}

} // namespace zorui

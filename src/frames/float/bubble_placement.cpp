#include "frames/float/bubble_placement.h"

#include <zorui/toolkit/gdi.h>

#include <algorithm>

namespace zorui {
namespace {

/// An anchor this close to the monitor's left or right edge gets the balloon beside it.
constexpr int kEdgeZone = 22;

/// What the placement on any side starts from.
struct Scene {
    POINT anchor;
    SIZE body;
    SIZE pointer;
    RECT monitor;
};

SIZE BodySize(const BubbleStyle& style, SIZE fixed, SIZE child) {
    const RECT& frame = style.frameMargins;
    const RECT& inner = style.childMargins;
    const bool isFixed = fixed.cx > 0 && fixed.cy > 0;
    const LONG width = (isFixed ? fixed.cx : child.cx) + frame.left + frame.right + inner.left + inner.right;
    const LONG height = isFixed ? fixed.cy : child.cy + frame.top + frame.bottom + inner.top + inner.bottom;
    // The background's height bounds the width too: hosts' balloons have always had that size.
    const SIZE background = BitmapSize(style.background);
    return {std::max({width, background.cx, background.cy}), height};
}

int SideWithRoom(const Scene& scene) {
    if (scene.anchor.x - scene.monitor.left < kEdgeZone) {
        return ZOR_BUBBLE_LEFT;
    }
    if (scene.anchor.x > scene.monitor.right - kEdgeZone) {
        return ZOR_BUBBLE_RIGHT;
    }
    return scene.anchor.y >= scene.monitor.top + scene.pointer.cy + scene.body.cy ? ZOR_BUBBLE_BOTTOM : ZOR_BUBBLE_TOP;
}

LONG LimitWidth(const BubbleStyle& style, LONG width) {
    const LONG capped = style.maxWidth > 0 ? std::min<LONG>(width, style.maxWidth) : width;
    return style.minWidth > 0 ? std::max<LONG>(capped, style.minWidth) : capped;
}

/// The start of a span that is centred on `middle` but stays a pixel inside the limits, or at least the lower.
LONG CenterWithin(LONG middle, LONG length, LONG low, LONG high) {
    return std::max(low + 1, std::min(middle - length / 2, high - length - 1));
}

BubblePlacement PlaceAboveOrBelow(const BubbleStyle& style, const Scene& scene, bool above) {
    const auto& [anchor, body, pointer, monitor] = scene;
    const LONG left = CenterWithin(anchor.x, body.cx, monitor.left, monitor.right);
    const SIZE size{body.cx, body.cy + pointer.cy};
    BubblePlacement placement{.side = above ? ZOR_BUBBLE_BOTTOM : ZOR_BUBBLE_TOP, .margins = style.frameMargins};
    if (above) {
        placement.window = RectAt({left, anchor.y - size.cy}, size);
        placement.body = {0, 0, body.cx, body.cy + 1};
        placement.pointer = {anchor.x - left - pointer.cx, body.cy};
        placement.margins.bottom += pointer.cy;
    } else {
        placement.window = RectAt({left, anchor.y}, size);
        placement.body = {0, pointer.cy - 1, body.cx, size.cy};
        placement.pointer = {anchor.x - left, 0};
        placement.margins.top += pointer.cy;
    }
    return placement;
}

BubblePlacement PlaceBeside(const BubbleStyle& style, const Scene& scene, bool toTheRight) {
    const auto& [anchor, body, pointer, monitor] = scene;
    const LONG top = CenterWithin(anchor.y, body.cy, monitor.top, monitor.bottom);
    const SIZE size{LimitWidth(style, body.cx + pointer.cx), body.cy};
    BubblePlacement placement{.side = toTheRight ? ZOR_BUBBLE_LEFT : ZOR_BUBBLE_RIGHT, .margins = style.frameMargins};
    if (toTheRight) {
        placement.window = RectAt({std::max(anchor.x, monitor.left), top}, size);
        placement.body = {pointer.cx - 1, 0, size.cx, size.cy};
        placement.pointer = {0, anchor.y - top};
        placement.margins.left += pointer.cx;
    } else {
        placement.window = RectAt({std::min(anchor.x, monitor.right) - size.cx, top}, size);
        placement.body = {0, 0, size.cx - pointer.cx + 1, size.cy};
        placement.pointer = {size.cx - pointer.cx, anchor.y - top};
        placement.margins.right += pointer.cx;
    }
    return placement;
}

void FixPointer(BubblePlacement& placement, POINT position) {
    placement.pointer = {position.x != 0 ? position.x : placement.pointer.x,
                         position.y != 0 ? position.y : placement.pointer.y};
    placement.window = Offset(placement.window, Width(placement.window) / 2 - placement.pointer.x, 0);
}

void LimitWidth(const BubbleStyle& style, BubblePlacement& placement) {
    const LONG width = LimitWidth(style, Width(placement.window));
    placement.window.right = placement.window.left + width;
    placement.body.right = placement.body.left + width;
}

/// The pointer keeps its place on the screen.
void PushLeftOf(BubblePlacement& placement, LONG edge) {
    const LONG excess = std::max<LONG>(placement.window.right - edge, 0);
    placement.window = Offset(placement.window, -excess, 0);
    placement.pointer.x += excess;
}

} // namespace

BubblePlacement PlaceBubble(const BubbleStyle& style, const BubbleRequest& request, SIZE child, const RECT& monitor) {
    const Scene scene{request.anchor, BodySize(style, request.fixedSize, child), ImageSize(style.pointerImages),
                      monitor};
    const int side = request.side.value_or(SideWithRoom(scene));
    const bool beside = side == ZOR_BUBBLE_LEFT || side == ZOR_BUBBLE_RIGHT;
    BubblePlacement placement = beside ? PlaceBeside(style, scene, side == ZOR_BUBBLE_LEFT)
                                       : PlaceAboveOrBelow(style, scene, side != ZOR_BUBBLE_TOP);

    const bool pointerIsFixed = style.pointerPosition != POINT{};
    if (pointerIsFixed) {
        FixPointer(placement, style.pointerPosition);
    }
    if (!beside) {
        LimitWidth(style, placement);
    }
    if (pointerIsFixed && request.side) {
        const LONG left = request.anchor.x - placement.pointer.x;
        placement.window = RectAt({left, placement.window.top}, SizeOf(placement.window));
        PushLeftOf(placement, monitor.right);
    } else if (!beside && Width(placement.window) < Width(monitor)) {
        PushLeftOf(placement, monitor.right);
    }
    return placement;
}

} // namespace zorui

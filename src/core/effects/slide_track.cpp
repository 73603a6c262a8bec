#include "core/effects/slide_track.h"

#include <zorui/core/effects/slide_map.h>

namespace zorui {
namespace {

RECT MovedOut(const RECT& window, int edge, int distance) {
    switch (edge) {
    case ZOR_ANIMATE_TOP:
        return Offset(window, 0, -distance);
    case ZOR_ANIMATE_LEFT:
        return Offset(window, -distance, 0);
    case ZOR_ANIMATE_RIGHT:
        return Offset(window, distance, 0);
    default:
        return Offset(window, 0, distance);
    }
}

/// How much of the window is still on the range's side of the edge.
int DepthInside(const RECT& window, int edge, const RECT& range) {
    switch (edge) {
    case ZOR_ANIMATE_TOP:
        return window.bottom - range.top;
    case ZOR_ANIMATE_LEFT:
        return window.right - range.left;
    case ZOR_ANIMATE_RIGHT:
        return range.right - window.left;
    default:
        return range.bottom - window.top;
    }
}

/// How far the window's top-left corner has slid from the range's.
int DistanceOut(const RECT& window, int edge, const RECT& range) {
    switch (edge) {
    case ZOR_ANIMATE_TOP:
        return range.top - window.top;
    case ZOR_ANIMATE_LEFT:
        return range.left - window.left;
    case ZOR_ANIMATE_RIGHT:
        return window.left - range.left;
    default:
        return window.top - range.top;
    }
}

} // namespace

bool SlideTrack::HasEdge() const {
    return edge >= ZOR_ANIMATE_TOP && edge <= ZOR_ANIMATE_BOTTOM;
}

SlideTrack::Step SlideTrack::StepOut(const RECT& window, int distance) const {
    const int remaining = DepthInside(window, edge, range) - margin;
    const bool arrived = distance >= remaining;
    return {MovedOut(window, edge, arrived ? remaining : distance), arrived};
}

SlideTrack::Step SlideTrack::StepIn(const RECT& window, int distance) const {
    const bool arrived = distance >= DistanceOut(window, edge, range);
    return {arrived ? range : MovedOut(window, edge, -distance), arrived};
}

RECT SlideTrack::InsidePart(POINT origin, SIZE size) const {
    const int outside = DistanceOut(RectAt(origin, size), edge, range);
    switch (edge) {
    case ZOR_ANIMATE_TOP:
        return {0, outside, size.cx, size.cy};
    case ZOR_ANIMATE_LEFT:
        return {outside, 0, size.cx, size.cy};
    case ZOR_ANIMATE_RIGHT:
        return {0, 0, size.cx - outside, size.cy};
    default:
        return {0, 0, size.cx, size.cy - outside};
    }
}

bool SlideTrack::Cuts(const RECT& window) const {
    const int outside = DistanceOut(window, edge, range);
    switch (edge) {
    case ZOR_ANIMATE_TOP:
    case ZOR_ANIMATE_LEFT:
        return outside > 0;
    case ZOR_ANIMATE_RIGHT:
        return outside < Width(window);
    case ZOR_ANIMATE_BOTTOM:
        return outside < Height(window);
    default:
        return false;
    }
}

RECT SlideTrack::UncoveredPart(const RECT& from, const RECT& to) const {
    const RECT before = InsidePart(TopLeft(from), SizeOf(from));
    const RECT after = InsidePart(TopLeft(to), SizeOf(from));
    RECT band{};
    ::SubtractRect(&band, &after, &before);
    return band;
}

} // namespace zorui

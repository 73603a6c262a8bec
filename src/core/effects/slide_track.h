// The geometry of a panel that slides out of its range and back.
#pragma once

#include <zorui/toolkit/geometry.h>

namespace zorui {

/// Window rectangles are in screen coordinates.
struct SlideTrack {
    struct Step {
        RECT window;
        bool arrived;
    };

    int edge; ///< ZOR_ANIMATE_TOP and so on.
    RECT range;
    int margin;

    bool HasEdge() const;

    /// Both need an edge. The last step out leaves exactly the margin inside; the last step in fills the range.
    Step StepOut(const RECT& window, int distance) const;
    Step StepIn(const RECT& window, int distance) const;

    /// The part of a window of `size` at `origin` that has not passed the edge, in window coordinates.
    RECT InsidePart(POINT origin, SIZE size) const;
    /// Whether a standing window's shape is cut to that part.
    bool Cuts(const RECT& window) const;
    /// The band that a step in from `from` to `to` brings into view, in window coordinates.
    RECT UncoveredPart(const RECT& from, const RECT& to) const;
};

} // namespace zorui

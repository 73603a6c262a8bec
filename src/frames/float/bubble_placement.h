// Where a balloon and its pointer go. Plain arithmetic: no window is involved.
#pragma once

#include <zorui/frames/bubble_tip.h>

#include <optional>

namespace zorui {

struct BubbleRequest {
    POINT anchor;
    SIZE fixedSize;
    std::optional<int> side; ///< Nothing leaves it to the room around the anchor.
};

struct BubblePlacement {
    int side = ZOR_BUBBLE_BOTTOM;
    RECT window{};   ///< On the screen.
    RECT body{};     ///< In the window. It overlaps the pointer by a pixel, which opens its outline there.
    POINT pointer{}; ///< In the window.
    RECT margins{};  ///< The frame margins, with the pointer added on its side.
};

BubblePlacement PlaceBubble(const BubbleStyle& style, const BubbleRequest& request, SIZE child, const RECT& monitor);

} // namespace zorui

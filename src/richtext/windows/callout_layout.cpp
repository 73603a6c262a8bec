#include "richtext/windows/callout_layout.h"

#include <zorui/c_api.h>

#include <algorithm>

namespace zorui {

namespace {

/// A code is its edge's first code plus one of these.
enum Place { kNearStart, kNearEnd, kMiddle };
constexpr int kCodesPerEdge = 16;

/// A tip that gives way to the monitor's right edge stays this far inside its window.
constexpr int kTipClearance = 10;

bool IsVerticalSide(int side) {
    return side == ZOR_POINTER_LEFT || side == ZOR_POINTER_RIGHT;
}

RECT WithinExtraMargins(const CalloutShape& shape, const RECT& body) {
    return shape.Has(ZOR_RICH_EXTRAMARGINS) ? Deflated(body, shape.extraMargins) : body;
}

RECT TextMargins(const CalloutShape& shape) {
    const auto& options = shape.options;
    return {options[ZOR_RICH_OPT_MARGIN_LEFT], options[ZOR_RICH_OPT_MARGIN_TOP], options[ZOR_RICH_OPT_MARGIN_RIGHT],
            options[ZOR_RICH_OPT_MARGIN_BOTTOM]};
}

CalloutRects WithTextRect(const CalloutShape& shape, const RECT& body, const RECT& window) {
    return {Deflated(WithinExtraMargins(shape, body), TextMargins(shape)), body, window};
}

/// Where the pointer's base begins and ends along an edge. Near a corner it lies to one side of the tip.
std::pair<LONG, LONG> BaseAround(LONG tip, LONG edgeStart, LONG edgeEnd, int width) {
    const int half = width / 2;
    if (tip - edgeStart <= half) {
        return {tip, tip + width};
    }
    if (edgeEnd - tip <= half) {
        return {tip - width, tip};
    }
    return {tip - half, tip + half};
}

UniqueRegion CreatePointerRegion(const CalloutShape& shape, const CalloutRects& rects) {
    const int width = shape.options[ZOR_RICH_OPT_POINTER_WIDTH];
    if (width == 0 || shape.options[ZOR_RICH_OPT_POINTER_HEIGHT] == 0) {
        return nullptr;
    }
    const RECT body = WithinExtraMargins(shape, rects.body);
    const POINT tip = TipOnEdge(shape, rects);
    const int side = SideOfCode(shape.code);
    const auto [from, to] = IsVerticalSide(side) ? BaseAround(tip.y, rects.window.top, rects.window.bottom, width)
                                                 : BaseAround(tip.x, rects.window.left, rects.window.right, width);
    const auto triangle = [tip](POINT first, POINT second) {
        const POINT corners[] = {tip, first, second};
        return UniqueRegion{::CreatePolygonRgn(corners, std::size(corners), ALTERNATE)};
    };
    switch (side) {
    case ZOR_POINTER_LEFT:
        return triangle({body.left, from}, {body.left, to});
    case ZOR_POINTER_RIGHT:
        return triangle({body.right, to}, {body.right, from});
    case ZOR_POINTER_TOP:
        return triangle({from, body.top}, {to, body.top});
    case ZOR_POINTER_BOTTOM:
        return triangle({to + (shape.Has(ZOR_RICH_EXTRAMARGINS) ? 1 : 0), body.bottom}, {from, body.bottom});
    default:
        return nullptr;
    }
}

UniqueRegion CreateBodyRegion(const CalloutShape& shape, const RECT& body, HBITMAP skin) {
    const UniqueBitmap stretched{ZorUI_GetStretchImageEx(skin, body.left, body.top, body.right, body.bottom)};
    if (UniqueRegion outline{ZorUI_BitmapToRegion(stretched.get(), ZOR_COLOR_KEY, 0)}) {
        ::OffsetRgn(outline.get(), body.left, body.top);
        return outline;
    }
    const int cornerWidth = shape.options[ZOR_RICH_OPT_CORNER_WIDTH];
    const int cornerHeight = shape.options[ZOR_RICH_OPT_CORNER_HEIGHT];
    if (cornerWidth == 0 || cornerHeight == 0) {
        return UniqueRegion{::CreateRectRgnIndirect(&body)};
    }
    return UniqueRegion{
        ::CreateRoundRectRgn(body.left, body.top, body.right + 1, body.bottom + 1, cornerWidth, cornerHeight)};
}

/// The code for a window that has crossed the monitor's left or right edge: `first` is that side's first code.
int TurnedSideways(int code, int oppositeSide, int first) {
    const int side = SideOfCode(code);
    if (side == oppositeSide) {
        return first + code % kCodesPerEdge;
    }
    if (side == ZOR_POINTER_TOP || side == ZOR_POINTER_BOTTOM) {
        return first + (side == ZOR_POINTER_TOP ? kNearStart : kNearEnd);
    }
    return code;
}

/// The same for its top or bottom edge.
int TurnedUpOrDown(int code, int oppositeSide, int first) {
    const int side = SideOfCode(code);
    if (side == oppositeSide) {
        return first + code % kCodesPerEdge;
    }
    return IsVerticalSide(side) ? first + (side == ZOR_POINTER_LEFT ? kNearStart : kNearEnd) : code;
}

} // namespace

int SideOfCode(int code) {
    constexpr int kSides[] = {ZOR_POINTER_TOP, ZOR_POINTER_BOTTOM, ZOR_POINTER_LEFT, ZOR_POINTER_RIGHT};
    const bool namesPlace = code >= 0 && IsAnchoredCode(code) && code % kCodesPerEdge <= kMiddle;
    return namesPlace ? kSides[code / kCodesPerEdge] : code;
}

POINT TipByCode(const CalloutShape& shape, int code, const RECT& bounds) {
    const int side = SideOfCode(code);
    if (side == code) {
        return {};
    }
    const int half = shape.options[ZOR_RICH_OPT_POINTER_WIDTH] / 2;
    const int indent = half + shape.options[ZOR_RICH_OPT_POINTER_INDENT];
    const auto along = [&](LONG start, LONG end) {
        // The middle is half a base off centre: hosts place their callouts by it.
        const LONG places[] = {start + indent, end - indent, start + (end - start) / 2 - half};
        return places[code % kCodesPerEdge];
    };
    if (IsVerticalSide(side)) {
        return {side == ZOR_POINTER_LEFT ? bounds.left : bounds.right, along(bounds.top, bounds.bottom)};
    }
    return {along(bounds.left, bounds.right), side == ZOR_POINTER_TOP ? bounds.top : bounds.bottom};
}

CalloutRects LayOutAroundText(const CalloutShape& shape, SIZE text) {
    const RECT margins = TextMargins(shape);
    const RECT body = RectOf({margins.left + text.cx + margins.right, margins.top + text.cy + margins.bottom});
    const int side = SideOfCode(shape.code);
    const auto roomOn = [&](int which) { return side == which ? shape.options[ZOR_RICH_OPT_POINTER_HEIGHT] : 0; };

    const RECT placed = Offset(body, roomOn(ZOR_POINTER_LEFT), roomOn(ZOR_POINTER_TOP));
    return WithTextRect(shape, placed,
                        {0, 0, placed.right + roomOn(ZOR_POINTER_RIGHT), placed.bottom + roomOn(ZOR_POINTER_BOTTOM)});
}

CalloutRects LayOutInClient(const CalloutShape& shape, const RECT& client) {
    const int side = SideOfCode(shape.code);
    const auto roomOn = [&](int which) { return side == which ? shape.options[ZOR_RICH_OPT_POINTER_HEIGHT] : 0; };

    // The pointer takes its room from the body, which must stay inside the window.
    RECT body = client;
    body.left += roomOn(ZOR_POINTER_LEFT);
    body.top += roomOn(ZOR_POINTER_TOP);
    body.right -= roomOn(ZOR_POINTER_RIGHT);
    if (!shape.Has(ZOR_RICH_EXTRAMARGINS)) {
        body.right -= shape.shadowOffset.cx;
        body.bottom -= shape.shadowOffset.cy + roomOn(ZOR_POINTER_BOTTOM);
    }
    return WithTextRect(shape, body, client);
}

POINT TipOnEdge(const CalloutShape& shape, const CalloutRects& rects) {
    const bool followsCode = shape.Has(ZOR_RICH_POPUP) && IsAnchoredCode(shape.code);
    const POINT tip = followsCode ? TipByCode(shape, shape.code, rects.window) : shape.tip;
    switch (SideOfCode(shape.code)) {
    case ZOR_POINTER_LEFT:
        return {rects.window.left, tip.y};
    case ZOR_POINTER_RIGHT:
        return {rects.window.right, tip.y};
    case ZOR_POINTER_TOP:
        return {tip.x, rects.window.top};
    case ZOR_POINTER_BOTTOM:
        if (shape.Has(ZOR_RICH_EXTRAMARGINS)) {
            return {tip.x, WithinExtraMargins(shape, rects.body).bottom + shape.options[ZOR_RICH_OPT_POINTER_HEIGHT]};
        }
        return {tip.x, rects.window.bottom};
    default:
        return tip;
    }
}

UniqueRegion CreateWindowRgn(const CalloutShape& shape, const CalloutRects& rects, HBITMAP skin) {
    UniqueRegion outline = CreateBodyRegion(shape, WithinExtraMargins(shape, rects.body), skin);
    if (const UniqueRegion pointer = CreatePointerRegion(shape, rects)) {
        ::CombineRgn(outline.get(), outline.get(), pointer.get(), RGN_OR);
    }
    return outline;
}

CalloutShape FitToMonitor(CalloutShape shape, POINT anchor, SIZE window, const RECT& monitor) {
    const POINT tip = IsAnchoredCode(shape.code) ? TipByCode(shape, shape.code, RectOf(window)) : shape.tip;
    const RECT bounds = RectAt({anchor.x - tip.x, anchor.y - tip.y}, window);
    const RECT overflow{monitor.left - bounds.left, monitor.top - bounds.top, bounds.right - monitor.right,
                        bounds.bottom - monitor.bottom};

    if (shape.code == ZOR_POINTER_TOP || shape.code == ZOR_POINTER_BOTTOM) {
        shape.tip.x -= std::max(overflow.left, 0L);
        if (overflow.right > 0) {
            shape.tip.x += std::min(overflow.right, window.cx - tip.x - kTipClearance);
        }
    }
    if (!IsAnchoredCode(shape.code)) {
        return shape;
    }
    if (overflow.left > 0) {
        shape.code = TurnedSideways(shape.code, ZOR_POINTER_RIGHT, ZOR_POINTER_LEFT_TOP);
    }
    if (overflow.right > 0) {
        shape.code = TurnedSideways(shape.code, ZOR_POINTER_LEFT, ZOR_POINTER_RIGHT_TOP);
    }
    if (overflow.top > 0) {
        shape.code = TurnedUpOrDown(shape.code, ZOR_POINTER_BOTTOM, ZOR_POINTER_TOP_LEFT);
    }
    if (overflow.bottom > 0) {
        shape.code = TurnedUpOrDown(shape.code, ZOR_POINTER_TOP, ZOR_POINTER_BOTTOM_LEFT);
    }
    return shape;
}

} // namespace zorui

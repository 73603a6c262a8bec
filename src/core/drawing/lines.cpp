// Lines, frames and the arrow glyph.
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/toolkit/gdi.h>

#include <initializer_list>

using namespace zorui;

namespace {

// The same grey as GRAY_BRUSH, so that outline and filling of a disabled arrow match.
constexpr COLORREF kDisabledArrowColor = RGB(128, 128, 128);

// A double line gets a solid pen here; the drawing functions add its second line themselves.
int PenStyleOf(int lineStyle) {
    switch (lineStyle) {
    case kLineDashed:
        return PS_DASH;
    case kLineDotted:
        return PS_DOT;
    case kLineDashDot:
        return PS_DASHDOT;
    case kLineDashDotDot:
        return PS_DASHDOTDOT;
    default:
        return PS_SOLID;
    }
}

/// Draws with a pen of its own for as long as it lives.
class Stroke {
public:
    Stroke(HDC dc, COLORREF color, int lineStyle = kLineSolid, int width = 1)
        : m_dc(dc), m_pen(::CreatePen(PenStyleOf(lineStyle), width, color)), m_selection(dc, m_pen.get()) {}

    void Through(std::initializer_list<POINT> points) const {
        ::Polyline(m_dc, points.begin(), static_cast<int>(points.size()));
    }
    // Runs through `right` and `bottom` themselves: a path from 0 to 10 touches 11 columns. GDI
    // leaves out the last pixel of a thin polyline, so the top right corner is left to
    // RightAndBottomOf, which starts there and in turn stops short of the bottom left one.
    void LeftAndTopOf(const RECT& path) const {
        Through({{path.left, path.bottom}, {path.left, path.top}, {path.right, path.top}});
    }
    void RightAndBottomOf(const RECT& path) const {
        Through({{path.right, path.top}, {path.right, path.bottom}, {path.left, path.bottom}});
    }

private:
    HDC m_dc;
    // Must stay declared before m_selection. Members are destroyed in reverse order, so the pen is
    // deselected before it is deleted.
    UniquePen m_pen;
    ScopedSelect m_selection;
};

} // namespace

BOOL ZorUI_ExDrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
    DrawSolidLine(dc, {x1, y1}, {x2, y2}, color);
    // Leaves the DC's current position at the line's end, as LineTo would. The result tells only
    // whether this move succeeded.
    return ::MoveToEx(dc, x2, y2, nullptr) != FALSE;
}

void ZorUI_Draw3DRect(HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
    DrawStyledBorderRect(dc, rect, topLeft, bottomRight, kLineSolid, 1);
}

BOOL ZorUI_DrawArrow(HDC dc, int left, int top, int right, int bottom, COLORREF color, int size, BOOL enabled) {
    if (!dc) {
        return FALSE;
    }
    // The arrow points down, with its tip at the centre and its base `size` pixels above. In a
    // rectangle from 0 to 20 with size 4 the tip is (10, 10) and the base runs from (6, 6) to (14,
    // 6). Nothing confines a larger arrow to the rectangle.
    const POINT tip = CenterOf({left, top, right, bottom});
    const POINT corners[] = {{tip.x - size, tip.y - size}, {tip.x + size, tip.y - size}, tip};
    const COLORREF enabledOutline = color == CLR_INVALID ? kBlackColor : color;
    const Stroke outline{dc, enabled ? enabledOutline : kDisabledArrowColor};
    // Declared before `fill`, so that it is deselected before it is deleted. A disabled arrow uses
    // a stock brush, which needs no deleting.
    const UniqueBrush brush{enabled ? ::CreateSolidBrush(color) : nullptr};
    const ScopedSelect fill{dc, enabled ? brush.get() : StockBrush(GRAY_BRUSH)};
    // Both fill modes fill a triangle alike, so the DC's needs no changing.
    return ::Polygon(dc, corners, static_cast<int>(std::size(corners))) != FALSE;
}

void zorui::DrawStyledLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int style, int width) {
    if (!dc || style == kLineNone || width < 1) {
        return;
    }
    const Stroke stroke{dc, color, style, width};
    stroke.Through({{x1, y1}, {x2, y2}});
    // The second line lies two widths away, which leaves a gap of one width. A horizontal line
    // moves down only and a vertical one right only; a slanted one moves both ways. With width 3,
    // a horizontal line at y = 10 gets its twin at y = 16.
    if (style == kLineDouble) {
        const int dx = y1 != y2 ? 2 * width : 0;
        const int dy = x1 != x2 ? 2 * width : 0;
        stroke.Through({{x1 + dx, y1 + dy}, {x2 + dx, y2 + dy}});
    }
}

void zorui::DrawStyledBorder(HDC dc, int left, int top, int right, int bottom, COLORREF topLeft, COLORREF bottomRight,
                             int style, int width) {
    if (!dc || style == kLineNone || width < 1) {
        return;
    }
    // A pen paints to both sides of its path, so the path moves in by half the width: by 1 for
    // width 3, by 0 for width 1.
    const RECT outer = Deflated({left, top, right, bottom}, width / 2, width / 2);
    const RECT inner = Deflated(outer, 2 * width, 2 * width);

    const Stroke first{dc, topLeft, style, width};
    first.LeftAndTopOf(outer);
    if (style == kLineDouble) {
        first.LeftAndTopOf(inner);
    }
    // Drawn after the first stroke, so where wide strokes meet in a corner this colour wins.
    const Stroke second{dc, bottomRight, style, width};
    second.RightAndBottomOf(outer);
    if (style == kLineDouble) {
        second.RightAndBottomOf(inner);
    }
}

void zorui::DrawStyledBorderRect(HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight, int style,
                                 int width) {
    if (rect) {
        DrawStyledBorder(dc, rect->left, rect->top, rect->right, rect->bottom, topLeft, bottomRight, style, width);
    }
}

void zorui::DrawInsetFrame(HDC dc, RECT rect, COLORREF color) {
    if (IsEmpty(rect)) {
        return;
    }
    // For a rectangle from 0 to 20 the frame runs from 1 to 19: the strips lie in rows 1 and 18
    // and in columns 1 and 18.
    const RECT frame = Deflated(rect, 1, 1);
    // All but the bottom strip run on to the rectangle's edge; the edit boxes are drawn to match.
    FillSolid(dc, {frame.left, frame.top, rect.right, frame.top + 1}, color);
    FillSolid(dc, {frame.left, frame.top, frame.left + 1, rect.bottom}, color);
    FillSolid(dc, {frame.right - 1, frame.top, frame.right, rect.bottom}, color);
    FillSolid(dc, {frame.left, frame.bottom - 1, frame.right, frame.bottom}, color);
}

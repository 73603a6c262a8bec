// Arithmetic on RECT, POINT and SIZE. Right and bottom edges lie outside a rectangle, as in GDI.
#pragma once

#include <zorui/export.h>

namespace zorui {

constexpr bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator==(const SIZE& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}
constexpr bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}
constexpr SIZE SizeOf(const RECT& rect) {
    return {Width(rect), Height(rect)};
}
constexpr POINT TopLeft(const RECT& rect) {
    return {rect.left, rect.top};
}
constexpr POINT CenterOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
constexpr bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT RectAt(POINT origin, SIZE size) {
    return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}
constexpr RECT RectOf(SIZE size) {
    return {0, 0, size.cx, size.cy};
}

constexpr RECT Offset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Inflated(const RECT& rect, int dx, int dy) {
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Deflated(const RECT& rect, int dx, int dy) {
    return Inflated(rect, -dx, -dy);
}

/// Moves each edge inwards by the matching member of `margins`.
constexpr RECT Deflated(const RECT& rect, const RECT& margins) {
    return {rect.left + margins.left, rect.top + margins.top, rect.right - margins.right, rect.bottom - margins.bottom};
}

/// A rectangle of `size` in the middle of `bounds`; an odd spare pixel goes right and below.
constexpr RECT Centered(SIZE size, const RECT& bounds) {
    return RectAt({bounds.left + (Width(bounds) - size.cx) / 2, bounds.top + (Height(bounds) - size.cy) / 2}, size);
}

/// All zero when the two do not overlap.
inline RECT Intersection(const RECT& a, const RECT& b) {
    RECT common{};
    ::IntersectRect(&common, &a, &b);
    return common;
}

} // namespace zorui

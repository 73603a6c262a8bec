// Mirroring in the diagonal, which turns a layout for a row into that for a column.
#pragma once

#include <zorui/export.h>

namespace zorui {

constexpr RECT Transposed(const RECT& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}
constexpr SIZE Transposed(SIZE size) {
    return {size.cy, size.cx};
}
constexpr POINT Transposed(POINT point) {
    return {point.y, point.x};
}

template <class Shape>
constexpr Shape TransposedIf(bool transpose, const Shape& shape) {
    return transpose ? Transposed(shape) : shape;
}

} // namespace zorui

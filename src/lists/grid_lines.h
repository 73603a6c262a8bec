/*
 * Draws grid lines as one-pixel-thick fills; a line from 0 to 10 covers pixels 0 to 9.
 */
#pragma once

#include <zorui/toolkit/gdi.h>

namespace zorui {

inline void PaintHorizontalLine(HDC dc, int left, int right, int y, COLORREF color) {
    FillSolid(dc, {left, y, right, y + 1}, color);
}

inline void PaintVerticalLine(HDC dc, int x, int top, int bottom, COLORREF color) {
    FillSolid(dc, {x, top, x + 1, bottom}, color);
}

} // namespace zorui

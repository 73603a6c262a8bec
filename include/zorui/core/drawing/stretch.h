// Lengthening a picture without distorting its ends. Nothing is drawn in a rectangle that is
// 10,000 pixels or more in width or height.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// A new bitmap of the rectangle's size in which the two columns (or rows) around `split` are
/// repeated; a split of 0 or outside the picture is its middle. The other axis is not stretched:
/// what the picture does not cover there is black.
ZORUI_API HBITMAP StretchBitmapOneAxis(HBITMAP bitmap, int left, int top, int right, int bottom, BOOL vertical,
                                       int split = 0);

/// Draws the same. With `transparent`, ZOR_COLOR_KEY and what is not covered are left out.
ZORUI_API void DrawStretchBitmapOneAxis(HDC dc, HBITMAP bitmap, int left, int top, int right, int bottom, BOOL vertical,
                                        BOOL transparent, int split = 0);

/// Head and tail at the two ends and the middle tiled between them. Where head and tail do not both
/// fit, they share the room in proportion.
ZORUI_API void DrawThreePartBitmap(HDC dc, HBITMAP head, HBITMAP middle, HBITMAP tail, int left, int top, int right,
                                   int bottom, BOOL vertical);

/// Draws an image widened by tiling all but its first and last four columns, without ZOR_COLOR_KEY.
ZORUI_API void DrawImageListThreePart(HDC dc, HIMAGELIST list, int index, int left, int top, int right, int bottom);

} // namespace zorui

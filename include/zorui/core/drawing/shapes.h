// Backgrounds, gradients, lines and frames. The DC's selected objects are left as they were.
#pragma once

#include <zorui/export.h>

namespace zorui {

// Backgrounds

/// A rounded face filled with a pattern: the library's for ZOR_BUTTONBK_SMALL and ZOR_BUTTONBK_DIALOG,
/// else `bitmap`. Without a pattern it is a grey gradient.
ZORUI_API void DrawButtonBkImpl(HDC dc, const RECT* rect, COLORREF frame, int state, HBITMAP bitmap);

/// A rounded face of `base` whose last `steps` rows darken in greys towards `darkest`.
ZORUI_API void DrawGradientRoundRect(HDC dc, const RECT* rect, COLORREF frame, COLORREF base, BYTE darkest,
                                     int steps = 10);

ZORUI_API void FillCmdBarBk(HDC dc, RECT rect);

/// Returns TRUE only where the system (NT 4) gets a fixed light grey instead of `color`.
ZORUI_API BOOL FillBackgroundRect(HDC dc, int left, int top, int right, int bottom, COLORREF color);

/// Tiles the bitmap from the rectangle's top-left.
ZORUI_API void FillRectWithPattern(HDC dc, const RECT* rect, HBITMAP bitmap);

// Gradients

/// 64 bands, from left to right when `horizontal`, else from top to bottom.
ZORUI_API void FillGradientRect(HDC dc, const RECT* rect, COLORREF from, COLORREF to, BOOL horizontal);
/// The same without flicker on a window's DC.
ZORUI_API void FillGradientRectBuffered(HDC dc, const RECT* rect, COLORREF from, COLORREF to, BOOL horizontal);

/// Any other value is solid too.
enum GradientMode : int {
    kGradientSolid = 0,
    /// First colour to last.
    kGradientHorizontal = 1,
    kGradientVertical = 2,
    /// First colour to last and back.
    kGradientHorizontalMirrored = 3,
    kGradientVerticalMirrored = 4,
    /// First colour to middle to last.
    kGradientHorizontalThreeColors = 5,
    kGradientVerticalThreeColors = 6,
};
ZORUI_API void DrawGradientByMode(HDC dc, int mode, const RECT* rect, COLORREF first, COLORREF middle, COLORREF last);

// Lines and frames

/// Any other value is solid too.
enum LineStyle : int {
    kLineNone = 0,
    kLineSolid = 1,
    kLineDashed = 2,
    kLineDotted = 3,
    kLineDashDot = 4,
    kLineDashDotDot = 5,
    /// A second line follows at twice the width: below, to the right, or inside a border.
    kLineDouble = 6,
};
ZORUI_API void DrawStyledLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int style, int width);

/// The pen runs half its width inside the edges, so one of width 1 paints on `right` and `bottom`.
ZORUI_API void DrawStyledBorder(HDC dc, int left, int top, int right, int bottom, COLORREF topLeft,
                                COLORREF bottomRight, int style, int width);
ZORUI_API void DrawStyledBorderRect(HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight, int style,
                                    int width);

/// A one-pixel frame one pixel inside `rect`; all but its bottom strip run on to the edge.
ZORUI_API void DrawInsetFrame(HDC dc, RECT rect, COLORREF color);

} // namespace zorui

// Drawing bitmaps and icons recoloured and with shadows.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// Flags. The colour effects apply in the order of their values.
enum ImageEffect : UINT {
    kEffectNone = 0,
    kEffectGray = 0x0001,
    kEffectDarker = 0x0002,
    kEffectLighter = 0x0004,
    /// Every pixel takes the effect colour.
    kEffectSolidColor = 0x0008,
    kEffectHardShadow = 0x0100,
    kEffectSoftShadow = 0x0200,
    /// Inverts key pixels too.
    kEffectInvert = 0x8000,
};

ZORUI_API COLORREF InvertColor(COLORREF color);

/// Each channel is first * firstShare + second * secondShare, truncated.
ZORUI_API COLORREF MixColors(COLORREF first, double firstShare, COLORREF second, double secondShare);

/// A new 32-bit DIB of the bitmap's top-left width x height pixels with the colour effects applied.
/// Key pixels become 0 and the others keep their alpha; `hasAlpha` tells whether any had some.
ZORUI_API HBITMAP ApplyColorEffects(HBITMAP bitmap, int width, int height, UINT flags, BOOL* hasAlpha, BOOL useKey,
                                    COLORREF key, COLORREF color);

/// Draws a bitmap scaled to width x height: by its alpha when it has any, else without the key colour.
/// With `shadow` and a shadow flag its silhouette falls at (dx, dy), softened by the kernel; with
/// `shadow` alone the picture itself moves there.
ZORUI_API void DrawBitmapWithEffects(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, BOOL useKey,
                                     COLORREF key, UINT flags, BOOL shadow, int dx, int dy, int kernelWidth,
                                     int kernelHeight, COLORREF color);

/// The same for one cell of a grid, counted row by row.
ZORUI_API void DrawBitmapCell(HDC dc, int x, int y, int width, int height, HBITMAP grid, int index, int cellWidth,
                              int cellHeight, BOOL useKey, COLORREF key, UINT flags, BOOL shadow, int dx, int dy,
                              int kernelWidth, int kernelHeight, COLORREF color);

/// The same for an icon, whose mask takes the place of the key.
ZORUI_API void DrawIconWithEffects(HDC dc, int x, int y, int width, int height, HICON icon, UINT flags, BOOL shadow,
                                   int dx, int dy, int kernelWidth, int kernelHeight, COLORREF color);

/// A new icon of the given size, for the caller to destroy.
ZORUI_API HICON ScaleIcon(HICON icon, int width, int height);

/// Darkens what is on the DC by a mask: white leaves a pixel, black blackens it. A soft shadow is the
/// mask blurred by the kernel, shrunk first so that it fades out within the rectangle.
ZORUI_API void DrawBitmapShadow(HDC dc, int x, int y, int width, int height, HBITMAP mask, BOOL soft, int kernelWidth,
                                int kernelHeight);

} // namespace zorui

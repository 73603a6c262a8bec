// Blending on the pixels of 32-bit buffers.
#pragma once

#include <zorui/toolkit/pixel_buffer.h>

class CZorAlphaStrip;

namespace zorui {

/// A cleared buffer of `size` with one image of a strip blended in at `position`.
PixelBuffer RenderCell(const CZorAlphaStrip& strip, int index, SIZE size, POINT position = {});

/// Composites `overlay` over `base`, which has the same size, by the overlay's alpha.
void AlphaCompositeOver(const PixelBuffer& base, const PixelBuffer& overlay);

/// Blends in every pixel that drawing the text would change, at opacity `alpha`.
bool DrawTextToAlpha(const PixelBuffer& image, const wchar_t* text, HFONT font, RECT* rect, UINT format, COLORREF color,
                     BYTE alpha);

/// Averages each pixel with its eight neighbours; the outer rows and columns stay.
void BoxBlur(const PixelBuffer& image);

bool HasAlpha(const PixelBuffer& image);

/// Blends `source` over what is on a DC by its own alpha, which is not premultiplied.
void BlendPixels(HDC target, POINT position, const PixelBuffer& source);

} // namespace zorui

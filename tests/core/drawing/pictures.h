// Small pictures written as text: one letter for each pixel, and a blank between rows.
#pragma once

#include "support/testing.h"

#include <zorui/c_api.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pictures {

constexpr std::string_view kLetters = "rgbykw.c";
constexpr COLORREF kColors[] = {kRed, kGreen, kBlue, kYellow, kBlack, kWhite, kMagenta, kCyan};

/// A 32-bit bitmap that is in no DC.
inline PixelBuffer Picture(std::string_view art) {
    const auto rows = static_cast<LONG>(std::ranges::count(art, ' ') + 1);
    PixelBuffer picture{{static_cast<LONG>(std::min(art.find(' '), art.size())), rows}};
    auto pixel = picture.Pixels().begin();
    for (const char letter : art) {
        if (letter != ' ') {
            *pixel++ = ToPixel(kColors[kLetters.find(letter)]);
        }
    }
    return picture;
}

inline PixelBuffer Filled(SIZE size, Pixel pixel) {
    PixelBuffer picture{size};
    std::ranges::fill(picture.Pixels(), pixel);
    return picture;
}

inline PixelBuffer RowOf(std::initializer_list<Pixel> pixels) {
    PixelBuffer picture{{static_cast<LONG>(pixels.size()), 1}};
    std::ranges::copy(pixels, picture.Pixels().begin());
    return picture;
}

/// The picture at another colour depth.
inline UniqueBitmap WithDepth(const PixelBuffer& picture, WORD bitsPerPixel) {
    BITMAPINFO format{};
    format.bmiHeader = {
        sizeof format.bmiHeader, picture.Width(), picture.Height(), 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap bitmap{::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    ::BitBlt(BitmapDC{bitmap.get()}, 0, 0, picture.Width(), picture.Height(), BitmapDC{picture.Bitmap()}, 0, 0,
             SRCCOPY);
    return bitmap;
}

/// Colours without a letter read as '?'.
inline std::string ArtOf(const PixelBuffer& picture) {
    ::GdiFlush();
    std::string art;
    for (int y = 0; y < picture.Height(); ++y) {
        art += y > 0 ? " " : "";
        for (const Pixel pixel : picture.Row(y)) {
            const auto color = std::ranges::find(kColors, ToColor(pixel));
            art += color != std::end(kColors) ? kLetters[color - kColors] : '?';
        }
    }
    return art;
}

/// Reads a bitmap that a function returned, and frees it.
inline PixelBuffer Take(HBITMAP bitmap) {
    const UniqueBitmap owner{bitmap};
    return PixelBuffer::FromBitmap(bitmap);
}

inline std::string TakeArt(HBITMAP bitmap) {
    return ArtOf(Take(bitmap));
}

/// A canvas that reads back as text and as raw pixels.
class Sheet : public Canvas {
public:
    explicit Sheet(const PixelBuffer& picture) : Canvas(picture.Bitmap()) {}
    Sheet(int width, int height, COLORREF color = kWhite) : Canvas({width, height}, color) {}

    std::string Art() const { return ArtOf(Buffer()); }
    Pixel PixelAt(int x, int y) const { return Buffer().Pixels()[y * Buffer().Width() + x]; }
    RECT Ink() const { return BoundsOfAllBut(kWhite); }
};

} // namespace pictures

// Small pictures written as text: one letter for each pixel, and a blank between rows.
#pragma once

#include <zorui/c_api.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pictures {

using zorui::Pixel;

constexpr COLORREF kR = RGB(255, 0, 0);
constexpr COLORREF kG = RGB(0, 255, 0);
constexpr COLORREF kB = RGB(0, 0, 255);
constexpr COLORREF kY = RGB(255, 255, 0);
constexpr COLORREF kK = RGB(0, 0, 0);
constexpr COLORREF kW = RGB(255, 255, 255);

constexpr std::string_view kLetters = "rgbykw.c";
constexpr COLORREF kColors[] = {kR, kG, kB, kY, kK, kW, ZOR_COLOR_KEY, RGB(0, 255, 255)};

/// A 32-bit bitmap that is in no DC.
inline zorui::PixelBuffer Picture(std::string_view art) {
    const auto rows = static_cast<LONG>(std::ranges::count(art, ' ') + 1);
    zorui::PixelBuffer picture{{static_cast<LONG>(std::min(art.find(' '), art.size())), rows}};
    auto pixel = picture.Pixels().begin();
    for (const char letter : art) {
        if (letter != ' ') {
            *pixel++ = zorui::ToPixel(kColors[kLetters.find(letter)]);
        }
    }
    return picture;
}

inline zorui::PixelBuffer Filled(SIZE size, Pixel pixel) {
    zorui::PixelBuffer picture{size};
    std::ranges::fill(picture.Pixels(), pixel);
    return picture;
}

inline zorui::PixelBuffer RowOf(std::initializer_list<Pixel> pixels) {
    zorui::PixelBuffer picture{{static_cast<LONG>(pixels.size()), 1}};
    std::ranges::copy(pixels, picture.Pixels().begin());
    return picture;
}

/// The picture at another colour depth.
inline zorui::UniqueBitmap WithDepth(const zorui::PixelBuffer& picture, WORD bitsPerPixel) {
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, picture.Width(), picture.Height(), 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    zorui::UniqueBitmap bitmap{::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    ::BitBlt(zorui::BitmapDC{bitmap.get()}, 0, 0, picture.Width(), picture.Height(), zorui::BitmapDC{picture.Bitmap()},
             0, 0, SRCCOPY);
    return bitmap;
}

/// Colours without a letter read as '?'.
inline std::string ArtOf(const zorui::PixelBuffer& picture) {
    ::GdiFlush();
    std::string art;
    for (int y = 0; y < picture.Height(); ++y) {
        art += y > 0 ? " " : "";
        for (const Pixel pixel : picture.Row(y)) {
            const auto color = std::ranges::find(kColors, zorui::ToColor(pixel));
            art += color != std::end(kColors) ? kLetters[color - kColors] : '?';
        }
    }
    return art;
}

/// Reads a bitmap that a function returned, and frees it.
inline zorui::PixelBuffer Take(HBITMAP bitmap) {
    const zorui::UniqueBitmap owner{bitmap};
    return zorui::PixelBuffer::FromBitmap(bitmap);
}

inline std::string TakeArt(HBITMAP bitmap) {
    return ArtOf(Take(bitmap));
}

/// Something to draw on and read back.
class Sheet {
public:
    explicit Sheet(zorui::PixelBuffer pixels) : m_pixels(std::move(pixels)), m_dc(m_pixels.Bitmap()) {}
    Sheet(int width, int height, COLORREF color = kW) : Sheet(Filled({width, height}, zorui::ToPixel(color))) {}

    operator HDC() const { return m_dc; }
    std::string Art() const { return ArtOf(m_pixels); }
    Pixel At(int x, int y = 0) const { return m_pixels.Pixels()[y * m_pixels.Width() + x]; }
    COLORREF ColorAt(int x, int y = 0) const { return zorui::ToColor(At(x, y)); }

    /// The box around the pixels whose colour passes `test`.
    template <class Test>
    RECT BoundsWhere(Test test) const {
        RECT bounds{};
        for (int y = 0; y < m_pixels.Height(); ++y) {
            for (int x = 0; x < m_pixels.Width(); ++x) {
                if (const RECT pixel{x, y, x + 1, y + 1}; test(ColorAt(x, y))) {
                    const RECT before = bounds;
                    ::UnionRect(&bounds, &before, &pixel);
                }
            }
        }
        return bounds;
    }
    RECT Ink() const {
        return BoundsWhere([](COLORREF color) { return color != kW; });
    }

private:
    zorui::PixelBuffer m_pixels;
    zorui::BitmapDC m_dc;
};

} // namespace pictures

// The one type for pixel work: a top-down 32-bit DIB section whose rows are spans.
#pragma once

#include <zorui/toolkit/handles.h>

#include <cstdint>
#include <span>
#include <utility>

namespace zorui {

/// 0xAARRGGBB. A COLORREF has red and blue the other way round.
using Pixel = std::uint32_t;

constexpr Pixel kAlphaMask = 0xFF000000;
constexpr Pixel kColorMask = 0x00FFFFFF;

constexpr BYTE AlphaOf(Pixel pixel) {
    return static_cast<BYTE>(pixel >> 24);
}
constexpr BYTE RedOf(Pixel pixel) {
    return static_cast<BYTE>(pixel >> 16);
}
constexpr BYTE GreenOf(Pixel pixel) {
    return static_cast<BYTE>(pixel >> 8);
}
constexpr BYTE BlueOf(Pixel pixel) {
    return static_cast<BYTE>(pixel);
}

constexpr Pixel MakePixel(BYTE red, BYTE green, BYTE blue, BYTE alpha = 0) {
    return Pixel{alpha} << 24 | Pixel{red} << 16 | Pixel{green} << 8 | Pixel{blue};
}

constexpr Pixel ToPixel(COLORREF color, BYTE alpha = 0) {
    return MakePixel(GetRValue(color), GetGValue(color), GetBValue(color), alpha);
}

constexpr COLORREF ToColor(Pixel pixel) {
    return RGB(RedOf(pixel), GreenOf(pixel), BlueOf(pixel));
}

/// To draw on it, select `Bitmap()` into a BitmapDC.
class ZORUI_API PixelBuffer {
public:
    PixelBuffer() = default;

    /// All pixels 0. Empty when the size is not positive or the memory is not to be had.
    explicit PixelBuffer(SIZE size);

    /// A copy of a bitmap of any depth; alpha is kept from a 32-bit one, else 0. Empty on failure.
    static PixelBuffer FromBitmap(HBITMAP bitmap);

    PixelBuffer(PixelBuffer&& other) noexcept { *this = std::move(other); }
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;

    explicit operator bool() const { return m_bitmap != nullptr; }
    HBITMAP Bitmap() const { return m_bitmap.get(); }
    SIZE Size() const { return m_size; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }

    /// All rows, top first, once GDI has finished what it was drawing.
    std::span<Pixel> Pixels() const;

    /// One row, without waiting for GDI: after drawing, call `Pixels` or GdiFlush first.
    std::span<Pixel> Row(int y) const {
        const auto width = static_cast<std::size_t>(m_size.cx);
        return m_pixels.subspan(static_cast<std::size_t>(y) * width, width);
    }

    /// Hands the bitmap over and leaves the buffer empty.
    UniqueBitmap TakeBitmap();

private:
    UniqueBitmap m_bitmap;
    SIZE m_size{};
    std::span<Pixel> m_pixels;
};

} // namespace zorui

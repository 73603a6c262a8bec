// Pixels to draw on and to read back, and small made-up pictures.
#pragma once

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <vector>

namespace testing {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

/// A COLORREF that a failed check prints as RGB(r, g, b).
struct Color {
    Color(COLORREF color) : value(color) {}
    bool operator==(const Color&) const = default;

    COLORREF value;
};

class Canvas {
public:
    explicit Canvas(SIZE size, COLORREF fill = kWhite);

    /// A copy of a bitmap.
    explicit Canvas(HBITMAP bitmap);

    /// What the window's client area shows once it has been painted afresh.
    static Canvas OfClient(HWND window);
    /// The same for the whole window, frame included.
    static Canvas OfWindow(HWND window);
    /// What the window's client area shows as it is, after only the painting that is due.
    static Canvas AsShown(HWND window);

    operator HDC() const { return m_dc; }
    const zorui::PixelBuffer& Buffer() const { return m_pixels; }
    RECT Bounds() const { return zorui::RectOf(m_pixels.Size()); }

    /// CLR_INVALID outside the canvas.
    Color At(int x, int y) const;
    Color At(POINT point) const { return At(point.x, point.y); }

    int Count(COLORREF color) const { return Count(color, Bounds()); }
    int Count(COLORREF color, const RECT& area) const;

    /// The smallest rectangle around all pixels of that colour, or of any other; all zero for none.
    RECT BoundsOf(COLORREF color) const { return BoundsWhere(color, true); }
    RECT BoundsOfAllBut(COLORREF color) const { return BoundsWhere(color, false); }

    bool SameColorsAs(const Canvas& other) const;

    /// The columns of `area` in which some pixel is not `background`: where glyphs landed, whatever their colour.
    std::vector<int> InkColumns(COLORREF background, const RECT& area) const;
    std::vector<int> InkColumns() const { return InkColumns(kWhite, Bounds()); }

private:
    Canvas(HDC source, SIZE size);
    RECT BoundsWhere(COLORREF color, bool equal) const;

    zorui::PixelBuffer m_pixels;
    zorui::BitmapDC m_dc;
};

/// A row of cells, each of one colour, as a 32-bit bitmap with the given alpha in every pixel.
zorui::UniqueBitmap MakeStrip(SIZE cell, const std::vector<COLORREF>& colors, BYTE alpha = 0);

/// One image for each colour; magenta is transparent.
zorui::UniqueImageList MakeImageList(SIZE cell, const std::vector<COLORREF>& colors);

} // namespace testing

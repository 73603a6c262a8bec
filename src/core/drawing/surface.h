// What the bitmap routines are built from: off-screen surfaces and the blits between them.
#pragma once

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/pixel_buffer.h>

namespace zorui {

constexpr COLORREF kBlackColor = RGB(0, 0, 0);
constexpr COLORREF kWhiteColor = RGB(255, 255, 255);

constexpr bool HasArea(SIZE size) {
    return size.cx > 0 && size.cy > 0;
}

/// The header of a bottom-up 32-bit DIB.
constexpr BITMAPINFO Describe32BitDib(SIZE size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

/// A rectangle of some DC, as the source of a blit.
struct Piece {
    HDC dc = nullptr;
    RECT area{};
};

/// An existing bitmap, made readable. It converts to the piece that is all of it.
class SourceBitmap {
public:
    explicit SourceBitmap(HBITMAP bitmap);

    SIZE Size() const { return m_size; }
    HDC DC() const { return m_dc; }
    bool IsEmpty() const { return !HasArea(m_size); }
    Piece Part(const RECT& area) const { return {m_dc, area}; }
    operator Piece() const { return Part(RectOf(m_size)); }

private:
    SIZE m_size;
    BitmapDC m_dc;
};

/// A new bitmap in a memory DC. It tests false when the size is empty or memory runs out.
class Surface {
public:
    /// Compatible with the screen; its contents are undefined.
    static Surface ForScreen(SIZE size);
    /// In whichever colour format is quickest to make, for work that ends on another DC.
    static Surface Scratch(SIZE size);
    /// A 32-bit DIB when `source` has 32 bits per pixel, else compatible with the screen; all black.
    static Surface Like(HBITMAP source, SIZE size);

    /// Takes the bitmap over.
    Surface(HBITMAP bitmap, SIZE size) : Surface(UniqueDC{::CreateCompatibleDC(nullptr)}, bitmap, size) {}

    explicit operator bool() const { return m_bitmap != nullptr; }
    HDC DC() const { return m_dc.get(); }
    SIZE Size() const { return m_size; }
    operator Piece() const { return {DC(), RectOf(m_size)}; }

    void Fill(COLORREF color) const;

    /// Hands the bitmap over; it is deselected when the surface ends.
    HBITMAP Release() { return m_bitmap.release(); }

private:
    Surface(UniqueDC dc, HBITMAP bitmap, SIZE size)
        : m_bitmap(bitmap), m_size(size), m_dc(std::move(dc)), m_selection(m_dc.get(), bitmap) {}

    UniqueBitmap m_bitmap;
    SIZE m_size;
    UniqueDC m_dc;
    ScopedSelect m_selection;
};

/// Blits a piece at its own size; an empty one is skipped.
bool Blit(HDC target, POINT position, const Piece& source, DWORD rasterOperation = SRCCOPY);

/// Scales a piece to `bounds` by dropping or repeating pixels, so that no new colours arise.
void BlitScaled(HDC target, const RECT& bounds, const Piece& source);

/// Fills `bounds` with copies of a piece.
void Tile(HDC target, const RECT& bounds, const Piece& tile, DWORD rasterOperation = SRCCOPY);

/// Draws a surface without its key pixels, which become black in it.
void BlitKeyed(HDC target, POINT position, const Surface& picture, COLORREF key);

/// Fills a surface with `background` and draws an image of a list at its top-left.
bool DrawImageOn(const Surface& surface, HIMAGELIST list, int index, COLORREF background);

/// A copy of the pixels of a piece.
PixelBuffer ReadPixels(const Piece& source);

/// What StretchBitmapOneAxis makes in a horizontal and then a vertical pass, without the bitmaps between.
PixelBuffer StretchPixels(const PixelBuffer& source, SIZE size, POINT splits);

void WritePixels(HDC target, POINT position, const PixelBuffer& pixels, DWORD rasterOperation = SRCCOPY);

} // namespace zorui

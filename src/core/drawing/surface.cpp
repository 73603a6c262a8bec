#include "core/drawing/surface.h"

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <cstdlib>

namespace zorui {
namespace {

/// target & ~source
constexpr DWORD kAndNotSource = 0x00220326;

/// Up to this many copies of a tile cost less than making a larger one.
constexpr int kFewTiles = 256;
constexpr int kGrownTileLength = 64;

/// Up to this size a DIB section is the cheaper bitmap; beyond it, its fresh pages outweigh that.
constexpr LONGLONG kSmallSurfacePixels = 8192;

HBITMAP CreateBlackScreenBitmap(SIZE size) {
    Surface surface = Surface::ForScreen(size);
    surface.Fill(kBlackColor);
    return surface.Release();
}

void TileOneByOne(HDC target, const RECT& bounds, const Piece& tile, DWORD rasterOperation) {
    const SIZE step = SizeOf(tile.area);
    for (LONG y = bounds.top; y < bounds.bottom; y += step.cy) {
        for (LONG x = bounds.left; x < bounds.right; x += step.cx) {
            ::BitBlt(target, x, y, std::min(step.cx, bounds.right - x), std::min(step.cy, bounds.bottom - y), tile.dc,
                     tile.area.left, tile.area.top, rasterOperation);
        }
    }
}

/// A whole number of tiles, or the length to fill when that is less.
LONG GrownLength(LONG tileLength, LONG lengthToFill) {
    return std::min(lengthToFill, tileLength * std::max(1L, kGrownTileLength / tileLength));
}

/// Whether all that is drawn in `bounds` can be read back from there.
bool IsReadable(HDC dc, const RECT& bounds) {
    RECT visible{};
    return ::GetObjectType(dc) == OBJ_MEMDC && ::GetMapMode(dc) == MM_TEXT && ::GetGraphicsMode(dc) == GM_COMPATIBLE &&
           ::GetClipBox(dc, &visible) == SIMPLEREGION && Intersection(visible, bounds) == bounds;
}

void TileByDoubling(HDC target, const RECT& bounds, const Piece& tile) {
    const SIZE size = SizeOf(bounds);
    const POINT origin = TopLeft(bounds);
    SIZE filled{std::min<LONG>(Width(tile.area), size.cx), std::min<LONG>(Height(tile.area), size.cy)};
    Blit(target, origin, {tile.dc, RectAt(TopLeft(tile.area), filled)});
    for (; filled.cx < size.cx; filled.cx *= 2) {
        const SIZE part{std::min(filled.cx, size.cx - filled.cx), filled.cy};
        Blit(target, {origin.x + filled.cx, origin.y}, {target, RectAt(origin, part)});
    }
    for (; filled.cy < size.cy; filled.cy *= 2) {
        const SIZE part{size.cx, std::min(filled.cy, size.cy - filled.cy)};
        Blit(target, {origin.x, origin.y + filled.cy}, {target, RectAt(origin, part)});
    }
}

SIZE ToLogicalSize(HDC dc, SIZE size) {
    POINT corners[] = {{0, 0}, {size.cx, size.cy}};
    ::DPtoLP(dc, corners, 2);
    return {std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

} // namespace

SourceBitmap::SourceBitmap(HBITMAP bitmap) : m_size(BitmapSize(bitmap)), m_dc(bitmap) {}

Surface Surface::ForScreen(SIZE size) {
    // A memory DC knows the screen's format, and costs less than borrowing the screen's own DC.
    UniqueDC dc{::CreateCompatibleDC(nullptr)};
    const int planes = ::GetDeviceCaps(dc.get(), PLANES);
    const int depth = ::GetDeviceCaps(dc.get(), BITSPIXEL);
    return {std::move(dc), HasArea(size) ? ::CreateBitmap(size.cx, size.cy, planes, depth, nullptr) : nullptr, size};
}

Surface Surface::Scratch(SIZE size) {
    return LONGLONG{size.cx} * size.cy <= kSmallSurfacePixels ? Surface{CreateDIB32(size), size} : ForScreen(size);
}

Surface Surface::Like(HBITMAP source, SIZE size) {
    return {Is32BppBitmap(source) ? CreateDIB32(size) : CreateBlackScreenBitmap(size), size};
}

void Surface::Fill(COLORREF color) const {
    FillSolid(DC(), RectOf(m_size), color);
}

bool Blit(HDC target, POINT position, const Piece& source, DWORD rasterOperation) {
    const RECT& area = source.area;
    return !IsEmpty(area) && ::BitBlt(target, position.x, position.y, Width(area), Height(area), source.dc, area.left,
                                      area.top, rasterOperation);
}

void BlitScaled(HDC target, const RECT& bounds, const Piece& source) {
    const ScopedStretchMode mode{target, COLORONCOLOR};
    const RECT& area = source.area;
    ::StretchBlt(target, bounds.left, bounds.top, Width(bounds), Height(bounds), source.dc, area.left, area.top,
                 Width(area), Height(area), SRCCOPY);
}

void Tile(HDC target, const RECT& bounds, const Piece& tile, DWORD rasterOperation) {
    if (IsEmpty(bounds) || IsEmpty(tile.area)) {
        return;
    }
    if (rasterOperation == SRCCOPY && IsReadable(target, bounds)) {
        TileByDoubling(target, bounds, tile);
        return;
    }
    const SIZE step = SizeOf(tile.area);
    if (LONGLONG{Width(bounds) / step.cx + 1} * (Height(bounds) / step.cy + 1) > kFewTiles) {
        const SIZE size{GrownLength(step.cx, Width(bounds)), GrownLength(step.cy, Height(bounds))};
        if (const Surface grown{::CreateCompatibleBitmap(tile.dc, size.cx, size.cy), size}; grown) {
            TileByDoubling(grown.DC(), RectOf(size), tile);
            TileOneByOne(target, bounds, grown, rasterOperation);
            return;
        }
    }
    TileOneByOne(target, bounds, tile, rasterOperation);
}

void BlitKeyed(HDC target, POINT position, const Surface& picture, COLORREF key) {
    const SIZE size = picture.Size();
    const Surface mask{picture ? ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr) : nullptr, size};
    if (!mask) {
        return;
    }
    // Colour to monochrome: pixels of the source's background colour become 1.
    ::SetBkColor(picture.DC(), key);
    Blit(mask.DC(), {}, picture);
    // Monochrome to colour: 1 becomes the target's background colour and 0 its text colour.
    ::SetBkColor(picture.DC(), kWhiteColor);
    Blit(picture.DC(), {}, mask, kAndNotSource);

    RECT area = RectOf(size);
    if (::GetMapMode(target) != MM_TEXT) {
        // The picture keeps its size in pixels.
        area = RectOf(ToLogicalSize(target, size));
        CopyMapMode(mask.DC(), target);
        CopyMapMode(picture.DC(), target);
    }
    // Clearing with the inverse, rather than keeping with the mask, spares the target's alpha.
    const ScopedBkColor keyPixels{target, kBlackColor};
    const ScopedTextColor picturePixels{target, kWhiteColor};
    Blit(target, position, {mask.DC(), area}, kAndNotSource);
    Blit(target, position, {picture.DC(), area}, SRCPAINT);
}

bool DrawImageOn(const Surface& surface, HIMAGELIST list, int index, COLORREF background) {
    surface.Fill(background == CLR_NONE || background == CLR_DEFAULT ? kBlackColor : background);
    return ::ImageList_DrawEx(list, index, surface.DC(), 0, 0, 0, 0, background, CLR_NONE, ILD_NORMAL);
}

PixelBuffer ReadPixels(const Piece& source) {
    PixelBuffer pixels{SizeOf(source.area)};
    if (pixels) {
        Blit(BitmapDC{pixels.Bitmap()}, {}, source);
    }
    return pixels;
}

void WritePixels(HDC target, POINT position, const PixelBuffer& pixels, DWORD rasterOperation) {
    Blit(target, position, SourceBitmap{pixels.Bitmap()}, rasterOperation);
}

} // namespace zorui

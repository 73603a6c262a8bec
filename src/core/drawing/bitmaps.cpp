#include <zorui/core/drawing/bitmaps.h>

#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zorui;

namespace {

HBITMAP CopyInto(Surface&& copy, const Piece& source) {
    Blit(copy.DC(), {}, source);
    return copy.Release();
}

struct Vector {
    double x;
    double y;
};

/// Turns anticlockwise on the screen, where y points down.
class Rotation {
public:
    explicit Rotation(double degrees)
        : m_cosine(std::cos(degrees * std::numbers::pi / 180)), m_sine(std::sin(degrees * std::numbers::pi / 180)) {}

    Vector operator()(double x, double y) const { return {x * m_cosine + y * m_sine, y * m_cosine - x * m_sine}; }

private:
    double m_cosine;
    double m_sine;
};

RECT BoundingBox(SIZE size, const Rotation& turn) {
    RECT box{};
    for (const Vector corner : {turn(size.cx, 0), turn(0, size.cy), turn(size.cx, size.cy)}) {
        const LONG x = std::lround(corner.x);
        const LONG y = std::lround(corner.y);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

} // namespace

int ZorUI_GetBmpWidth(HBITMAP bitmap) {
    return BitmapSize(bitmap).cx;
}

int ZorUI_GetBmpHeight(HBITMAP bitmap) {
    return BitmapSize(bitmap).cy;
}

void ZorUI_GetBmpSize(HBITMAP bitmap, SIZE* size) {
    GetBitmapSize(bitmap, size);
}

void zorui::GetBitmapSize(HBITMAP bitmap, SIZE* size) {
    if (size) {
        *size = BitmapSize(bitmap);
    }
}

void zorui::GetBitmapDimensions(HBITMAP bitmap, int* width, int* height) {
    const SIZE size = BitmapSize(bitmap);
    if (width) {
        *width = size.cx;
    }
    if (height) {
        *height = size.cy;
    }
}

BOOL zorui::Is32BppBitmap(HBITMAP bitmap) {
    BITMAP info{};
    return bitmap && ::GetObjectW(bitmap, sizeof info, &info) && info.bmBitsPixel == 32;
}

HBITMAP zorui::CreateDIB32(SIZE size, Pixel** bits) {
    const BITMAPINFO info = Describe32BitDib(size);
    void* memory = nullptr;
    const HBITMAP bitmap =
        HasArea(size) ? ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0) : nullptr;
    if (bits) {
        *bits = static_cast<Pixel*>(memory);
    }
    return bitmap;
}

HBITMAP zorui::Create32BitDIB(HDC, int width, int height) {
    return PixelBuffer{{width, height}}.TakeBitmap().release();
}

BOOL zorui::CreateDIBSectionDC(HDC dc, int width, int height, DIBSectionDC* record) {
    PixelBuffer pixels{{width, height}};
    UniqueDC memoryDC{::CreateCompatibleDC(dc)};
    if (!record || !pixels || !memoryDC) {
        return FALSE;
    }
    record->previousBitmap = ::SelectObject(memoryDC.get(), pixels.Bitmap());
    record->bits = pixels.Pixels().data();
    record->width = width;
    record->height = height;
    record->bitmap = pixels.TakeBitmap().release();
    record->dc = memoryDC.release();
    return TRUE;
}

void zorui::ReleaseDIBSectionDC(DIBSectionDC* record, BOOL deleteBitmap, BOOL deleteDC) {
    if (!record) {
        return;
    }
    if (record->previousBitmap) {
        ::SelectObject(record->dc, std::exchange(record->previousBitmap, nullptr));
    }
    if (deleteBitmap) {
        const UniqueBitmap bitmap{std::exchange(record->bitmap, nullptr)};
        record->bits = nullptr;
    }
    if (deleteDC) {
        const UniqueDC dc{std::exchange(record->dc, nullptr)};
    }
}

HBITMAP zorui::CopyBitmap(HBITMAP bitmap) {
    const SourceBitmap source{bitmap};
    return CopyInto(Surface::ForScreen(source.Size()), source);
}

HBITMAP zorui::CopyBitmapToDIB32(HBITMAP bitmap) {
    const SourceBitmap source{bitmap};
    return CopyInto({CreateDIB32(source.Size()), source.Size()}, source);
}

HBITMAP ZorUI_ExtractSubBitmap(HBITMAP bitmap, int left, int top, int right, int bottom) {
    const SourceBitmap source{bitmap};
    const RECT area{left, top, right, bottom};
    return source.IsEmpty() ? nullptr : CopyInto(Surface::Like(bitmap, SizeOf(area)), source.Part(area));
}

// Done on the pixels, because not every display driver blits through a rotating transform.
HBITMAP zorui::CreateRotatedBitmap(HBITMAP bitmap, int angle, COLORREF background) {
    const PixelBuffer source = PixelBuffer::FromBitmap(bitmap);
    const RECT box = BoundingBox(source.Size(), Rotation{static_cast<double>(angle)});
    const PixelBuffer turned{SizeOf(box)};
    const Rotation turnBack{-static_cast<double>(angle)};
    for (int y = 0; y < turned.Height(); ++y) {
        const std::span<Pixel> row = turned.Row(y);
        for (int x = 0; x < turned.Width(); ++x) {
            const Vector center = turnBack(box.left + x + 0.5, box.top + y + 0.5);
            const POINT from{static_cast<LONG>(std::floor(center.x)), static_cast<LONG>(std::floor(center.y))};
            row[x] = Contains(RectOf(source.Size()), from) ? source.Row(from.y)[from.x] : ToPixel(background);
        }
    }
    return CopyBitmap(turned.Bitmap());
}

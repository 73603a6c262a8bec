#include "core/drawing/compositing.h"

#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

constexpr unsigned kOpaque = 255;
constexpr unsigned kAllPercent = 100;

/// All four channels, where `over` has `share` parts of `Whole`.
template <unsigned Whole>
constexpr Pixel Mix(Pixel under, Pixel over, unsigned share) {
    const auto mix = [share](BYTE a, BYTE b) { return static_cast<BYTE>((a * (Whole - share) + b * share) / Whole); };
    return MakePixel(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
                     mix(BlueOf(under), BlueOf(over)), mix(AlphaOf(under), AlphaOf(over)));
}

constexpr Pixel Composite(Pixel under, Pixel over, BYTE alpha) {
    return Mix<kOpaque>(under, over | kAlphaMask, alpha);
}

/// Replaces each pixel of `under` by `blend` of it and the matching pixel of `over`.
template <class Blend>
void BlendInto(const PixelBuffer& under, const PixelBuffer& over, Blend blend) {
    if (under.Size() == over.Size()) {
        std::ranges::transform(under.Pixels(), over.Pixels(), under.Pixels().begin(), blend);
    }
}

template <class Blend>
void BlendOntoDC(HDC target, POINT position, const PixelBuffer& source, Blend blend) {
    const PixelBuffer under = ReadPixels({target, RectAt(position, source.Size())});
    BlendInto(under, source, blend);
    WritePixels(target, position, under);
}

Pixel AverageAround(std::span<const Pixel> above, std::span<const Pixel> row, std::span<const Pixel> below, int x) {
    Pixel average = 0;
    for (const int shift : {0, 8, 16, 24}) {
        unsigned sum = 0;
        for (int column = x - 1; column <= x + 1; ++column) {
            sum += (above[column] >> shift & 0xFF) + (row[column] >> shift & 0xFF) + (below[column] >> shift & 0xFF);
        }
        average |= sum / 9 << shift;
    }
    return average;
}

} // namespace

PixelBuffer zorui::RenderCell(const CZorAlphaStrip& strip, int index, SIZE size, POINT position) {
    PixelBuffer pixels{size};
    if (pixels) {
        strip.DrawBitmap(BitmapDC{pixels.Bitmap()}, index, position.x, position.y);
    }
    return pixels;
}

void zorui::AlphaCompositeOver(const PixelBuffer& base, const PixelBuffer& overlay) {
    BlendInto(base, overlay, [](Pixel under, Pixel over) { return Composite(under, over, AlphaOf(over)); });
}

bool zorui::DrawTextToAlpha(const PixelBuffer& image, const wchar_t* text, HFONT font, RECT* rect, UINT format,
                            COLORREF color, BYTE alpha) {
    // Only the part that the text can reach is copied and compared.
    const RECT whole = RectOf(image.Size());
    const RECT area = (format & DT_NOCLIP) ? whole : Intersection(*rect, whole);
    const PixelBuffer drawn = ReadPixels(SourceBitmap{image.Bitmap()}.Part(area));
    {
        const BitmapDC dc{drawn.Bitmap()};
        ::SetWindowOrgEx(dc, area.left, area.top, nullptr);
        const ScopedTextStyle style{dc, font, color};
        if (!::DrawTextW(dc, text, -1, rect, format)) {
            return false;
        }
    }
    ::GdiFlush();
    for (int y = 0; y < drawn.Height(); ++y) {
        const std::span<Pixel> row = image.Row(area.top + y).subspan(area.left, drawn.Width());
        std::ranges::transform(row, drawn.Row(y), row.begin(), [alpha](Pixel before, Pixel after) {
            return before == after ? before : Composite(before, after, alpha);
        });
    }
    return true;
}

void zorui::BoxBlur(const PixelBuffer& image) {
    const std::span<Pixel> firstRow = image.Pixels().first(image.Width());
    std::vector<Pixel> above(firstRow.begin(), firstRow.end());
    std::vector<Pixel> original;
    for (int y = 1; y < image.Height() - 1; ++y) {
        const std::span<Pixel> row = image.Row(y);
        original.assign(row.begin(), row.end());
        for (int x = 1; x < image.Width() - 1; ++x) {
            row[x] = AverageAround(above, original, image.Row(y + 1), x);
        }
        above.swap(original);
    }
}

bool zorui::HasAlpha(const PixelBuffer& image) {
    return std::ranges::any_of(image.Pixels(), AlphaOf);
}

void zorui::BlendPixels(HDC target, POINT position, const PixelBuffer& source) {
    BlendOntoDC(target, position, source,
                [](Pixel under, Pixel over) { return Composite(under, over, AlphaOf(over)); });
}

void zorui::BlendBitmapPixels(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY) {
    if (target && source) {
        BlendPixels(target, {x, y}, ReadPixels({source, RectAt({sourceX, sourceY}, {width, height})}));
    }
}

void zorui::BlendBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                     int percent) {
    if (!target || !source || percent <= 0) {
        return;
    }
    const Piece piece{source, RectAt({sourceX, sourceY}, {width, height})};
    const auto share = static_cast<unsigned>(percent);
    if (share >= kAllPercent) {
        Blit(target, {x, y}, piece);
        return;
    }
    BlendOntoDC(target, {x, y}, ReadPixels(piece),
                [share](Pixel under, Pixel over) { return Mix<kAllPercent>(under, over, share); });
}

BOOL zorui::DrawAlphaBitmapCentered(HDC dc, const CenteredBitmap& picture) {
    if (IsEmpty(picture.area) || !Is32BppBitmap(picture.bitmap)) {
        return FALSE;
    }
    const RECT bounds = Centered(BitmapSize(picture.bitmap), picture.area);
    return CZorAlphaStrip{picture.bitmap}.DrawBitmap(dc, 0, bounds.left, bounds.top);
}

HBITMAP ZorUI_AlphaBlend3232(HBITMAP base, HBITMAP overlay, int x, int y) {
    if (!Is32BppBitmap(base) || !Is32BppBitmap(overlay)) {
        return nullptr;
    }
    PixelBuffer result = RenderCell(base, 0, BitmapSize(base));
    AlphaCompositeOver(result, RenderCell(overlay, 0, result.Size(), {x, y}));
    return result.TakeBitmap().release();
}

HBITMAP ZorUI_Cvt24BmpTo32ABMP(HBITMAP bitmap, COLORREF key, BYTE alpha) {
    if (Is32BppBitmap(bitmap)) {
        return bitmap; // Not a copy: callers may rely on that.
    }
    if (alpha == 0) {
        return nullptr;
    }
    PixelBuffer result = PixelBuffer::FromBitmap(bitmap);
    for (Pixel& pixel : result.Pixels()) {
        pixel = ToColor(pixel) == key ? Composite(0, pixel, alpha) : pixel | kAlphaMask;
    }
    return result.TakeBitmap().release();
}

HBITMAP ZorUI_Cvt32BmpTo24BMP(HBITMAP bitmap) {
    if (!Is32BppBitmap(bitmap)) {
        return nullptr;
    }
    Surface result = Surface::ForScreen(BitmapSize(bitmap));
    result.Fill(kBlackColor);
    CZorAlphaStrip{bitmap}.DrawBitmap(result.DC(), 0, 0, 0);
    return result.Release();
}

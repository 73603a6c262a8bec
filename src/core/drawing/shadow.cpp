#include "core/drawing/surface.h"

#include <zorui/core/drawing/effects.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace zorui;

namespace {

constexpr int kFullLight = 255;

/// How much light the mask keeps out. Counted that way, what lies outside it adds nothing to a sum.
int Shade(Pixel maskPixel) {
    return kFullLight - BlueOf(maskPixel);
}

Pixel Darkened(Pixel pixel, double factor) {
    const auto scale = [factor](BYTE channel) { return static_cast<BYTE>(channel * factor); };
    return MakePixel(scale(RedOf(pixel)), scale(GreenOf(pixel)), scale(BlueOf(pixel)), AlphaOf(pixel));
}

/// For each column of a mask, the shade of the rows that the kernel covers.
class ColumnSums {
public:
    explicit ColumnSums(const PixelBuffer& mask) : m_mask(mask), m_sums(mask.Width()) {}

    void Enter(int y) { Add(y, 1); }
    void Leave(int y) { Add(y, -1); }
    int operator[](int x) const { return x >= 0 && x < m_mask.Width() ? m_sums[x] : 0; }

private:
    void Add(int y, int sign) {
        if (y >= 0 && y < m_mask.Height()) {
            std::ranges::transform(m_sums, m_mask.Row(y), m_sums.begin(),
                                   [sign](int sum, Pixel pixel) { return sum + sign * Shade(pixel); });
        }
    }

    const PixelBuffer& m_mask;
    std::vector<int> m_sums;
};

/// A box filter that reaches `radius` pixels to each side. Its sums slide, so its size costs nothing.
void DarkenByBoxFilter(const PixelBuffer& image, const PixelBuffer& mask, SIZE radius) {
    const double light = (2.0 * radius.cx + 1) * (2.0 * radius.cy + 1) * kFullLight;
    ColumnSums columns{mask};
    for (int y = 0; y < radius.cy; ++y) {
        columns.Enter(y);
    }
    for (int y = 0; y < image.Height(); ++y) {
        columns.Enter(y + radius.cy);
        std::int64_t shade = 0;
        for (int x = 0; x < radius.cx; ++x) {
            shade += columns[x];
        }
        const std::span<Pixel> row = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            shade += columns[x + radius.cx];
            row[x] = Darkened(row[x], (light - static_cast<double>(shade)) / light);
            shade -= columns[x - radius.cx];
        }
        columns.Leave(y - radius.cy);
    }
}

} // namespace

void zorui::DrawBitmapShadow(HDC dc, int x, int y, int width, int height, HBITMAP mask, BOOL soft, int kernelWidth,
                             int kernelHeight) {
    // An even kernel grows by one; a hard shadow is one with a kernel of a single pixel.
    const SIZE radius = soft ? SIZE{std::max(kernelWidth, 0) / 2, std::max(kernelHeight, 0) / 2} : SIZE{};
    const SIZE size{width, height};
    const RECT core = Deflated(RectOf(size), radius.cx, radius.cy);
    const SourceBitmap source{mask};
    if (!dc || source.IsEmpty() || IsEmpty(core)) {
        return;
    }
    const PixelBuffer image = ReadPixels({dc, RectAt({x, y}, size)});
    const PixelBuffer silhouette{size};
    if (!image || !silhouette) {
        return;
    }
    std::ranges::fill(silhouette.Pixels(), kColorMask);
    BlitScaled(BitmapDC{silhouette.Bitmap()}, core, source);
    ::GdiFlush();
    DarkenByBoxFilter(image, silhouette, radius);
    WritePixels(dc, {x, y}, image);
}

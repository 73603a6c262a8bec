// The shape of a picture as a region.
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

/// Rows read at a time: few enough to stay in the cache.
constexpr LONG kBandHeight = 16;
constexpr std::size_t kRectanglesPerBatch = 1000;

/// The colours that count as transparent.
class KeyRange {
public:
    KeyRange(COLORREF key, COLORREF tolerance) : m_low(ToPixel(key)) {
        const auto high = [](int low, int range) { return static_cast<BYTE>(std::min(low + range, 255)); };
        m_high = MakePixel(high(GetRValue(key), GetRValue(tolerance)), high(GetGValue(key), GetGValue(tolerance)),
                           high(GetBValue(key), GetBValue(tolerance)));
    }

    bool Contains(Pixel pixel) const {
        const auto within = [&](Pixel channel) {
            return (pixel & channel) >= (m_low & channel) && (pixel & channel) <= (m_high & channel);
        };
        return within(0xFF0000) && within(0x00FF00) && within(0x0000FF);
    }

    /// The first transparent pixel from `start` on, or the row's length.
    std::size_t FindIn(std::span<const Pixel> row, std::size_t start) const {
        if (m_low == m_high) {
            while (start + kBlock <= row.size() && !HasExactKey(row.subspan(start).first<kBlock>())) {
                start += kBlock;
            }
        }
        while (start < row.size() && !Contains(row[start])) {
            ++start;
        }
        return start;
    }

private:
    static constexpr std::size_t kBlock = 32;

    /// Without branches, so that the compiler tests several pixels at once.
    bool HasExactKey(std::span<const Pixel, kBlock> block) const {
        unsigned matches = 0;
        for (const Pixel pixel : block) {
            matches += (pixel & kColorMask) == m_low;
        }
        return matches != 0;
    }

    Pixel m_low;
    Pixel m_high;
};

/// Collects the opaque runs of a picture from the top row down. Equal rows share their rectangles.
class RunCollector {
public:
    explicit RunCollector(const KeyRange& key) : m_key(key) {}

    void AddRow(std::span<const Pixel> row, LONG y) {
        const std::size_t rowStart = m_runs.size();
        for (std::size_t x = 0; x < row.size();) {
            const std::size_t end = m_key.FindIn(row, x);
            if (end > x) {
                m_runs.push_back({static_cast<LONG>(x), y, static_cast<LONG>(end), y + 1});
            }
            x = end;
            while (x < row.size() && m_key.Contains(row[x])) {
                ++x;
            }
        }
        JoinWithRowAbove(rowStart);
    }

    std::span<const RECT> Runs() const { return m_runs; }

private:
    void JoinWithRowAbove(std::size_t rowStart) {
        const std::span above = std::span{m_runs}.subspan(m_previousRowStart, rowStart - m_previousRowStart);
        const auto sameColumns = [](const RECT& a, const RECT& b) { return a.left == b.left && a.right == b.right; };
        if (!std::ranges::equal(above, std::span{m_runs}.subspan(rowStart), sameColumns)) {
            m_previousRowStart = rowStart;
            return;
        }
        for (RECT& run : above) {
            ++run.bottom;
        }
        m_runs.resize(rowStart);
    }

    KeyRange m_key;
    std::vector<RECT> m_runs;
    std::size_t m_previousRowStart = 0;
};

UniqueRegion RegionOfBatch(std::span<const RECT> rectangles, const RECT& bounds) {
    struct {
        RGNDATAHEADER header;
        RECT rectangles[kRectanglesPerBatch];
    } data;
    const auto byteCount = static_cast<DWORD>(rectangles.size_bytes());
    data.header = {sizeof data.header, RDH_RECTANGLES, static_cast<DWORD>(rectangles.size()), byteCount, bounds};
    std::ranges::copy(rectangles, data.rectangles);
    return UniqueRegion{::ExtCreateRegion(nullptr, sizeof data.header + byteCount, reinterpret_cast<RGNDATA*>(&data))};
}

/// Joins halves, since adding batch after batch would copy the growing whole each time.
UniqueRegion RegionOf(std::span<const RECT> rectangles, const RECT& bounds) {
    if (rectangles.empty()) {
        return UniqueRegion{::CreateRectRgn(0, 0, 0, 0)};
    }
    if (rectangles.size() <= kRectanglesPerBatch) {
        return RegionOfBatch(rectangles, bounds);
    }
    UniqueRegion upper = RegionOf(rectangles.first(rectangles.size() / 2), bounds);
    const UniqueRegion lower = RegionOf(rectangles.subspan(rectangles.size() / 2), bounds);
    if (upper && lower) {
        ::CombineRgn(upper.get(), upper.get(), lower.get(), RGN_OR);
    }
    return upper;
}

} // namespace

HRGN ZorUI_BitmapToRegion(HBITMAP bitmap, COLORREF key, COLORREF tolerance) {
    const SIZE size = BitmapSize(bitmap);
    if (!HasArea(size)) {
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(size.cx);
    std::vector<Pixel> band(width * kBandHeight);
    const UniqueDC anyDC{::CreateCompatibleDC(nullptr)};
    BITMAPINFO format = Describe32BitDib(size);
    RunCollector collector{KeyRange{key, tolerance}};
    for (LONG top = 0; top < size.cy; top += kBandHeight) {
        // GetDIBits counts rows from the bottom, and stores them in that order.
        const LONG rows = std::min(kBandHeight, size.cy - top);
        if (!::GetDIBits(anyDC.get(), bitmap, size.cy - top - rows, rows, band.data(), &format, DIB_RGB_COLORS)) {
            return nullptr;
        }
        for (LONG row = 0; row < rows; ++row) {
            collector.AddRow(std::span{band}.subspan((rows - 1 - row) * width, width), top + row);
        }
    }
    return RegionOf(collector.Runs(), RectOf(size)).release();
}

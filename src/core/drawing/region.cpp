// The shape of a picture as a region.
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <vector>

using namespace zorui;

namespace {

/// Rows read at a time: few enough to stay in the cache.
constexpr LONG kBandHeight = 16;
constexpr std::size_t kRectanglesPerBatch = 1000;

// SSE2 tests four pixels in one register. Every x64 processor has it, older 32-bit ones do not, so the
// functions that use it are compiled for it alone and called only where the processor has it.
constexpr std::size_t kPixelsPerRegister = sizeof(__m128i) / sizeof(Pixel);
constexpr std::size_t kPixelsPerStep = 4 * kPixelsPerRegister;

/// Marks, four pixels at a time, those of the key's colour, whatever their alpha. Its bounds are one colour.
struct ExactKeyTest {
    [[gnu::target("sse2")]] ExactKeyTest(Pixel low, Pixel /*high*/)
        : key(_mm_set1_epi32(static_cast<int>(low))), colors(_mm_set1_epi32(static_cast<int>(kColorMask))) {}

    /// All ones in each pixel that is transparent.
    [[gnu::target("sse2")]] __m128i operator()(const Pixel* pixels) const {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        return _mm_cmpeq_epi32(_mm_and_si128(four, colors), key);
    }

    __m128i key;
    __m128i colors;
};

/// Marks, four pixels at a time, those whose bytes lie within their bounds: clamping them leaves them as they
/// were. Alpha's bounds are 0 and 255, so that it always lies within them.
struct KeyRangeTest {
    [[gnu::target("sse2")]] KeyRangeTest(Pixel low, Pixel high)
        : lows(_mm_set1_epi32(static_cast<int>(low & kColorMask))),
          highs(_mm_set1_epi32(static_cast<int>(high | kAlphaMask))) {}

    /// All ones in each pixel that is transparent.
    [[gnu::target("sse2")]] __m128i operator()(const Pixel* pixels) const {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        return _mm_cmpeq_epi32(_mm_min_epu8(_mm_max_epu8(four, lows), highs), four);
    }

    __m128i lows;
    __m128i highs;
};

/// Whether any of sixteen pixels is transparent (`transparent` true) or opaque.
template <class Test>
[[gnu::target("sse2")]] bool AnyOfSixteen(const Pixel* pixels, const Test& test, bool transparent) {
    const __m128i first = test(pixels);
    const __m128i second = test(pixels + kPixelsPerRegister);
    const __m128i third = test(pixels + 2 * kPixelsPerRegister);
    const __m128i fourth = test(pixels + 3 * kPixelsPerRegister);
    if (transparent) {
        return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(first, second), _mm_or_si128(third, fourth))) != 0;
    }
    return _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(first, second), _mm_and_si128(third, fourth))) != 0xFFFF;
}

/// The first pixel from `start` on whose transparency is `transparent`, or where fewer than four pixels remain:
/// sixteen pixels a step, then four to find which. A 32-bit caller's stack is aligned to 4 bytes only, and
/// registers that the compiler spills need 16.
template <class Test>
[[gnu::target("sse2"), gnu::force_align_arg_pointer]] std::size_t
FindWide(std::span<const Pixel> row, std::size_t start, Pixel low, Pixel high, bool transparent) {
    const Test test{low, high};
    while (start + kPixelsPerStep <= row.size() && !AnyOfSixteen(row.data() + start, test, transparent)) {
        start += kPixelsPerStep;
    }
    const int flip = transparent ? 0 : (1 << kPixelsPerRegister) - 1;
    for (; start + kPixelsPerRegister <= row.size(); start += kPixelsPerRegister) {
        const __m128i four = test(row.data() + start);
        if (const int found = _mm_movemask_ps(_mm_castsi128_ps(four)) ^ flip) {
            return start + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
        }
    }
    return start;
}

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

    /// The first pixel from `start` on whose transparency is `transparent`, or the row's length.
    std::size_t Find(std::span<const Pixel> row, std::size_t start, bool transparent) const {
        if (m_hasSse2) {
            start = m_low == m_high ? FindWide<ExactKeyTest>(row, start, m_low, m_high, transparent)
                                    : FindWide<KeyRangeTest>(row, start, m_low, m_high, transparent);
        }
        while (start < row.size() && Contains(row[start]) != transparent) {
            ++start;
        }
        return start;
    }

private:
    Pixel m_low;
    Pixel m_high;
    bool m_hasSse2 = ::IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE);
};

/// Collects the opaque runs of a picture from the top row down. Equal rows share their rectangles.
class RunCollector {
public:
    explicit RunCollector(const KeyRange& key) : m_key(key) {}

    void AddRow(std::span<const Pixel> row, LONG y) {
        const std::size_t rowStart = m_runs.size();
        for (std::size_t x = 0; x < row.size();) {
            const std::size_t end = m_key.Find(row, x, true);
            if (end > x) {
                m_runs.push_back({static_cast<LONG>(x), y, static_cast<LONG>(end), y + 1});
            }
            x = m_key.Find(row, end, false);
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

/*
 * Copies what a window shows into a bitmap in memory and answers questions about its pixels. The
 * capturing functions first have the window painted, then read it through ShownPixels, whose DC is
 * shifted so that the wanted area starts at 0, 0, and copy it with the private constructor.
 * Counting, bounds and comparison then work on the pixel buffer directly. Two helpers at the end
 * make coloured strips and image lists for tests.
 */
#include "support/canvas.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/window.h>

#include <algorithm>

using namespace zorui;

namespace testing {
namespace {

// RDW_UPDATENOW has the painting done before RedrawWindow returns, so a capture that follows sees
// the result.
constexpr UINT kRepaintEverything = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

bool IsOfOtherProcess(HWND window) {
    // Stays 0 if the handle is invalid, which matches no running test process, so such a window
    // counts as another process's.
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process != ::GetCurrentProcessId();
}

/// Reads through the top-level window, so that children and window regions hide nothing. A window of another
/// process is read off the screen: Wine keeps the DC of each such window that a process asks for.
class ShownPixels {
public:
    // m_root is declared before m_dc and so is set first, as the DC depends on it. With the root
    // at 100, 50 and the area at 130, 90, the origin becomes 30, 40, and reading at 0, 0 yields
    // the area's first pixel. For the screen, the root rectangle is zero and screen coordinates
    // apply unchanged.
    ShownPixels(HWND window, const RECT& screenArea)
        : m_root(IsOfOtherProcess(window) ? nullptr : ::GetAncestor(window, GA_ROOT)),
          m_dc(m_root ? ::GetDCEx(m_root, nullptr, DCX_WINDOW | DCX_CACHE) : ::GetDC(nullptr)) {
        const RECT root = m_root ? CWindow{m_root}.WindowRect() : RECT{};
        ::SetViewportOrgEx(m_dc, screenArea.left - root.left, screenArea.top - root.top, nullptr);
    }
    // The DC goes back with the same window it was obtained for, null for the screen.
    ~ShownPixels() { ::ReleaseDC(m_root, m_dc); }
    operator HDC() const { return m_dc; }

private:
    HWND m_root;
    HDC m_dc;
};

} // namespace

Canvas::Canvas(SIZE size, COLORREF fill) : m_pixels(size), m_dc(m_pixels.Bitmap()) {
    std::ranges::fill(m_pixels.Pixels(), ToPixel(fill));
}

Canvas::Canvas(HBITMAP bitmap) : m_pixels(PixelBuffer::FromBitmap(bitmap)), m_dc(m_pixels.Bitmap()) {}

// The source is read from 0, 0 because ShownPixels has already moved the origin. The canvas is
// white beforehand.
Canvas::Canvas(HDC source, SIZE size) : Canvas(size) {
    ::BitBlt(m_dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
}

Canvas Canvas::OfClient(HWND window) {
    CWindow{window}.RedrawWindow(kRepaintEverything);
    return AsShown(window);
}

Canvas Canvas::OfWindow(HWND window) {
    CWindow{window}.RedrawWindow(kRepaintEverything);
    const RECT area = CWindow{window}.WindowRect();
    // The temporary ShownPixels lives until the Canvas is constructed, so its DC is released only
    // after the copy.
    return {ShownPixels{window, area}, SizeOf(area)};
}

Canvas Canvas::AsShown(HWND window) {
    // Without RDW_INVALIDATE this paints only what is already pending. It starts at the root
    // because the pixels are read through that window.
    CWindow{::GetAncestor(window, GA_ROOT)}.RedrawWindow(RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT area = CWindow{window}.ToScreen(CWindow{window}.ClientRect());
    return {ShownPixels{window, area}, SizeOf(area)};
}

// GDI may batch drawing calls, so GdiFlush has to come before the pixels are read from memory,
// here and in the functions below.
Color Canvas::At(int x, int y) const {
    ::GdiFlush();
    return Contains(Bounds(), {x, y}) ? ToColor(m_pixels.Row(y)[x]) : CLR_INVALID;
}

// A column has ink when fewer of its pixels than the area's height are background. Keep `area`
// within the canvas: Count clips it but Height(area) does not, so with 15 of 20 rows on the canvas
// every column would be reported.
std::vector<int> Canvas::InkColumns(COLORREF background, const RECT& area) const {
    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x) {
        if (Count(background, {x, area.top, x + 1, area.bottom}) < Height(area)) {
            columns.push_back(x);
        }
    }
    return columns;
}

int Canvas::Count(COLORREF color, const RECT& area) const {
    ::GdiFlush();
    const RECT inside = Intersection(area, Bounds());
    int count = 0;
    for (int y = inside.top; y < inside.bottom; ++y) {
        count +=
            static_cast<int>(std::ranges::count(m_pixels.Row(y).subspan(inside.left, Width(inside)), color, ToColor));
    }
    return count;
}

// UnionRect ignores an empty rectangle, so the zero start does not pull the result towards 0, 0.
// Matches at 3, 4 and 7, 5 give 3, 4, 8, 6, with right and bottom exclusive.
RECT Canvas::BoundsWhere(COLORREF color, bool equal) const {
    ::GdiFlush();
    RECT found{};
    for (int y = 0; y < m_pixels.Height(); ++y) {
        const auto row = m_pixels.Row(y);
        for (int x = 0; x < m_pixels.Width(); ++x) {
            if ((ToColor(row[x]) == color) == equal) {
                const RECT pixel = RectAt({x, y}, {1, 1});
                ::UnionRect(&found, &found, &pixel);
            }
        }
    }
    return found;
}

bool Canvas::SameColorsAs(const Canvas& other) const {
    return Bounds() == other.Bounds() &&
           std::ranges::equal(m_pixels.Pixels(), other.m_pixels.Pixels(), {}, ToColor, ToColor);
}

UniqueBitmap MakeStrip(SIZE cell, const std::vector<COLORREF>& colors, BYTE alpha) {
    PixelBuffer strip{{cell.cx * static_cast<int>(colors.size()), cell.cy}};
    for (int y = 0; y < strip.Height(); ++y) {
        for (int x = 0; x < strip.Width(); ++x) {
            // With cells 16 wide and three colours the strip is 48 wide, and x = 20 falls into
            // colour 1. A cell width of 0 makes the loop empty, so there is no division by zero.
            strip.Row(y)[x] = ToPixel(colors[x / cell.cx], alpha);
        }
    }
    return strip.TakeBitmap();
}

// ImageList_AddMasked cuts the strip into cells by the list's image width, so one call adds an
// image for each colour. It copies the pixels, so the temporary strip can go at the end of the
// statement.
UniqueImageList MakeImageList(SIZE cell, const std::vector<COLORREF>& colors) {
    UniqueImageList images{::ImageList_Create(cell.cx, cell.cy, ILC_COLOR24 | ILC_MASK, 0, 1)};
    ::ImageList_AddMasked(images.get(), MakeStrip(cell, colors).get(), kMagenta);
    return images;
}

} // namespace testing

#include <zorui/core/drawing/gdi_holders.h>

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/window.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace zorui;

namespace {

RECT ClipBoxOf(HDC dc) {
    RECT box{};
    ::GetClipBox(dc, &box);
    return box;
}

HBITMAP CreateBitmapCovering(HDC dc, const RECT& rect) {
    if (IsEmpty(rect)) {
        return nullptr;
    }
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::LPtoDP(dc, corners, 2);
    const SIZE size{std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
    // Making and selecting a bitmap in the display's own format asks the display each time; a DIB does not.
    return ::GetObjectType(dc) == OBJ_DC ? CreateDIB32(size) : ::CreateCompatibleBitmap(dc, size.cx, size.cy);
}

/// Clips the key pixels away, so that one plain blit does it.
void BlitWithoutKey(HDC target, const RECT& bounds, HDC source, HBITMAP sourceBitmap) {
    const UniqueRegion drawn{ZorUI_BitmapToRegion(sourceBitmap, ZOR_COLOR_KEY, 0)};
    POINT origin = TopLeft(bounds);
    ::LPtoDP(target, &origin, 1);
    ::OffsetRgn(drawn.get(), origin.x, origin.y);

    const ScopedSaveDC saved{target};
    ::ExtSelectClipRgn(target, drawn.get(), RGN_AND);
    ::BitBlt(target, bounds.left, bounds.top, Width(bounds), Height(bounds), source, 0, 0, SRCCOPY);
}

/// Whether the target would show none of the key pixels anyway, as with the cut corners of a shaped
/// window; then a plain blit does. Looks at a few pixels only.
bool HidesKeyPixels(HDC target, POINT origin, HBITMAP bitmap) {
    constexpr int kMostPixelsToTest = 32;
    DIBSECTION dib{};
    if (::GetObjectW(bitmap, sizeof dib, &dib) != sizeof dib || dib.dsBm.bmBitsPixel != 32 || !dib.dsBm.bmBits) {
        return false;
    }
    ::GdiFlush();
    const LONG width = dib.dsBm.bmWidth;
    const LONG height = dib.dsBm.bmHeight;
    const bool bottomUp = dib.dsBmih.biHeight > 0;
    const auto* const pixels = static_cast<const Pixel*>(dib.dsBm.bmBits);
    int tested = 0;
    for (LONG row = 0; row < height; ++row) {
        const Pixel* const line = pixels + static_cast<std::size_t>(row) * width;
        const LONG y = origin.y + (bottomUp ? height - 1 - row : row);
        for (LONG x = 0; x < width; ++x) {
            if ((line[x] & kColorMask) != ToPixel(ZOR_COLOR_KEY)) {
                continue;
            }
            if (++tested > kMostPixelsToTest || ::PtVisible(target, origin.x + x, y)) {
                return false;
            }
        }
    }
    return true;
}

bool IsPlainDisplay(HDC dc) {
    return ::GetObjectType(dc) == OBJ_DC && ::GetMapMode(dc) == MM_TEXT && ::GetGraphicsMode(dc) == GM_COMPATIBLE;
}

XFORM RotationAbout(POINT center, int angleDegrees, int dx, int dy) {
    const double radians = angleDegrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {
        .eM11 = static_cast<FLOAT>(cosine),
        .eM12 = static_cast<FLOAT>(sine),
        .eM21 = static_cast<FLOAT>(-sine),
        .eM22 = static_cast<FLOAT>(cosine),
        .eDx = static_cast<FLOAT>(center.x - center.x * cosine + center.y * sine + dx),
        .eDy = static_cast<FLOAT>(center.y - center.y * cosine - center.x * sine + dy),
    };
}

} // namespace

CZorUIMemDC::CZorUIMemDC(HDC target, const RECT* rect, BOOL keyed, BOOL copyBack)
    : m_dc(target ? ::CreateCompatibleDC(target) : nullptr), m_target(target), m_rect(rect ? *rect : ClipBoxOf(target)),
      m_bitmap(CreateBitmapCovering(target, m_rect)), m_selection(m_dc.get(), m_bitmap.get()), m_keyed(keyed),
      m_copyBack(copyBack) {
    if (!m_bitmap) {
        return;
    }
    if (::GetMapMode(target) != MM_TEXT) {
        CopyMapMode(*this, target);
    }
    ::SetWindowOrgEx(*this, m_rect.left, m_rect.top, nullptr);
    if (keyed) {
        FillSolid(*this, m_rect, ZOR_COLOR_KEY);
    }
}

CZorUIMemDC::~CZorUIMemDC() {
    if (!m_copyBack || !m_bitmap) {
        return;
    }
    // Wherever painting left the origins, the copy starts at the bitmap's first pixel.
    ::SetWindowOrgEx(*this, 0, 0, nullptr);
    ::SetViewportOrgEx(*this, 0, 0, nullptr);
    const bool plainDisplay = IsPlainDisplay(m_target);
    if (!m_keyed || (plainDisplay && HidesKeyPixels(m_target, TopLeft(m_rect), m_bitmap.get()))) {
        ::BitBlt(m_target, m_rect.left, m_rect.top, Width(m_rect), Height(m_rect), *this, 0, 0, SRCCOPY);
    } else if (plainDisplay) {
        BlitWithoutKey(m_target, m_rect, *this, m_bitmap.get());
    } else {
        BlitTransparent(m_target, *this, m_rect.left, m_rect.top, Width(m_rect), Height(m_rect), ZOR_COLOR_KEY);
    }
}

CZorDCStateSaver::CZorDCStateSaver(HDC dc) : m_savedState(dc ? ::SaveDC(dc) : 0), m_dc(dc) {}

CZorDCStateSaver::~CZorDCStateSaver() {
    if (m_dc) {
        ::RestoreDC(m_dc, m_savedState);
    }
}

CZorRedrawLock::CZorRedrawLock(HWND window, BOOL repaint)
    : m_window(window), m_wasVisible(::IsWindowVisible(window)), m_repaint(repaint) {
    if (m_wasVisible) {
        CWindow{window}.SetRedraw(FALSE);
    }
}

CZorRedrawLock::~CZorRedrawLock() {
    if (!m_wasVisible) {
        return;
    }
    const CWindow window{m_window};
    window.SetRedraw(TRUE);
    if (m_repaint) {
        window.Invalidate();
        window.UpdateWindow();
    }
}

CZorSmartRotateDC::CZorSmartRotateDC(HDC dc, int angleDegrees, const POINT* center, int dx, int dy) : m_dc(dc) {
    if (dc) {
        m_previousMode = ::SetGraphicsMode(dc, GM_ADVANCED);
        const XFORM rotation = RotationAbout(center ? *center : POINT{}, angleDegrees, dx, dy);
        ::SetWorldTransform(dc, &rotation);
    }
}

CZorSmartRotateDC::~CZorSmartRotateDC() {
    if (m_dc) {
        ::ModifyWorldTransform(m_dc, nullptr, MWT_IDENTITY);
        ::SetGraphicsMode(m_dc, m_previousMode);
    }
}

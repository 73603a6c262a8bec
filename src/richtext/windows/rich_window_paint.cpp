// How the rich window mixin composes a picture: what is under the window, the shadow, then the callout.
#include <zorui/richtext/rich_window.h>

#include "richtext/windows/callout_layout.h"

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/effects.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kFullPercent = 100;
constexpr int kWhiteLevel = 255;

// The buffer can come back empty when it could not be created, so users test it or skip the
// drawing.
PixelBuffer Snapshot(HDC source, POINT origin, SIZE size) {
    PixelBuffer picture{size};
    if (picture) {
        ::BitBlt(BitmapDC{picture.Bitmap()}, 0, 0, size.cx, size.cy, source, origin.x, origin.y, SRCCOPY);
    }
    return picture;
}

/// Carries the body's colours on into the strip that holds the pointer.
void ExtendUnderPointer(HDC dc, int side, const RECT& body, const RECT& window) {
    const int width = Width(window);
    const int height = Height(window);
    switch (side) {
    case ZOR_POINTER_LEFT:
        // With body.left at 12, the pixel column at x = 13 is repeated over x = 0 to 11, row by
        // row, so a vertical gradient runs on without a seam.
        TileBlt(dc, 0, 0, body.left, height, dc, body.left + 1, 0, 1, height);
        break;
    case ZOR_POINTER_RIGHT:
        // The right edge is exclusive: with body.right at 188 in a window 200 wide, column 187
        // fills columns 188 to 199.
        TileBlt(dc, body.right, 0, width - body.right, height, dc, body.right - 1, 0, 1, height);
        break;
    case ZOR_POINTER_TOP:
        TileBlt(dc, 0, 0, width, body.top, dc, 0, body.top + 1, width, 1);
        break;
    case ZOR_POINTER_BOTTOM:
        TileBlt(dc, 0, body.bottom, width, height - body.bottom, dc, 0, body.bottom - 1, width, 1);
        break;
    default:
        break;
    }
}

PixelBuffer MakeBackground(const CalloutShape& shape, const CalloutFill& fill, const CalloutRects& rects) {
    PixelBuffer picture{SizeOf(rects.window)};
    std::ranges::fill(picture.Pixels(), ToPixel(fill.background));
    // A single CLR_INVALID among the gradient's colours is enough to leave the plain background.
    if (picture && std::ranges::count(fill.gradient, CLR_INVALID) == 0) {
        RECT body = rects.body;
        // The gradient starts below the extra top margin, which keeps the plain colour. With the
        // pointer on top, the extension below covers that margin too, because it reaches from row
        // 0 to the moved body.top.
        body.top += shape.Has(ZOR_RICH_EXTRAMARGINS) ? shape.extraMargins.top : 0;
        const BitmapDC dc{picture.Bitmap()};
        const auto [first, middle, last] = fill.gradient;
        DrawGradientByMode(dc, fill.gradientMode, &body, first, middle, last);
        ExtendUnderPointer(dc, SideOfCode(shape.code), body, rects.window);
    }
    return picture;
}

} // namespace

void CZorUIRichWndMap::PaintInto(HDC dc) {
    // Laying out calls into the host, which may destroy this object, so painting depends on the
    // watch.
    const auto alive = m_host.Watch();
    if (LaysOutWhenPainted()) {
        Show(nullptr, TRUE);
    }
    if (alive) {
        OnPaint(dc, m_currentTransparency);
    }
}

// Composes the whole picture off screen and copies it to the target in one step, so no half-drawn
// state appears. Without a device context it calls itself once with the host's own.
void CZorUIRichWndMap::OnPaint(HDC dc, int transparency) {
    const CWindow host = m_host.Window();
    if (IsEmpty(host.ClientRect()) || !HasContent() || !m_surfaces.outline) {
        return;
    }
    if (!dc) {
        if (const ClientDC own{host}; own) {
            OnPaint(own, transparency);
        }
        return;
    }
    // A copy keeps the buffer and the final transfer the same size, even if the host lays out
    // again while it handles the message below.
    const RECT window = m_rects.window;
    const PixelBuffer picture{SizeOf(window)};
    if (!picture) {
        return;
    }
    const BitmapDC composition{picture.Bitmap()};
    transparency = std::clamp(transparency, 0, kFullPercent);

    PaintUnderWindow(composition, dc);
    if (m_settings.shape.shadowOffset != SIZE{}) {
        const auto alive = m_host.Watch();
        RECT bounds = CalloutBounds();
        // The host may draw the backdrop itself on the composition, and a non-zero answer then
        // replaces the built-in shadow.
        const bool drawnByHost = host.Send(ZOR_UM_RICH_PAINTBKGND, HDC{composition}, &bounds) != 0;
        if (!alive) {
            return;
        }
        if (!drawnByHost) {
            PaintShadow(composition, transparency);
        }
    }
    // The order matters: the callout covers the part of the shadow that lies beneath it, and the
    // focus rectangle goes on top of both.
    PaintContent(composition, transparency);
    PaintFocus(composition);
    ::BitBlt(dc, window.left, window.top, Width(window), Height(window), composition, 0, 0, SRCCOPY);
}

/// The window rectangle without the room that a popup has for its shadow.
RECT CZorUIRichWndMap::CalloutBounds() const {
    const SIZE room = m_settings.shape.Has(ZOR_RICH_POPUP) ? m_settings.shape.shadowOffset : SIZE{};
    return Deflated(m_rects.window, {0, 0, room.cx, room.cy});
}

HBITMAP CZorUIRichWndMap::Background() {
    // The picture is reused until the fill differs or Adopt resets the surfaces. The returned
    // handle still belongs to m_surfaces, so a caller must not delete it or keep it beyond the
    // next rebuild.
    if (!m_surfaces.background || m_surfaces.fill != m_settings.fill) {
        m_surfaces.fill = m_settings.fill;
        m_surfaces.background = MakeBackground(m_surfaces.shape, m_settings.fill, m_rects);
    }
    return m_surfaces.background.Bitmap();
}

void CZorUIRichWndMap::CaptureScreenAt(POINT origin) {
    // A client device context for no window covers the screen, which is why the origin is in
    // screen coordinates.
    m_surfaces.underWindow = Snapshot(ClientDC{nullptr}, origin, SizeOf(m_rects.window));
}

void CZorUIRichWndMap::PaintUnderWindow(HDC composition, HDC target) {
    if (m_settings.shape.Has(ZOR_RICH_FILLBKGND)) {
        FillSolid(composition, m_rects.window, m_settings.fill.background);
        return;
    }
    // The snapshot is kept until the next Adopt. Taking a new one at each paint would pick up the
    // callout drawn before, and a translucent one would grow denser with every repaint.
    if (const CWindow host = m_host.Window(); !m_surfaces.underWindow && host.HasStyle(WS_POPUP)) {
        CaptureScreenAt(host.ToScreen(POINT{}));
    } else if (!m_surfaces.underWindow) {
        m_surfaces.underWindow = Snapshot(target, TopLeft(m_rects.window), SizeOf(m_rects.window));
    }
    DrawBitmapAt(composition, m_surfaces.underWindow.Bitmap(), 0, 0);
}

void CZorUIRichWndMap::PaintShadow(HDC composition, int transparency) const {
    // A darkness of 40 gives a gray level of 153. A transparency of 50 then moves it halfway to
    // white: 153 + 102 * 50 / 100 = 204.
    int level = ::MulDiv(kWhiteLevel, kFullPercent - m_settings.shadowDarkness, kFullPercent);
    level += (kWhiteLevel - level) * transparency / kFullPercent;

    const PixelBuffer mask{SizeOf(CalloutBounds())};
    if (!mask) {
        return;
    }
    // Pixels outside the outline keep the mask colour, so the gray alone marks the shadow's shape.
    std::ranges::fill(mask.Pixels(), kColorMask);
    const UniqueBrush gray{::CreateSolidBrush(RGB(level, level, level))};
    ::FillRgn(BitmapDC{mask.Bitmap()}, m_surfaces.outline.get(), gray.get());

    const SIZE offset = m_settings.shape.shadowOffset;
    DrawBitmapShadow(composition, offset.cx, offset.cy, mask.Width(), mask.Height(), mask.Bitmap(),
                     m_settings.softShadow, m_settings.shadowBlur.cx, m_settings.shadowBlur.cy);
}

// Background, text and frame are first put together in a picture of their own and then blended as
// one, so they fade evenly and the background does not show through the text more than it should.
void CZorUIRichWndMap::PaintContent(HDC composition, int transparency) {
    const PixelBuffer picture{SizeOf(CalloutBounds())};
    if (!picture) {
        return;
    }
    const BitmapDC content{picture.Bitmap()};
    DrawBitmapAt(content, Background(), 0, 0);
    m_drawer.DrawInRect(content, &m_rects.text);
    if (m_frameBrush) {
        ::FrameRgn(content, m_surfaces.outline.get(), m_frameBrush.get(), m_settings.frameSize.cx,
                   m_settings.frameSize.cy);
    }

    // The saved state comes back on return, so the clip to the outline does not carry over to
    // PaintFocus.
    const ScopedSaveDC unclipped{composition};
    ::SelectClipRgn(composition, m_surfaces.outline.get());
    // The blend is given the opposite of the transparency: 30 is passed on as 70, and 0 as 100.
    BlendBlt(composition, 0, 0, picture.Width(), picture.Height(), content, 0, 0, kFullPercent - transparency);
}

void CZorUIRichWndMap::PaintFocus(HDC composition) const {
    const CWindow host = m_host.Window();
    // When the drawer marks the focused link itself, a second rectangle around the whole callout
    // is left out.
    if (!m_drawer.IsLinkFocusRectEnabled() && host.HasStyle(WS_TABSTOP) && host.HasFocus()) {
        // DrawFocusRect inverts pixels, so drawing it twice would erase it. Each paint starts from
        // a new composition, which rules that out.
        const RECT bounds = Deflated(CalloutBounds(), m_settings.focusInsets);
        ::DrawFocusRect(composition, &bounds);
    }
}

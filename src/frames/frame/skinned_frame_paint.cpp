#include <zorui/frames/skinned_frame.h>

#include "frames/frame/frame_layout.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/pixel_buffer.h>

using namespace zorui;

namespace {

enum class Axis { kHorizontal, kVertical };

// The rows and columns of the caption-button bitmap.
enum Glyph { kCloseGlyph = 0, kMaximizeGlyph = 2, kRestoreGlyph = 3, kMinimizeGlyph = 4 };
enum Look { kNormalLook, kHotLook, kPressedLook, kDisabledLook, kInactiveLook };

constexpr COLORREF kDefaultCaptionTextColor = RGB(255, 255, 255);

/// What the window says about its caption. It is asked first: any question may end the window.
struct CaptionContent {
    HICON icon = nullptr;
    std::wstring text;
    COLORREF color = kDefaultCaptionTextColor;
    bool centered = false;
};

CaptionContent AskForCaption(CWindow window, bool active) {
    ZorFrameCaptionColor query;
    query.state = active ? ZorFrameCaptionColor::kActive : ZorFrameCaptionColor::kInactive;
    window.Send(ZOR_UM_NCFRAME_GETCAPTIONCOLOR, &query);

    const UINT colorId = active ? ZOR_IDS_COLOR_ACTIVE_CAPTION_TEXT : ZOR_IDS_COLOR_INACTIVE_CAPTION_TEXT;
    const bool hostCenters = query.answered && query.mask == ZorFrameCaptionColor::kCentered;
    return {.text = window.Text(),
            .color = query.answered ? query.color : GetColorFromResString(colorId, kDefaultCaptionTextColor),
            .centered = ZorUI_GetOSVersion() >= ZOR_OS_8 && (IsUISystemStyleAlways() || hostCenters)};
}

Glyph GlyphOf(CaptionButton button, DWORD style) {
    constexpr Glyph kGlyphs[] = {kCloseGlyph, kMaximizeGlyph, kMinimizeGlyph};
    return Restores(button, style) ? kRestoreGlyph : kGlyphs[static_cast<int>(button)];
}

UINT FrameControlOf(Glyph glyph) {
    switch (glyph) {
    case kMaximizeGlyph:
        return DFCS_CAPTIONMAX;
    case kRestoreGlyph:
        return DFCS_CAPTIONRESTORE;
    case kMinimizeGlyph:
        return DFCS_CAPTIONMIN;
    default:
        return DFCS_CAPTIONCLOSE;
    }
}

void DrawCell(HDC dc, const RECT& bounds, HBITMAP bitmap, const RECT& cell, Axis axis) {
    const UniqueBitmap picture{ZorUI_ExtractSubBitmap(bitmap, cell.left, cell.top, cell.right, cell.bottom)};
    DrawStretchBitmapOneAxis(dc, picture.get(), bounds.left, bounds.top, bounds.right, bounds.bottom,
                             axis == Axis::kVertical, TRUE);
}

} // namespace

/// Paints one frame once. It sends no messages.
class CZorNCDrawBase::Painter {
public:
    Painter(const CZorNCDrawBase& frame, const FrameLayout& layout, const CaptionContent& caption)
        : m_frame(frame), m_state(frame.m_state), m_layout(layout), m_caption(caption),
          m_colors(m_state.active ? frame.m_activeColors : frame.m_inactiveColors) {}

    void Paint(HDC dc) const {
        PaintTitleBar(dc);
        PaintBorder(dc, m_layout.BottomBorder(), m_frame.GetBottomBitmap(), Axis::kHorizontal);
        if (m_layout.Style() & WS_MINIMIZE) {
            FillMinimizedBody(dc);
        }
        PaintBorder(dc, m_layout.LeftBorder(), m_frame.GetLeftBitmap(), Axis::kVertical);
        PaintBorder(dc, m_layout.RightBorder(), m_frame.GetRightBitmap(), Axis::kVertical);
    }

    RECT TextRect() const { return m_layout.Text(m_frame.m_iconBitmap || m_caption.icon); }

private:
    void PaintTitleBar(HDC target) const {
        const RECT& band = m_layout.Band();
        if (IsEmpty(band)) {
            return;
        }
        const CZorUIMemDC dc{target, &band};
        PaintEdge(dc, band, m_frame.GetCaptionBitmap(), Axis::kHorizontal);
        if (!m_frame.m_skinned) {
            const RECT& thickness = m_state.metrics;
            FillSolid(dc, Deflated(band, {thickness.left, thickness.left, thickness.right, 0}), m_colors.caption);
        }
        for (const CaptionButton button : kCaptionButtons) {
            PaintButton(dc, button);
        }
        PaintIcon(dc);
        PaintText(dc);
    }

    void PaintBorder(HDC target, const RECT& bounds, HBITMAP bitmap, Axis axis) const {
        if (!IsEmpty(bounds)) {
            PaintEdge(CZorUIMemDC{target, &bounds}, bounds, bitmap, axis);
        }
    }

    void PaintEdge(HDC dc, const RECT& bounds, HBITMAP bitmap, Axis axis) const {
        if (!m_frame.m_skinned) {
            FillSolid(dc, bounds, m_colors.border);
            return;
        }
        if (m_layout.IsMaximized()) {
            FillSolid(dc, bounds, m_frame.m_activeColors.caption);
        }
        // The two looks lie side by side across the axis along which they are stretched.
        const auto [width, height] = BitmapSize(bitmap);
        const int half = m_state.active ? 0 : 1;
        const RECT cell = axis == Axis::kHorizontal ? RectAt({0, half * (height / 2)}, {width, height / 2})
                                                    : RectAt({half * (width / 2), 0}, {width / 2, height});
        DrawCell(dc, bounds, bitmap, cell, axis);
    }

    // A minimized window has no client area to cover what lies between caption and bottom border.
    void FillMinimizedBody(HDC dc) const {
        const RECT bottom = m_layout.BottomBorder();
        const RECT body{bottom.left, m_layout.Band().bottom, bottom.right, bottom.top};
        if (!IsEmpty(body)) {
            FillSolid(dc, body, ::GetPixel(dc, CenterOf(bottom).x, bottom.top));
        }
    }

    void PaintButton(HDC dc, CaptionButton button) const {
        const ButtonPresence presence = PresenceOf(button, m_layout.Style());
        RECT bounds = m_layout.Button(button);
        if (presence == ButtonPresence::kAbsent || IsEmpty(bounds)) {
            return;
        }
        const Glyph glyph = GlyphOf(button, m_layout.Style());
        const Look look = presence == ButtonPresence::kDisabled ? kDisabledLook : MouseLookOf(button);
        if (const HBITMAP grid = m_frame.GetSysBtnBitmap()) {
            const int column = m_state.active || look == kDisabledLook ? look : kInactiveLook;
            const RECT cell = RectAt({column * Width(bounds), glyph * Height(bounds)}, SizeOf(bounds));
            DrawCell(dc, bounds, grid, cell, Axis::kHorizontal);
            return;
        }
        UINT control = FrameControlOf(glyph);
        if (look == kDisabledLook) {
            control |= DFCS_INACTIVE;
        } else if (look == kPressedLook) {
            control |= glyph == kCloseGlyph ? DFCS_PUSHED | DFCS_HOT : DFCS_PUSHED;
        }
        ::DrawFrameControl(dc, &bounds, DFC_CAPTION, control);
    }

    Look MouseLookOf(CaptionButton button) const {
        if (m_state.hotPart != HitCodeOf(button)) {
            return kNormalLook;
        }
        return m_state.pressedPart == m_state.hotPart ? kPressedLook : kHotLook;
    }

    void PaintIcon(HDC dc) const {
        const RECT bounds = m_layout.Icon();
        if (m_frame.m_iconBitmap) {
            DrawCell(dc, bounds, m_frame.m_iconBitmap, RectOf(SizeOf(bounds)), Axis::kHorizontal);
        } else if (m_caption.icon) {
            ::DrawIconEx(dc, bounds.left, bounds.top, m_caption.icon, Width(bounds), Height(bounds), 0, nullptr,
                         DI_NORMAL);
        }
    }

    void PaintText(HDC dc) const {
        RECT bounds = TextRect();
        if (m_caption.text.empty() || IsEmpty(bounds)) {
            return;
        }
        const ScopedTextStyle style{dc, m_frame.m_ownFont ? m_frame.m_ownFont.get() : m_frame.m_skinFont,
                                    m_caption.color};
        const UINT alignment = m_caption.centered ? DT_CENTER : DT_LEFT;
        DrawTextCore(dc, m_caption.text.c_str(), -1, &bounds,
                     alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }

    const CZorNCDrawBase& m_frame;
    const WindowState& m_state;
    const FrameLayout& m_layout;
    const CaptionContent& m_caption;
    const Colors m_colors;
};

LRESULT CZorNCDrawBase::DrawNCFrame(HDC dc) {
    const CWindow window = m_host.Window();
    if (!dc || !window.IsWindow() || IsFrameLeftToSystem()) {
        return 0;
    }
    const auto alive = m_host.Watch();
    CaptionContent caption = AskForCaption(window, m_state.active);
    if (alive && !m_iconBitmap) {
        caption.icon = FindWindowIcon();
    }
    if (!alive) {
        return 0;
    }
    const FrameLayout layout = LayOutFrame(window.WindowRect());
    const Painter painter{*this, layout, caption};
    painter.Paint(dc);

    ZorFrameDrawNotify notification{{}, dc, painter.TextRect()};
    return SendNotify(window, window, ZOR_NM_NCFRAME_DRAW, notification);
}

void CZorNCDrawBase::RedrawFrame() {
    if (m_flags & kLayered) {
        RenderLayeredFrame();
    } else if (m_host.Window().IsWindow()) {
        DrawNCFrame(WindowDC{m_host});
    }
}

void CZorNCDrawBase::RenderLayeredFrame() {
    const CWindow window = m_host.Window();
    if (!window.IsWindow() || IsFrameLeftToSystem()) {
        return;
    }
    const PixelBuffer pixels{SizeOf(window.WindowRect())};
    if (!pixels) {
        return;
    }
    const BitmapDC dc{pixels.Bitmap()};
    DrawNCFrame(dc);

    POINT position = TopLeft(window.WindowRect());
    SIZE size = pixels.Size();
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    CZorUIHelper::UpdateLayeredWindow(window, nullptr, &position, &size, dc, &origin, 0, &blend, ULW_ALPHA);
}

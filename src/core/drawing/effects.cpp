#include <zorui/core/drawing/effects.h>

#include "core/drawing/compositing.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <optional>

using namespace zorui;

namespace {

constexpr COLORREF kDisabledColor = RGB(128, 128, 128);

using OptionalKey = std::optional<COLORREF>;

struct Effects {
    UINT flags;
    COLORREF color;
    bool shadow;
    POINT offset;
    SIZE kernel;
};

OptionalKey KeyIf(BOOL useKey, COLORREF key) {
    return useKey ? OptionalKey{key} : std::nullopt;
}

Pixel ScaledByQuarters(Pixel pixel, int quarters) {
    const auto scale = [quarters](BYTE channel) { return static_cast<BYTE>(std::min(channel * quarters / 4, 255)); };
    return MakePixel(scale(RedOf(pixel)), scale(GreenOf(pixel)), scale(BlueOf(pixel)), AlphaOf(pixel));
}

Pixel Recolored(Pixel pixel, UINT flags, COLORREF color) {
    if (flags & kEffectGray) {
        const auto level = static_cast<BYTE>((299 * RedOf(pixel) + 587 * GreenOf(pixel) + 114 * BlueOf(pixel)) / 1000);
        pixel = MakePixel(level, level, level, AlphaOf(pixel));
    }
    if (flags & kEffectDarker) {
        pixel = ScaledByQuarters(pixel, 3);
    }
    if (flags & kEffectLighter) {
        pixel = ScaledByQuarters(pixel, 5);
    }
    return (flags & kEffectSolidColor) ? ToPixel(color, AlphaOf(pixel)) : pixel;
}

PixelBuffer WithEffects(PixelBuffer picture, UINT flags, OptionalKey key, COLORREF color) {
    const Pixel inversion = (flags & kEffectInvert) ? kColorMask : 0;
    for (Pixel& pixel : picture.Pixels()) {
        pixel = (ToColor(pixel) == key ? 0 : Recolored(pixel, flags, color)) ^ inversion;
    }
    return picture;
}

PixelBuffer CopyOf(const PixelBuffer& picture) {
    return PixelBuffer::FromBitmap(picture.Bitmap());
}

PixelBuffer ReadScaled(const Piece& source, SIZE size) {
    PixelBuffer pixels{size};
    if (pixels) {
        BlitScaled(BitmapDC{pixels.Bitmap()}, RectOf(size), source);
    }
    return pixels;
}

/// `mask` is black where the picture is and white around it.
void DrawMasked(HDC dc, POINT position, const PixelBuffer& picture, const PixelBuffer& mask, const Effects& effects) {
    if (!picture || !mask) {
        return;
    }
    const POINT moved{position.x + effects.offset.x, position.y + effects.offset.y};
    if (effects.shadow && (effects.flags & (kEffectHardShadow | kEffectSoftShadow))) {
        DrawBitmapShadow(dc, moved.x, moved.y, mask.Width(), mask.Height(), mask.Bitmap(),
                         (effects.flags & kEffectSoftShadow) != 0, effects.kernel.cx, effects.kernel.cy);
    } else if (effects.shadow) {
        position = moved;
    }
    if (HasAlpha(picture)) {
        BlendPixels(dc, position, picture);
    } else {
        WritePixels(dc, position, mask, SRCAND);
        WritePixels(dc, position, picture, SRCPAINT);
    }
}

void DrawPiece(HDC dc, const RECT& bounds, const Piece& source, OptionalKey key, const Effects& effects) {
    if (!dc || IsEmpty(source.area)) {
        return;
    }
    PixelBuffer picture = ReadScaled(source, SizeOf(bounds));
    const PixelBuffer mask = WithEffects(CopyOf(picture), kEffectSolidColor | kEffectInvert, key, kWhiteColor);
    DrawMasked(dc, TopLeft(bounds), WithEffects(std::move(picture), effects.flags, key, effects.color), mask, effects);
}

/// The two pictures of an icon. A monochrome one keeps them one above the other in its mask.
class IconPlanes {
public:
    explicit IconPlanes(HICON icon) : IconPlanes(InfoOf(icon)) {}

    bool IsEmpty() const { return m_mask.IsEmpty(); }
    POINT HotSpot() const { return m_hotSpot; }
    Piece Mask() const { return m_mask.Part(RectOf(Size())); }
    Piece Color() const { return m_colorBitmap ? m_color : m_mask.Part(RectAt({0, Size().cy}, Size())); }

private:
    explicit IconPlanes(const ICONINFO& info)
        : m_hotSpot{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)}, m_maskBitmap(info.hbmMask),
          m_colorBitmap(info.hbmColor), m_mask(info.hbmMask), m_color(info.hbmColor) {}

    static ICONINFO InfoOf(HICON icon) {
        ICONINFO info{};
        return icon && ::GetIconInfo(icon, &info) ? info : ICONINFO{};
    }

    SIZE Size() const { return m_colorBitmap ? m_color.Size() : SIZE{m_mask.Size().cx, m_mask.Size().cy / 2}; }

    POINT m_hotSpot;
    UniqueBitmap m_maskBitmap;
    UniqueBitmap m_colorBitmap;
    SourceBitmap m_mask;
    SourceBitmap m_color;
};

} // namespace

COLORREF zorui::InvertColor(COLORREF color) {
    return ~color & kWhiteColor;
}

COLORREF zorui::MixColors(COLORREF first, double firstShare, COLORREF second, double secondShare) {
    const auto mix = [&](BYTE a, BYTE b) {
        return static_cast<BYTE>(std::clamp(a * firstShare + b * secondShare, 0.0, 255.0));
    };
    return RGB(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
               mix(GetBValue(first), GetBValue(second)));
}

HBITMAP zorui::ApplyColorEffects(HBITMAP bitmap, int width, int height, UINT flags, BOOL* hasAlpha, BOOL useKey,
                                 COLORREF key, COLORREF color) {
    PixelBuffer picture = bitmap ? ReadPixels(SourceBitmap{bitmap}.Part({0, 0, width, height})) : PixelBuffer{};
    if (hasAlpha) {
        *hasAlpha = HasAlpha(picture);
    }
    return WithEffects(std::move(picture), flags, KeyIf(useKey, key), color).TakeBitmap().release();
}

void zorui::DrawBitmapWithEffects(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, BOOL useKey,
                                  COLORREF key, UINT flags, BOOL shadow, int dx, int dy, int kernelWidth,
                                  int kernelHeight, COLORREF color) {
    DrawPiece(dc, RectAt({x, y}, {width, height}), SourceBitmap{bitmap}, KeyIf(useKey, key),
              {flags, color, shadow != FALSE, {dx, dy}, {kernelWidth, kernelHeight}});
}

void zorui::DrawBitmapCell(HDC dc, int x, int y, int width, int height, HBITMAP grid, int index, int cellWidth,
                           int cellHeight, BOOL useKey, COLORREF key, UINT flags, BOOL shadow, int dx, int dy,
                           int kernelWidth, int kernelHeight, COLORREF color) {
    const SIZE cell{cellWidth, cellHeight};
    if (!HasArea(cell)) {
        return;
    }
    const SourceBitmap source{grid};
    const int columns = source.Size().cx / cellWidth;
    const int rows = source.Size().cy / cellHeight;
    if (index < 0 || index >= columns * rows) {
        return;
    }
    const POINT origin{index % columns * cellWidth, index / columns * cellHeight};
    DrawPiece(dc, RectAt({x, y}, {width, height}), source.Part(RectAt(origin, cell)), KeyIf(useKey, key),
              {flags, color, shadow != FALSE, {dx, dy}, {kernelWidth, kernelHeight}});
}

BOOL ZorUI_DrawDisableBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, BOOL useKey, COLORREF key) {
    if (!dc || !bitmap) {
        return FALSE;
    }
    DrawBitmapWithEffects(dc, x, y, width, height, bitmap, useKey, key, kEffectGray, FALSE, 0, 0, 0, 0, kDisabledColor);
    return TRUE;
}

void zorui::GetIconSize(HICON icon, SIZE* size) {
    if (size) {
        const POINT center = IconPlanes{icon}.HotSpot();
        *size = {2 * center.x, 2 * center.y};
    }
}

HICON zorui::ScaleIcon(HICON icon, int width, int height) {
    const SIZE size{width, height};
    const IconPlanes planes{icon};
    const PixelBuffer color = planes.IsEmpty() ? PixelBuffer{} : ReadScaled(planes.Color(), size);
    if (!color) {
        return nullptr;
    }
    const UniqueBitmap mask{::CreateBitmap(width, height, 1, 1, nullptr)};
    BlitScaled(BitmapDC{mask.get()}, RectOf(size), planes.Mask());
    ICONINFO info{TRUE, 0, 0, mask.get(), color.Bitmap()};
    return ::CreateIconIndirect(&info);
}

void zorui::DrawIconWithEffects(HDC dc, int x, int y, int width, int height, HICON icon, UINT flags, BOOL shadow,
                                int dx, int dy, int kernelWidth, int kernelHeight, COLORREF color) {
    const IconPlanes planes{icon};
    if (!dc || planes.IsEmpty()) {
        return;
    }
    const SIZE size{width, height};
    const PixelBuffer mask = ReadScaled(planes.Mask(), size);
    // Black, which surrounds the colour picture, stays black; as a key it would lose its alpha too.
    const PixelBuffer picture = (flags & kEffectSolidColor)
                                    ? WithEffects(CopyOf(mask), flags, kWhiteColor, color)
                                    : WithEffects(ReadScaled(planes.Color(), size), flags, std::nullopt, color);
    DrawMasked(dc, {x, y}, picture, mask, {flags, color, shadow != FALSE, {dx, dy}, {kernelWidth, kernelHeight}});
}

#include <zorui/core/drawing/text.h>

#include "core/drawing/stock_fonts.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <optional>

using namespace zorui;

namespace {

constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;
constexpr int kQuarterTurn = 90;

constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;
constexpr std::wstring_view kEllipsis = L"...";
constexpr std::size_t kEllipsizedCapacity = 260;

int LineWidth(HDC dc, std::wstring_view text, UINT extraFormat = 0) {
    RECT bounds{};
    DrawTextCore(dc, text.data(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | kOneLine | extraFormat);
    return Width(bounds);
}

UINT FormatOfAlignment(int alignment) {
    switch (alignment) {
    case ZOR_ALIGN_LEFT:
        return DT_LEFT;
    case ZOR_ALIGN_RIGHT:
        return DT_RIGHT;
    default:
        return DT_CENTER;
    }
}

/// The number of characters, at least 1 and at most `longest`, that stay narrower than `room`.
std::size_t FittingLength(HDC dc, std::wstring_view text, std::size_t longest, int room) {
    std::size_t shortest = 1;
    while (shortest < longest) {
        const std::size_t length = (shortest + longest + 1) / 2;
        if (LineWidth(dc, text.substr(0, length)) < room) {
            shortest = length;
        } else {
            longest = length - 1;
        }
    }
    return shortest;
}

/// Where DrawText would put one plain line that fits; nothing for any other text.
std::optional<RECT> PlacePlainLine(HDC dc, std::wstring_view text, const RECT& bounds, UINT format) {
    const bool isPlain = text.find_first_of(L"&\t\r\n") == text.npos && !(format & (DT_CALCRECT | DT_RTLREADING));
    const SIZE extent = TextExtent(dc, text);
    const SIZE spare{Width(bounds) - extent.cx, Height(bounds) - extent.cy};
    if (!(format & DT_SINGLELINE) || !isPlain || spare.cx < 0 || spare.cy < 0) {
        return std::nullopt;
    }
    const int dx = (format & DT_CENTER) ? spare.cx / 2 : (format & DT_RIGHT) ? spare.cx : 0;
    const int dy = (format & DT_VCENTER) ? spare.cy / 2 : (format & DT_BOTTOM) ? spare.cy : 0;
    return RectAt({bounds.left + dx, bounds.top + dy}, extent);
}

/// Wine measures and clips wrongly in a turned DC, so a plain line is laid out before turning and
/// drawn from its baseline.
int DrawTurned(HDC dc, std::wstring_view text, const RECT& bounds, UINT format, int angle, POINT center) {
    const std::optional<RECT> line = PlacePlainLine(dc, text, bounds, format);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);

    const CZorSmartRotateDC rotation{dc, angle, &center};
    if (!line) {
        return DrawString(dc, text, bounds, format);
    }
    const ScopedSaveDC saved{dc};
    ::SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    ::TextOutW(dc, line->left, line->top + metrics.tmAscent, text.data(), static_cast<int>(text.size()));
    return line->bottom - bounds.top;
}

/// GDI cannot turn a raster font, so the text is drawn upright and turned as a picture.
UniqueBitmap RenderTurnedText(SIZE size, const wchar_t* text, int angle, HFONT font, UINT format, COLORREF textColor,
                              COLORREF background) {
    const bool onItsSide = angle % kHalfTurn != 0 && angle % kQuarterTurn == 0;
    const PixelBuffer upright{onItsSide ? SIZE{size.cy, size.cx} : size};
    std::ranges::fill(upright.Pixels(), ToPixel(background));
    {
        const BitmapDC dc{upright.Bitmap()};
        const ScopedTextStyle style{dc, font, textColor};
        DrawString(dc, text, RectOf(upright.Size()), format);
    }
    return UniqueBitmap{CreateRotatedBitmap(upright.Bitmap(), -angle, background)};
}

} // namespace

int zorui::DrawTextCore(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format, HFONT font, int angle) {
    if (!dc || !text || !rect || length == 0 || text[0] == L'\0') {
        return 0;
    }
    const ScopedSelect selected{dc, font};
    if (angle % kFullTurn == 0) {
        return ::DrawTextW(dc, text, length, rect, format);
    }
    const POINT center = CenterOf(*rect);
    RECT bounds = *rect;
    if (angle % kHalfTurn != 0) {
        const SIZE turned{Height(*rect), Width(*rect)};
        bounds = RectAt({center.x - turned.cx / 2, center.y - turned.cy / 2}, turned);
    }
    const std::wstring_view view = length < 0 ? text : std::wstring_view{text, static_cast<std::size_t>(length)};
    return DrawTurned(dc, view, bounds, format, angle, center);
}

int zorui::DrawShadowText(HDC dc, const wchar_t* text, int length, RECT rect, UINT format, COLORREF textColor,
                          COLORREF shadowColor, int dx, int dy) {
    if (!dc || !text || IsEmpty(rect)) {
        return 0;
    }
    const ScopedTextStyle style{dc, nullptr, shadowColor};
    RECT shadowRect = Offset(rect, dx, dy);
    const int height = DrawTextCore(dc, text, length, &shadowRect, format);
    ::SetTextColor(dc, textColor);
    DrawTextCore(dc, text, length, &rect, format);
    return height;
}

const wchar_t* zorui::EllipsizeText(HDC dc, const wchar_t* text, int maxWidth, int extra) {
    const std::wstring_view whole = ViewOf(text);
    if (whole.empty() || LineWidth(dc, whole) + extra < maxWidth) {
        return text;
    }
    const std::size_t longest = std::min(whole.size(), kEllipsizedCapacity - kEllipsis.size()) - 1;
    std::size_t length = FittingLength(dc, whole, longest, maxWidth - extra - LineWidth(dc, kEllipsis));
    if (length < whole.size() && IS_SURROGATE_PAIR(whole[length - 1], whole[length])) {
        length = length > 1 ? length - 1 : length + 1;
    }
    // The text may be the previous result, so the new one is put together aside.
    static wchar_t result[kEllipsizedCapacity];
    CopyTruncated(result, std::wstring{whole.substr(0, length)}.append(kEllipsis));
    return result;
}

int ZorUI_GetTextLength(HDC dc, const WCHAR* text, BOOL noPrefix) {
    return LineWidth(dc, ViewOf(text), noPrefix ? DT_NOPREFIX : 0);
}

int ZorUI_GetTextHeight(HDC dc, const WCHAR* text) {
    return dc && text ? TextExtent(dc, text).cy : 0;
}

BOOL ZorUI_DrawText(HDC dc, const WCHAR* text, const RECT* rect, int indent, int alignment, COLORREF color, HFONT font,
                    BOOL noPrefix) {
    if (!dc || !text || !rect) {
        return FALSE;
    }
    ::SetBkMode(dc, TRANSPARENT); // Left so: hosts go on drawing with it.
    const ScopedTextColor textColor{dc, color};
    RECT bounds = Deflated(*rect, indent, 0);
    const UINT format = kOneLine | DT_END_ELLIPSIS | FormatOfAlignment(alignment) | (noPrefix ? DT_NOPREFIX : 0);
    DrawTextCore(dc, text, -1, &bounds, format, font ? font : GetStockFont(StockFont::Normal));
    return TRUE;
}

void ZorUI_DrawHypeLinkText(HDC dc, const WCHAR* text, const RECT* rect, int alignment, int indent, COLORREF color) {
    ZorUI_DrawText(dc, text, rect, indent, alignment, color, GetStockFont(StockFont::Link), FALSE);
}

BOOL ZorUI_DrawTextEx(HDC dc, const WCHAR* text, RECT* rect, UINT format, COLORREF color, HFONT font, int angle) {
    if (!dc || ViewOf(text).empty() || !rect) {
        return FALSE;
    }
    const ScopedTextStyle style{dc, font ? font : GetStockFont(StockFont::Normal), color};
    DrawTextCore(dc, text, -1, rect, format, nullptr, angle);
    return TRUE;
}

void ZorUI_DrawRotateText(HDC dc, RECT* rect, const WCHAR* text, int angle, HFONT font, UINT format, COLORREF textColor,
                          COLORREF background) {
    if (!dc || ViewOf(text).empty() || !rect) {
        return;
    }
    if (!font) {
        font = static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT));
    }
    if (IsScalableFont(dc, font)) {
        ZorUI_DrawTextEx(dc, text, rect, format, textColor, font, angle);
        return;
    }
    const UniqueBitmap picture = RenderTurnedText(SizeOf(*rect), text, angle, font, format, textColor, background);
    const SIZE size = BitmapSize(picture.get());
    ZorUI_DrawTransparentBitmap(dc, rect->left, rect->top, size.cx, size.cy, picture.get(), 0, 0, background);
}

/*
 * Small helpers that draw in solid colours and query sizes, restoring the device context state
 * they change.
 */
#include <zorui/toolkit/gdi.h>

#include <zorui/toolkit/geometry.h>

namespace zorui {

// Opaque text output without any text fills a rectangle and needs no brush.
void FillSolid(HDC dc, const RECT& bounds, COLORREF color) {
    if (IsEmpty(bounds)) {
        return;
    }
    const ScopedBkColor background{dc, color};
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &bounds, nullptr, 0, nullptr);
}

void FrameSolid(HDC dc, const RECT& bounds, COLORREF color) {
    // The stock DC brush takes its colour from the device context, so there is no brush to create
    // or delete, but the old colour must be put back.
    const COLORREF previous = ::SetDCBrushColor(dc, color);
    ::FrameRect(dc, &bounds, StockBrush(DC_BRUSH));
    ::SetDCBrushColor(dc, previous);
}

void DrawSolidLine(HDC dc, POINT from, POINT to, COLORREF color) {
    const ScopedSelect pen{dc, ::GetStockObject(DC_PEN)};
    const COLORREF previous = ::SetDCPenColor(dc, color);
    // Polyline neither uses nor moves the current position, unlike a pair of MoveToEx and LineTo.
    const POINT ends[] = {from, to};
    ::Polyline(dc, ends, 2);
    ::SetDCPenColor(dc, previous);
}

int DrawString(HDC dc, std::wstring_view text, RECT bounds, UINT format) {
    if (text.empty()) {
        return 0;
    }
    // DT_MODIFYSTRING would let DrawTextW write into the caller's constant text, so the flag is
    // removed. The bounds are a copy: with DT_CALCRECT the caller gets the height and not the
    // rectangle.
    return ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &bounds, format & ~DT_MODIFYSTRING);
}

SIZE TextExtent(HDC dc, std::wstring_view text) {
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

TEXTMETRICW FontMetrics(HFONT font) {
    const ClientDC screen{nullptr};
    // Declared after the device context, so the font is deselected before the context is released.
    const ScopedSelect selected{screen, font};
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen, &metrics);
    return metrics;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    // GetObjectW also accepts pens, fonts and other objects, so the type is checked first. Null
    // and foreign handles give a size of zero.
    if (::GetObjectType(bitmap) != OBJ_BITMAP || !::GetObjectW(bitmap, sizeof description, &description)) {
        return {};
    }
    return {description.bmWidth, description.bmHeight};
}

SIZE ImageSize(HIMAGELIST images) {
    int width = 0;
    int height = 0;
    return images && ::ImageList_GetIconSize(images, &width, &height) ? SIZE{width, height} : SIZE{};
}

int ImageCount(HIMAGELIST images) {
    return images ? ::ImageList_GetImageCount(images) : 0;
}

} // namespace zorui

// Small drawing and measuring steps that know nothing of skins. All leave the DC as they found it.
#pragma once

#include <zorui/toolkit/handles.h>

#include <string_view>

namespace zorui {

ZORUI_API void FillSolid(HDC dc, const RECT& bounds, COLORREF color);

/// A one-pixel outline just inside `bounds`.
ZORUI_API void FrameSolid(HDC dc, const RECT& bounds, COLORREF color);

/// A one-pixel line that leaves out its end point, as LineTo does.
ZORUI_API void DrawSolidLine(HDC dc, POINT from, POINT to, COLORREF color);

/// DrawText for a string view; returns the text's height.
ZORUI_API int DrawString(HDC dc, std::wstring_view text, RECT bounds, UINT format);

/// The extent of one line in the DC's font.
ZORUI_API SIZE TextExtent(HDC dc, std::wstring_view text);

/// The metrics of `font` on the screen, or of the system font for null.
ZORUI_API TEXTMETRICW FontMetrics(HFONT font);

/// 0 x 0 for a null or bad handle.
ZORUI_API SIZE BitmapSize(HBITMAP bitmap);
ZORUI_API SIZE ImageSize(HIMAGELIST images);

/// 0 for a null list.
ZORUI_API int ImageCount(HIMAGELIST images);

inline HFONT DefaultGuiFont() {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}
inline HBRUSH StockBrush(int id) {
    return static_cast<HBRUSH>(::GetStockObject(id));
}

} // namespace zorui

// The resource module, UILibRes.DLL, and the fonts and colours that its strings describe.
//
// A font is written "face,size": points when the size is positive, a height in logical units when it is
// negative, 8 points when it is missing. A colour is written "red,green,blue" in decimal.
// Every font, bitmap and menu returned here is new and belongs to the caller.
#pragma once

#include <zorui/core/resource_ids.h>
#include <zorui/export.h>

#include <string>

/// The path of UILibRes.DLL in the library's own folder; empty when the library's path cannot be read.
ZORUI_API std::wstring GetUILibResPath();

/// Loaded on first use and kept until shut-down. Null when it is missing; the next call tries again.
/// It is read as data, so the system shares none of its icons or cursors: LoadIcon and LoadCursor give a new
/// one on each call.
ZORUI_API HMODULE GetUILibResModule();

/// Without the module the buffer is left alone.
ZORUI_API void LoadUILibString(WCHAR* buffer, int length, UINT id);
ZORUI_API HBITMAP LoadUILibBitmap(WORD id);
ZORUI_API HMENU LoadUILibMenu(WORD id);

/// Splits "face,size". What the text does not give is left alone; without a face name, both are.
ZORUI_API void ParseFontString(const WCHAR* spec, WCHAR* face, int faceSize, int* size);

/// Null without a face name. A `sizeOverride` other than 0 replaces the size in the text.
ZORUI_API HFONT CreateFontFromSpec(const WCHAR* spec, BOOL bold = FALSE, int sizeOverride = 0);

/// Never null: falls back to ZOR_IDS_FONT_UI, then to the stock DEFAULT_GUI_FONT, which is safe to delete.
ZORUI_API HFONT GetUILibFontById(UINT stringId, BOOL bold = FALSE, int sizeOverride = 0);

/// GetUILibFontById for ZOR_IDS_FONT_UI.
ZORUI_API HFONT GetDefaultUIFont(BOOL bold = FALSE, int sizeOverride = 0);

/// The face name of a font string. When there is none, a text already in the buffer stays and an empty
/// buffer gets "Tahoma".
ZORUI_API void GetFontFaceFromResString(UINT stringId, WCHAR* buffer, int size);

/// GetFontFaceFromResString for ZOR_IDS_FONT_UI.
ZORUI_API void GetUILibFontFace(WCHAR* buffer, int size);

/// `fallback` unless the text has three parts. Only the low 8 bits of each number count.
ZORUI_API COLORREF ParseColorString(const WCHAR* spec, COLORREF fallback);
ZORUI_API COLORREF GetColorFromResString(UINT stringId, COLORREF fallback);

/// The rounded, positive height of `points` in the DC's logical units, divided by `divisor` unless that
/// is 0. A divisor of -1 gives the character height that a LOGFONT wants.
ZORUI_API int PointSizeToHeight(HDC dc, int points, int divisor);

/// For a LOGFONT whose height is in tenths of a point.
ZORUI_API HFONT CreatePointFontIndirect(const LOGFONTW* font, HDC dc);
ZORUI_API HFONT CreateHeavyPointFont(int tenthsOfPoint, const WCHAR* face, HDC dc);

namespace zorui {

/// The face name of a font string of the resource module, or "Tahoma".
ZORUI_API std::wstring FontFaceOf(UINT stringId);

} // namespace zorui

// The text routines behind the C API and the controls.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// DrawText in `font` (null keeps the DC's), turned clockwise by `angle` degrees about the
/// rectangle's centre. A length of -1 means terminated. Returns the text's height, or 0.
ZORUI_API int DrawTextCore(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format, HFONT font = nullptr,
                           int angle = 0);

/// Text over a copy of itself that is moved by (dx, dy). Returns the text's height.
ZORUI_API int DrawShadowText(HDC dc, const wchar_t* text, int length, RECT rect, UINT format, COLORREF textColor,
                             COLORREF shadowColor, int dx, int dy);

/// `text` itself when its width plus `extra` is below `maxWidth`, else as much of it as fits with
/// "..." appended (at least one character), in a process-wide buffer that lasts until the next call.
ZORUI_API const wchar_t* EllipsizeText(HDC dc, const wchar_t* text, int maxWidth, int extra);

/// Whether `font` (null is the DC's) is a vector or TrueType font.
ZORUI_API BOOL IsScalableFont(HDC dc, HFONT font);

} // namespace zorui

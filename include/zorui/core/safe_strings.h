// Bounded string functions. A count is in characters and includes the terminator; what does not fit is
// cut and still terminated. The int results are the length written, or 0 for a cut text or bad arguments.
#pragma once

#include <zorui/export.h>

#include <cstdarg>

/// A null source copies the empty string.
ZORUI_API int SafeStrCopy(WCHAR* destination, size_t count, const WCHAR* source);

/// Returns the length of what was appended.
ZORUI_API int SafeStrCat(WCHAR* destination, size_t count, const WCHAR* source);

/// Formats as _snwprintf does: "%s" takes a wide string.
ZORUI_API int FormatString(WCHAR* destination, size_t count, const WCHAR* format, ...);

/// S_OK, STRSAFE_E_INSUFFICIENT_BUFFER when the text was cut, or E_INVALIDARG.
ZORUI_API HRESULT FormatStringV(WCHAR* destination, size_t count, const WCHAR* format, va_list arguments);

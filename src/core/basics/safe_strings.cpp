#include <zorui/core/safe_strings.h>

#include <zorui/toolkit/strings.h>

#include <climits>
#include <cstdio>
#include <cwchar>

using namespace zorui;

namespace {

/// A count above INT_MAX is a negative number that was converted on its way here.
bool IsBuffer(const WCHAR* destination, size_t count) {
    return destination && count > 0 && count <= INT_MAX;
}

} // namespace

int SafeStrCopy(WCHAR* destination, size_t count, const WCHAR* source) {
    if (!IsBuffer(destination, count)) {
        return 0;
    }
    const std::wstring_view text = ViewOf(source);
    const size_t copied = CopyTruncated({destination, count}, text);
    return copied == text.size() ? static_cast<int>(copied) : 0;
}

int SafeStrCat(WCHAR* destination, size_t count, const WCHAR* source) {
    if (!IsBuffer(destination, count) || !source) {
        return 0;
    }
    const size_t used = TextIn({destination, count - 1}).size();
    return SafeStrCopy(destination + used, count - used, source);
}

int FormatString(WCHAR* destination, size_t count, const WCHAR* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const HRESULT result = FormatStringV(destination, count, format, arguments);
    va_end(arguments);
    return SUCCEEDED(result) ? static_cast<int>(std::wcslen(destination)) : 0;
}

HRESULT FormatStringV(WCHAR* destination, size_t count, const WCHAR* format, va_list arguments) {
    if (!IsBuffer(destination, count) || !format) {
        return E_INVALIDARG;
    }
    // _vsnwprintf terminates neither a text that was cut nor one that fits exactly.
    const size_t room = count - 1;
    const int length = ::_vsnwprintf(destination, room, format, arguments);
    const bool fits = length >= 0 && static_cast<size_t>(length) <= room;
    destination[fits ? static_cast<size_t>(length) : room] = L'\0';
    return fits ? S_OK : HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
}

#include <zorui/core/safe_strings.h>

#include <cstdio>
#include <cwchar>

#define STRSAFE_NO_DEPRECATE
#include <strsafe.h>

namespace {

/// A count above the limit is a negative number that was converted on its way here.
bool IsBuffer(const WCHAR* destination, size_t count) {
    return destination && count > 0 && count <= STRSAFE_MAX_CCH;
}

int LengthIfWhole(HRESULT result, const WCHAR* text) {
    return SUCCEEDED(result) ? static_cast<int>(std::wcslen(text)) : 0;
}

} // namespace

int SafeStrCopy(WCHAR* destination, size_t count, const WCHAR* source) {
    if (!IsBuffer(destination, count)) {
        return 0;
    }
    const wchar_t* const text = source ? source : L"";
    return LengthIfWhole(::StringCchCopyW(destination, count, text), destination);
}

int SafeStrCat(WCHAR* destination, size_t count, const WCHAR* source) {
    if (!IsBuffer(destination, count) || !source) {
        return 0;
    }
    const HRESULT result = ::StringCchCatW(destination, count, source);
    if (FAILED(result)) {
        // A buffer that came without a terminator is refused as it is.
        destination[count - 1] = L'\0';
    }
    return LengthIfWhole(result, source);
}

int FormatString(WCHAR* destination, size_t count, const WCHAR* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const HRESULT result = FormatStringV(destination, count, format, arguments);
    va_end(arguments);
    return LengthIfWhole(result, destination);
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
    return fits ? S_OK : STRSAFE_E_INSUFFICIENT_BUFFER;
}

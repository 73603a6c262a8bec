// What std::wstring lacks for Win32 work.
#pragma once

#include <zorui/export.h>

#include <span>
#include <string>
#include <string_view>

namespace zorui {

/// A host's text, where null means empty.
inline std::wstring_view ViewOf(const wchar_t* text) {
    return text ? std::wstring_view{text} : std::wstring_view{};
}

/// Keeps the length, so positions found in the result hold in the original.
ZORUI_API std::wstring ToLower(std::wstring_view text);

ZORUI_API bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b);

/// Without leading and trailing white space.
ZORUI_API std::wstring_view Trimmed(std::wstring_view text);

/// One pass from left to right: what was put in is not searched again.
ZORUI_API std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);

/// Copies as much as fits and terminates it; returns the number of characters copied.
ZORUI_API std::size_t CopyTruncated(std::span<wchar_t> buffer, std::wstring_view text);

/// The text in a fixed buffer: up to its terminator, or all of it when there is none.
ZORUI_API std::wstring_view TextIn(std::span<const wchar_t> buffer);

/// A string resource of any length; empty when it is missing.
ZORUI_API std::wstring LoadResourceString(HINSTANCE module, UINT id);

} // namespace zorui

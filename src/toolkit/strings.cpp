#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace zorui {

std::wstring ToLower(std::wstring_view text) {
    std::wstring lower{text};
    ::CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return lower;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && (a == b || ToLower(a) == ToLower(b));
}

std::wstring_view Trimmed(std::wstring_view text) {
    constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::wstring_view::npos) {
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring result;
    result.reserve(text.size());
    for (auto at = text.find(from); !from.empty() && at != std::wstring_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::size_t CopyTruncated(std::span<wchar_t> buffer, std::wstring_view text) {
    if (buffer.empty()) {
        return 0;
    }
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    std::char_traits<wchar_t>::move(buffer.data(), text.data(), length);
    buffer[length] = L'\0';
    return length;
}

std::wstring_view TextIn(std::span<const wchar_t> buffer) {
    return {buffer.begin(), std::ranges::find(buffer, L'\0')};
}

std::wstring LoadResourceString(HINSTANCE module, UINT id) {
    // Asked for no characters, the system hands out the address of the resource itself.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring{};
}

} // namespace zorui

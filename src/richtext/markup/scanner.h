// Reading the name-value lists of tags and style rules.
#pragma once

#include <optional>
#include <string_view>

namespace zorui::markup {

struct NameValue {
    std::wstring_view name;
    std::wstring_view value;
};

/// Takes things off the front of a text.
class Scanner {
public:
    explicit Scanner(std::wstring_view text) : m_rest(text) {}

    /// `name`, `name=value`, `name='value'` or `name="value"`.
    std::optional<NameValue> NextAttribute();
    /// `name: value;` or `name: "value"`. The value is not trimmed at its end.
    std::optional<NameValue> NextDeclaration();
    /// `selector {declarations}`.
    std::optional<NameValue> NextRule();

private:
    bool SkipToName();
    void SkipBlanks();
    bool Take(wchar_t c);
    std::wstring_view TakeUntil(std::wstring_view delimiters);
    std::wstring_view TakeValue(wchar_t separator, std::wstring_view quotes, std::wstring_view terminators);

    std::wstring_view m_rest;
};

/// One row of a table of keywords.
template <class Value>
struct Keyword {
    std::wstring_view name;
    Value value;
};

template <class Value, std::size_t Count>
constexpr std::optional<Value> FindKeyword(const Keyword<Value> (&keywords)[Count], std::wstring_view name) {
    for (const auto& keyword : keywords) {
        if (keyword.name == name) {
            return keyword.value;
        }
    }
    return std::nullopt;
}

constexpr std::wstring_view AttributeValue(std::wstring_view value, std::wstring_view fallback) {
    return value.empty() ? fallback : value;
}

} // namespace zorui::markup

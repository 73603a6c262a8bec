/*
 * Cuts attributes, style declarations and rules off the front of the remaining text. Each call
 * skips to a name, takes it and its value, and leaves the rest for the next call; no result means
 * that the text has run out or its last item is incomplete. Results are views into the scanned
 * text, which must outlive them.
 */
#include "richtext/markup/scanner.h"

#include <algorithm>

namespace zorui::markup {
namespace {

bool StartsName(wchar_t c) {
    // The dot lets a class selector begin a name; a slash or semicolon in front of a name is
    // skipped.
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'.';
}

} // namespace

std::optional<NameValue> Scanner::NextAttribute() {
    if (!SkipToName()) {
        return std::nullopt;
    }
    const std::wstring_view name = TakeUntil(L" =");
    return NameValue{name, TakeValue(L'=', L"'\"", L" ")};
}

std::optional<NameValue> Scanner::NextDeclaration() {
    if (!SkipToName()) {
        return std::nullopt;
    }
    const std::wstring_view name = TakeUntil(L" :");
    if (m_rest.empty()) {
        return std::nullopt;
    }
    return NameValue{name, TakeValue(L':', L"\"", L";")};
}

std::optional<NameValue> Scanner::NextRule() {
    if (!SkipToName()) {
        return std::nullopt;
    }
    const std::wstring_view selector = TakeUntil(L" {");
    // Drops what follows the first word, so "a b {" gives the selector "a".
    TakeUntil(L"{");
    Take(L'{');
    const std::wstring_view declarations = TakeUntil(L"}");
    if (!Take(L'}')) {
        return std::nullopt;
    }
    return NameValue{selector, declarations};
}

bool Scanner::SkipToName() {
    m_rest = {std::ranges::find_if(m_rest, StartsName), m_rest.end()};
    return !m_rest.empty();
}

void Scanner::SkipBlanks() {
    while (Take(L' ')) {
    }
}

bool Scanner::Take(wchar_t c) {
    const bool found = m_rest.starts_with(c);
    m_rest.remove_prefix(found ? 1 : 0);
    return found;
}

std::wstring_view Scanner::TakeUntil(std::wstring_view delimiters) {
    // With no delimiter left, npos makes this take all the rest.
    const std::wstring_view taken = m_rest.substr(0, m_rest.find_first_of(delimiters));
    m_rest.remove_prefix(taken.size());
    return taken;
}

std::wstring_view Scanner::TakeValue(wchar_t separator, std::wstring_view quotes, std::wstring_view terminators) {
    SkipBlanks();
    if (!Take(separator)) {
        // An attribute without a value, such as "nowrap", comes out with an empty one.
        return {};
    }
    SkipBlanks();
    for (const wchar_t quote : quotes) {
        if (Take(quote)) {
            // Blanks and terminators inside quotes belong to the value; an unclosed quote runs to
            // the end of the text.
            const std::wstring_view value = TakeUntil({&quote, 1});
            Take(quote);
            return value;
        }
    }
    return TakeUntil(terminators);
}

} // namespace zorui::markup

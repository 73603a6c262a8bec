#include "richtext/markup/document.h"

#include "richtext/markup/entities.h"

#include <algorithm>

namespace zorui::markup {
namespace {

struct TagEntry {
    Tag tag;
    std::wstring_view closingName = {};
};

constexpr Keyword<TagEntry> kTags[] = {
    {L"b", {Tag::kBold, L"bold"}},
    {L"i", {Tag::kItalic, L"italic"}},
    {L"em", {Tag::kItalic, L"italic"}},
    {L"u", {Tag::kUnderline, L"underline"}},
    {L"s", {Tag::kStrikeOut, L"strikeout"}},
    {L"strike", {Tag::kStrikeOut, L"strikeout"}},
    {L"a", {Tag::kLink, L"link"}},
    {L"font", {Tag::kFont, L"font"}},
    {L"span", {Tag::kSpan, L"span"}},
    {L"br", {Tag::kBreak}},
    {L"t", {Tag::kTab}},
    {L"hr", {Tag::kRule}},
    {L"bmp", {Tag::kBitmap}},
    {L"icon", {Tag::kIcon}},
    {L"ilst", {Tag::kListImage}},
    {L"string", {Tag::kString}},
    {L"left", {Tag::kLeft, L"left"}},
    {L"center", {Tag::kCenter, L"center"}},
    {L"right", {Tag::kRight, L"right"}},
    {L"justify", {Tag::kJustify, L"justify"}},
    {L"baseline", {Tag::kBaseline, L"baseline"}},
    {L"top", {Tag::kTop, L"top"}},
    {L"vcenter", {Tag::kMiddle, L"vcenter"}},
    {L"middle", {Tag::kMiddle, L"vcenter"}},
    {L"bottom", {Tag::kBottom, L"bottom"}},
    {L"body", {Tag::kStyled, L"body"}},
    {L"h1", {Tag::kStyled, L"h1"}},
    {L"h2", {Tag::kStyled, L"h2"}},
    {L"h3", {Tag::kStyled, L"h3"}},
    {L"h4", {Tag::kStyled, L"h4"}},
    {L"h5", {Tag::kStyled, L"h5"}},
    {L"h6", {Tag::kStyled, L"h6"}},
    {L"code", {Tag::kStyled, L"code"}},
    {L"pre", {Tag::kStyled, L"pre"}},
    {L"big", {Tag::kStyled, L"big"}},
    {L"small", {Tag::kStyled, L"small"}},
    {L"sub", {Tag::kStyled, L"sub"}},
    {L"sup", {Tag::kStyled, L"sup"}},
};

/// These count by the start of their name, so that a line break right after it does not hide the tag.
constexpr Keyword<Tag> kTableTags[] = {{L"table", Tag::kTable}, {L"tr", Tag::kRow}, {L"td", Tag::kCell}};

std::optional<TagEntry> LookupTag(std::wstring_view name) {
    for (const auto& [start, tag] : kTableTags) {
        if (name.starts_with(start)) {
            return TagEntry{tag};
        }
    }
    return FindKeyword(kTags, name);
}

/// The name, and the attribute text without its leading blanks.
NameValue SplitTagName(std::wstring_view tag) {
    const std::wstring_view name = tag.substr(0, tag.find_first_of(L" ="));
    return {name, tag.substr(std::min(tag.find_first_not_of(L' ', name.size()), tag.size()))};
}

class Tokeniser {
public:
    struct TextAndTag {
        std::wstring_view text;
        std::wstring_view tag = {};
    };

    explicit Tokeniser(std::wstring_view markup) : m_markup(markup), m_lastClose(markup.rfind(L'>')) {}

    bool AtEnd() const { return m_position >= m_markup.size(); }

    TextAndTag NextToken() {
        const std::size_t start = m_position;
        const std::size_t open = std::min(m_markup.find(L'<', start), m_markup.size());
        if (open + 1 >= m_markup.size() || m_markup[open + 1] == L'<') {
            m_position = open + 2;
            return {m_markup.substr(start, open + 1 - start)};
        }

        const std::wstring_view text = m_markup.substr(start, open - start);
        if (m_lastClose == m_markup.npos || m_lastClose < open || m_markup[open + 1] == L'>') {
            m_position = open + 1;
            return {text};
        }
        const std::size_t close = m_markup.find(L'>', open);
        m_position = close + 1;
        return {text, m_markup.substr(open + 1, close - open - 1)};
    }

private:
    std::wstring_view m_markup;
    /// Spares each unclosed "<" a search to the end.
    std::size_t m_lastClose;
    std::size_t m_position = 0;
};

} // namespace

Document::Document(std::wstring_view markup, bool controlCharsAsTags)
    : m_text(ReplaceControlChars(markup, controlCharsAsTags)) {
    ReadTokens();
    ReadAttributes();
    MatchTables();
    RevealQuotedData(m_text);
}

void Document::ReadTokens() {
    m_tokens.reserve(2 * static_cast<std::size_t>(std::ranges::count(m_text, L'<')) + 1);
    for (Tokeniser tokeniser{m_text}; !tokeniser.AtEnd();) {
        const auto [text, tag] = tokeniser.NextToken();
        if (!text.empty()) {
            m_tokens.emplace_back().text = text;
        }

        const bool closing = tag.starts_with(L'/');
        const auto [name, attributeText] = SplitTagName(tag.substr(closing ? 1 : 0));
        if (const auto entry = LookupTag(name)) {
            Token& token = m_tokens.emplace_back();
            token.tag = entry->tag;
            token.closing = closing;
            token.text = attributeText;
            token.closingName = entry->closingName;
        }
    }
}

void Document::ReadAttributes() {
    std::vector<std::size_t> starts{0};
    starts.reserve(m_tokens.size() + 1);
    m_attributes.reserve(static_cast<std::size_t>(std::ranges::count(m_text, L'=')));
    for (const Token& token : m_tokens) {
        Scanner scanner{token.tag == Tag::kText ? L"" : token.text};
        while (const auto attribute = scanner.NextAttribute()) {
            m_attributes.push_back(*attribute);
        }
        starts.push_back(m_attributes.size());
    }
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
        m_tokens[i].attributes = std::span{m_attributes}.subspan(starts[i], starts[i + 1] - starts[i]);
    }
}

void Document::MatchTables() {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].Opens(Tag::kTable)) {
            m_tokens[i].tableLength = m_tokens.size() - i;
            open.push_back(i);
        } else if (m_tokens[i].tag == Tag::kTable && !open.empty()) {
            m_tokens[open.back()].tableLength = i - open.back();
            open.pop_back();
        }
    }
}

std::size_t FindTableEnd(Tokens tokens, std::size_t start) {
    return std::min(start + tokens[start].tableLength, tokens.size());
}

std::size_t FindTag(Tokens tokens, std::size_t from, Tag tag, bool closing) {
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].tag == tag && tokens[i].closing == closing) {
            return i;
        }
        if (tokens[i].Opens(Tag::kTable)) {
            i = FindTableEnd(tokens, i);
        }
    }
    return tokens.size();
}

} // namespace zorui::markup

// Markup split into text and tags, once, for every pass over it.
#pragma once

#include "richtext/markup/scanner.h"

#include <zorui/toolkit/handles.h>

#include <span>
#include <string>
#include <vector>

namespace zorui::markup {

enum class Tag : unsigned char {
    kText,
    kBold,
    kItalic,
    kUnderline,
    kStrikeOut,
    kFont,
    kRule,
    kBreak,
    kTab,
    kLeft,
    kCenter,
    kRight,
    kJustify,
    kBaseline,
    kTop,
    kMiddle,
    kBottom,
    kBitmap,
    kIcon,
    kListImage,
    kString,
    /// Applies the style-sheet rule of the tag's own name.
    kStyled,
    kSpan,
    kLink,
    kTable,
    kRow,
    kCell,
};

struct Token {
    Tag tag = Tag::kText;
    bool closing = false;
    /// Of a `<table>`: the number of tokens from this one to its `</table>`, or to the end of the markup.
    std::size_t tableLength = 0;
    /// Of text: the text. Of a tag: what follows its name.
    std::wstring_view text;
    /// What the tag's style scope is called; empty for a tag that opens none.
    std::wstring_view closingName;
    std::span<const NameValue> attributes;

    bool Opens(Tag wanted) const { return tag == wanted && !closing; }
};

using Tokens = std::span<const Token>;

/// Owns the characters that its tokens, and the styles and links made from them, refer to. Unknown tags are left out.
class Document : Pinned {
public:
    Document(std::wstring_view markup, bool controlCharsAsTags);

    /// True when preprocessing left no characters.
    bool IsBlank() const { return m_text.empty(); }
    Tokens AllTokens() const { return m_tokens; }

private:
    void ReadTokens();
    void ReadAttributes();
    void MatchTables();

    std::wstring m_text;
    std::vector<Token> m_tokens;
    std::vector<NameValue> m_attributes;
};

// The finders return an index into `tokens`, or its size when there is no such tag.

/// The `</table>` that matches the `<table>` at `start`.
std::size_t FindTableEnd(Tokens tokens, std::size_t start);

/// The next opening or closing tag of a kind, stepping over whole tables on the way.
std::size_t FindTag(Tokens tokens, std::size_t from, Tag tag, bool closing = false);

} // namespace zorui::markup

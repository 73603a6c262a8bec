/*
 * Decodes, encodes and rewrites entities in markup text. ReplaceControlChars takes one character
 * at a time through TakeCharacter and feeds what it writes to a TagTracker, whose state tells
 * whether the next entity stands in a quoted value. Such an entity is written in disguise where
 * its character has one, and RevealQuotedData later turns it back. Both directions rely on two
 * strings of equal length whose characters pair up by position.
 */
#include "richtext/markup/entities.h"

#include <algorithm>
#include <iterator>

namespace zorui::markup {
namespace {

struct Entity {
    std::wstring_view name;
    wchar_t character;
};

constexpr Entity kEntities[] = {
    {L"&lt;", L'<'},          {L"&gt;", L'>'},        {L"&apos;", L'\''},      {L"&quot;", L'"'},
    {L"&bull;", L'\u2022'},   {L"&nbsp;", L' '},      {L"&copy;", L'\u00A9'},  {L"&euro;", L'\u20AC'},
    {L"&iquest;", L'\u00BF'}, {L"&para;", L'\u00B6'}, {L"&pound;", L'\u00A3'}, {L"&reg;", L'\u00AE'},
    {L"&trade;", L'\u2122'},  {L"&amp;", L'&'},
};

/// The disguises are characters that preprocessed markup cannot otherwise hold.
constexpr std::wstring_view kTagSyntax = L"<>'\"";
// The length is given because the string starts with a null character, at which the constructor
// without a length would stop. Each character pairs with the one at the same position in
// kTagSyntax: a less-than sign with the null, a double quote with the tab.
constexpr std::wstring_view kDisguises{L"\0\r\n\t", 4};

wchar_t Translate(wchar_t c, std::wstring_view from, std::wstring_view to) {
    const std::size_t index = from.find(c);
    return index == from.npos ? c : to[index];
}

struct Character {
    wchar_t value;
    bool fromEntity;
};

// Removes one character or one whole entity from the front of the text, which must not be empty.
// An ampersand that starts no known entity is an ordinary character. What was decoded is not
// looked at again, so an escaped ampersand followed by "lt;" does not become a less-than sign.
Character TakeCharacter(std::wstring_view& text) {
    const wchar_t first = text.front();
    if (first == L'&') {
        for (const Entity& entity : kEntities) {
            if (text.starts_with(entity.name)) {
                text.remove_prefix(entity.name.size());
                return {entity.character, true};
            }
        }
    }
    text.remove_prefix(1);
    return {first, false};
}

/// Follows the tag syntax of a stream of characters, as far as is needed to know a quoted value.
class TagTracker {
public:
    bool InLiteralQuotes() const { return m_state == State::kQuoted && !m_quote.fromEntity; }

    void Feed(Character c) {
        // The quote is kept with its origin: one that came from an entity opens a value too, but
        // entities in that value are not disguised.
        if (m_state == State::kValueStart && IsQuote(c.value)) {
            m_quote = c;
        }
        m_state = After(c.value);
    }

private:
    enum class State { kText, kTagStart, kTag, kValueStart, kUnquoted, kQuoted };

    static bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

    State After(wchar_t c) const {
        // A greater-than sign ends the tag in every state, even within quotes.
        if (c == L'>') {
            return State::kText;
        }
        switch (m_state) {
        case State::kText:
            return c == L'<' ? State::kTagStart : State::kText;
        case State::kTagStart:
            return c == L'<' ? State::kText : State::kTag;
        case State::kTag:
            return c == L'=' ? State::kValueStart : State::kTag;
        case State::kValueStart:
            if (IsQuote(c)) {
                return State::kQuoted;
            }
            return c == L' ' ? State::kValueStart : State::kUnquoted;
        case State::kUnquoted:
            return c == L' ' ? State::kTag : State::kUnquoted;
        case State::kQuoted:
            return c == m_quote.value ? State::kTag : State::kQuoted;
        }
        return m_state;
    }

    State m_state = State::kText;
    Character m_quote{};
};

} // namespace

std::wstring DecodeEntities(std::wstring_view markup) {
    std::wstring decoded;
    while (!markup.empty()) {
        const Character c = TakeCharacter(markup);
        // A literal less-than sign is written twice in markup, so a decoded one is doubled to keep
        // it from opening a tag.
        decoded.append(c.fromEntity && c.value == L'<' ? 2 : 1, c.value);
    }
    return decoded;
}

std::wstring EncodeEntities(std::wstring_view text) {
    std::wstring encoded;
    for (const wchar_t c : text) {
        const auto entity = std::ranges::find(kEntities, c, &Entity::character);
        encoded += entity == std::end(kEntities) ? std::wstring_view{&c, 1} : entity->name;
    }
    return encoded;
}

std::wstring ReplaceControlChars(std::wstring_view markup, bool controlCharsAsTags) {
    std::wstring result;
    result.reserve(markup.size());
    TagTracker tracker;
    const auto append = [&](Character c) {
        tracker.Feed(c);
        result += c.value;
    };
    const auto appendText = [&](std::wstring_view text) {
        for (const wchar_t c : text) {
            append({c, false});
        }
    };

    while (!markup.empty()) {
        const Character c = TakeCharacter(markup);
        if (c.fromEntity && tracker.InLiteralQuotes()) {
            // The tracker is not fed here, so an entity for a quote does not end the value.
            result += Translate(c.value, kTagSyntax, kDisguises);
        } else if (c.fromEntity && c.value == L'<') {
            appendText(L"<<");
        } else if (c.value == L'\n') {
            appendText(controlCharsAsTags ? L"<br>" : L"");
        } else if (c.value == L'\t') {
            appendText(controlCharsAsTags ? L"<t>" : L"");
        } else if (c.value != L'\r') {
            append(c);
        }
    }
    return result;
}

void RevealQuotedData(std::wstring& text) {
    for (wchar_t& c : text) {
        if (c < L' ') {
            c = Translate(c, kDisguises, kTagSyntax);
        }
    }
}

} // namespace zorui::markup

// What happens to markup before it is split into text and tags.
#pragma once

#include <string>
#include <string_view>

namespace zorui::markup {

std::wstring DecodeEntities(std::wstring_view markup);
std::wstring EncodeEntities(std::wstring_view text);

/// Decodes entities, drops carriage returns and turns line feeds and tabs into tags or drops them too.
///
/// Inside a value opened by a literal quote an entity is data, or escaped text could close the value and add
/// attributes of its own. There the characters that mean something in a tag are left in disguise until
/// RevealQuotedData is called on the result.
std::wstring ReplaceControlChars(std::wstring_view markup, bool controlCharsAsTags);

/// Changes characters in place, so views into the text stay valid.
void RevealQuotedData(std::wstring& text);

} // namespace zorui::markup

// The start-up steps that concern languages.
#pragma once

#include <zorui/export.h>

namespace zorui {

constexpr LANGID kSimplifiedChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
constexpr WORD kStrokeCountOrder = 2;

/// The locale in which a language's day and month names are formatted.
constexpr LCID DateLocaleOf(LANGID language) {
    return MAKELCID(language, (language == kSimplifiedChinese ? kStrokeCountOrder : SORT_DEFAULT));
}

/// Makes the language of the module's version resource the current one; of several, the last listed.
void AdoptLanguageOf(HMODULE resources);

/// What ZorUI_SetCurLangID or the resource module has set.
LANGID CurrentLanguage();

void BuildDateNames();

} // namespace zorui

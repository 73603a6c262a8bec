// The rules that tags, classes and link states apply.
#pragma once

#include "richtext/markup/scanner.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorui::markup {

class StyleSheet {
public:
    StyleSheet() = default;
    explicit StyleSheet(std::wstring text);

    /// In the font of the current UI style.
    static StyleSheet BuiltIn();

    /// What the sheet was made from, without later changes to single rules.
    const std::wstring& Text() const { return m_text; }

    // Selectors are compared in lower case.
    void Set(std::wstring_view selector, std::wstring_view declarations);
    void Remove(std::wstring_view selector);
    /// In lower case too; none for a selector without a rule.
    std::span<const NameValue> Find(std::wstring_view selector) const;

private:
    struct Rule {
        std::wstring text;
        std::vector<NameValue> declarations;
    };

    std::wstring m_text;
    /// Rules never change, so copies of the sheet share them.
    std::map<std::wstring, std::shared_ptr<const Rule>, std::less<>> m_rules;
};

} // namespace zorui::markup

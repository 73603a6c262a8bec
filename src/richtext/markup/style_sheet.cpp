#include "richtext/markup/style_sheet.h"

#include <zorui/core/resource_ids.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace zorui::markup {
namespace {

constexpr std::wstring_view kBuiltInFace = L"Tahoma";

constexpr std::wstring_view kBuiltInSheet =
    L"body {font-size: 10pt; color:black; font-family:Tahoma}\r\n"
    L"p {font-size: 10pt; color:black; font-family:Tahoma; font-weight:bold}\r\n"
    L"h1 {font-size: 14pt; color:black; font-family:Tahoma; font-weight:bold}\r\n"
    L"h2 {font-size: 13pt; color:#ff9900; font-family:Tahoma; font-weight:bold}\r\n"
    L"h3 {font-size: 12pt; color:#ff9900; font-family:Tahoma; font-weight:bold}\r\n"
    L"h4 {font-size: 10pt; color:black; font-family:Tahoma; font-weight:bold}\r\n"
    L"h5 {font-size: 9pt; color:#ff9900; font-family:Tahoma; font-weight:bold}\r\n"
    L"h6 {font-size: 65%; color:#626262; font-family:Tahoma; font-weight:normal}\r\n"
    L"pre {font-size: 9pt; font-family:\"Tahoma\"; background-color:#fbedbb}\r\n"
    L"code {color:#990000; font-family:Tahoma}\r\n"
    L"a:link {text-decoration:none; color:blue}\r\n"
    L"a:hover {text-decoration:underline; color:blue}\r\n"
    L"sub {font-size:65%; vertical-align:bottom}\r\n"
    L"sup {font-size:65%; vertical-align:top}\r\n"
    L"big {font-size:125%}\r\n"
    L"small {font-size:75%}\r\n"
    L".cpp-comment {color:green; font-style:italic}\r\n";

std::vector<NameValue> ParseStyleDeclarations(std::wstring_view text) {
    std::vector<NameValue> declarations;
    Scanner scanner{text};
    while (const auto declaration = scanner.NextDeclaration()) {
        declarations.push_back(*declaration);
    }
    return declarations;
}

bool IsLowerCaseAscii(std::wstring_view text) {
    return std::ranges::none_of(text, [](wchar_t c) { return (c >= L'A' && c <= L'Z') || c > L'~'; });
}

} // namespace

StyleSheet::StyleSheet(std::wstring text) : m_text(std::move(text)) {
    Scanner scanner{m_text};
    while (const auto rule = scanner.NextRule()) {
        if (!rule->value.empty()) {
            Set(rule->name, rule->value);
        }
    }
}

StyleSheet StyleSheet::BuiltIn() {
    if (IsUISystemStyleAlways()) {
        return StyleSheet{ReplaceAll(kBuiltInSheet, kBuiltInFace, FontFaceOf(ZOR_IDS_FONT_UI))};
    }
    return StyleSheet{std::wstring{kBuiltInSheet}};
}

void StyleSheet::Set(std::wstring_view selector, std::wstring_view declarations) {
    auto rule = std::make_shared<Rule>();
    rule->text = ToLower(declarations);
    rule->declarations = ParseStyleDeclarations(rule->text);
    m_rules.insert_or_assign(ToLower(selector), std::move(rule));
}

void StyleSheet::Remove(std::wstring_view selector) {
    m_rules.erase(ToLower(selector));
}

std::span<const NameValue> StyleSheet::Find(std::wstring_view selector) const {
    const auto rule = IsLowerCaseAscii(selector) ? m_rules.find(selector) : m_rules.find(ToLower(selector));
    if (rule == m_rules.end()) {
        return {};
    }
    return rule->second->declarations;
}

} // namespace zorui::markup

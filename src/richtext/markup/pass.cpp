/*
 * Walks the document's tokens, keeping the current style and stacking blocks downwards. A tag that
 * changes the style first pushes a copy of it on a scope stack; closing the scope puts the copy
 * back and selects its font again. The tokens are split at the tables, and flows and tables are
 * laid out in turn with the same pass, so style, scopes and counters carry over from block to
 * block.
 */
#include "richtext/markup/pass.h"

#include "richtext/markup/flow.h"
#include "richtext/markup/table.h"

namespace zorui::markup {

Pass::Pass(Engine& owner, HDC dc, Mode mode) : engine(owner), canvas(dc), m_mode(mode) {
    SetDefaultStyle(style);
    ApplyRule(L"body", style);
    SelectStyleFont();
}

void Pass::ApplyRule(std::wstring_view selector, Style& edited) {
    Edit(edited).ApplyDeclarations(engine.styleSheet.Find(selector));
}

void Pass::ApplyStyleTag(const Token& token) {
    if (token.closing) {
        CloseScope(token.closingName);
        return;
    }
    // Saved before the change, so that closing the scope restores the style outside it. A tag that
    // ChangeStyle does not know still opens a scope.
    m_scopes.push_back({token.closingName, style});
    ChangeStyle(token);
    SelectStyleFont();
}

// Leaves selecting the font to the caller, unlike ApplyStyleTag.
std::size_t Pass::OpenRuleScope(std::wstring_view name) {
    m_scopes.push_back({name, style});
    ApplyRule(name, style);
    return m_scopes.size() - 1;
}

void Pass::CloseScope(std::wstring_view name) {
    // With b opened and then i, a closing b is ignored; b stays open until it is closed after i,
    // or an outer scope is unwound.
    if (!m_scopes.empty() && m_scopes.back().name == name) {
        UnwindTo(m_scopes.size() - 1);
    }
}

void Pass::UnwindTo(std::size_t scope) {
    // Copied first, since the resize destroys the scope that holds it.
    style = m_scopes[scope].saved;
    m_scopes.resize(scope);
    SelectStyleFont();
}

void Pass::ChangeStyle(const Token& token) {
    // clang-format off
    switch (token.tag) {
    // From 400 one step gives 800, and a nested one stops at 900.
    case Tag::kBold:      style.font.weight = std::min(style.font.weight * 2, FW_HEAVY); break;
    case Tag::kItalic:    style.font.italic = !style.font.italic; break;
    case Tag::kUnderline: style.font.underline = !style.font.underline; break;
    case Tag::kStrikeOut: style.font.strikeOut = !style.font.strikeOut; break;
    case Tag::kLeft:      style.textAlign = TextAlign::kLeft; break;
    case Tag::kCenter:    style.textAlign = TextAlign::kCenter; break;
    case Tag::kRight:     style.textAlign = TextAlign::kRight; break;
    case Tag::kJustify:   style.textAlign = TextAlign::kJustify; break;
    case Tag::kBaseline:  style.verticalAlign = VerticalAlign::kBaseline; break;
    case Tag::kTop:       style.verticalAlign = VerticalAlign::kTop; break;
    case Tag::kMiddle:    style.verticalAlign = VerticalAlign::kMiddle; break;
    case Tag::kBottom:    style.verticalAlign = VerticalAlign::kBottom; break;
    case Tag::kFont:      Edit(style).ParseFontAttributes(token.attributes); break;
    case Tag::kStyled:    ApplyRule(token.closingName, style); break;
    case Tag::kSpan:      ApplyClasses(token); break;
    case Tag::kLink:      StartLink(token); break;
    default:              break;
    }
    // clang-format on
}

void Pass::ApplyClasses(const Token& token) {
    for (const auto& [name, value] : token.attributes) {
        if (name == L"class") {
            // The whole value is one class name: "note" looks up ".note".
            ApplyRule(std::wstring{L"."}.append(value), style);
        }
    }
}

void Pass::StartLink(const Token& token) {
    Edit(style).ParseLinkAttributes(token.attributes);
    // Set before the rule is chosen, because InHotLink compares it. Numbers start from 0 in each
    // pass, so passes that take the same steps agree on them.
    style.link.number = m_linkCount++;
    ApplyRule(InHotLink() ? L"a:hover" : L"a:link", style);
}

SIZE DrawHtml(Engine& engine, HDC dc, Mode mode, const RECT& rect) {
    Pass pass{engine, dc, mode};
    return DrawBlocks(pass, engine.document->AllTokens(), Saturate(rect));
}

SIZE DrawBlocks(Pass& pass, Tokens tokens, RECT rect) {
    SIZE total{};
    const auto stack = [&](SIZE block) {
        total = {std::max(total.cx, block.cx), Saturate(total.cy + block.cy)};
        rect.top = Saturate(rect.top + block.cy);
    };

    for (std::size_t position = 0; position < tokens.size();) {
        const std::size_t table = FindTag(tokens, position, Tag::kTable);
        if (table > position) {
            stack(DrawHtmlFlow(pass, tokens.subspan(position, table - position), rect));
        }
        if (table == tokens.size()) {
            break;
        }
        const std::size_t end = FindTableEnd(tokens, table);
        stack(DrawHtmlTable(pass, tokens.subspan(table, end - table), rect));
        // Skips the token at the end index, which goes to neither block. With a table at 2 and its
        // end at 7, the flow gets 0 and 1, the table 2 to 6, and the walk resumes at 8.
        position = end + 1;
    }
    return total;
}

} // namespace zorui::markup

// One walk over the document. Measuring and drawing take the same steps, so they cannot drift apart.
#pragma once

#include "richtext/markup/canvas.h"
#include "richtext/markup/engine.h"

namespace zorui::markup {

enum class Mode { kMeasure, kDraw };

/// Nothing is sent to the host during a pass, so the engine does not change under it.
class Pass : Pinned {
public:
    /// Starts in the style of the "body" rule.
    Pass(Engine& owner, HDC dc, Mode mode);

    bool Measuring() const { return m_mode == Mode::kMeasure; }
    bool InHotLink() const { return style.link.kind != LinkKind::kNone && style.link.number == engine.hotLink; }
    int Length(std::wstring_view value, int base) { return GetLengthValue(value, base, canvas); }

    StyleEditor Edit(Style& edited) { return {edited, engine.palette, canvas}; }
    void ApplyRule(std::wstring_view selector, Style& edited);
    void SelectStyleFont() { canvas.SetFont(style.font); }

    /// Opens or closes the scope of a tag that changes the style.
    void ApplyStyleTag(const Token& token);

    /// Saves the style and applies the rule `name` to it. Returns what UnwindTo takes to end the scope.
    std::size_t OpenRuleScope(std::wstring_view name);
    /// Restores the style if the innermost scope has this name, and else does nothing.
    void CloseScope(std::wstring_view name);
    /// Ends a scope along with all that were left open inside it.
    void UnwindTo(std::size_t scope);

    // A measure adds a record; a draw gets the one added at the same place. Both return its index.
    std::size_t NextFlow() { return NextRecord(engine.layout.flows, m_flowCount); }
    std::size_t NextTable() { return NextRecord(engine.layout.tables, m_tableCount); }

    Engine& engine;
    Canvas canvas;
    Style style;
    int tableDepth = 0;

private:
    struct Scope {
        std::wstring_view name;
        Style saved;
    };

    template <class Record>
    static std::size_t NextRecord(std::vector<Record>& records, std::size_t& count) {
        if (count == records.size()) {
            records.emplace_back();
        }
        return count++;
    }

    void ChangeStyle(const Token& token);
    void ApplyClasses(const Token& token);
    void StartLink(const Token& token);

    Mode m_mode;
    std::vector<Scope> m_scopes;
    std::size_t m_flowCount = 0;
    std::size_t m_tableCount = 0;
    int m_linkCount = 0;
};

/// Runs a pass over the engine's document and returns its size.
SIZE DrawHtml(Engine& engine, HDC dc, Mode mode, const RECT& rect);

/// Stacks the flows and tables of `tokens` from the top of `rect`, and returns their size.
SIZE DrawBlocks(Pass& pass, Tokens tokens, RECT rect);

} // namespace zorui::markup

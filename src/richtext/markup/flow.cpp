/*
 * Lays out and draws one sequence of tokens, with the same code for measuring and for drawing. Run
 * hands each token to Add, which applies style tags to the pass and places text, rules and images
 * at the cursor. The cursor records its lines in the measure and reads them back in the draw. Both
 * passes must therefore move it by the same widths, and flows must be created in the same order,
 * since each takes the next layout record.
 */
#include "richtext/markup/flow.h"

#include "richtext/markup/images.h"
#include "richtext/markup/line_cursor.h"
#include "richtext/markup/word_wrap.h"

#include <zorui/core/mixins/background.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace zorui::markup {
namespace {

/// Above and below a horizontal rule, together.
constexpr int kRuleMargin = 8;

// Upper case is done in one call; every other transform starts from lower case. Capitals are then
// set only for a to z after a space or at the start of the text, so "hELLO wORLD" becomes "Hello
// World".
std::wstring Transformed(std::wstring_view text, TextTransform transform) {
    if (transform == TextTransform::kUpper) {
        std::wstring upper{text};
        ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
        return upper;
    }
    std::wstring lower = ToLower(text);
    if (transform == TextTransform::kCapitalize) {
        wchar_t previous = L' ';
        for (wchar_t& c : lower) {
            if (previous == L' ' && c >= L'a' && c <= L'z') {
                c -= L'a' - L'A';
            }
            previous = c;
        }
    }
    return lower;
}

/// The n of `<br=n>` and `<t=n>`.
int RepeatCount(const Token& token) {
    return token.text.empty() ? 1 : ReadDecimal(token.text.substr(1));
}

struct HorizontalRule {
    int width = 100;
    bool widthInPercent = true;
    int thickness = 1;
    COLORREF color = 0;
};

// Works on a copy of the style, so the hr rule does not change the style of the text that follows.
// Border width 1 is set first, as the thickness when the rule gives none; the tag's own attributes
// are read last and win.
HorizontalRule ReadRule(Pass& pass, const Token& token) {
    Style style = pass.style;
    style.border.width = 1;
    pass.ApplyRule(L"hr", style);

    HorizontalRule rule{.thickness = style.border.width, .color = style.textColor};
    for (const auto& [name, value] : token.attributes) {
        if (name == L"width" && !value.empty()) {
            rule.width = Saturate(pass.Length(value, 100));
            rule.widthInPercent = IsPercentage(value);
        } else if (name == L"size") {
            rule.thickness = std::min(pass.Length(value, rule.thickness), kMaxLineWidth);
        } else if (name == L"color") {
            rule.color = pass.engine.palette.ParseColor(value, rule.color);
        }
    }
    return rule;
}

// The last of idres and iddll decides both the number and the module, while srcdll counts wherever
// it stands. An id of 0 gives an empty string, which AddString skips.
std::wstring ReadString(Pass& pass, const Token& token) {
    int id = 0;
    HMODULE module = nullptr;
    std::wstring_view modulePath;
    for (const auto& [name, value] : token.attributes) {
        if (name == L"idres") {
            id = pass.Length(value, id);
            module = nullptr;
        } else if (name == L"iddll") {
            id = pass.Length(value, 0);
            module = pass.engine.resources.Module();
        } else if (name == L"srcdll") {
            modulePath = value;
        }
    }
    return id == 0 ? std::wstring{} : LoadMarkupString(id, modulePath, module);
}

// Holds the state of one flow in one pass. Building it claims the pass's next flow record, so one
// object serves one Run.
class Flow {
public:
    Flow(Pass& pass, const RECT& rect)
        : m_pass(pass), m_engine(pass.engine), m_canvas(pass.canvas), m_cursor(pass, rect) {}

    SIZE Run(Tokens tokens);

private:
    void Add(const Token& token);
    void AddText(std::wstring_view text);
    void AddPiece(std::wstring_view text, const TextExtents& extents, std::size_t first, std::size_t end);
    void AddString(std::wstring_view text);
    void AddRule(const HorizontalRule& rule);
    void AddImage(const InlineImage& image);

    void DrawPiece(const TextPiece& piece);
    void PaintText(const TextPiece& piece);
    void PaintOverline(const RECT& rect);
    bool IsTextVisible(const RECT& rect) const;

    Pass& m_pass;
    Engine& m_engine;
    Canvas& m_canvas;
    LineCursor m_cursor;
    /// Those of the piece being drawn; kept to spare an allocation for each piece.
    std::vector<int> m_advances;
};

SIZE Flow::Run(Tokens tokens) {
    // Every flow and cell is a body of its own, so that rule overrides the colour and font around it.
    m_pass.OpenRuleScope(L"body");
    m_pass.SelectStyleFont();
    for (const Token& token : tokens) {
        Add(token);
    }
    m_pass.CloseScope(L"body");
    return m_cursor.Finish();
}

void Flow::Add(const Token& token) {
    switch (token.tag) {
    case Tag::kText:
        if (m_pass.style.transform == TextTransform::kNone) {
            AddText(token.text);
        } else {
            AddText(Transformed(token.text, m_pass.style.transform));
        }
        break;
    case Tag::kBreak:
        m_cursor.NewLine(RepeatCount(token));
        break;
    case Tag::kTab:
        m_cursor.AdvanceTab(RepeatCount(token));
        break;
    case Tag::kRule:
        AddRule(ReadRule(m_pass, token));
        break;
    case Tag::kString:
        AddString(ReadString(m_pass, token));
        break;
    case Tag::kBitmap:
    case Tag::kIcon:
    case Tag::kListImage:
        if (const auto image = InlineImage::Load(m_pass, token)) {
            AddImage(*image);
        }
        break;
    default:
        if (!token.closingName.empty()) {
            m_pass.ApplyStyleTag(token);
        }
        break;
    }
}

// Measures the text once and then takes the widths of ranges from that. Each round adds the piece
// that HandleLineBreak chooses and wraps, until the rest fits or the break has used up the text.
void Flow::AddText(std::wstring_view text) {
    m_canvas.SelectFont();
    const TextExtents extents{m_canvas.DC(), text};

    std::size_t first = 0;
    while (!m_cursor.Fits(extents.Width(first, text.size()))) {
        const LineRoom room{m_cursor.Available(), m_cursor.LineIsEmpty(), m_canvas.CharSet()};
        const LineBreak lineBreak = HandleLineBreak(text, extents, first, room);
        AddPiece(text, extents, first, lineBreak.pieceEnd);
        first = lineBreak.restStart;
        if (first == text.size()) {
            // The space that did not fit is gone, so the next word must not close up to this one.
            m_cursor.MarkFull();
            return;
        }
        m_cursor.Wrap();
    }
    AddPiece(text, extents, first, text.size());
}

void Flow::AddPiece(std::wstring_view text, const TextExtents& extents, std::size_t first, std::size_t end) {
    const TEXTMETRICW& font = m_canvas.SelectFont();
    // Comes before the width test, so even a piece without width counts for the line's height when
    // measuring.
    const int top = m_cursor.AlignTextY(font);
    const int width = extents.Width(first, end);
    if (width == 0) {
        return;
    }
    const std::wstring_view piece = text.substr(first, end - first);
    const std::wstring_view trimmed = piece.ends_with(L' ') ? WithoutTrailingSpace(piece) : piece;

    if (m_pass.Measuring()) {
        m_cursor.Advance(width);
        // Must follow Advance, which resets the trailing spaces. For the piece "to be " it notes 2
        // spaces, 1 of them trailing; if the line ends there, justification stretches only the
        // other one.
        m_cursor.NoteSpaces(CountSpaces(piece), CountSpaces(piece.substr(trimmed.size())),
                            extents.Width(first + trimmed.size(), end));
        return;
    }
    // A piece that ends the line is drawn without its trailing space, but the cursor still moves
    // by the full width, as it did in the measure.
    if (const std::wstring_view shown = m_cursor.EndsLine(width) ? trimmed : piece; !shown.empty()) {
        // Read before Justify, which widens the spaces in m_advances and adds the same amount to
        // the cursor's shift.
        const int left = m_cursor.X();
        extents.GetAdvances(first, first + shown.size(), m_advances);
        const int stretch = m_cursor.Justify(shown, m_advances);
        const SIZE size{extents.Width(first, first + shown.size()) + stretch, font.tmHeight};
        DrawPiece({RectAt({left, top}, size), shown, m_advances});
    }
    m_cursor.Advance(width);
}

/// The text of a string resource is neither wrapped nor selectable.
void Flow::AddString(std::wstring_view text) {
    if (text.empty()) {
        return;
    }
    const TEXTMETRICW& font = m_canvas.SelectFont();
    const int top = m_cursor.AlignTextY(font);
    const TextExtents extents{m_canvas.DC(), text};
    const SIZE size{extents.Width(0, text.size()), font.tmHeight};
    if (!m_pass.Measuring()) {
        const RECT rect = RectAt({m_cursor.X(), top}, size);
        m_engine.links.Record(rect, m_pass.style.link);
        m_canvas.SetTextColors(m_pass.style, m_engine.palette);
        extents.GetAdvances(0, text.size(), m_advances);
        PaintText({rect, text, m_advances});
    }
    m_cursor.Advance(size.cx);
}

void Flow::AddRule(const HorizontalRule& rule) {
    // A rule of thickness 2 asks for 10 pixels of line height, 8 of them margin.
    m_cursor.AlignImageY(rule.thickness + kRuleMargin);
    if (!m_pass.Measuring()) {
        const int width = rule.widthInPercent ? PercentOf(m_cursor.FlowWidth(), rule.width) : rule.width;
        const int x = m_cursor.X();
        const int y = m_cursor.MiddleY();
        // The line's rectangle has no height of its own; growing it by the thickness gives the
        // test an area.
        if (m_canvas.IsVisible(Inflated({x, y, x + width, y}, rule.thickness, rule.thickness))) {
            const COLORREF color = m_engine.palette.Ink(rule.color);
            DrawStyledLine(m_canvas.DC(), x, y, x + width, y, color, kLineSolid, rule.thickness);
        }
    }
    if (rule.widthInPercent) {
        // Counts as 1 pixel while measuring, because the percentage is resolved only once the
        // widest line is known. In the draw, a 50 percent rule in a flow 400 wide moves on by 200:
        // 1 in the pen and 199 in the shift.
        m_cursor.AdvanceByPercent(rule.width);
    } else {
        m_cursor.Advance(rule.width);
    }
}

void Flow::AddImage(const InlineImage& image) {
    const SIZE size = image.LayoutSize();
    // Even an empty line is left behind for an image that is too wide.
    if (!m_cursor.Fits(size.cx)) {
        m_cursor.Wrap();
    }
    const int top = m_cursor.AlignImageY(size.cy);
    if (!m_pass.Measuring() && size.cx > 0 && size.cy > 0) {
        const RECT rect = RectAt({m_cursor.X(), top}, size);
        // Recorded before the visibility test, so an image outside the visible part has its link
        // area too.
        m_engine.links.Record(rect, m_pass.style.link);
        if (m_canvas.IsVisible(rect)) {
            image.Draw(m_pass, TopLeft(rect));
        }
    }
    m_cursor.Advance(size.cx);
}

void Flow::DrawPiece(const TextPiece& piece) {
    const LinkStyle& link = m_pass.style.link;
    // Links, drawn texts and selectable runs are registered for hidden pieces as well; only the
    // painting below depends on visibility.
    m_engine.links.Record(piece.rect, link);
    m_engine.drawnTexts.Add(piece.text);
    const bool selectable = m_engine.selectionEnabled && link.selectable;
    const auto* run = selectable ? &m_engine.selection.AddSelectableRun(piece) : nullptr;
    if (!IsTextVisible(piece.rect)) {
        return;
    }

    m_canvas.SetTextColors(m_pass.style, m_engine.palette);
    // A run with selected characters is drawn by DrawTextRun and gets no focus rectangle. The
    // overline is added in both cases.
    if (run && run->HasSelection()) {
        DrawTextRun(m_canvas.DC(), *run);
    } else {
        PaintText(piece);
        if (m_engine.linkFocusRects && link.kind != LinkKind::kNone) {
            DrawFocusRectIfFocused(m_engine.owner, m_canvas.DC(), &piece.rect);
        }
    }
    if (m_pass.style.overline) {
        PaintOverline(piece.rect);
    }
}

void Flow::PaintText(const TextPiece& piece) {
    DrawPieceText(m_canvas.DC(), piece, 0, piece.text.size());
}

// Runs along the top edge of the piece, 2 pixels thick from bold weight upwards and 1 below it.
void Flow::PaintOverline(const RECT& rect) {
    const Style& style = m_pass.style;
    DrawStyledLine(m_canvas.DC(), rect.left, rect.top, rect.right, rect.top, m_engine.palette.Ink(style.textColor),
                   kLineSolid, style.font.weight >= FW_BOLD ? 2 : 1);
}

/// Glyphs may reach out of their rectangle.
bool Flow::IsTextVisible(const RECT& rect) const {
    // A piece 16 pixels high is tested with 16 more on each side.
    return m_canvas.IsVisible(Inflated(rect, Height(rect), Height(rect)));
}

} // namespace

SIZE DrawHtmlFlow(Pass& pass, Tokens tokens, const RECT& rect) {
    return Flow{pass, rect}.Run(tokens);
}

} // namespace zorui::markup

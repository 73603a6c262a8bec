// The text that can be selected, and the part of it that is.
#pragma once

#include "richtext/markup/placed_list.h"
#include "richtext/markup/text_extents.h"

#include <optional>
#include <string>

namespace zorui::markup {

struct Run {
    RECT rect{};
    std::wstring text;
    /// Those it was drawn with, so that the highlight and the caret stay with its glyphs.
    std::vector<int> advances;
    int start = 0;
    /// Inclusive, so a drag takes one character past the caret. Equal to `start`, nothing is selected.
    int end = 0;
    /// The next run lies below this one.
    bool endsLine = false;

    int Length() const { return static_cast<int>(text.size()); }
    TextPiece Piece() const { return {rect, text, advances}; }
    bool HasSelection() const { return end > start; }
    /// The index past the last selected character.
    std::size_t SelectionEnd() const { return CutAtOrAfter(text, static_cast<std::size_t>(end) + 1); }
};

struct TextPosition {
    int run = 0;
    int character = 0;

    auto operator<=>(const TextPosition&) const = default;
};

/// Positions within a run are those of its glyphs. Without an owner window, which holds the caret, they stay as they
/// were.
class Selection {
public:
    /// Returns the run that an earlier draw made of the same piece, if there is one.
    const Run& AddSelectableRun(const TextPiece& piece);

    void ForgetRuns() { m_runs.Clear(); }
    bool HasRuns() const { return m_runs.Count() > 0; }
    int HitTestRun(POINT point) const;
    /// Where the caret goes for a click, if that is on a run.
    std::optional<POINT> CharFromPoint(HWND owner, POINT point) const;

    bool HasSelection() const;
    /// With CR LF after each line.
    std::wstring SelectedText() const;

    void Clear();
    void SelectRun(int index);
    void SelectRange(TextPosition from, TextPosition to);
    /// Selects what lies between the two ends of a drag.
    void UpdateSelection(HWND owner, POINT anchor, POINT point);

private:
    bool IsOnOtherLine(const Run& run, POINT point) const;

    PlacedList<Run> m_runs;
};

/// Draws a run in the DC's font, with its selected part highlighted.
void DrawTextRun(HDC dc, const Run& run);

} // namespace zorui::markup

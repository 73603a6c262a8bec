#include "richtext/markup/selection.h"

#include <zorui/core/settings.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

namespace zorui::markup {
namespace {

constexpr COLORREF kSystemStyleHighlight = RGB(0, 175, 245);

struct Caret {
    int character;
    int x;
};

/// The gap between two characters that is nearest to `x`.
std::optional<Caret> CaretAt(HWND owner, const Run& run, int x) {
    if (!::IsWindow(owner)) {
        return std::nullopt;
    }
    const TextExtents extents{run.advances};

    const int offset = std::clamp<int>(x, run.rect.left, run.rect.right) - run.rect.left;
    std::size_t before = extents.FitEnd(0, offset);
    before -= SplitsPair(run.text, before) ? 1 : 0;
    const std::size_t after = CutAtOrAfter(run.text, before + 1);
    const bool inLeftHalf = extents.Width(0, after) - offset > extents.Width(before, after) / 2;
    const std::size_t character = inLeftHalf ? before : after;
    return Caret{static_cast<int>(character), run.rect.left + extents.Width(0, character)};
}

enum class Boundary { kStart, kEnd };

void SetSelBoundary(HWND owner, Run& run, int x, Boundary boundary) {
    if (boundary == Boundary::kStart && x > run.rect.right) {
        return;
    }
    if (const auto caret = CaretAt(owner, run, x)) {
        (boundary == Boundary::kStart ? run.start : run.end) = caret->character;
    }
}

bool IsLevelWith(const Run& run, POINT point) {
    return point.y >= run.rect.top && point.y < run.rect.bottom;
}

bool EndsAfter(const Run& run, POINT point) {
    return IsLevelWith(run, point) ? run.rect.right > point.x : run.rect.top > point.y;
}

bool StartsBefore(const Run& run, POINT point) {
    return IsLevelWith(run, point) ? run.rect.left <= point.x : run.rect.bottom <= point.y;
}

} // namespace

const Run& Selection::AddSelectableRun(const TextPiece& piece) {
    if (const Run* known = m_runs.Find(piece.rect, piece.text)) {
        return *known;
    }
    if (HasRuns()) {
        Run& previous = m_runs[m_runs.Count() - 1];
        previous.endsLine = piece.rect.top >= previous.rect.bottom;
    }
    return m_runs.Add({piece.rect, std::wstring{piece.text}, {piece.advances.begin(), piece.advances.end()}});
}

int Selection::HitTestRun(POINT point) const {
    return m_runs.IndexWhere([point](const Run& run) { return Contains(run.rect, point); });
}

std::optional<POINT> Selection::CharFromPoint(HWND owner, POINT point) const {
    const int index = HitTestRun(point);
    const auto caret = index < 0 ? std::nullopt : CaretAt(owner, m_runs[index], point.x);
    if (!caret) {
        return std::nullopt;
    }
    return POINT{caret->x, m_runs[index].rect.top};
}

bool Selection::HasSelection() const {
    return std::ranges::any_of(m_runs, &Run::HasSelection);
}

std::wstring Selection::SelectedText() const {
    std::wstring text;
    for (const Run& run : m_runs) {
        if (run.HasSelection()) {
            text += std::wstring_view{run.text}.substr(0, run.SelectionEnd()).substr(run.start);
            text += run.endsLine ? L"\r\n" : L"";
        }
    }
    return text;
}

void Selection::Clear() {
    for (Run& run : m_runs) {
        run.start = 0;
        run.end = 0;
    }
}

void Selection::SelectRun(int index) {
    if (m_runs.Has(index)) {
        SelectRange({index, 0}, {index, m_runs[index].Length()});
    }
}

void Selection::SelectRange(TextPosition from, TextPosition to) {
    if (!m_runs.Has(from.run) || !m_runs.Has(to.run)) {
        return;
    }
    const auto [first, last] = std::minmax(from, to);
    for (int index = first.run; index <= last.run; ++index) {
        Run& run = m_runs[index];
        run.start = index == first.run ? std::clamp(first.character, 0, run.Length()) : 0;
        run.end = index == last.run ? std::clamp(last.character, 0, run.Length()) : run.Length();
    }
}

void Selection::UpdateSelection(HWND owner, POINT anchor, POINT point) {
    const bool onOneLine = std::ranges::any_of(
        m_runs, [&](const Run& run) { return IsLevelWith(run, anchor) && IsLevelWith(run, point); });
    const bool backwards = onOneLine ? point.x < anchor.x : point.y < anchor.y;
    const POINT from = backwards ? point : anchor;
    const POINT to = backwards ? anchor : point;

    Clear();
    Run* first = nullptr;
    Run* last = nullptr;
    for (Run& run : m_runs) {
        if (EndsAfter(run, from) && StartsBefore(run, to)) {
            run.end = run.Length();
            first = first ? first : &run;
            last = &run;
        }
    }
    if (!first) {
        return;
    }

    if (!IsOnOtherLine(*first, from)) {
        SetSelBoundary(owner, *first, from.x, Boundary::kStart);
    }
    if (!IsOnOtherLine(*last, to) && (last == first || to.x < last->rect.right)) {
        last->end = 0;
        SetSelBoundary(owner, *last, to.x, Boundary::kEnd);
    }
}

/// Beside another line, a point's x says nothing about this run. Above or below all text it does, as in an edit box.
bool Selection::IsOnOtherLine(const Run& run, POINT point) const {
    const auto isLevel = [point](const Run& other) { return IsLevelWith(other, point); };
    return !isLevel(run) && std::ranges::any_of(m_runs, isLevel);
}

void DrawTextRun(HDC dc, const Run& run) {
    const TextPiece piece = run.Piece();
    const TextExtents extents{run.advances};
    const auto start = static_cast<std::size_t>(run.start);
    const std::size_t end = run.SelectionEnd();

    DrawPieceText(dc, piece, 0, start);
    {
        const int left = run.rect.left;
        const RECT band{left + extents.Width(0, start), run.rect.top, left + extents.Width(0, end), run.rect.bottom};
        FillSolid(dc, band, IsUISystemStyleAlways() ? kSystemStyleHighlight : ::GetSysColor(COLOR_HIGHLIGHT));
        const ScopedTextColor color{dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT)};
        const ScopedBkMode mode{dc, TRANSPARENT};
        DrawPieceText(dc, piece, start, end);
    }
    DrawPieceText(dc, piece, end, run.text.size());
}

} // namespace zorui::markup

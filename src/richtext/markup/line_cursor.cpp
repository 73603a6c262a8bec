#include "richtext/markup/line_cursor.h"

namespace zorui::markup {
namespace {

constexpr int kTabWidth = 32;

} // namespace

LineCursor::LineCursor(Pass& pass, const RECT& rect)
    : m_pass(pass), m_layout(pass.engine.layout.flows[pass.NextFlow()]), m_left(rect.left), m_top(rect.top),
      m_flowWidth(Saturate(Width(rect))), m_wrapWidth(pass.engine.maxWidth == 0 ? 0 : m_flowWidth), m_y(rect.top) {
    if (pass.Measuring()) {
        m_layout.wrapWidth = m_wrapWidth;
    } else if (m_wrapWidth != 0 && m_layout.wrapWidth != 0) {
        // A wider rectangle must not move words up, or the records would describe other lines.
        m_wrapWidth = std::min(m_wrapWidth, m_layout.wrapWidth);
    }
    StartLine();
}

int LineCursor::AlignTextY(const TEXTMETRICW& font) {
    if (m_pass.Measuring()) {
        m_line.descent = std::max<int>(m_line.descent, font.tmHeight - font.tmAscent);
        m_line.height = std::max<int>(m_line.height, font.tmAscent);
        m_line.alignment = m_pass.style.textAlign;
        return m_y;
    }
    // What stands on the baseline or the bottom is the part above the text's own baseline.
    return AlignImageY(m_pass.style.verticalAlign == VerticalAlign::kMiddle ? font.tmHeight : font.tmAscent);
}

int LineCursor::AlignImageY(int height) {
    if (m_pass.Measuring()) {
        m_line.height = std::max(m_line.height, height);
        m_line.alignment = m_pass.style.textAlign;
        return m_y;
    }
    switch (m_pass.style.verticalAlign) {
    case VerticalAlign::kTop:
        return m_y;
    case VerticalAlign::kMiddle:
        return m_y + (m_line.height - height) / 2;
    case VerticalAlign::kBottom:
        return m_y + m_line.height - height;
    case VerticalAlign::kBaseline:
        break;
    }
    return m_y + m_line.height - m_line.descent - height;
}

void LineCursor::NoteSpaces(int spaces, int trailingSpaces, int trailingWidth) {
    m_line.spaces += spaces;
    m_line.trailingSpaces = trailingSpaces;
    m_line.trailingWidth = trailingWidth;
}

int LineCursor::Justify(std::wstring_view text, std::span<int> advances) {
    int added = 0;
    for (std::size_t i = 0; i < text.size() && m_spacesPassed < m_spaces; ++i) {
        if (text[i] == L' ') {
            const int share = StretchOfSpaces(m_spacesPassed + 1) - StretchOfSpaces(m_spacesPassed);
            ++m_spacesPassed;
            // A space that gives up a pixel keeps a width of zero at least.
            const int widening = std::max(share, -advances[i]);
            advances[i] += widening;
            added += widening;
        }
    }
    m_shift = Saturate(m_shift + added);
    return added;
}

void LineCursor::Advance(int width) {
    m_pen = Saturate(m_pen + width);
    m_line.trailingSpaces = 0;
    m_line.trailingWidth = 0;
}

void LineCursor::AdvanceTab(int count) {
    Advance(Saturate(std::int64_t{kTabWidth} * std::max(count, 1) - m_pen % kTabWidth));
}

void LineCursor::AdvanceByPercent(int percent) {
    Advance(1);
    if (m_pass.Measuring()) {
        m_line.percent = Saturate(m_line.percent + percent);
    } else {
        m_shift = Saturate(m_shift + PercentOf(m_flowWidth, percent) - 1);
    }
}

void LineCursor::NewLine(int count, bool wrapped) {
    if (m_pass.Measuring()) {
        CloseLine(wrapped);
    }
    m_y = Saturate(m_y + std::int64_t{m_line.height} * std::max(count, 1));
    ++m_lineIndex;
    StartLine();
}

SIZE LineCursor::Finish() {
    if (!LineIsEmpty()) {
        NewLine(1);
    }
    int widest = 0;
    for (const Line& line : m_layout.lines) {
        widest = std::max(widest, line.width);
    }
    for (const Line& line : m_layout.lines) {
        widest = std::max(widest, Saturate(line.width + PercentOf(widest, line.percent)));
    }
    return {widest, Saturate(m_y - m_top)};
}

void LineCursor::StartLine() {
    m_pen = 0;
    m_lineIsFull = false;
    if (m_pass.Measuring()) {
        m_line = {.alignment = m_pass.style.textAlign};
        return;
    }
    // A narrower rectangle makes more lines than were measured: those take after the last one.
    if (m_lineIndex < m_layout.lines.size()) {
        m_line = m_layout.lines[m_lineIndex];
    }
    AlignLine();
}

void LineCursor::CloseLine(bool wrapped) {
    if (m_line.height == 0) {
        m_line.height = m_pass.canvas.SelectFont().tmHeight;
    }
    m_line.height = Saturate(m_line.height + m_line.descent);
    m_line.width = m_pen;
    m_line.wrapped = wrapped;
    m_layout.lines.push_back(m_line);
}

void LineCursor::AlignLine() {
    const int spare = m_flowWidth - m_line.width - PercentOf(m_flowWidth, m_line.percent);
    m_shift = 0;
    m_spaces = 0;
    m_spacesPassed = 0;
    if (m_line.alignment == TextAlign::kCenter) {
        m_shift = spare / 2;
    } else if (m_line.alignment == TextAlign::kRight) {
        m_shift = spare;
    } else if (m_line.alignment == TextAlign::kJustify && m_line.wrapped) {
        m_spaces = m_line.spaces - m_line.trailingSpaces;
        // To pull in a character that hangs over the edge, each space gives up a pixel at most.
        m_stretch = std::max(spare + m_line.trailingWidth, -m_spaces);
    }
}

/// Of the first `count` spaces of the line: where the line is cut into pieces does not move them.
int LineCursor::StretchOfSpaces(int count) const {
    return Saturate(std::int64_t{m_stretch} * count / m_spaces);
}

} // namespace zorui::markup

// The pen of a flow: it moves along the lines and says where each item goes.
#pragma once

#include "richtext/markup/pass.h"

#include <span>
#include <string_view>

namespace zorui::markup {

/// A measure fills in the flow's line records; a draw aligns and justifies by them. Both break lines by the
/// pen's plain position, to which alignment and justification are added only for drawing.
class LineCursor : Pinned {
public:
    LineCursor(Pass& pass, const RECT& rect);

    int FlowWidth() const { return m_flowWidth; }
    bool LineIsEmpty() const { return m_pen == 0; }
    /// The room left on the line.
    int Available() const { return m_lineIsFull ? 0 : m_wrapWidth - m_pen; }
    bool Fits(int width) const { return m_wrapWidth == 0 || width <= Available(); }
    /// True in a draw for an item that is the last on its line.
    bool EndsLine(int width) const { return m_pen + width == m_line.width; }

    /// Where the next item is drawn.
    int X() const { return Saturate(m_left + m_pen + m_shift); }
    int MiddleY() const { return m_y + m_line.height / 2; }

    // Each makes the line high enough for an item and returns the item's top.
    int AlignTextY(const TEXTMETRICW& font);
    int AlignImageY(int height);

    /// Notes the spaces of the text that was just added.
    void NoteSpaces(int spaces, int trailingSpaces, int trailingWidth);
    /// Widens the spaces among the advances of the next piece of a justified line; returns the pixels added.
    int Justify(std::wstring_view text, std::span<int> advances);

    void Advance(int width);
    void AdvanceTab(int count);
    /// For a rule that takes a share of the flow's width; it counts one pixel towards wrapping.
    void AdvanceByPercent(int percent);

    /// Lets nothing more onto the line.
    void MarkFull() { m_lineIsFull = true; }
    void Wrap() { NewLine(1, true); }
    /// Moves down by `count` times the height of the line.
    void NewLine(int count, bool wrapped = false);

    /// Closes the last line and returns the size of the flow.
    SIZE Finish();

private:
    void StartLine();
    void CloseLine(bool wrapped);
    void AlignLine();
    int StretchOfSpaces(int count) const;

    Pass& m_pass;
    FlowLayout& m_layout;
    int m_left;
    int m_top;
    int m_flowWidth;
    /// 0 when nothing wraps.
    int m_wrapWidth;

    std::size_t m_lineIndex = 0;
    Line m_line;
    bool m_lineIsFull = false;
    int m_y;
    int m_pen = 0;
    int m_shift = 0;
    /// What justification adds to the spaces of the line, and how many of those it widens.
    int m_stretch = 0;
    int m_spaces = 0;
    int m_spacesPassed = 0;
};

} // namespace zorui::markup

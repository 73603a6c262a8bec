// Widths within a text, from one measurement of it, and the one way in which text reaches the DC.
#pragma once

#include <zorui/export.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorui::markup {

/// A piece of text on one line, with the advance of each character as the layout measured it.
struct TextPiece {
    RECT rect{};
    std::wstring_view text;
    std::span<const int> advances;
};

class TextExtents {
public:
    /// In the DC's font.
    TextExtents(HDC dc, std::wstring_view text);
    /// Of a text measured before.
    explicit TextExtents(std::span<const int> advances);

    /// Of the characters from `first` up to `end`.
    int Width(std::size_t first, std::size_t end) const;

    /// The end of the longest stretch from `first` that is at most `room` wide.
    std::size_t FitEnd(std::size_t first, int room) const;

    /// Replaces the contents of `advances` by those of the characters from `first` up to `end`.
    void GetAdvances(std::size_t first, std::size_t end, std::vector<int>& advances) const;

private:
    /// Where each character starts, and where the last one ends.
    std::vector<std::int64_t> m_edges;
};

/// Draws the characters from `first` up to `end` of a piece, each where its advances put it. The system's own
/// glyph positions differ from the measured extents by a pixel now and then, and the layout, links, selection
/// and hit tests all go by the extents.
void DrawPieceText(HDC dc, const TextPiece& piece, std::size_t first, std::size_t end);

int CountSpaces(std::wstring_view text);

/// True when cutting before `index` would part a surrogate pair.
bool SplitsPair(std::wstring_view text, std::size_t index);

/// `index`, or the next one where that would part a surrogate pair; at most the text's length.
std::size_t CutAtOrAfter(std::wstring_view text, std::size_t index);

} // namespace zorui::markup

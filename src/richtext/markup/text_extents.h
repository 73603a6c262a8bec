// Widths within a text, from one measurement of it.
#pragma once

#include <zorui/export.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorui::markup {

/// A piece of text on one line.
struct TextPiece {
    RECT rect{};
    std::wstring_view text;
    /// The pixels that justification added to its spaces, all together.
    int stretch = 0;
};

class TextExtents {
public:
    /// In the DC's font, with `stretch` pixels shared among the spaces.
    TextExtents(HDC dc, std::wstring_view text, int stretch = 0);

    /// Of the characters from `first` up to `end`.
    int Width(std::size_t first, std::size_t end) const;

    /// The end of the longest stretch from `first` that is at most `room` wide.
    std::size_t FitEnd(std::size_t first, int room) const;

    /// Draws the characters from `first` up to `end` at their place in a text that starts at `origin`.
    void Draw(HDC dc, POINT origin, std::size_t first, std::size_t end) const;

private:
    void Stretch(int pixels);

    std::wstring_view m_text;
    /// Where each character starts, and where the last one ends.
    std::vector<std::int64_t> m_edges;
};

int CountSpaces(std::wstring_view text);

/// True when cutting before `index` would part a surrogate pair.
bool SplitsPair(std::wstring_view text, std::size_t index);

/// `index`, or the next one where that would part a surrogate pair; at most the text's length.
std::size_t CutAtOrAfter(std::wstring_view text, std::size_t index);

} // namespace zorui::markup

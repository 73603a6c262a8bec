// Where a text that does not fit on its line is cut.
#pragma once

#include "richtext/markup/text_extents.h"

namespace zorui::markup {

struct LineRoom {
    int available = 0;
    bool lineIsEmpty = true;
    /// The East Asian character sets are also cut inside words.
    BYTE charSet = ANSI_CHARSET;
};

struct LineBreak {
    /// What lies before this stays on the line.
    std::size_t pieceEnd = 0;
    /// Where the next line starts; the white space in between is dropped. An empty line always uses up a character.
    std::size_t restStart = 0;
};

/// For the part of `text` from `first` on, which is wider than the room.
LineBreak HandleLineBreak(std::wstring_view text, const TextExtents& extents, std::size_t first, const LineRoom& room);

std::wstring_view WithoutTrailingSpace(std::wstring_view text);

} // namespace zorui::markup

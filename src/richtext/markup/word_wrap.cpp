#include "richtext/markup/word_wrap.h"

#include <algorithm>
#include <cwctype>

namespace zorui::markup {
namespace {

constexpr std::wstring_view kBreakCharacters = L" -.,!:;)}]?";

/// The full-width colon, comma, full stop and enumeration comma, with which no line should start.
constexpr std::wstring_view kClosingIdeographs = L"\uFF1A\uFF0C\u3002\u3001";

bool IsOneOf(std::wstring_view text, std::size_t index, std::wstring_view characters) {
    return index < text.size() && characters.find(text[index]) != characters.npos;
}

std::size_t SkipSpace(std::wstring_view text, std::size_t index) {
    while (index < text.size() && std::iswspace(text[index])) {
        ++index;
    }
    return index;
}

/// The character at `last` stays on the line even when it hangs over the edge.
LineBreak BreakAfter(std::wstring_view text, std::size_t last) {
    const std::size_t end = CutAtOrAfter(text, last + 1);
    return {WithoutTrailingSpace(text.substr(0, end)).size(), SkipSpace(text, end)};
}

LineBreak CutWord(std::wstring_view text, std::size_t fitting, BYTE charSet) {
    const std::size_t whole = SplitsPair(text, fitting) ? fitting - 1 : fitting;
    std::size_t end = std::max(whole, CutAtOrAfter(text, 1));
    if (IsOneOf(text, end, kBreakCharacters)) {
        ++end;
    }
    if ((charSet == GB2312_CHARSET || charSet == SHIFTJIS_CHARSET) && IsOneOf(text, end, kClosingIdeographs)) {
        ++end;
    }
    return {end, end};
}

/// `fitting` characters fit in the room.
LineBreak FindBreak(std::wstring_view text, std::size_t fitting, const LineRoom& room) {
    const std::size_t breakPoint = text.find_last_of(kBreakCharacters, fitting);
    if (breakPoint != text.npos && breakPoint > 0) {
        return BreakAfter(text, room.charSet == SHIFTJIS_CHARSET ? fitting : breakPoint);
    }
    if (room.lineIsEmpty) {
        return CutWord(text, fitting, room.charSet);
    }
    if (room.charSet == ANSI_CHARSET) {
        return {0, SkipSpace(text, 0)};
    }
    const std::size_t end = CutAtOrAfter(text, fitting + 1);
    return {end, end};
}

} // namespace

LineBreak HandleLineBreak(std::wstring_view text, const TextExtents& extents, std::size_t first, const LineRoom& room) {
    const LineBreak found = FindBreak(text.substr(first), extents.FitEnd(first, room.available) - first, room);
    return {first + found.pieceEnd, first + found.restStart};
}

std::wstring_view WithoutTrailingSpace(std::wstring_view text) {
    while (!text.empty() && std::iswspace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace zorui::markup

#include "richtext/markup/text_extents.h"

#include "richtext/markup/numbers.h"

namespace zorui::markup {
namespace {

/// GDI refuses very long texts, and its sums are ints.
constexpr std::size_t kChunkLength = 1024;

} // namespace

TextExtents::TextExtents(HDC dc, std::wstring_view text, int stretch) : m_text(text), m_edges(text.size() + 1) {
    int extents[kChunkLength + 1];
    for (std::size_t first = 0; first < text.size();) {
        const std::size_t count = CutAtOrAfter(text, first + kChunkLength) - first;
        SIZE size{};
        const bool measured =
            ::GetTextExtentExPointW(dc, &text[first], static_cast<int>(count), 0, nullptr, extents, &size);
        for (std::size_t i = 0; i < count; ++i) {
            m_edges[first + i + 1] = std::max(m_edges[first + i], m_edges[first] + (measured ? extents[i] : 0));
        }
        first += count;
    }
    if (stretch != 0) {
        Stretch(stretch);
    }
}

void TextExtents::Stretch(int pixels) {
    const int spaces = std::max(CountSpaces(m_text), 1);
    std::int64_t spacesPassed = 0;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        spacesPassed += m_text[i] == L' ' ? 1 : 0;
        m_edges[i + 1] = std::max(m_edges[i], m_edges[i + 1] + pixels * spacesPassed / spaces);
    }
}

int TextExtents::Width(std::size_t first, std::size_t end) const {
    return Saturate(m_edges[end] - m_edges[first]);
}

std::size_t TextExtents::FitEnd(std::size_t first, int room) const {
    const auto ends = std::span{m_edges}.subspan(first + 1);
    return first + static_cast<std::size_t>(std::ranges::upper_bound(ends, m_edges[first] + room) - ends.begin());
}

void TextExtents::Draw(HDC dc, POINT origin, std::size_t first, std::size_t end) const {
    std::vector<int> advances;
    advances.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) {
        advances.push_back(Width(i, i + 1));
    }
    ::ExtTextOutW(dc, origin.x + Width(0, first), origin.y, 0, nullptr, m_text.data() + first,
                  static_cast<UINT>(advances.size()), advances.data());
}

int CountSpaces(std::wstring_view text) {
    return static_cast<int>(std::ranges::count(text, L' '));
}

bool SplitsPair(std::wstring_view text, std::size_t index) {
    return index > 0 && index < text.size() && IS_SURROGATE_PAIR(text[index - 1], text[index]);
}

std::size_t CutAtOrAfter(std::wstring_view text, std::size_t index) {
    return std::min(SplitsPair(text, index) ? index + 1 : index, text.size());
}

} // namespace zorui::markup

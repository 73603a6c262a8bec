#include "richtext/markup/text_extents.h"

#include "richtext/markup/numbers.h"

#include <numeric>

namespace zorui::markup {
namespace {

/// GDI refuses very long texts, and its sums are ints.
constexpr std::size_t kChunkLength = 1024;

} // namespace

TextExtents::TextExtents(HDC dc, std::wstring_view text) : m_edges(text.size() + 1) {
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
}

TextExtents::TextExtents(std::span<const int> advances) : m_edges(advances.size() + 1) {
    std::inclusive_scan(advances.begin(), advances.end(), m_edges.begin() + 1, std::plus{}, std::int64_t{0});
}

int TextExtents::Width(std::size_t first, std::size_t end) const {
    return Saturate(m_edges[end] - m_edges[first]);
}

std::size_t TextExtents::FitEnd(std::size_t first, int room) const {
    const auto ends = std::span{m_edges}.subspan(first + 1);
    return first + static_cast<std::size_t>(std::ranges::upper_bound(ends, m_edges[first] + room) - ends.begin());
}

void TextExtents::GetAdvances(std::size_t first, std::size_t end, std::vector<int>& advances) const {
    advances.clear();
    for (std::size_t i = first; i < end; ++i) {
        advances.push_back(Width(i, i + 1));
    }
}

void DrawPieceText(HDC dc, const TextPiece& piece, std::size_t first, std::size_t end) {
    const auto sum = [](std::span<const int> advances, std::int64_t start) {
        return std::accumulate(advances.begin(), advances.end(), start);
    };
    std::int64_t x = sum(piece.advances.first(first), piece.rect.left);
    while (first < end) {
        const std::size_t count = std::min(CutAtOrAfter(piece.text, first + kChunkLength), end) - first;
        const std::span<const int> advances = piece.advances.subspan(first, count);
        ::ExtTextOutW(dc, Saturate(x), piece.rect.top, 0, nullptr, &piece.text[first], static_cast<UINT>(count),
                      advances.data());
        x = sum(advances, x);
        first += count;
    }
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

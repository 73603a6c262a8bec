#include "richtext/markup/engine.h"

#include "richtext/markup/pass.h"

#include <unordered_set>

namespace zorui::markup {

std::vector<std::wstring_view> DrawnTexts::Distinct() const {
    std::vector<std::wstring_view> pieces;
    std::unordered_set<std::wstring_view> seen;
    std::wstring_view rest = m_characters;
    for (const std::size_t length : m_lengths) {
        const std::wstring_view piece = rest.substr(0, length);
        rest.remove_prefix(length);
        if (seen.insert(piece).second) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

SIZE Engine::Measure(HDC dc, std::wstring_view markup) {
    resources.ForgetPictures();
    layout = {};
    links.Clear();
    selection.ForgetRuns();
    document.reset();
    document = std::make_shared<const Document>(markup, controlCharsAsTags);

    const bool blank = document->IsBlank();
    const SIZE size = DrawHtml(*this, dc, Mode::kMeasure, {0, 0, maxWidth, 0});
    if (size == SIZE{}) {
        resources.ForgetPictures();
        layout = {};
        document.reset();
    }
    if (blank) {
        return {};
    }
    return {(maxWidth == 0 ? size.cx : std::min<LONG>(size.cx, maxWidth)) + 1, size.cy + 1};
}

void Engine::Draw(HDC dc, const RECT& rect) {
    drawnTexts.Clear();
    if (document) {
        DrawHtml(*this, dc, Mode::kDraw, rect);
    }
}

void Engine::SetStyleSheet(StyleSheet sheet) {
    styleSheet = std::move(sheet);
    measurement.reset();
}

} // namespace zorui::markup

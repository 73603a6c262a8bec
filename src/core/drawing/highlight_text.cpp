// A line of text with a keyword highlighted.
#include "core/drawing/stock_fonts.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr std::size_t kNoMatch = std::wstring_view::npos;

/// Where the first word that equals `keyword` starts.
std::size_t FindWord(std::wstring_view text, std::wstring_view keyword, wchar_t separator) {
    if (text == keyword) {
        return 0;
    }
    const std::wstring separators = ToLower(std::wstring{L' ', separator});
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (text.substr(start, end - start) == keyword) {
            return start;
        }
        start = end + 1;
    }
    return kNoMatch;
}

UniqueFont CreateBoldVariant(HFONT font) {
    LOGFONTW description{};
    if (!::GetObjectW(font, sizeof description, &description)) {
        return nullptr;
    }
    description.lfWeight = FW_BOLD;
    return UniqueFont{::CreateFontIndirectW(&description)};
}

/// Draws pieces of text one after the other.
class LineWriter {
public:
    LineWriter(HDC dc, const RECT& bounds, UINT format) : m_dc(dc), m_rest(bounds), m_format(format) {}

    void Write(std::wstring_view text, HFONT font, COLORREF color) {
        if (text.empty() || IsEmpty(m_rest)) {
            return;
        }
        const ScopedTextStyle style{m_dc, font, color};
        RECT bounds = m_rest;
        bounds.right = std::min(bounds.right, bounds.left + TextExtent(m_dc, text).cx);
        DrawString(m_dc, text, bounds, m_format);
        m_rest.left = bounds.right;
    }

    int Position() const { return m_rest.left; }

private:
    HDC m_dc;
    RECT m_rest;
    UINT m_format;
};

} // namespace

int ZorUI_DrawHighLightText(HDC dc, const WCHAR* text, const WCHAR* keyword, RECT rect, COLORREF textColor,
                            COLORREF highlightColor, HFONT font, HFONT highlightFont, BOOL all, UINT format,
                            WCHAR separator) {
    const std::wstring_view line = ViewOf(text);
    if (!dc || line.empty() || ViewOf(keyword).empty() || !(format & DT_SINGLELINE)) {
        return 0;
    }
    if (!font) {
        const auto current = static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT));
        font = current ? current : GetStockFont(StockFont::Normal);
    }
    const UniqueFont bold = highlightFont ? nullptr : CreateBoldVariant(font);
    if (!highlightFont) {
        highlightFont = bold ? bold.get() : font;
    }

    const CZorUIMemDC buffer{dc, &rect};
    Blit(buffer, TopLeft(rect), {dc, rect});
    LineWriter writer{buffer, rect, format};

    const std::wstring lowerLine = ToLower(line);
    const std::wstring lowerKeyword = ToLower(keyword);
    std::size_t written = 0;
    std::size_t match = all ? lowerLine.find(lowerKeyword) : FindWord(lowerLine, lowerKeyword, separator);
    while (match != kNoMatch) {
        writer.Write(line.substr(written, match - written), font, textColor);
        writer.Write(line.substr(match, lowerKeyword.size()), highlightFont, highlightColor);
        written = match + lowerKeyword.size();
        match = all ? lowerLine.find(lowerKeyword, written) : kNoMatch;
    }
    writer.Write(line.substr(written), font, textColor);
    return writer.Position() - rect.left;
}

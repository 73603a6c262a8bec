#include "core/drawing/stock_fonts.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <mutex>
#include <vector>

using namespace zorui;

namespace {

constexpr int kNormalPoints = 9;
constexpr int kSmallPoints = 8;
constexpr int kLinkHeight = -12;

/// All that a stock font depends on.
struct FontRecipe {
    StockFont kind;
    BYTE charSet;
    HMODULE resources;

    bool operator==(const FontRecipe&) const = default;
};

struct KeptFont {
    FontRecipe recipe;
    UniqueFont font;
};

HFONT CreateStockFont(StockFont kind) {
    if (kind == StockFont::Link) {
        return ZorUI_GetFont(FontFaceOf(ZOR_IDS_FONT_LINK).c_str(), kLinkHeight, FW_NORMAL, FALSE, TRUE, TRUE, FALSE);
    }
    return GetDefaultUIFont(FALSE, kind == StockFont::Small ? kSmallPoints : kNormalPoints);
}

} // namespace

HFONT zorui::GetStockFont(StockFont kind) {
    // A font of an earlier language stays, since another thread may be drawing with it.
    static std::vector<KeptFont> fonts;
    const FontRecipe recipe{kind, ZorUI_GetCharSet(), GetUILibResModule()};
    const std::lock_guard lock{Module::Lock()};
    if (const auto kept = std::ranges::find(fonts, recipe, &KeptFont::recipe); kept != fonts.end()) {
        return kept->font.get();
    }
    const HFONT font = CreateStockFont(kind);
    if (font) {
        fonts.push_back({recipe, UniqueFont{font}});
    }
    return font;
}

HFONT ZorUI_GetFontByLOGFONT(LOGFONTW* font) {
    if (!font) {
        return nullptr;
    }
    font->lfCharSet = ZorUI_GetCharSet();
    return ::CreateFontIndirectW(font);
}

HFONT ZorUI_GetFont(const WCHAR* face, int height, int, BOOL bold, BYTE italic, BYTE underline, BYTE strikeOut) {
    if (!face) {
        return nullptr;
    }
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    CopyTruncated(font.lfFaceName, face);
    return ZorUI_GetFontByLOGFONT(&font);
}

HFONT ZorUI_GetFontByPT(const WCHAR* face, int points, int weight, BOOL bold, BYTE italic, BYTE underline,
                        BYTE strikeOut) {
    const int characterHeight = PointSizeToHeight(ClientDC{nullptr}, points, -1);
    return ZorUI_GetFont(face, points < 0 ? -characterHeight : characterHeight, weight, bold, italic, underline,
                         strikeOut);
}

HFONT ZorUI_GetUILibDefaultFont() {
    return GetDefaultUIFont();
}

BOOL zorui::IsScalableFont(HDC dc, HFONT font) {
    const ScopedSelect selected{dc, font};
    TEXTMETRICW metrics{};
    return ::GetTextMetricsW(dc, &metrics) && (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE));
}

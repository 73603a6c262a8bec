// The host's DC for the length of one pass.
#pragma once

#include "richtext/markup/style.h"

#include <zorui/toolkit/handles.h>

#include <vector>

namespace zorui::markup {

/// Creates a font only when text needs it, and then once for the pass. Leaves the DC as it found it.
class Canvas final : public LengthUnits, Pinned {
public:
    explicit Canvas(HDC dc);
    ~Canvas();

    HDC DC() const { return m_dc; }
    BYTE CharSet() const { return m_charSet; }

    /// The part of `rect` in which drawing has an effect.
    RECT VisiblePart(const RECT& rect) const;
    bool IsVisible(const RECT& rect) const;

    /// The font of the text and the lengths that follow.
    void SetFont(const FontStyle& font) { m_wanted = font; }

    /// Makes the DC ready to measure in that font.
    const TEXTMETRICW& SelectFont() { return CurrentFont().metrics; }

    void SetTextColors(const Style& style, const Palette& palette);

    int PixelsPerInch() override { return m_pixelsPerInch; }
    int EmHeight() override { return SelectFont().tmHeight; }
    int ExHeight() override;

private:
    struct Font {
        FontStyle style;
        LOGFONTW description{};
        UniqueFont handle;
        TEXTMETRICW metrics{};
    };

    const Font& CurrentFont();
    void AddFont();

    HDC m_dc;
    RECT m_clip;
    BYTE m_charSet;
    int m_pixelsPerInch;

    HGDIOBJ m_hostFont;
    ScopedTextColor m_hostTextColor;
    ScopedBkColor m_hostBkColor;
    ScopedBkMode m_hostBkMode;

    FontStyle m_wanted;
    std::vector<Font> m_fonts;
    const Font* m_selected = nullptr;
};

} // namespace zorui::markup

// Colour values of the markup.
#pragma once

#include <zorui/export.h>

#include <array>
#include <optional>
#include <string_view>

namespace zorui::markup {

class Palette {
public:
    /// Takes the system colours as they are now.
    Palette();

    std::optional<COLORREF> FindName(std::wstring_view name) const;

    /// "#RRGGBB", a COLORREF as a number, or a name. Whether colours are on plays no part.
    COLORREF ParseColor(std::wstring_view value, COLORREF fallback) const;

    /// True for a value that is read as a name.
    static bool IsName(std::wstring_view value);

    /// What text and lines of a colour are drawn in.
    COLORREF Ink(COLORREF color) const { return enabled ? color : disabledColor; }

    bool enabled = true;
    COLORREF disabledColor = ::GetSysColor(COLOR_BTNSHADOW);

private:
    std::array<COLORREF, COLOR_INFOBK + 1> m_systemColors{};
};

} // namespace zorui::markup

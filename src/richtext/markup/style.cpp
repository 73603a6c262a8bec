#include "richtext/markup/style.h"

#include <zorui/toolkit/strings.h>

#include <utility>

namespace zorui::markup {
namespace {

constexpr int kMaxWeight = 1000;

constexpr Keyword<bool> kFontStyles[] = {{L"", false}, {L"normal", false}, {L"italic", true}, {L"oblique", true}};

constexpr Keyword<int> kWeights[] = {
    {L"", FW_NORMAL}, {L"normal", FW_NORMAL}, {L"bold", FW_BOLD}, {L"bolder", FW_HEAVY}, {L"lighter", FW_THIN},
};

constexpr Keyword<TextAlign> kTextAligns[] = {
    {L"", TextAlign::kLeft},
    {L"left", TextAlign::kLeft},
    {L"center", TextAlign::kCenter},
    {L"right", TextAlign::kRight},
};

constexpr Keyword<VerticalAlign> kVerticalAligns[] = {
    {L"", VerticalAlign::kBaseline},     {L"baseline", VerticalAlign::kBaseline}, {L"top", VerticalAlign::kTop},
    {L"middle", VerticalAlign::kMiddle}, {L"vcenter", VerticalAlign::kMiddle},    {L"bottom", VerticalAlign::kBottom},
};

constexpr Keyword<TextTransform> kTransforms[] = {
    {L"", TextTransform::kNone},
    {L"none", TextTransform::kNone},
    {L"uppercase", TextTransform::kUpper},
    {L"lowercase", TextTransform::kLower},
    {L"capitalize", TextTransform::kCapitalize},
};

constexpr Keyword<LineStyle> kBorderStyles[] = {
    {L"", kLineNone},         {L"none", kLineNone},     {L"solid", kLineSolid},
    {L"dotted", kLineDotted}, {L"dashed", kLineDashed}, {L"double", kLineDouble},
};

/// In percent of the current width.
constexpr Keyword<int> kBorderWidths[] = {{L"thin", 75}, {L"medium", 100}, {L"thick", 125}};

constexpr Keyword<int> kBackgroundEffects[] = {
    {L"transparent", kNoBackgroundEffect},
    {L"solid", kGradientSolid},
    {L"hgradient", kGradientHorizontal},
    {L"vgradient", kGradientVertical},
    {L"hcgradient", kGradientHorizontalMirrored},
    {L"vcgradient", kGradientVerticalMirrored},
    {L"3hgradient", kGradientHorizontalThreeColors},
    {L"3vgradient", kGradientVerticalThreeColors},
};

/// An unknown keyword changes nothing.
template <class Value, std::size_t Count>
void SetKeyword(Value& field, const Keyword<Value> (&keywords)[Count], std::wstring_view name) {
    field = FindKeyword(keywords, name).value_or(field);
}

} // namespace

void StyleEditor::ApplyDeclarations(List declarations) {
    for (const auto& [property, value] : declarations) {
        ApplyDeclaration(property, value);
    }
}

void StyleEditor::ApplyDeclaration(std::wstring_view property, std::wstring_view value) {
    if (property == L"font-size") {
        SetFontSize(value);
    } else if (property == L"font-family") {
        m_style.font.face = AttributeValue(value, m_style.font.face);
    } else if (property == L"font-style") {
        SetKeyword(m_style.font.italic, kFontStyles, value);
    } else if (property == L"font-weight") {
        SetWeight(value);
    } else if (property == L"text-align") {
        SetKeyword(m_style.textAlign, kTextAligns, value);
    } else if (property == L"text-transform") {
        SetKeyword(m_style.transform, kTransforms, value);
    } else if (property == L"color") {
        SetColor(m_style.textColor, value);
    } else if (property == L"background-color") {
        SetTextBackground(value);
    } else if (property == L"text-decoration") {
        SetDecoration(AttributeValue(value, L"none"));
    } else if (property == L"vertical-align") {
        SetKeyword(m_style.verticalAlign, kVerticalAligns, value);
    } else if (property == L"border-color") {
        SetBorderColor(value);
    } else if (property == L"border-width" || property == L"size") {
        SetBorderWidth(value);
    } else if (property == L"border-style") {
        SetBorderStyle(value);
    } else if (property == L"margin") {
        SetLength(m_style.cellPadding, value);
    } else if (property == L"padding") {
        SetLength(m_style.cellSpacing, value);
    }
}

void StyleEditor::ParseFontAttributes(List attributes) {
    for (const auto& [name, value] : attributes) {
        if (name == L"face") {
            m_style.font.face = AttributeValue(value, m_style.font.face);
        } else if (name == L"size") {
            SetFontSize(value);
        } else if (name == L"color") {
            SetColor(m_style.textColor, value);
        } else if (name == L"style") {
            SetStyleLetters(value);
        } else if (name == L"weight") {
            SetWeight(value);
        } else if (name == L"bkgnd") {
            SetTextBackground(value);
        }
    }
}

void StyleEditor::ParseLinkAttributes(List attributes) {
    LinkStyle& link = m_style.link;
    link.kind = LinkKind::kMessage;
    link.target = {};
    link.tips = {};
    for (const auto& [name, value] : attributes) {
        if (name == L"href" || name == L"msg") {
            link.kind = name == L"href" ? LinkKind::kHref : LinkKind::kMessage;
            link.target = value;
        } else if (name == L"tips") {
            link.tips = value;
        } else if (name == L"selcopy") {
            link.selectable = EqualsIgnoreCase(AttributeValue(value, L"TRUE"), L"TRUE");
        }
    }
}

void StyleEditor::ParseTableAttributes(List attributes, bool tableLevel) {
    for (const auto& [name, value] : attributes) {
        if (tableLevel) {
            ApplyTableLevelAttribute(name, value);
        }
        ApplyBoxAttribute(name, value);
    }

    Border& border = m_style.border;
    if (border.style == kLineNone || border.width == 0) {
        border.style = kLineNone;
        border.width = 0;
    } else if (border.style != kLineSolid || !tableLevel) {
        border.width = 1;
    }
}

void StyleEditor::ApplyTableLevelAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"cellpadding") {
        SetLength(m_style.cellPadding, value);
    } else if (name == L"cellspacing") {
        SetLength(m_style.cellSpacing, value);
    } else if (name == L"background") {
        m_style.background.image = AttributeValue(value, m_style.background.image);
    }
}

void StyleEditor::ApplyBoxAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"border") {
        SetBorderWidth(value);
    } else if (name == L"borderstyle") {
        SetBorderStyle(value);
    } else if (name == L"bordercolor") {
        SetBorderColor(value);
    } else if (name == L"bordercolorlight") {
        SetColor(m_style.border.lightColor, value);
    } else if (name == L"bordercolordark") {
        SetColor(m_style.border.darkColor, value);
    } else if (name == L"bgcolor") {
        SetBackgroundColor(value);
    } else if (name == L"bgmidcolor") {
        SetColor(m_style.background.middleColor, value);
    } else if (name == L"bgendcolor") {
        SetColor(m_style.background.endColor, value);
    } else if (name == L"bgeffect") {
        SetBackgroundEffect(value);
    } else if (name == L"align") {
        SetKeyword(m_style.textAlign, kTextAligns, value);
    } else if (name == L"valign") {
        SetKeyword(m_style.verticalAlign, kVerticalAligns, value);
    } else if (name == L"width") {
        SetLength(m_style.cellSize.cx, value);
    } else if (name == L"height") {
        SetLength(m_style.cellSize.cy, value);
    }
}

void StyleEditor::SetLength(int& length, std::wstring_view value) {
    length = Saturate(GetLengthValue(value, length, m_units));
}

void StyleEditor::SetLength(LONG& length, std::wstring_view value) {
    length = Saturate(GetLengthValue(value, length, m_units));
}

void StyleEditor::SetColor(COLORREF& color, std::wstring_view value) {
    color = m_palette.ParseColor(value, color);
}

void StyleEditor::SetFontSize(std::wstring_view value) {
    m_style.font.size = std::min(GetLengthValue(value, m_style.font.size, m_units, true), kMaxFontSize);
}

void StyleEditor::SetWeight(std::wstring_view value) {
    m_style.font.weight = FindKeyword(kWeights, value).value_or(std::clamp(ReadDecimal(value), 0, kMaxWeight));
}

void StyleEditor::SetStyleLetters(std::wstring_view letters) {
    bool on = true;
    for (const wchar_t letter : letters) {
        switch (letter) {
        case L'-':
            on = false;
            break;
        case L'+':
            on = true;
            break;
        case L'b':
            m_style.font.weight = std::exchange(on, true) ? FW_BOLD : FW_NORMAL;
            break;
        case L'i':
            m_style.font.italic = std::exchange(on, true);
            break;
        case L'u':
            m_style.font.underline = std::exchange(on, true);
            break;
        case L's':
            m_style.font.strikeOut = std::exchange(on, true);
            break;
        case L'o':
            m_style.overline = std::exchange(on, true);
            break;
        default:
            break;
        }
    }
}

void StyleEditor::SetDecoration(std::wstring_view value) {
    while (!value.empty()) {
        const std::wstring_view word = value.substr(0, value.find_first_of(L" ,"));
        value.remove_prefix(std::min(word.size() + 1, value.size()));
        if (word == L"none") {
            m_style.font.underline = false;
            m_style.font.strikeOut = false;
            m_style.overline = false;
        }
        m_style.font.underline |= word == L"underline";
        m_style.font.strikeOut |= word == L"line-through";
        m_style.overline |= word == L"overline";
    }
}

void StyleEditor::SetTextBackground(std::wstring_view value) {
    m_style.background.opaque = !value.empty() && value != L"transparent";
    SetColor(m_style.background.color, value);
}

void StyleEditor::SetBackgroundColor(std::wstring_view value) {
    SetColor(m_style.background.color, value);
    m_style.background.effect = std::max<int>(m_style.background.effect, kGradientSolid);
}

void StyleEditor::SetBackgroundEffect(std::wstring_view value) {
    if (!value.empty()) {
        m_style.background.effect = FindKeyword(kBackgroundEffects, value).value_or(ReadDecimal(value));
    }
}

void StyleEditor::SetBorderColor(std::wstring_view value) {
    SetColor(m_style.border.lightColor, value);
    m_style.border.darkColor = m_style.border.lightColor;
}

void StyleEditor::SetBorderWidth(std::wstring_view value) {
    Border& border = m_style.border;
    const auto percent = FindKeyword(kBorderWidths, value);
    const int width = percent ? PercentOf(border.width, *percent) : GetLengthValue(value, border.width, m_units);
    border.width = std::min(width, kMaxLineWidth);
    if (border.width == 0) {
        border.style = kLineNone;
    } else if (border.style == kLineNone) {
        border.style = kLineSolid;
    }
}

void StyleEditor::SetBorderStyle(std::wstring_view value) {
    Border& border = m_style.border;
    SetKeyword(border.style, kBorderStyles, value);
    if (border.style != kLineNone && border.width == 0) {
        border.width = 1;
    }
}

} // namespace zorui::markup

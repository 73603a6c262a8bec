// The style in force at one place of the markup, and the ways in which rules and attributes change it.
#pragma once

#include "richtext/markup/numbers.h"
#include "richtext/markup/palette.h"
#include "richtext/markup/scanner.h"

#include <zorui/core/drawing/shapes.h>

#include <span>

namespace zorui::markup {

enum class TextAlign { kLeft, kCenter, kRight, kJustify };
enum class VerticalAlign { kTop, kMiddle, kBottom, kBaseline };
enum class TextTransform { kNone, kUpper, kLower, kCapitalize };
enum class LinkKind { kNone, kHref, kMessage };

constexpr int kNoBackgroundEffect = -1;

struct FontStyle {
    /// The height of the character cell, in pixels.
    int size = 16;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::wstring_view face = L"Tahoma";

    bool operator==(const FontStyle&) const = default;
};

struct Background {
    COLORREF color = RGB(255, 255, 255);
    COLORREF middleColor = RGB(255, 255, 255);
    COLORREF endColor = RGB(255, 255, 255);
    /// Text is drawn on `color`.
    bool opaque = false;
    /// How tables and cells are filled: a GradientMode.
    int effect = kNoBackgroundEffect;
    /// "idres:", "iddll:" or "file:" and its value.
    std::wstring_view image;
};

struct Border {
    LineStyle style = kLineNone;
    int width = 0;
    COLORREF lightColor = 0;
    COLORREF darkColor = 0;
};

struct LinkStyle {
    LinkKind kind = LinkKind::kNone;
    /// In reading order, from 0.
    int number = -1;
    std::wstring_view target;
    std::wstring_view tips;
    bool selectable = true;
};

/// Its texts belong to the document or the style sheet, which makes it cheap to save and restore.
struct Style {
    FontStyle font;
    bool overline = false;
    COLORREF textColor = 0;
    TextTransform transform = TextTransform::kNone;
    TextAlign textAlign = TextAlign::kLeft;
    VerticalAlign verticalAlign = VerticalAlign::kBaseline;
    Background background;
    Border border;
    /// The `width` and `height` of a cell; 0 leaves it to the content.
    SIZE cellSize{};
    /// The CSS `margin`.
    int cellPadding = 2;
    /// The CSS `padding`.
    int cellSpacing = 0;
    LinkStyle link;
};

inline void SetDefaultStyle(Style& style) {
    style = {};
}

/// Applies declarations and attributes to a style. What it does not know, it skips.
class StyleEditor {
public:
    using List = std::span<const NameValue>;

    StyleEditor(Style& style, const Palette& palette, LengthUnits& units)
        : m_style(style), m_palette(palette), m_units(units) {}

    void ApplyDeclarations(List declarations);
    void ParseFontAttributes(List attributes);
    void ParseLinkAttributes(List attributes);
    /// Of a table, or with `tableLevel` off of a row or a cell.
    void ParseTableAttributes(List attributes, bool tableLevel);

private:
    void ApplyDeclaration(std::wstring_view property, std::wstring_view value);
    void ApplyTableLevelAttribute(std::wstring_view name, std::wstring_view value);
    void ApplyBoxAttribute(std::wstring_view name, std::wstring_view value);

    void SetLength(int& length, std::wstring_view value);
    void SetLength(LONG& length, std::wstring_view value);
    void SetColor(COLORREF& color, std::wstring_view value);
    void SetFontSize(std::wstring_view value);
    void SetWeight(std::wstring_view value);
    void SetStyleLetters(std::wstring_view letters);
    void SetDecoration(std::wstring_view value);
    void SetTextBackground(std::wstring_view value);
    void SetBackgroundColor(std::wstring_view value);
    void SetBackgroundEffect(std::wstring_view value);
    void SetBorderColor(std::wstring_view value);
    void SetBorderWidth(std::wstring_view value);
    void SetBorderStyle(std::wstring_view value);

    Style& m_style;
    const Palette& m_palette;
    LengthUnits& m_units;
};

/// GDI takes seconds and gigabytes over glyphs and pens that are much larger.
constexpr int kMaxFontSize = 2048;
constexpr int kMaxLineWidth = 1024;

} // namespace zorui::markup

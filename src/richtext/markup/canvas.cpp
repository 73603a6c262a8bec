#include "richtext/markup/canvas.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/strings.h>

namespace zorui::markup {
namespace {

/// Markup must not be able to use up the process's GDI handles.
constexpr std::size_t kMaxFonts = 32;

RECT ClipBox(HDC dc) {
    // A metafile is played back elsewhere, so all of it matters.
    const DWORD type = ::GetObjectType(dc);
    RECT clip{};
    if (type == OBJ_ENHMETADC || type == OBJ_METADC || ::GetClipBox(dc, &clip) == ERROR) {
        return {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
    }
    // Mirrored DCs and upward axes report their edges the other way round.
    return {std::min(clip.left, clip.right), std::min(clip.top, clip.bottom), std::max(clip.left, clip.right),
            std::max(clip.top, clip.bottom)};
}

LOGFONTW Describe(const FontStyle& font, BYTE charSet) {
    LOGFONTW description{};
    description.lfHeight = font.size;
    description.lfWeight = font.weight;
    description.lfItalic = font.italic;
    description.lfUnderline = font.underline;
    description.lfStrikeOut = font.strikeOut;
    description.lfCharSet = charSet;
    CopyTruncated(description.lfFaceName, font.face);
    return description;
}

} // namespace

Canvas::Canvas(HDC dc)
    : m_dc(dc), m_clip(ClipBox(dc)), m_charSet(ZorUI_GetCharSet()), m_pixelsPerInch(::GetDeviceCaps(dc, LOGPIXELSY)),
      m_hostFont(::GetCurrentObject(dc, OBJ_FONT)), m_hostTextColor(dc, 0), m_hostBkColor(dc, Background{}.color),
      m_hostBkMode(dc, TRANSPARENT) {
    ::SetTextJustification(dc, 0, 0);
}

Canvas::~Canvas() {
    ::SelectObject(m_dc, m_hostFont);
}

RECT Canvas::VisiblePart(const RECT& rect) const {
    return Intersection(rect, m_clip);
}

bool Canvas::IsVisible(const RECT& rect) const {
    return !IsEmpty(VisiblePart(rect));
}

void Canvas::SetTextColors(const Style& style, const Palette& palette) {
    ::SetTextColor(m_dc, palette.Ink(style.textColor));
    ::SetBkColor(m_dc, style.background.color);
    ::SetBkMode(m_dc, style.background.opaque && palette.enabled ? OPAQUE : TRANSPARENT);
}

int Canvas::ExHeight() {
    SelectFont();
    return TextExtent(m_dc, L"x").cy;
}

const Canvas::Font& Canvas::CurrentFont() {
    if (m_selected && m_selected->style == m_wanted) {
        return *m_selected;
    }
    if (const auto known = std::ranges::find(m_fonts, m_wanted, &Font::style); known != m_fonts.end()) {
        ::SelectObject(m_dc, known->handle.get());
        m_selected = &*known;
    } else {
        AddFont();
        m_selected = &m_fonts.back();
    }
    return *m_selected;
}

void Canvas::AddFont() {
    if (m_fonts.size() == kMaxFonts) {
        ::SelectObject(m_dc, m_hostFont);
        m_fonts.clear();
    }
    Font& font = m_fonts.emplace_back();
    font.style = m_wanted;
    font.description = Describe(m_wanted, m_charSet);
    font.handle.reset(::CreateFontIndirectW(&font.description));
    ::SelectObject(m_dc, font.handle.get());
    ::GetTextMetricsW(m_dc, &font.metrics);
}

} // namespace zorui::markup

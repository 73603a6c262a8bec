// Where a link's label goes, and how it is painted.
#include <zorui/controls/hyperlink_base.h>

#include "controls/control_defaults.h"
#include "controls/statics/static_alignment.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace zorui {
namespace {

constexpr std::wstring_view kOpeningTag = L"<a>";
constexpr std::wstring_view kClosingTag = L"</a>";
constexpr int kUnlimitedWidth = 0x7FFF;

struct LabelParts {
    std::wstring_view before;
    std::wstring_view link;
    std::wstring_view after;
};

/// Without an opening tag the link starts with the text, and without a closing tag it ends with it.
LabelParts SplitAtTags(std::wstring_view text) {
    const std::wstring lower = ToLower(text);
    const size_t opening = lower.find(kOpeningTag);
    const size_t start = opening == lower.npos ? 0 : opening + kOpeningTag.size();
    const size_t end = std::min(lower.find(kClosingTag, start), text.size());
    return {text.substr(0, start == 0 ? 0 : opening), text.substr(start, end - start),
            text.substr(std::min(end + kClosingTag.size(), text.size()))};
}

/// The rectangle of a text that is wrapped between `left` and `right`.
RECT MeasureWrapped(HDC dc, std::wstring_view text, LONG left, LONG right, UINT alignment = DT_LEFT) {
    if (text.empty()) {
        return {left, 0, left, 0};
    }
    RECT bounds{left, 0, std::max(left + 1, right), 0};
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_WORDBREAK | alignment);
    return bounds;
}

int AlignmentShift(UINT alignment, int spareWidth) {
    const int spare = std::max(0, spareWidth);
    return alignment == DT_CENTER ? spare / 2 : alignment == DT_RIGHT ? spare : 0;
}

} // namespace

UINT CHyperLinkBase::Alignment() const {
    return AlignmentOfStatic(GetStyle());
}

UINT CHyperLinkBase::LabelFormat() const {
    return Alignment() | DT_WORDBREAK;
}

RECT CHyperLinkBase::PlaceLabel(HDC dc) const {
    const RECT client = ClientRect();
    const RECT label = Intersection(MeasureWrapped(dc, ShownText(), 0, client.right, Alignment()), client);
    return Offset(label, AlignmentShift(Alignment(), client.right - label.right), 0);
}

CHyperLinkBase::Layout CHyperLinkBase::LayOutParts(HDC dc, int width) const {
    const auto measure = [&](std::wstring_view text, HFONT font, LONG left) {
        const ScopedSelect selected{dc, font};
        return MeasureWrapped(dc, text, left, width);
    };
    const LabelParts parts = SplitAtTags(ShownText());
    const RECT before = measure(parts.before, m_normalFont, 0);
    const RECT link = measure(parts.link, GetLinkFont(), before.right);
    const RECT after = measure(parts.after, m_normalFont, link.right);
    const RECT whole{0, 0, after.right, std::max({before.bottom, link.bottom, after.bottom})};

    const int shift = AlignmentShift(Alignment(), width - whole.right);
    return {Offset(before, shift, 0), Offset(link, shift, 0), Offset(after, shift, 0), Offset(whole, shift, 0)};
}

bool CHyperLinkBase::CalcLabelRect() {
    m_layout = Layout{};
    if (!IsWindow() || ShownText().empty()) {
        return false;
    }
    const ClientDC dc{m_hWnd};
    if (HasExtendedStyle(HLINK_USETAGS)) {
        m_layout = LayOutParts(dc, Width(ClientRect()));
    } else {
        const ScopedSelect font{dc, GetLinkFont()};
        m_layout.whole = m_layout.link = PlaceLabel(dc);
    }
    return true;
}

SIZE CHyperLinkBase::GetIdealSize() const {
    if (!IsWindow()) {
        return {};
    }
    const ClientDC dc{m_hWnd};
    if (HasExtendedStyle(HLINK_USETAGS)) {
        return SizeOf(LayOutParts(dc, kUnlimitedWidth).whole);
    }
    const ScopedSelect font{dc, GetLinkFont()};
    return SizeOf(MeasureWrapped(dc, ShownText(), 0, kUnlimitedWidth));
}

void CHyperLinkBase::OnPaint(Message& message) {
    if (!m_paintsLabel) {
        message.PassOn();
        return;
    }
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    const ScopedSaveDC saved{dc};
    if (alive) {
        PaintBackground(dc);
    }
    if (alive) {
        // The parent has set the colour of plain text with its brush.
        PaintLabel(dc, IsWindowEnabled() ? ::GetTextColor(dc) : kClassicDisabledTextColor);
    }
}

void CHyperLinkBase::PaintBackground(HDC dc) {
    const RECT client = ClientRect();
    if (const auto brush = GetParent().Send<HBRUSH>(WM_CTLCOLORSTATIC, dc, m_hWnd)) {
        ::FillRect(dc, &client, brush);
    }
}

COLORREF CHyperLinkBase::CurrentLinkColor() const {
    if (!IsWindowEnabled()) {
        return kClassicDisabledTextColor;
    }
    return m_visited ? m_visitedColor : m_linkColor;
}

void CHyperLinkBase::PaintLabel(HDC dc, COLORREF plainColor) const {
    const auto draw = [dc](std::wstring_view text, const RECT& bounds, HFONT font, COLORREF color, UINT format) {
        const ScopedTextStyle style{dc, font, color};
        DrawString(dc, text, bounds, format);
    };
    const HFONT linkFont = HasExtendedStyle(HLINK_UNDERLINEHOVER) && !m_hovering ? m_normalFont : GetLinkFont();
    if (HasExtendedStyle(HLINK_USETAGS)) {
        const LabelParts parts = SplitAtTags(ShownText());
        draw(parts.before, m_layout.before, m_normalFont, plainColor, DT_WORDBREAK);
        draw(parts.link, m_layout.link, linkFont, CurrentLinkColor(), DT_WORDBREAK);
        draw(parts.after, m_layout.after, m_normalFont, plainColor, DT_WORDBREAK);
    } else {
        draw(ShownText(), m_layout.link, linkFont, CurrentLinkColor(), LabelFormat());
    }
    if (HasFocus()) {
        ::DrawFocusRect(dc, &m_layout.link);
    }
}

} // namespace zorui

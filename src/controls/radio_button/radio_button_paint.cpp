// How radio buttons, check boxes and group boxes are painted.
#include <zorui/controls/radio_button.h>

#include "controls/centered_markup.h"
#include "controls/control_defaults.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr int kSystemBoxWidth = 13;
constexpr int kGroupCaptionIndent = 7;
constexpr std::size_t kLongestBoxCaption = 254;
constexpr std::size_t kLongestGroupCaption = 255;
constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;

void DrawRoundedFrame(HDC dc, const RECT& bounds, int radius, COLORREF color) {
    const auto [left, top, right, bottom] = bounds;
    if (radius > 0) {
        const UniquePen pen{::CreatePen(PS_SOLID, 0, color)};
        const ScopedSelect selectedPen{dc, pen.get()};
        const auto corner = [&](int x, int y, POINT from, POINT to) {
            ::Arc(dc, x - radius, y - radius, x + radius, y + radius, x + from.x * radius, y + from.y * radius,
                  x + to.x * radius, y + to.y * radius);
        };
        constexpr POINT kUp{0, -1};
        constexpr POINT kLeft{-1, 0};
        constexpr POINT kDown{0, 1};
        constexpr POINT kRight{1, 0};
        corner(left + radius, top + radius, kUp, kLeft);
        corner(left + radius, bottom - radius, kLeft, kDown);
        corner(right - radius, bottom - radius, kDown, kRight);
        corner(right - radius, top + radius, kRight, kUp);
    }
    DrawSolidLine(dc, {left, top + radius - 1}, {left, bottom - radius}, color);
    DrawSolidLine(dc, {left + radius - 1, bottom - 1}, {right - radius, bottom - 1}, color);
    DrawSolidLine(dc, {right - 1, top + radius}, {right - 1, bottom - radius}, color);
    DrawSolidLine(dc, {right - radius - 1, top}, {left + radius - 1, top}, color);
}

int GroupCaptionLeft(DWORD style, const RECT& client, int width) {
    switch (style & BS_CENTER) {
    case BS_CENTER:
        return Width(client) / 2 - width / 2;
    case BS_RIGHT:
        return client.right - width - kGroupCaptionIndent;
    default:
        return client.left + kGroupCaptionIndent;
    }
}

} // namespace

void CZorRadioButton::OnPaint(Message& message) {
    const int kind = GetButtonKind();
    if (kind == ZOR_BUTTONKIND_NONE || kind == ZOR_BUTTONKIND_PUSH) {
        message.PassOn();
        return;
    }
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    if (!alive) {
        return;
    }
    if (kind == ZOR_BUTTONKIND_GROUP) {
        PaintGroup(dc);
    } else {
        PaintBoxAndCaption(dc, kind == ZOR_BUTTONKIND_CHECK);
    }
}

HFONT CZorRadioButton::CaptionFont() const {
    return m_font ? m_font : CZorSkinMgrUILib::GetUIFont();
}

// Radio buttons and check boxes

void CZorRadioButton::PaintBoxAndCaption(HDC dc, bool isCheckBox) {
    const bool focused = HasFocus();
    if (focused && isCheckBox && IsUISystemStyleAlways()) {
        const auto alive = Watch();
        const UINT uiState = GetParent().Send<UINT>(WM_QUERYUISTATE);
        if (!alive) {
            return;
        }
        m_uiState = uiState;
    }
    const RECT client = ClientRect();
    FillSolid(dc, client, m_look.background);
    RECT caption = client;
    caption.left += PaintBox(dc, client, isCheckBox) + m_look.gap;
    if (focused && !(IsUISystemStyleAlways() && (m_uiState & UISF_HIDEFOCUS))) {
        ::DrawFocusRect(dc, &caption);
    }
    PaintCaption(dc, caption);
}

/// Returns the box's width.
int CZorRadioButton::PaintBox(HDC dc, const RECT& client, bool isCheckBox) const {
    if (m_look.boxImages) {
        const SIZE size = ImageSize(m_look.boxImages);
        const int top = (client.top + client.bottom - size.cy) / 2;
        ::ImageList_Draw(m_look.boxImages, BoxImage(isCheckBox), dc, client.left, top, ILD_TRANSPARENT);
        return size.cx;
    }
    RECT box{client.left, client.top, client.left + kSystemBoxWidth, client.bottom};
    const UINT state = (IsWindowEnabled() ? 0 : DFCS_INACTIVE) | (GetCheck() != BST_UNCHECKED ? DFCS_CHECKED : 0);
    ::DrawFrameControl(dc, &box, DFC_BUTTON, (isCheckBox ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | state);
    return kSystemBoxWidth;
}

int CZorRadioButton::BoxImage(bool isCheckBox) const {
    const int check = GetCheck();
    const bool enabled = IsWindowEnabled();
    if (isCheckBox && check == BST_INDETERMINATE) {
        const int image = enabled ? ZOR_BOX_INDETERMINATE : ZOR_BOX_INDETERMINATE_DISABLED;
        const int standIn = enabled ? ZOR_BOX_CHECKED : ZOR_BOX_CHECKED_DISABLED;
        return image < ImageCount(m_look.boxImages) ? image : standIn;
    }
    const bool checked = check != BST_UNCHECKED;
    if (!enabled) {
        return checked ? ZOR_BOX_CHECKED_DISABLED : ZOR_BOX_UNCHECKED_PRESSED;
    }
    if (m_pressed && ::IsChild(::GetActiveWindow(), m_hWnd)) {
        return checked ? ZOR_BOX_CHECKED_PRESSED : ZOR_BOX_UNCHECKED_PRESSED;
    }
    return checked ? ZOR_BOX_CHECKED : ZOR_BOX_UNCHECKED;
}

UINT CZorRadioButton::CaptionFormat() const {
    if (m_textFormat != 0) {
        return m_textFormat;
    }
    return HasStyle(BS_MULTILINE) ? DT_WORDBREAK : kOneLine;
}

void CZorRadioButton::PaintCaption(HDC dc, RECT bounds) {
    const std::wstring text = Text().substr(0, kLongestBoxCaption);
    if (text.empty()) {
        return;
    }
    if (!m_markup) {
        const ScopedTextStyle style{dc, CaptionFont(), IsWindowEnabled() ? m_textColor : kClassicDisabledTextColor};
        DrawTextCore(dc, text.c_str(), -1, &bounds, CaptionFormat());
        return;
    }
    DrawMarkupAtVCenter(Drawer(), dc, text, bounds);
}

// Group boxes

void CZorRadioButton::PaintGroup(HDC dc) const {
    const std::wstring text = Text().substr(0, kLongestGroupCaption);
    const ScopedTextStyle style{dc, CaptionFont(), m_textColor};
    SIZE extent{};
    if (!text.empty() && !::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent)) {
        return;
    }
    const RECT client = ClientRect();
    PaintGroupFrame(dc, Deflated(client, {0, m_look.groupStyle == ZOR_GROUP_ROUNDED ? extent.cy / 2 : 0, 0, 0}));
    if (!text.empty()) {
        const RECT caption = RectAt({GroupCaptionLeft(GetStyle(), client, extent.cx), client.top}, extent);
        FillSolid(dc, caption, m_look.background);
        DrawString(dc, text, caption, kOneLine);
    }
}

void CZorRadioButton::PaintGroupFrame(HDC dc, const RECT& bounds) const {
    const auto [left, top, right, bottom] = bounds;
    if (m_look.groupStyle == ZOR_GROUP_RECTANGLE) {
        FillSolid(dc, bounds, m_look.background);
        FrameSolid(dc, bounds, m_look.frameColor);
        if (m_look.highlight) {
            DrawSolidLine(dc, {left + 1, top + 1}, {right - 1, top + 1}, kWhiteColor);
            DrawSolidLine(dc, {left + 1, top + 1}, {left + 1, bottom - 1}, kWhiteColor);
        }
    } else if (m_look.groupStyle == ZOR_GROUP_ROUNDED && m_groupBitmap) {
        ZorUI_DrawStretchImageEx(dc, m_groupBitmap, left, top, right, bottom, TRUE);
    } else if (m_look.groupStyle == ZOR_GROUP_ROUNDED) {
        DrawRoundedFrame(dc, bounds, m_look.corner.cx, m_look.frameColor);
    }
}

#include <zorui/frames/float_window.h>

#include "frames/caption_drag.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr LONG kLeastIconMargin = 5;
constexpr int kTextGap = 5;
constexpr int kFillOverhang = 5;
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

void DrawCaptionIcon(HDC dc, HIMAGELIST icons, const RECT& bounds) {
    if (icons) {
        ::ImageList_DrawEx(icons, 0, dc, bounds.left, bounds.top, Width(bounds), Height(bounds), CLR_NONE, CLR_NONE,
                           ILD_TRANSPARENT);
    }
}

/// Covers a patterned picture with its own colour at the start of the text, so that the text can be read.
void FillBehindText(HDC dc, const wchar_t* text, HFONT font, const RECT& bounds) {
    RECT measured = bounds;
    ZorUI_DrawTextEx(dc, text, &measured, kCaptionFormat | DT_CALCRECT, 0, font, 0);
    const LONG right = std::min(bounds.left + Width(measured) + kFillOverhang, bounds.right) - 1;
    const RECT patch{bounds.left, bounds.top + 1, right, bounds.bottom - 1};
    if (!IsEmpty(patch)) {
        FillSolid(dc, patch, ::GetPixel(dc, bounds.left, CenterOf(bounds).y));
    }
}

} // namespace

WindowClass CZorFloatWnd::GetWindowClass() const {
    return {.name = L"CZorFloatWnd"};
}

BOOL CZorFloatWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .On(WM_LBUTTONDOWN, &CZorFloatWnd::OnButtonDown)
        .On(WM_LBUTTONUP, &CZorFloatWnd::OnButtonUp)
        .OnIf(id == WM_SYSCOMMAND && wParam == SC_CLOSE, [] { return TRUE; })
        .Observe(ZOR_UM_BMPWND_PAINTCONTENT, &CZorFloatWnd::OnPaintContent)
        .Handled();
}

int CZorFloatWnd::SetCaption(const wchar_t* text) {
    if (!text) {
        return 0;
    }
    m_caption = text;
    return static_cast<int>(m_caption.size());
}

HFONT CZorFloatWnd::SetCaptionFont(HFONT font) {
    if (const RECT text = LayOutCaption().text; Width(text) > 0) {
        InvalidateRect(text, FALSE);
    }
    return std::exchange(m_captionFont, font);
}

BOOL CZorFloatWnd::SetMargins(int top, int bottom, int left, int right) {
    if (std::min({top, bottom, left, right}) < 0) {
        return FALSE;
    }
    m_margins = {left, top, right, bottom};
    return TRUE;
}

BOOL CZorFloatWnd::SetMargins(const RECT* margins) {
    return margins && SetMargins(margins->top, margins->bottom, margins->left, margins->right);
}

CZorFloatWnd::CaptionLayout CZorFloatWnd::LayOutCaption() const {
    RECT strip = ClientRect();
    strip.bottom = m_margins.top;
    if (m_captionHeight > 0 && m_captionHeight < m_margins.top) {
        strip.top = strip.bottom - m_captionHeight;
    }

    const SIZE leftSize = ImageSize(m_leftIcons);
    const RECT leftIcon = RectAt(
        {std::max(m_margins.left, kLeastIconMargin) + m_iconIndent, strip.top + (Height(strip) - leftSize.cy + 1) / 2},
        leftSize);

    // The right icon keeps the left margin and counts from the client's top: hosts' pictures are drawn for that.
    const SIZE rightSize = ImageSize(m_rightIcons);
    const RECT rightIcon =
        RectAt({strip.right - m_margins.left - rightSize.cx, (Height(strip) - rightSize.cy) / 2}, rightSize);

    return {
        strip, leftIcon, rightIcon, {leftIcon.right + kTextGap, strip.top, rightIcon.left - kTextGap, strip.bottom}};
}

void CZorFloatWnd::OnButtonDown(Message& message) const {
    const CaptionLayout layout = LayOutCaption();
    const POINT point = message.Point();
    if (!Contains(layout.strip, point) || Contains(layout.leftIcon, point) || Contains(layout.rightIcon, point)) {
        message.PassOn();
    } else {
        DragByCaption(message, m_hWnd, m_hWnd);
    }
}

void CZorFloatWnd::OnButtonUp(Message& message) const {
    const CWindow target = NotifyTarget(m_hWnd, m_notifyWindow);
    if (target && Contains(LayOutCaption().rightIcon, message.Point())) {
        target.Send(ZOR_UM_TRAY_ITEMEVENT, m_hWnd);
    } else {
        message.PassOn();
    }
}

void CZorFloatWnd::OnPaintContent(const Message& message) const {
    const CaptionLayout layout = LayOutCaption();
    DrawCaptionIcon(message.DC(), m_leftIcons, layout.leftIcon);
    if (!m_caption.empty()) {
        PaintCaptionText(message.DC(), layout.text);
    }
    DrawCaptionIcon(message.DC(), m_rightIcons, layout.rightIcon);
}

void CZorFloatWnd::PaintCaptionText(HDC dc, RECT bounds) const {
    const UniqueFont boldFont{m_captionFont ? nullptr : GetDefaultUIFont(TRUE)};
    const HFONT font = m_captionFont ? m_captionFont : boldFont.get();
    const ScopedBkMode transparent{dc, TRANSPARENT};
    if ((m_captionFlags & ZOR_FLOATWND_NOCAPTIONFILL) == 0) {
        FillBehindText(dc, m_caption.c_str(), font, bounds);
    }
    ZorUI_DrawTextEx(dc, m_caption.c_str(), &bounds, kCaptionFormat | DT_END_ELLIPSIS, m_textColor, font, 0);
}

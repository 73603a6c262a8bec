/*
 * Invalidates the changed parts of the toolbar and draws it through a memory DC. The Repaint
 * functions turn button indexes into areas by means of a layout, and a later OnPaint draws the
 * start, the background and the buttons in that order. The host is notified along the way and may
 * destroy the toolbar or change its buttons, so the drawing code watches for that and reads what
 * it needs beforehand. DrawButtons takes the font and the layout once and lends the font to the
 * text drawing through m_paintPass.
 */
#include "bars/toolbar_ex/toolbar_ex_internals.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/drawing/text.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

/// The images of the face list.
enum Face : int { kBarFace, kHotFace, kPressedFace, kDisabledFace, kCheckedFace, kNormalFace };

constexpr COLORREF kShadowColor = RGB(128, 128, 128);
constexpr COLORREF kLightColor = RGB(255, 255, 255);
constexpr COLORREF kCheckedColor = RGB(210, 210, 210);
constexpr COLORREF kPressedArrowColor = RGB(200, 200, 200);
constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kDisabledTextColor = RGB(132, 132, 132);

constexpr int kFocusInset = 3;
constexpr int kSeparatorInset = 3;
constexpr int kArrowHalfSize = 2;
constexpr int kRepaintMargin = 2; ///< Frames reach beyond a button's rectangle.

void DrawSunkenFrame(HDC dc, const RECT& bounds) {
    ZorUI_Draw3DRect(dc, &bounds, kShadowColor, kLightColor);
}

void DrawRaisedFrame(HDC dc, const RECT& bounds) {
    ZorUI_Draw3DRect(dc, &bounds, kLightColor, kShadowColor);
}

/// Widened to the rectangle, and centred in its height.
void DrawFace(HDC dc, HIMAGELIST faces, int face, const RECT& bounds) {
    // A rectangle 30 high and an image of 22 leave 4 above and below. A taller image gets no
    // offset and is fitted to the full height.
    const int spare = std::max<int>(0, Height(bounds) - ImageSize(faces).cy) / 2;
    DrawImageListThreePart(dc, faces, face, bounds.left, bounds.top + spare, bounds.right, bounds.bottom - spare);
}

void StretchBarFace(HDC dc, HIMAGELIST faces, const RECT& client) {
    // The bitmap is made for this one call and deleted on return.
    const UniqueBitmap image{ZorUI_GetBmpFromImgList(faces, kBarFace, ZOR_COLOR_KEY)};
    const SIZE size = BitmapSize(image.get());
    ::StretchBlt(dc, 0, 0, client.right, client.bottom, BitmapDC{image.get(), dc}, 0, 0, size.cx, size.cy, SRCCOPY);
}

} // namespace

// Asking for a paint

void CZorToolBarEx::Repaint(const RECT& area) const {
    // No erasing is asked for, since OnPaint covers the client area from its memory DC and erasing
    // first would flicker.
    InvalidateRect(area, FALSE);
    // A transparent bar cannot wipe out what it drew before; its parent must.
    if (const CWindow parent = HasStyle(ZOR_TBS_TRANSPARENT) ? GetParent() : CWindow{}) {
        // The parent needs the area in its own client coordinates, so it goes by way of the
        // screen.
        const RECT behind = parent.ToClient(ToScreen(area));
        ::RedrawWindow(parent, &behind, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void CZorToolBarEx::Repaint(const ToolBarLayout& layout, int index) const {
    if (const RECT bounds = layout.RectOf(index); !IsEmpty(bounds)) {
        Repaint(Inflated(bounds, kRepaintMargin, kRepaintMargin));
    }
}

void CZorToolBarEx::RepaintButtons(std::initializer_list<int> indexes) const {
    // A hidden toolbar skips the layout, and with it the question to the host. Callers may pass
    // kNone or an outdated index, because RectOf gives an empty rectangle for it and nothing is
    // invalidated.
    if (const auto layout = IsWindowVisible() ? LayOut() : std::nullopt) {
        for (const int index : indexes) {
            Repaint(*layout, index);
        }
    }
}

// The bar

void CZorToolBarEx::OnPaint(const Message& message) {
    const auto alive = Watch();
    const PaintDC target{m_hWnd, message.DC()};
    const RECT client = alive ? ClientRect() : RECT{};
    if (IsEmpty(client)) {
        return;
    }
    const CZorUIMemDC dc{target, &client};
    // A transparent bar starts from what the target already shows, so that the memory DC does not
    // cover the parent's picture when it is copied back.
    if (HasStyle(ZOR_TBS_TRANSPARENT)) {
        ::BitBlt(dc, 0, 0, client.right, client.bottom, target, 0, 0, SRCCOPY);
        ::SetBkMode(dc, TRANSPARENT);
    }
    DrawToolBarNotify(dc);
    if (alive) {
        DrawToolBarBkgnd(dc);
    }
    if (alive) {
        DrawButtons(dc);
    }
}

void CZorToolBarEx::NotifyPaint(HDC dc, DWORD stage, int id, const RECT& bounds) const {
    // The record lives on the stack, so the host can use it only during the notification.
    ZorToolBarPaintRec record{{}, dc, bounds, stage};
    Notify(record.hdr, id, ZOR_NM_TOOLBAR_PAINT);
}

void CZorToolBarEx::DrawToolBarNotify(HDC dc) {
    NotifyPaint(dc, ZOR_TBPAINT_BEGIN, GetDlgCtrlID(), ClientRect());
}

void CZorToolBarEx::DrawToolBarBkgnd(HDC dc) {
    // A transparent bar returns before the notification as well, so its host gets no background
    // stage.
    if (HasStyle(ZOR_TBS_TRANSPARENT)) {
        return;
    }
    const RECT client = ClientRect();
    if (ImageCount(m_images.faces) > 0) {
        StretchBarFace(dc, m_images.faces, client);
    } else {
        FillSolid(dc, client, m_background);
    }
    NotifyPaint(dc, ZOR_TBPAINT_BACKGROUND, GetDlgCtrlID(), client);
}

void CZorToolBarEx::DrawButtons(HDC dc) {
    const auto font = AskForFont();
    if (!font) {
        return;
    }
    const auto alive = Watch();
    const ToolBarLayout layout = LayOut(font->Handle());
    const PaintPass pass{font->Handle(), ClientRect()};
    // The outer pass is kept so that a paint started from within another one hands it back at the
    // end. While a pass is set, DrawButtonText takes font and client area from it and does not ask
    // the host.
    const PaintPass* const outerPass = m_paintPass;
    m_paintPass = &pass;
    // The count is read anew each time round, because a notification may have removed buttons
    // since the layout was made.
    for (int index = 0; alive && index < std::min(layout.End(), GetButtonCount()); ++index) {
        if (const RECT bounds = layout.RectOf(index); !IsEmpty(bounds)) {
            PaintButton(dc, index, bounds);
        }
    }
    // The member points to a local and must not outlast this call. Only the object has to exist
    // for the reset, so the test asks for that rather than for the window.
    if (alive.ObjectExists()) {
        m_paintPass = outerPass;
    }
}

void CZorToolBarEx::PaintButton(HDC dc, int index, const RECT& bounds) {
    const auto alive = Watch();
    // Read before drawing, so that the notification names the button that was drawn even if the
    // list changes meanwhile.
    const int id = GetCommandId(index);
    DrawButton(dc, GetButton(index), bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (!alive) {
        return;
    }
    if (index == m_marks.focus && HasFocus() && IsButtonFocusable(index)) {
        const RECT focus = Deflated(bounds, kFocusInset, kFocusInset);
        ::DrawFocusRect(dc, &focus);
    }
    NotifyPaint(dc, ZOR_TBPAINT_BUTTON, id, bounds);
}

// A button

void CZorToolBarEx::DrawButton(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    // A slot's window paints itself; it is only told to do so.
    if (IsWindowSlot(button)) {
        WindowOf(button).Invalidate();
    } else if (IsSeparator(button)) {
        DrawSeparator(dc, button, left, top, right, bottom);
    } else {
        DrawNormalButton(dc, button, left, top, right, bottom);
    }
}

void CZorToolBarEx::DrawSeparator(HDC dc, ZorToolBarButton*, int left, int top, int right, int bottom) {
    // Leaves the line in the middle: between 10 and 18, x is 13 and the frame spans 14 to 15.
    const int x = left + (right - left - 2) / 2;
    DrawSunkenFrame(dc, {x + 1, top + kSeparatorInset, x + 2, bottom - kSeparatorInset});
}

void CZorToolBarEx::DrawNormalButton(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    const auto alive = Watch();
    // Read now because the button may be gone once its text has been drawn.
    const bool split = IsSplitButton(button);
    if (!m_flat) {
        DrawButtonBkgnd(dc, button, left, top, right, bottom);
    }
    DrawButtonImage(dc, button, left, top, right, bottom);
    DrawButtonText(dc, button, left, top, right, bottom);
    if (alive && split) {
        DrawButtonDropDown(dc, button, left, top, right, bottom);
    }
}

// The first state that applies wins: disabled, checked, pressed, hot. While only the arrow is
// pressed, the face does not show it, and DrawButtonDropDown draws the arrow pressed instead.
int CZorToolBarEx::FaceFor(const ZorToolBarButton* button) const {
    if (!IsButtonEnabled(button)) {
        return kDisabledFace;
    }
    if (IsButtonChecked(button)) {
        return kCheckedFace;
    }
    if (IsButtonPressed(button) && !m_mouse.arrowPressed) {
        return kPressedFace;
    }
    return IsHot(button) ? kHotFace : kNormalFace;
}

void CZorToolBarEx::DrawButtonBkgnd(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    const RECT bounds{left, top, right, bottom};
    const int face = FaceFor(button);
    if (m_images.faces) {
        // A face list rules out the plain frames below, even where it is too short. With four
        // images, 0 to 3, checked and normal buttons get no background.
        if (face < ImageCount(m_images.faces)) {
            DrawFace(dc, m_images.faces, face, bounds);
        }
        return;
    }
    // A checked button under the cursor gets the sunken frame without the fill, which sets it
    // apart from one that is merely checked.
    if (face == kCheckedFace && !IsHot(button)) {
        FillSolid(dc, bounds, kCheckedColor);
    }
    if (face == kCheckedFace || face == kPressedFace) {
        DrawSunkenFrame(dc, bounds);
    } else if (face == kHotFace) {
        DrawRaisedFrame(dc, bounds);
    }
}

HIMAGELIST CZorToolBarEx::ImagesFor(const ZorToolBarButton* button) const {
    HIMAGELIST images = nullptr;
    // The order differs from FaceFor: a button both checked and disabled takes the checked images
    // here but the disabled face there. A list that was not supplied is replaced by the normal
    // one.
    if (IsButtonChecked(button)) {
        images = m_images.checked;
    } else if (IsButtonPressed(button)) {
        images = m_images.pressed;
    } else if (!IsButtonEnabled(button)) {
        images = m_images.disabled;
    } else if (IsHot(button)) {
        images = m_images.hot;
    }
    return images ? images : m_images.normal;
}

int CZorToolBarEx::DrawButtonImage(HDC dc, ZorToolBarButton* button, int left, int top, int, int) {
    const HIMAGELIST images = ImagesFor(button);
    if (!images || !button || button->iBitmap < 0) {
        return -1;
    }
    const SIZE box = m_metrics.button;
    const SIZE size{std::min(m_metrics.image.cx, box.cx), std::min(m_metrics.image.cy, box.cy)};
    // The image is centred in a box of the standard button size at the left, not in the whole
    // button, which may be wider for its text. An image of 16 by 16 in a box of 24 by 22 is offset
    // by 4 and 3.
    const RECT place = Centered(size, RectAt({left, top}, box));
    ::ImageList_DrawEx(images, button->iBitmap, dc, place.left, place.top, size.cx, size.cy, CLR_NONE, CLR_NONE,
                       ILD_TRANSPARENT);
    return 0;
}

int CZorToolBarEx::DrawButtonText(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    if (!button) {
        return -1;
    }
    const RECT client = m_paintPass ? m_paintPass->client : ClientRect();
    // The text starts after the image box and ends before the arrow or at the client edge. If an
    // overhanging button ends at 130 in a client 100 wide, its text ends at 100, with the ellipsis
    // still in view.
    RECT area{left + (button->iBitmap < 0 ? 0 : m_metrics.button.cx), top,
              std::min<int>(right - (IsSplitButton(button) ? kToolBarArrowWidth : 0), client.right), bottom};
    // A copy is made because the button that holds the text may be removed while the host is asked
    // for the font. The colour is chosen before that for the same reason.
    const std::wstring text{TextOf(*button)};
    if (text.empty() || IsEmpty(area)) {
        return -1;
    }
    const COLORREF color = IsButtonEnabled(button) ? kTextColor : kDisabledTextColor;
    // Outside a paint the host is asked here, and may remove the button meanwhile.
    const auto font = m_paintPass ? std::optional<ToolBarFont>{m_paintPass->font} : AskForFont();
    const ScopedTextStyle style{dc, font ? font->Handle() : nullptr, color};
    DrawTextCore(dc, text.c_str(), static_cast<int>(text.size()), &area,
                 DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return 0;
}

void CZorToolBarEx::DrawButtonDropDown(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    const RECT arrow = ArrowPartOf({left, top, right, bottom});
    if (IsHot(button)) {
        DrawSeparator(dc, button, arrow.left, top + kSeparatorInset, right, bottom - kSeparatorInset);
    }
    // A key press can act on the focus button while no button is hot, so the focus mark stands in
    // when there is no hot one.
    if (m_mouse.arrowPressed && button == GetButton(m_marks.hot != kNone ? m_marks.hot : m_marks.focus)) {
        if (m_images.faces) {
            DrawFace(dc, m_images.faces, kPressedFace, arrow);
        } else {
            FillSolid(dc, arrow, kPressedArrowColor);
            DrawSunkenFrame(dc, arrow);
        }
    }
    // Drawn last, or the pressed background would cover it.
    ZorUI_DrawArrow(dc, arrow.left, arrow.top, arrow.right, arrow.bottom, CLR_INVALID, kArrowHalfSize, TRUE);
}

// What CZorButtonEx draws over the face that its bitmap mixin has painted.
#include <zorui/controls/button_ex.h>

#include "controls/button_ex/button_ex_layout.h"

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/mixins/background.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr COLORREF kTextShadowColor = RGB(226, 237, 243);
constexpr POINT kTextShadowOffset{1, 0};
constexpr int kPressedTextShift = 2;
constexpr int kFrameFocusInset = 3;

/// These fit a text into a rectangle, and would spoil its measurement.
constexpr UINT kFittingFlags = DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_WORDBREAK | DT_VCENTER | DT_BOTTOM;

/// A list that is too short for the group falls back to the first group, then to the first image.
int ImageIndex(int group, int state, int count) {
    if (state >= count) {
        return 0;
    }
    const LONGLONG inGroup = LONGLONG{group} * ZOR_BUTTON_STATE_COUNT + state;
    return inGroup >= 0 && inGroup < count ? static_cast<int>(inGroup) : state;
}

} // namespace

SIZE CZorButtonEx::ImagePart::Size() const {
    SIZE cell{};
    return !strip.IsNull() && strip.GetImageCellSize(&cell) ? cell : ImageSize(images);
}

void CZorButtonEx::ImagePart::Draw(HDC dc, const RECT& bounds, int state) const {
    const POINT at = TopLeft(Centered(Size(), bounds));
    if (!strip.IsNull()) {
        strip.DrawBitmap(dc, ImageIndex(group, state, strip.GetImageCount()), at.x, at.y);
    } else if (images) {
        ::ImageList_Draw(images, ImageIndex(group, state, ImageCount(images)), dc, at.x, at.y, ILD_TRANSPARENT);
    }
}

void CZorButtonEx::OnPaintContent(Message& message) {
    const HDC dc = message.DC();
    if (!m_faces && !CZorBmpWndMap::GetImageList() && !CZorBmpWndMap::GetBitmap()) {
        DrawDefaultFrame(dc);
    }
    ButtonLayout layout = Layout();
    DrawLeftImage(dc, &layout.left);
    DrawRightImage(dc, &layout.right);

    const auto alive = Watch();
    DrawButtonText(dc, &layout.text);
    if (alive && m_drawFocus) {
        DrawFocusRect(dc);
    }
}

void CZorButtonEx::DrawDefaultFrame(HDC dc) const {
    RECT frame = ClientRect();
    const UINT inactive = m_faceIndex == ZOR_BUTTON_STATE_DISABLED ? DFCS_INACTIVE : 0;
    const UINT pushed = m_faceIndex == ZOR_BUTTON_STATE_PRESSED ? DFCS_PUSHED : 0;
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | inactive | pushed);
    if (m_faceIndex == ZOR_BUTTON_STATE_FOCUSED && !IsUISystemStyleAlways()) {
        const RECT focus = Deflated(frame, kFrameFocusInset, kFrameFocusInset);
        ::DrawFocusRect(dc, &focus);
    }
}

void CZorButtonEx::DrawLeftImage(HDC dc, const RECT* rect) const {
    m_left.Draw(dc, rect ? *rect : Layout().left, GetState());
}

void CZorButtonEx::DrawRightImage(HDC dc, const RECT* rect) const {
    m_right.Draw(dc, rect ? *rect : Layout().right, GetState());
}

void CZorButtonEx::DrawButtonText(HDC dc, RECT* rect, BOOL measure) {
    RECT bounds = rect ? *rect : Layout().text;
    const bool hidden = IsEmpty(bounds) || (m_arrangement.customStyle & ZOR_BUTTON_HIDE_TEXT);
    if (!IsWindow() || (hidden && !measure)) {
        return;
    }

    const auto alive = Watch();
    const int state = GetState();
    ZorButtonDrawText offer{{}, dc, bounds, state};
    if (SendNotify(m_hWnd, Receiver(), ZOR_NM_BUTTON_DRAWTEXT, offer) || !alive) {
        return;
    }

    if (state == ZOR_BUTTON_STATE_PRESSED && m_text.movesWhenPressed) {
        bounds.left += kPressedTextShift;
        bounds.top += kPressedTextShift;
    }
    const std::wstring text = Text();
    const COLORREF color = state == ZOR_BUTTON_STATE_DISABLED ? m_text.disabledColor : m_text.color;
    const ScopedTextStyle style{dc, GetUsedFont(), color};
    if (measure && rect) {
        ::DrawTextW(dc, text.c_str(), -1, &bounds, (m_text.format & ~kFittingFlags) | DT_CALCRECT | DT_SINGLELINE);
        *rect = bounds;
    } else if (m_text.hasShadow) {
        zorui::DrawShadowText(dc, text.c_str(), -1, bounds, m_text.format, color, kTextShadowColor, kTextShadowOffset.x,
                              kTextShadowOffset.y);
    } else {
        DrawString(dc, text, bounds, m_text.format);
    }
}

void CZorButtonEx::DrawFocusRect(HDC dc) const {
    // The style first: it costs less to read than the focus, and each paint asks.
    if (!IsUISystemStyleAlways() && HasFocus()) {
        const RECT focus = Deflated(ClientRect(), m_focusMargins);
        DrawFocusRectIfFocused(m_hWnd, dc, &focus);
    }
}

BOOL CZorButtonEx::DrawToDC(HDC dc, RECT rect) {
    if (!dc || IsEmpty(rect) || !::GetCurrentObject(dc, OBJ_BITMAP)) {
        return FALSE;
    }
    if (const UniqueBitmap face{GetActiveStretchBitmap(&rect)}) {
        DrawBitmapAt(dc, face.get(), 0, 0);
    }
    DrawLeftImage(dc);
    DrawRightImage(dc);
    DrawButtonText(dc);
    return TRUE;
}

/// The system's button would paint its own face.
LRESULT CZorButtonEx::OnSetText(Message& message) {
    const CZorRedrawLock lock{m_hWnd};
    return message.Default();
}

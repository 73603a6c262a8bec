#include <zorui/bars/track_bar.h>

#include "bars/track_bar/track_layout.h"
#include "toolkit/transposed.h"

#include <zorui/c_api.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr COLORREF kChannelColor = RGB(128, 128, 128);
constexpr COLORREF kFillColor = RGB(0, 255, 0);

// A thumb's image is that of its shape plus that of its state.
constexpr int kTopShape = 0;
constexpr int kBothShape = 3;
constexpr int kBottomShape = 6;
constexpr int kNormalState = 0;
constexpr int kPressedState = 1;
constexpr int kDisabledState = 2;

int ThumbShape(DWORD style) {
    if (style & TBS_TOP) {
        return kTopShape;
    }
    return style & TBS_BOTH ? kBothShape : kBottomShape;
}

} // namespace

CZorTrackBar::CZorTrackBar() {
    SetBkColor(CZorSkinMgrUILib::GetBkColor());
}

WindowClass CZorTrackBar::GetWindowClass() const {
    return {.name = L"ZorTrackBar"};
}

BOOL CZorTrackBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(Reflected(WM_CTLCOLORSTATIC), [this] { return m_bkBrush.get(); })
        .Observe(WM_MOUSEMOVE, &CZorTrackBar::OnMouseMove)
        .Chain<CCustomDraw>()
        .DefaultReflection()
        .Handled();
}

void CZorTrackBar::SetThumbImageList(HIMAGELIST horizontal, HIMAGELIST vertical) {
    if (horizontal) {
        m_thumbImagesH = horizontal;
    }
    if (vertical) {
        m_thumbImagesV = vertical;
    }
}

void CZorTrackBar::SetBkColor(COLORREF color) {
    m_bkColor = color;
    m_bkBrush.reset(::CreateSolidBrush(color));
}

void CZorTrackBar::SetPos(int position) {
    const auto alive = Watch();
    CTrackBarCtrl::SetPos(position);
    if (alive) {
        InvalidateThumb();
    }
}

void CZorTrackBar::OnMouseMove() {
    if (!m_drawChannel) {
        return;
    }
    if (const int position = GetPos(); std::exchange(m_lastSeenPos, position) != position) {
        InvalidateThumb();
    }
}

void CZorTrackBar::InvalidateThumb() const {
    RECT thumb{};
    GetThumbRect(&thumb);
    InvalidateRect(thumb);
}

DWORD CZorTrackBar::OnPrePaint(int, NMCUSTOMDRAW*) {
    return CDRF_NOTIFYITEMDRAW;
}

DWORD CZorTrackBar::OnItemPrePaint(int, NMCUSTOMDRAW* draw) {
    if (draw->dwItemSpec == TBCD_THUMB) {
        return DrawThumb(*draw);
    }
    return draw->dwItemSpec == TBCD_CHANNEL && m_drawChannel ? DrawChannel(*draw) : CDRF_DODEFAULT;
}

int CZorTrackBar::ThumbImageIndex(UINT itemState) const {
    const int resting = IsWindowEnabled() ? kNormalState : kDisabledState;
    return ThumbShape(GetStyle()) + (itemState & CDIS_SELECTED ? kPressedState : resting);
}

DWORD CZorTrackBar::DrawThumb(const NMCUSTOMDRAW& draw) const {
    const HIMAGELIST images = HasStyle(TBS_VERT) ? m_thumbImagesV : m_thumbImagesH;
    if (!images) {
        return CDRF_DODEFAULT;
    }
    const UniqueBitmap thumb{ZorUI_GetBmpFromImgList(images, ThumbImageIndex(draw.uItemState), ZOR_COLOR_KEY)};
    const ScopedBkColor background{draw.hdc, m_bkColor};
    ZorUI_DrawTransparentBitmap(draw.hdc, draw.rc.left, draw.rc.top, Width(draw.rc), Height(draw.rc), thumb.get(), 0, 0,
                                ZOR_COLOR_KEY);
    return CDRF_SKIPDEFAULT;
}

DWORD CZorTrackBar::DrawChannel(const NMCUSTOMDRAW& draw) const {
    FillSolid(draw.hdc, draw.rc, kChannelColor);
    if (const TrackRange range{GetRangeMin(), GetRangeMax()}; range.Size() > 0) {
        const bool vertical = HasStyle(TBS_VERT);
        RECT fill = TransposedIf(vertical, draw.rc);
        fill.right = fill.left + range.ToPixels(GetPos(), Width(fill));
        FillSolid(draw.hdc, TransposedIf(vertical, fill), kFillColor);
    }
    return CDRF_SKIPDEFAULT;
}

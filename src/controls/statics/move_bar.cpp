#include <zorui/controls/move_bar.h>

#include <zorui/c_api.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr COLORREF kOutlineColor = RGB(0, 0, 0);
constexpr COLORREF kFaceColor = RGB(200, 200, 200);

int ImageOfState(int state) {
    return state >= ZOR_MOVEBAR_NORMAL && state <= ZOR_MOVEBAR_EXTRA ? state : ZOR_MOVEBAR_NORMAL;
}

} // namespace

CZorMoveBar& CZorMoveBar::operator=(const CZorMoveBar& other) {
    if (this != &other) {
        const bool showsOwnImages = other.m_ownedImages && other.m_images == other.m_ownedImages.get();
        m_ownedImages.reset(showsOwnImages ? ::ImageList_Duplicate(other.m_images) : nullptr);
        m_images = showsOwnImages ? m_ownedImages.get() : other.m_images;
        m_state = other.m_state;
    }
    return *this;
}

WindowClass CZorMoveBar::GetWindowClass() const {
    return {.name = L"ZorMoveBar"};
}

BOOL CZorMoveBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_PAINT, &CZorMoveBar::OnPaint)
        .Observe(WM_SIZE, &CZorMoveBar::UpdateShape)
        .On(WM_CANCELMODE, [this] { SetMoveBarState(ZOR_MOVEBAR_NORMAL); })
        .On(WM_LBUTTONDOWN, &CZorMoveBar::OnButtonDown)
        .Handled();
}

BOOL CZorMoveBar::SetMoveBarImageList(HIMAGELIST images) {
    if (!images) {
        return FALSE;
    }
    m_images = images;
    const RECT bounds = RectInParent();
    if (const SIZE size = ImageSize(images); size != SizeOf(bounds)) {
        MoveWindow(RectAt(TopLeft(bounds), size));
    } else {
        UpdateShape();
    }
    return TRUE;
}

BOOL CZorMoveBar::SetMoveBarBitmap(HBITMAP strip, int count) {
    UniqueImageList images{CreateImageListFromBitmap(strip, count, ILC_COLOR24)};
    if (!images) {
        return FALSE;
    }
    m_ownedImages = std::move(images);
    return SetMoveBarImageList(m_ownedImages.get());
}

void CZorMoveBar::SetMoveBarState(int state) {
    if (state != m_state) {
        m_state = state;
        Invalidate();
    }
}

UniqueBitmap CZorMoveBar::StretchedImage(int index) const {
    const UniqueBitmap image{ZorUI_GetBmpFromImgList(m_images, index, ZOR_COLOR_KEY)};
    return UniqueBitmap{StretchBitmapOneAxis(image.get(), 0, 0, ImageSize(m_images).cx, Height(ClientRect()), TRUE)};
}

void CZorMoveBar::UpdateShape() const {
    if (IsWindow()) {
        Invalidate(); // A STATIC that is resized repaints only what it gains.
        const UniqueBitmap image = StretchedImage(ZOR_MOVEBAR_NORMAL);
        SetWindowRgn(UniqueRegion{ZorUI_BitmapToRegion(image.get(), ZOR_COLOR_KEY, 0)}, TRUE);
    }
}

void CZorMoveBar::OnPaint(const Message& message) const {
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    if (!alive) {
        return;
    }
    const RECT client = ClientRect();
    FillSolid(dc, client, kFaceColor);
    FrameSolid(dc, client, kOutlineColor);
    if (const UniqueBitmap image = StretchedImage(ImageOfState(m_state))) {
        ZorUI_DrawTransparentBmpEx(dc, 0, 0, image.get(), ZOR_COLOR_KEY);
    }
    ZorPaintBkgndNotify notice{{}, dc, client};
    SendNotify(m_hWnd, GetParent(), ZOR_NM_PAINTBKGND, notice);
}

void CZorMoveBar::OnButtonDown(const Message& message) const {
    const CWindow parent = GetParent();
    if (parent.IsOfClass(L"ZorFloatBar") && parent.Send(ZOR_UM_FLOATBAR_ISDRAGGABLE)) {
        parent.Send(WM_NCLBUTTONDOWN, HTCAPTION, message.lParam);
    }
}

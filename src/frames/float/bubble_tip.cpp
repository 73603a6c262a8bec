#include <zorui/frames/bubble_tip.h>

#include "core/effects/show_in_place.h"
#include "frames/float/bubble_placement.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/monitor.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr UINT kFadeInMs = 500;
constexpr BYTE kFadeInAlpha = 255;
constexpr BYTE kFadeInStep = 15;
constexpr UINT kFadeOutMs = 3000;
constexpr BYTE kFadeOutAlpha = 230;

/// Indexed by side.
constexpr int kPointerImages[] = {2, 3, 0, 1};

} // namespace

CZorBubbleTipWnd& CZorBubbleTipWnd::operator=(const CZorBubbleTipWnd& other) {
    CZorFloatWnd::operator=(other);
    CZorUIFaderWndMap::operator=(other);
    m_style = other.m_style;
    // The picture that came with the base's settings dies with the other balloon.
    if (other.m_picture && GetBitmap() == other.m_picture.get()) {
        m_picture.reset(CopyBitmap(other.m_picture.get()));
        SetBitmap(m_picture.get(), 1, FALSE);
    }
    return *this;
}

BOOL CZorBubbleTipWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorUIFaderWndMap>()
        .Chain<CZorFloatWnd>()
        .Observe(WM_CREATE, &CZorBubbleTipWnd::AdoptChild)
        .Observe(WM_DESTROY, &CZorBubbleTipWnd::DestroyChild)
        .Observe(WM_SIZE, &CZorBubbleTipWnd::PlaceChild)
        .Handled();
}

void CZorBubbleTipWnd::OnSubclassed() {
    AdoptChild();
    CZorFloatWnd::OnSubclassed();
}

// The child

HWND CZorBubbleTipWnd::SetChild(HWND child) {
    const HWND previous = std::exchange(m_child, child);
    AdoptChild();
    return previous;
}

void CZorBubbleTipWnd::AdoptChild() const {
    if (IsWindow() && ::IsWindow(m_child)) {
        ::SetParent(m_child, m_hWnd);
    }
}

void CZorBubbleTipWnd::DestroyChild() {
    CWindow{std::exchange(m_child, nullptr)}.DestroyWindow();
}

void CZorBubbleTipWnd::PlaceChild() {
    // A new balloon is empty until it has been sized around the child, which must keep its size for that.
    if (const CWindow child = m_child; child.IsWindow() && !IsEmpty(ClientRect())) {
        child.MoveWindow(Deflated(ContentArea(), m_style.childMargins));
    }
}

// Settings

void CZorBubbleTipWnd::SetFrameMargins(const RECT* margins) {
    if (margins) {
        m_style.frameMargins = *margins;
        SetCaptionHeight(margins->top);
    }
}

void CZorBubbleTipWnd::SetChildMargins(const RECT* margins) {
    if (margins) {
        m_style.childMargins = *margins;
    }
}

HIMAGELIST CZorBubbleTipWnd::SetPointerImages(HIMAGELIST images) {
    return images ? std::exchange(m_style.pointerImages, images) : nullptr;
}

HBITMAP CZorBubbleTipWnd::SetBackground(HBITMAP background) {
    return background ? std::exchange(m_style.background, background) : nullptr;
}

// Showing and hiding

BOOL CZorBubbleTipWnd::Show(const POINT* anchor, HWND owner, int fixedWidth, int fixedHeight) {
    if (!anchor || !MakeReady(owner, WS_VISIBLE) || !Place({*anchor, {fixedWidth, fixedHeight}, std::nullopt}, true)) {
        return FALSE;
    }
    const CWindow balloon = m_hWnd;
    balloon.ShowWindow(SW_SHOW);
    if (ZorUI_IsMagicWindow(balloon)) {
        balloon.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return TRUE;
}

BOOL CZorBubbleTipWnd::ShowAtSide(const POINT* anchor, BOOL hideFirst, HWND owner, int fixedWidth, int fixedHeight,
                                  int side) {
    if (!anchor || !MakeReady(owner, 0) || !Place({*anchor, {fixedWidth, fixedHeight}, side}, hideFirst)) {
        return FALSE;
    }
    const CWindow balloon = m_hWnd;
    StartFadeIn(kFadeInMs, kFadeInAlpha, kFadeInStep);
    ShowInPlace(balloon, true);
    return TRUE;
}

void CZorBubbleTipWnd::Hide(BOOL destroy) {
    const CWindow balloon = m_hWnd;
    if (IsUseFader()) {
        StartFadeOut(kFadeOutMs, kFadeOutAlpha);
    } else if (balloon) {
        ShowInPlace(balloon, false);
    }
    if (destroy) {
        balloon.DestroyWindow();
    }
}

/// Whether the balloon has its pictures and a window, which it creates if need be.
bool CZorBubbleTipWnd::MakeReady(HWND owner, DWORD extraStyle) {
    if (!m_style.background || !m_style.pointerImages) {
        return false;
    }
    return IsWindow() || Create(owner, RECT{}, nullptr, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | extraStyle,
                                WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
}

/// False when the balloon did not survive it.
bool CZorBubbleTipWnd::Place(const BubbleRequest& request, bool hideFirst) {
    const auto alive = Watch();
    if (hideFirst) {
        ShowWindow(SW_HIDE);
    }
    if (alive) {
        StopFade();
    }
    if (!alive) {
        return false;
    }

    const CWindow child = m_child;
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(request.anchor)};
    const BubblePlacement placement =
        PlaceBubble(m_style, request, SizeOf(child.WindowRect()), monitor.GetMonitorRect());
    SetMargins(&placement.margins);
    if (child.IsWindow()) {
        child.ShowWindow(SW_SHOW);
    }
    if (alive) {
        MoveWindow(placement.window);
    }
    if (alive) {
        PlaceChild();
    }
    if (alive) {
        ComposePicture(placement);
    }
    return static_cast<bool>(alive);
}

void CZorBubbleTipWnd::ComposePicture(const BubblePlacement& placement) {
    const SIZE size = SizeOf(placement.window);
    UniqueBitmap picture{::CreateCompatibleBitmap(ClientDC{nullptr}, size.cx, size.cy)};
    if (!picture) {
        return;
    }
    {
        const BitmapDC dc{picture.get()};
        const RECT& body = placement.body;
        FillSolid(dc, RectOf(size), ZOR_COLOR_KEY);
        ZorUI_DrawStretchImageEx(dc, m_style.background, body.left, body.top, body.right, body.bottom, FALSE);
        ::ImageList_Draw(m_style.pointerImages, kPointerImages[placement.side], dc, placement.pointer.x,
                         placement.pointer.y, ILD_NORMAL);
    }
    m_picture.swap(picture); // The old one lives until the mixin has let go of it.
    Send(ZOR_UM_BMPWND_SETBITMAP, m_picture.get(), MAKELPARAM(1, 0));
}

#include <zorui/core/effects/animate_window.h>

#include "core/effects/show_in_place.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/layered_window.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr UINT_PTR kFrameTimer = 999;
constexpr int kChecksPerFrame = 5;
constexpr int kLongestCheckMs = 10;
constexpr BYTE kHalfOpaque = 128;

RECT Interpolate(const RECT& from, const RECT& to, int frame, int frames) {
    // Volatile, so that the x87 unit rounds to single precision as well and both builds agree on every pixel.
    const volatile auto progress = static_cast<float>(static_cast<double>(frame) / frames);
    const auto between = [&](double start, double end) { return static_cast<LONG>(start - (start - end) * progress); };
    return {between(from.left, to.left), between(from.top, to.top), between(from.right, to.right),
            between(from.bottom, to.bottom)};
}

BOOL CopyIfGiven(RECT& target, const RECT* source) {
    if (source) {
        target = *source;
    }
    return source != nullptr;
}

} // namespace

BOOL CZorUIAnimateWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorUIAnimateWindow::OnCreate)
        .Observe(WM_DESTROY, &CZorUIAnimateWindow::OnDestroy)
        .On(WM_TIMER, &CZorUIAnimateWindow::OnTimer)
        .On(WM_PAINT, &CZorUIAnimateWindow::OnPaint)
        .On(WM_SIZE, &CZorUIAnimateWindow::OnSize)
        .Handled();
}

BOOL CZorUIAnimateWindow::SetStartRect(const RECT* rect) {
    return CopyIfGiven(m_start, rect);
}

BOOL CZorUIAnimateWindow::SetTargetRect(const RECT* rect) {
    return CopyIfGiven(m_target, rect);
}

int CZorUIAnimateWindow::SetAnimateInterval(int milliseconds) {
    if (milliseconds > 0) {
        m_frameTime = milliseconds;
    }
    return m_frameTime;
}

BOOL CZorUIAnimateWindow::Start(HWND target) {
    if (!IsWindow()) {
        return FALSE;
    }
    if (IsEmpty(m_start)) {
        m_start = CWindow{target}.WindowRect();
    }
    if (!m_targetWindow) {
        m_targetWindow = target;
    }

    const auto alive = Watch();
    Redraw();
    if (alive && !IsUseNoLayered()) {
        ShowWindow(SW_SHOW);
    }
    if (!alive) {
        return FALSE;
    }
    SetTimer(kFrameTimer, static_cast<UINT>(std::min(m_frameTime / kChecksPerFrame, kLongestCheckMs)));
    m_run.lastTick = ::GetTickCount();
    m_run.running = true;
    return TRUE;
}

void CZorUIAnimateWindow::Stop() {
    KillTimer(kFrameTimer);
    m_style = 0;
    m_start = {};
    m_target = {};
    m_run = Run{};
    if (IsWindow()) {
        ShowWindow(SW_HIDE);
    }
}

BOOL CZorUIAnimateWindow::GetVisibleRect(RECT* rect) const {
    if (!rect || m_frames == 0) {
        return FALSE;
    }
    *rect = Interpolate(m_start, m_target, m_run.frame, m_frames);
    return TRUE;
}

void CZorUIAnimateWindow::OnCreate() {
    if (IsUseNoLayered()) {
        ModifyStyleEx(WS_EX_LAYERED | WS_EX_TRANSPARENT, WS_EX_TOOLWINDOW);
    } else {
        ModifyStyleEx(0, WS_EX_LAYERED | WS_EX_TOOLWINDOW);
    }
    Redraw();
}

void CZorUIAnimateWindow::OnDestroy() {
    Stop();
}

void CZorUIAnimateWindow::OnTimer() {
    const DWORD now = ::GetTickCount();
    const DWORD elapsed = now - m_run.lastTick;
    const auto frameTime = static_cast<DWORD>(m_frameTime);
    if (!m_run.running || elapsed <= frameTime) {
        return;
    }
    m_run.lastTick = now;

    const LONGLONG frame = m_run.frame + LONGLONG{elapsed / frameTime};
    if (frame <= m_frames) {
        m_run.frame = static_cast<int>(frame);
        Redraw();
        return;
    }
    const CWindow notifyWindow = m_notifyWindow;
    const HWND targetWindow = m_targetWindow;
    Stop();
    notifyWindow.Post(ZOR_UM_ANIMATE_DONE, targetWindow, TRUE);
}

LRESULT CZorUIAnimateWindow::OnPaint(Message& message) const {
    const UniqueBitmap picture{IsUseNoLayered() ? GetLayerBitmap() : nullptr};
    if (!picture) {
        return message.PassOn();
    }
    const PaintDC screen{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    const CZorUIMemDC buffer{screen, &client, TRUE};
    DrawBitmapAt(buffer, picture.get(), 0, 0);
    return 0;
}

UniqueBitmap CZorUIAnimateWindow::RenderFrame(SIZE size, bool withImage) const {
    const WindowDC screen{m_hWnd};
    UniqueBitmap frame{::CreateCompatibleBitmap(screen, size.cx, size.cy)};
    if (frame && withImage) {
        ZorUI_DrawStretchImageEx(BitmapDC{frame.get(), screen}, m_image, 0, 0, size.cx, size.cy, FALSE);
    }
    return frame;
}

HBITMAP CZorUIAnimateWindow::GetLayerBitmap() const {
    return m_image ? RenderFrame(SizeOf(ClientRect()), true).release() : nullptr;
}

BOOL CZorUIAnimateWindow::ApplyRegion() {
    const CWindow popup = m_hWnd;
    const UniqueBitmap picture{popup.IsWindow() ? GetLayerBitmap() : nullptr};
    UniqueRegion shape{ZorUI_BitmapToRegion(picture.get(), ZOR_COLOR_KEY, 0)};
    if (!shape) {
        return FALSE;
    }
    popup.SetWindowRgn(std::move(shape), TRUE);
    popup.Invalidate();
    popup.UpdateWindow();
    return TRUE;
}

void CZorUIAnimateWindow::Redraw() {
    RECT bounds{};
    if (!m_image || !IsWindow() || !GetVisibleRect(&bounds) || IsEmpty(bounds)) {
        return;
    }
    if (IsUseNoLayered()) {
        ShowShapedFrame(bounds);
    } else {
        ShowLayeredFrame(bounds);
    }
}

void CZorUIAnimateWindow::ShowLayeredFrame(const RECT& bounds) const {
    POINT position = TopLeft(bounds);
    SIZE size = SizeOf(bounds);
    const UniqueBitmap frame = RenderFrame(size, (m_style & ZOR_ANIMATE_NOIMAGE) == 0);
    const BitmapDC source{frame.get()};
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, kHalfOpaque, 0};
    const DWORD method = (m_style & ZOR_ANIMATE_TRANSLUCENT) ? ULW_ALPHA : ULW_COLORKEY;
    CZorUIHelper::UpdateLayeredWindow(m_hWnd, nullptr, &position, &size, source, &origin, ZOR_COLOR_KEY, &blend,
                                      method);
}

void CZorUIAnimateWindow::ShowShapedFrame(const RECT& bounds) {
    const CWindow popup = m_hWnd;
    const auto alive = Watch();
    ShowInPlace(popup, false);
    if (!alive) {
        return;
    }
    // The shape is the picture stretched over the client area, so it is taken at the new size.
    popup.MoveWindow(bounds);
    if (alive) {
        ApplyRegion();
    }
    if (alive) {
        ShowInPlace(popup, true);
    }
}

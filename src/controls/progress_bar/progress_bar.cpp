#include <zorui/controls/progress_bar.h>

#include "controls/progress_bar/progress_pictures.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <cstdint>

using namespace zorui;

namespace {

constexpr int kImageCount = 2;

/// Gives the client area the border that the default has just taken from it.
LRESULT KeepWholeWindowAsClient(const Message& message) {
    const LRESULT result = message.Default();
    const CWindow window = message.window;
    if (RECT* client = message.As<RECT>()) {
        ::AdjustWindowRectEx(client, window.GetStyle(), FALSE, window.GetExStyle());
    }
    return result;
}

} // namespace

WindowClass CZorProgressBar::GetWindowClass() const {
    return {.name = L"ZorProgressBar"};
}

BOOL CZorProgressBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_NCCALCSIZE, &KeepWholeWindowAsClient)
        .On(WM_PAINT, &CZorProgressBar::OnPaint)
        .Observe(WM_CREATE, &CZorProgressBar::Init)
        .Observe(WM_DESTROY, [this] { m_pictures.reset(); })
        .Handled();
}

void CZorProgressBar::Init() const {
    const auto alive = Watch();
    ModifyStyle(WS_BORDER, 0);
    SetWindowPos(nullptr, {}, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (alive) {
        FitHeight();
    }
}

HIMAGELIST CZorProgressBar::SetImageList(HIMAGELIST images) {
    const HIMAGELIST previous = std::exchange(m_images, images);
    if (previous != images) {
        Invalidate();
        FitHeight();
    }
    return previous;
}

HIMAGELIST CZorProgressBar::GetImageList() const {
    const HIMAGELIST images = m_images ? m_images : CZorSkinMgrUILib::GetProgressImageList();
    return ImageCount(images) >= kImageCount ? images : nullptr;
}

void CZorProgressBar::FitHeight() const {
    if (const HIMAGELIST images = GetImageList(); images && IsWindow()) {
        const RECT bounds = RectInParent();
        MoveWindow(RectAt(TopLeft(bounds), {Width(bounds), ImageSize(images).cy}));
    }
}

RECT CZorProgressBar::FilledPartOf(const RECT& inner) const {
    PBRANGE range{};
    GetRange(&range);
    const std::int64_t span = std::int64_t{range.iHigh} - range.iLow;
    const std::int64_t done = std::int64_t{GetPos()} - range.iLow;

    const LONG width = span == 0 ? 0 : static_cast<LONG>(Width(inner) * done / span);
    return RectAt(TopLeft(inner), {width, Height(inner)});
}

void CZorProgressBar::OnPaint(Message& message) {
    if (!GetImageList()) {
        message.PassOn();
        return;
    }
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    if (!alive) {
        return;
    }
    const HIMAGELIST images = GetImageList();
    const RECT client = ClientRect();
    const RECT inner = Deflated(client, m_inset, 0);
    if (!m_pictures || !m_pictures->AreUpToDate(images, SizeOf(client), SizeOf(inner))) {
        m_pictures = std::make_shared<ProgressPictures>(images, SizeOf(client), SizeOf(inner));
    }
    m_pictures->Draw(dc, FilledPartOf(inner));
}

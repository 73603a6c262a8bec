#include <zorui/controls/progress_bar.h>

#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <cstdint>

using namespace zorui;

namespace {

constexpr int kTrackImage = 0;
constexpr int kFillImage = 1;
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

void DrawTrack(HDC dc, const RECT& bounds, HIMAGELIST images) {
    const UniqueBitmap image{ZorUI_GetBmpFromImgList(images, kTrackImage, ZOR_COLOR_KEY)};
    ZorUI_DrawStretchImageEx(dc, image.get(), bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE);
}

void DrawFill(HDC dc, const RECT& bounds, HIMAGELIST images) {
    const Surface tile = Surface::ForScreen(ImageSize(images));
    const Surface fill = Surface::ForScreen(SizeOf(bounds));
    if (tile && fill && DrawImageOn(tile, images, kFillImage, ZOR_COLOR_KEY)) {
        Tile(fill.DC(), RectOf(fill.Size()), tile);
        BlitKeyed(dc, TopLeft(bounds), fill, ZOR_COLOR_KEY);
    }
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

RECT CZorProgressBar::FilledPart() const {
    PBRANGE range{};
    GetRange(&range);
    const std::int64_t span = std::int64_t{range.iHigh} - range.iLow;
    const std::int64_t done = std::int64_t{GetPos()} - range.iLow;

    RECT filled = Deflated(ClientRect(), m_inset, 0);
    filled.right = filled.left + (span == 0 ? 0 : static_cast<LONG>(Width(filled) * done / span));
    return filled;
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
    const CZorUIMemDC buffer{dc};
    Blit(buffer, TopLeft(buffer.GetRect()), {dc, buffer.GetRect()}); // What shows through the track's key pixels.
    DrawTrack(buffer, ClientRect(), GetImageList());
    DrawFill(buffer, FilledPart(), GetImageList());
}

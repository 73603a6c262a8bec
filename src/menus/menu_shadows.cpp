#include <zorui/menus/menu_shadows.h>

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>

#include <algorithm>
#include <span>

using namespace zorui;

namespace {

constexpr int kThickness = CShadowWindow::kThickness;
constexpr WORD kPictureDepth = 24;
constexpr BYTE kOpaqueAlpha = 255;

/// A colour byte is multiplied by this and divided by the pixel's divisor, so this divisor changes nothing.
constexpr int kUnshaded = 16;

/// Darkest beside the popup, and fading in over the top rows.
int RightStripDivisor(int x, int y) {
    const int shade = 10 - 2 * x;
    return kUnshaded + (y < kThickness ? shade / (kThickness - y) : shade);
}

/// Darkest beneath the popup, and fading at both ends. The last column stays as it is.
int BottomStripDivisor(int x, int y, int width) {
    const int intoRightEnd = x - (width - kThickness - 1);
    if (intoRightEnd >= kThickness) {
        return kUnshaded;
    }
    if (x < kThickness) {
        return kUnshaded + (16 - 4 * y) / (6 - x);
    }
    if (intoRightEnd >= 0) {
        return kUnshaded + (15 - 3 * y) / (intoRightEnd + 3);
    }
    return kUnshaded + 8 - 2 * y;
}

void Darken(CDib& picture, bool right) {
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const int columns = right ? std::min(width, kThickness) : width;
    const int rows = right ? height : std::min(height, kThickness);
    const std::size_t pixelBytes = picture.GetBytesPerPixel();

    for (int y = 0; y < rows; ++y) {
        BYTE* pixel = picture.GetBits() + static_cast<std::size_t>(height - 1 - y) * picture.GetRowBytes();
        for (int x = 0; x < columns; ++x, pixel += pixelBytes) {
            const int divisor = right ? RightStripDivisor(x, y) : BottomStripDivisor(x, y, width);
            for (BYTE& channel : std::span{pixel, pixelBytes}) {
                channel = static_cast<BYTE>(channel * kUnshaded / divisor);
            }
        }
    }
}

UniqueBitmap CaptureScreen(const RECT& area) {
    const ClientDC screen{nullptr};
    UniqueBitmap copy{::CreateCompatibleBitmap(screen, Width(area), Height(area))};
    ::BitBlt(BitmapDC{copy.get(), screen}, 0, 0, Width(area), Height(area), screen, area.left, area.top, SRCCOPY);
    return copy;
}

} // namespace

WindowClass CShadowWindow::GetWindowClass() const {
    return {.name = L"WTL_MenuShadow", .classStyle = CS_SAVEBITS | CS_DBLCLKS, .style = WS_POPUP | WS_VISIBLE};
}

BOOL CShadowWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_PAINT, &CShadowWindow::OnPaint)
        .On(WM_DESTROY, [window] { ZorUI_ClearMagicWindow(window); })
        .Handled();
}

void CShadowWindow::CreateShadowBitmap(HDC, const RECT* strip, BOOL right) {
    m_picture.Free();
    if (strip && !IsEmpty(*strip) && m_picture.CreateFromBitmap(CaptureScreen(*strip).get(), kPictureDepth)) {
        Darken(m_picture, right != FALSE);
    }
}

void CShadowWindow::ShowBehind(HWND popup, const RECT& strip, BOOL layered) {
    if (!Create(popup, rcDefault, nullptr, WS_POPUP | WS_DISABLED, layered ? WS_EX_LAYERED : 0)) {
        return;
    }
    if (layered) {
        // A layered window stays invisible until it is given an opacity.
        CZorUIHelper::SetLayeredWindowAttributes(m_hWnd, 0, kOpaqueAlpha, LWA_ALPHA);
    }
    SetWindowPos(popup, strip, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CShadowWindow::OnPaint(Message& message) {
    // The picture belongs to its place on the screen, so it is not printed into anyone else's DC.
    if (!message.DC()) {
        m_picture.Draw(PaintDC{m_hWnd}, 0, 0);
    }
}

#include "framed_window.h"

#include <zorui/frames/alpha_frame.h>

namespace {

constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

struct AlphaFramed {
    FramedWindow<CZorNCDrawAlpha> host;
    CZorNCDrawAlpha::CZorNCDrawAlphaFacker& frame = host.GetFrameWindow();
};

} // namespace

TEST_CASE_FIXTURE(AlphaFramed, "alpha frame: the host shows its client area and a layered window the rest") {
    host.Open(kPopup);
    REQUIRE(frame.IsWindowVisible());
    CHECK(frame.HasExStyle(WS_EX_LAYERED | WS_EX_NOACTIVATE));
    CHECK(frame.GetParent() == host.m_hWnd);
    CHECK(frame.WindowRect() == kFrameBounds);
    CHECK(Covers(host, {150, 100}));
    CHECK_FALSE(Covers(host, {150, 10}));
    CHECK(Covers(frame, {150, 10}));
    CHECK_FALSE(Covers(frame, {150, 100}));
}

TEST_CASE_FIXTURE(AlphaFramed, "alpha frame: the bitmaps' alpha reaches the layered picture, in the host's state") {
    const PixelBuffer top = MakePicture(
        {10, 60}, [](int, int y) { return y < 30 ? RGB(100, 0, 0) : RGB(0, 0, 100); }, 128);
    frame.SetCaptionBitmap(top.Bitmap());
    host.Open(kPopup);

    Pixel caption = 0;
    Pixel border = 0;
    const auto render = [&] {
        const PixelBuffer pixels{SizeOf(kFrameBounds)};
        frame.DrawNCFrame(BitmapDC{pixels.Bitmap()});
        caption = pixels.Pixels()[10 * pixels.Width() + 100];
        border = pixels.Row(100)[0];
    };
    render();
    CHECK(caption == MakePixel(100, 0, 0, 128));
    CHECK(AlphaOf(border) == 255);
    host.Send(WM_NCACTIVATE, FALSE);
    render();
    CHECK(caption == MakePixel(0, 0, 100, 128));
}

TEST_CASE_FIXTURE(AlphaFramed, "alpha frame: the two windows follow each other") {
    host.Open(kPopup);
    host.MoveWindow({50, 60, 450, 360});
    CHECK(frame.WindowRect() == RECT{50, 60, 450, 360});
    frame.MoveWindow({80, 90, 380, 290});
    CHECK(host.WindowRect() == RECT{80, 90, 380, 290});

    host.ModifyStyle(WS_THICKFRAME, WS_MINIMIZEBOX);
    CHECK(frame.GetStyle() == host.GetStyle());
    host.ShowWindow(SW_HIDE);
    CHECK_FALSE(frame.IsWindowVisible());
    host.ShowWindow(SW_SHOW);
    CHECK(frame.IsWindowVisible());
}

TEST_CASE_FIXTURE(AlphaFramed, "alpha frame: the frame lives as long as the host, which may refuse to close") {
    host.Open(kPopup);
    int requests = 0;
    host.handlers[WM_CLOSE] = [&](Message& message) { return ++requests == 1 ? 0 : message.PassOn(); };
    const CWindow handle = frame;
    handle.Send(WM_NCLBUTTONUP, HTCLOSE, host.ScreenPoint({285, 15}));
    CHECK(requests == 1);
    CHECK(handle.IsWindow());
    handle.Send(WM_CLOSE);
    CHECK_FALSE(host.IsWindow());
    CHECK_FALSE(handle.IsWindow());

    host.Open(WS_OVERLAPPEDWINDOW);
    CHECK_FALSE(frame.IsWindow());
}

// A window with a frame mixin, and a skin in which every piece of the frame has a colour of its own.
#pragma once

#include "support/skins.h"
#include "support/testing.h"

#include <zorui/frames/skinned_frame.h>

#include <algorithm>

namespace testing {

constexpr RECT kFrameBounds{100, 100, 400, 300};
constexpr RECT kFrameThickness{5, 24, 6, 7};
constexpr SIZE kCaptionButtonSize{16, 14};

/// A picture whose pixels are given by a function of their position.
inline PixelBuffer MakePicture(SIZE size, const std::function<COLORREF(int x, int y)>& colorAt, BYTE alpha = 0) {
    PixelBuffer pixels{size};
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF color = colorAt(x, y);
            pixels.Row(y)[x] = ToPixel(color, color == kMagenta ? 0 : alpha);
        }
    }
    return pixels;
}

constexpr COLORREF ButtonColor(int row, int column) {
    return RGB(10 + row, 20 + column, 30);
}

/// Active: red caption, green left, blue right, yellow bottom. Inactive: gray. One pixel is cut off each corner.
inline void AddFramePictures(MadeUpSkin& skin) {
    const auto band = [](int height, int cutRow, COLORREF active) {
        return MakePicture({10, 2 * height}, [=](int x, int y) {
            return (x == 0 || x == 9) && y % height == cutRow ? kMagenta : y < height ? active : kGray;
        });
    };
    const auto buttonAt = [](int x, int y) {
        return ButtonColor(y / kCaptionButtonSize.cy, x / kCaptionButtonSize.cx);
    };
    skin.AddBitmap(ZOR_IDB_BORDER_TOP, band(kFrameThickness.top, 0, kRed));
    skin.AddBitmap(ZOR_IDB_BORDER_BOTTOM, band(kFrameThickness.bottom, kFrameThickness.bottom - 1, kYellow));
    skin.AddStrip(ZOR_IDB_BORDER_LEFT, {kFrameThickness.left, 8}, {kGreen, kGray});
    skin.AddStrip(ZOR_IDB_BORDER_RIGHT, {kFrameThickness.right, 8}, {kBlue, kGray});
    skin.AddBitmap(ZOR_IDB_CAPTION_BUTTONS,
                   MakePicture({5 * kCaptionButtonSize.cx, 5 * kCaptionButtonSize.cy}, buttonAt));
}

struct FrameSkin : MadeUpSkin {
    FrameSkin() {
        AddFramePictures(*this);
        Load();
    }
};

/// Records system commands instead of carrying them out.
template <class Frame = CZorNCDrawBase>
class FramedWindow : public CWindowImpl<>, public Frame {
public:
    FramedWindow() : Frame(this) {}
    ~FramedWindow() override { DestroyWindow(); }

    void Open(DWORD style = WS_OVERLAPPEDWINDOW, const wchar_t* title = L"") {
        REQUIRE(Create(nullptr, kFrameBounds, title, style));
        ShowWindow(SW_SHOW);
        Send(WM_NCACTIVATE, TRUE);
    }

    LPARAM ScreenPoint(POINT inWindow) const {
        return PackPoint(TopLeft(Offset(WindowRect(), inWindow.x, inWindow.y)));
    }
    LRESULT HitTest(POINT inWindow) const { return Send(WM_NCHITTEST, 0, ScreenPoint(inWindow)); }

    /// A colour of the frame as it would be drawn now.
    Color FrameColorAt(POINT point) {
        const Canvas canvas{SizeOf(WindowRect())};
        this->DrawNCFrame(canvas);
        return canvas.At(point);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        const auto handler = handlers.find(id);
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_SYSCOMMAND, [&] { commands.push_back(wParam); })
            .template Chain<Frame>()
            .OnIf(handler != handlers.end(), [&](Message& message) { return std::function{handler->second}(message); })
            .Handled();
    }

    std::vector<WPARAM> commands;
    std::map<UINT, HostWindow::Handler> handlers;
};

inline RECT ThicknessAroundClient(CWindow window) {
    const RECT outer = window.WindowRect();
    const RECT inner = window.ToScreen(window.ClientRect());
    return {inner.left - outer.left, inner.top - outer.top, outer.right - inner.right, outer.bottom - inner.bottom};
}

/// Null for a window without a region.
inline UniqueRegion ShapeOf(HWND window) {
    UniqueRegion region{::CreateRectRgn(0, 0, 0, 0)};
    return ::GetWindowRgn(window, region.get()) == ERROR ? nullptr : std::move(region);
}

inline bool Covers(HWND window, POINT point) {
    const UniqueRegion shape = ShapeOf(window);
    return !shape || ::PtInRegion(shape.get(), point.x, point.y);
}

} // namespace testing

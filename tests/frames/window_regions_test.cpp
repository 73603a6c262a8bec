// Every class that shapes its window keeps the shape at the window's real size, whichever call shows it.
#include "framed_window.h"

#include <zorui/toolkit/gdi.h>

namespace {

enum class Showing { kShowWindow, kSetWindowPos, kSetWindowPosNoActivate, kDeferWindowPos, kPlacement, kVisible };

struct ShowingCase {
    Showing showing;
    const char* name;
};

constexpr ShowingCase kShowings[] = {
    {Showing::kShowWindow, "ShowWindow"},
    {Showing::kSetWindowPos, "SetWindowPos with SWP_SHOWWINDOW"},
    {Showing::kSetWindowPosNoActivate, "SetWindowPos with SWP_SHOWWINDOW and SWP_NOACTIVATE"},
    {Showing::kDeferWindowPos, "DeferWindowPos"},
    {Showing::kPlacement, "SetWindowPlacement"},
    {Showing::kVisible, "created visible"},
};

constexpr UINT kShowInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW;

void Show(CWindow window, Showing showing) {
    switch (showing) {
    case Showing::kShowWindow:
        window.ShowWindow(SW_SHOW);
        break;
    case Showing::kSetWindowPos:
        window.SetWindowPos(nullptr, {}, kShowInPlace);
        break;
    case Showing::kSetWindowPosNoActivate:
        window.SetWindowPos(nullptr, {}, kShowInPlace | SWP_NOACTIVATE);
        break;
    case Showing::kDeferWindowPos: {
        HDWP positions = ::BeginDeferWindowPos(1);
        positions = ::DeferWindowPos(positions, window, nullptr, 0, 0, 0, 0, kShowInPlace);
        ::EndDeferWindowPos(positions);
        break;
    }
    case Showing::kPlacement: {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ::GetWindowPlacement(window, &placement);
        placement.showCmd = SW_SHOWNORMAL;
        ::SetWindowPlacement(window, &placement);
        break;
    }
    case Showing::kVisible:
        break;
    }
    PumpMessages();
}

DWORD VisibleIf(Showing showing) {
    return showing == Showing::kVisible ? WS_VISIBLE : 0;
}

/// The window's region in window coordinates, all zero for a window without one.
RECT RegionBox(HWND window) {
    RECT box{};
    if (const UniqueRegion shape = ShapeOf(window)) {
        ::GetRgnBox(shape.get(), &box);
    }
    return box;
}

/// What the screen shows over the window's rectangle, where a region's cuts let the windows below through.
class OffScreen : public Canvas {
public:
    explicit OffScreen(HWND window) : Canvas(PaintedSize(window)) {
        const RECT bounds = CWindow{window}.WindowRect();
        const HDC screen = ::GetDC(nullptr);
        ::BitBlt(*this, 0, 0, Width(bounds), Height(bounds), screen, bounds.left, bounds.top, SRCCOPY);
        ::ReleaseDC(nullptr, screen);
    }

private:
    static SIZE PaintedSize(HWND window) {
        CWindow{::GetAncestor(window, GA_ROOT)}.RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN |
                                                             RDW_UPDATENOW);
        PumpMessages();
        return SizeOf(CWindow{window}.WindowRect());
    }
};

/// A plain window of one colour behind the window under test, so that what it fails to cover shows.
class Backdrop : public CWindowImpl<> {
public:
    static constexpr COLORREF kColor = RGB(1, 2, 3);

    explicit Backdrop(const RECT& bounds) {
        Create(nullptr, bounds, L"", WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW);
        PumpMessages();
    }
    ~Backdrop() override { DestroyWindow(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_ERASEBKGND,
                [&] {
                    FillSolid(FromParam<HDC>(wParam), ClientRect(), kColor);
                    return TRUE;
                })
            .Handled();
    }
};

} // namespace

TEST_CASE("region: a skinned frame covers its whole window however it is shown, moved or sized") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const FrameSkin skin;
    const Backdrop backdrop{{0, 0, 700, 500}};
    for (const auto& [showing, name] : kShowings) {
        INFO(doctest::String{name});
        FramedWindow<> window;
        REQUIRE(window.Create(nullptr, {100, 100, 400, 250}, L"", WS_OVERLAPPEDWINDOW | VisibleIf(showing)));
        Show(window, showing);
        REQUIRE(window.IsWindowVisible());

        for (const SIZE size : {SIZE{300, 150}, SIZE{420, 260}, SIZE{360, 200}}) {
            CAPTURE(size);
            if (size.cx == 420) {
                window.SetWindowPos(nullptr, RectAt({80, 90}, size), SWP_NOZORDER);
            } else if (size.cx == 360) {
                window.MoveWindow(RectAt({120, 110}, size));
            }
            CHECK(RegionBox(window) == RectOf(size));
            // The skin cuts one pixel off each corner; the rest shows the frame's own colours.
            const OffScreen shown{window};
            const bool active = ::GetActiveWindow() == window.m_hWnd;
            CHECK(shown.At(0, 0) == Backdrop::kColor);
            CHECK(shown.At(size.cx / 2, 2) == (active ? kRed : kGray));
            CHECK(shown.At(size.cx - 2, size.cy / 2) == (active ? kBlue : kGray));
            CHECK(shown.At(size.cx / 2, size.cy - 2) == (active ? kYellow : kGray));
            CHECK(shown.Count(Backdrop::kColor, Deflated(RectOf(size), {1, 1, 1, 1})) == 0);
        }
    }
}

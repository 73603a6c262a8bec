// Every class that shapes its window keeps the shape at the window's real size, whichever call shows it.
#include "framed_window.h"

#include "core/drawing/regions.h"

#include <zorui/bars/popup_toolbar.h>
#include <zorui/c_api.h>
#include <zorui/controls/bitmap_button.h>
#include <zorui/controls/move_bar.h>
#include <zorui/core/effects/animate_window.h>
#include <zorui/frames/alpha_frame.h>
#include <zorui/frames/bitmap_window.h>
#include <zorui/frames/float_bar.h>
#include <zorui/frames/float_window.h>
#include <zorui/frames/panel.h>
#include <zorui/frames/panel_title.h>
#include <zorui/richtext/rich_window.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>

#include <memory>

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

constexpr UINT kShowInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;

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
        const ClientDC screen{nullptr};
        ::BitBlt(*this, 0, 0, Width(bounds), Height(bounds), screen, bounds.left, bounds.top, SRCCOPY);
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
            .On(WM_DRAWITEM, &ReflectToChild) // The bitmap button paints when its parent reflects this.
            .Handled();
    }
};

/// A picture with its corners cut off, so that a region taken from it is not the rectangle.
UniqueBitmap CutCornerPicture(SIZE size, COLORREF color) {
    UniqueBitmap picture = MakeStrip(size, {color});
    const BitmapDC dc{picture.get()};
    for (const POINT corner : {POINT{0, 0}, {size.cx - 3, 0}, {0, size.cy - 3}, {size.cx - 3, size.cy - 3}}) {
        FillSolid(dc, RectAt(corner, {3, 3}), kMagenta);
    }
    return picture;
}

/// The outline of a picture as it is drawn stretched over a window of `size`.
UniqueRegion StretchedShape(HBITMAP picture, SIZE size) {
    const Canvas stretched{size, kMagenta};
    const SIZE own = BitmapSize(picture);
    ::TransparentBlt(stretched, 0, 0, size.cx, size.cy, BitmapDC{picture}, 0, 0, own.cx, own.cy, kMagenta);
    return UniqueRegion{ZorUI_BitmapToRegion(stretched.Buffer().Bitmap(), kMagenta, 0)};
}

/// The window of a class under test, with what its shape should be at the size it has now.
struct Shaped {
    std::shared_ptr<void> owner;
    CWindow window;
    std::function<UniqueRegion()> expectedShape;
};

/// How a class lets others size it: its shape follows their size, not only its content.
enum class Sizing { kOwn, kWidth, kBoth };

struct ShapedClass {
    const char* name;
    bool topLevel;
    Sizing sizing;
    std::function<Shaped(HWND parent, DWORD visible)> make;
};

/// The shape that WM_SIZE builds at the window's size now.
std::function<UniqueRegion()> ShapeAfterSize(CWindow window) {
    return [window] {
        const SIZE client = SizeOf(window.ClientRect());
        window.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
        return ShapeOf(window);
    };
}

/// A popup toolbar that stays up while the test moves the activation about.
class StayingPopup : public CZorTBPopWindow {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return id == ZOR_UM_TBPOP_HIDE ||
               CZorTBPopWindow::ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }
};

class RichPopup : public CZorUIRichWnd {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).Chain<CZorUIRichWndMap>().Handled();
    }
};

/// The shape that the window has now, which it should keep whatever happens next.
std::function<UniqueRegion()> ShapeKept(CWindow window) {
    return [shape = std::shared_ptr<HRGN__>{ShapeOf(window).release(), ::DeleteObject}] {
        UniqueRegion copy = RectRegion({});
        ::CombineRgn(copy.get(), shape.get(), nullptr, RGN_COPY);
        return copy;
    };
}

template <class Window>
std::shared_ptr<Window> MakeShared() {
    return std::make_shared<Window>();
}

/// Keeps a window's object and what it shows alive together.
template <class Window, class Picture>
std::shared_ptr<void> Keep(std::shared_ptr<Window> window, std::shared_ptr<Picture> picture) {
    return std::make_shared<std::pair<std::shared_ptr<Window>, std::shared_ptr<Picture>>>(window, picture);
}

const ShapedClass kShapedClasses[] = {
    {"float window", true, Sizing::kBoth,
     [](HWND, DWORD visible) {
         auto window = MakeShared<CZorFloatWnd>();
         window->Create(nullptr, {150, 120, 350, 220}, nullptr, WS_POPUP | visible, WS_EX_TOOLWINDOW);
         auto picture = std::make_shared<UniqueBitmap>(CutCornerPicture({20, 20}, kRed));
         window->SetBitmap(picture->get(), 1);
         return Shaped{Keep(window, picture), *window, ShapeAfterSize(*window)};
     }},
    {"bitmap window", false, Sizing::kOwn,
     [](HWND parent, DWORD visible) {
         auto window = MakeShared<CZorBmpWnd>();
         window->Create(parent, {30, 40, 31, 41}, nullptr, WS_CHILD | visible);
         auto picture = std::make_shared<UniqueBitmap>(CutCornerPicture({60, 30}, kRed));
         window->SetBitmap(picture->get(), 1);
         return Shaped{Keep(window, picture), *window, ShapeAfterSize(*window)};
     }},
    {"move bar", false, Sizing::kBoth,
     [](HWND parent, DWORD visible) {
         auto bar = MakeShared<CZorMoveBar>();
         bar->Create(parent, {30, 40, 40, 80}, nullptr, WS_CHILD | visible);
         const UniqueBitmap strip = CutCornerPicture({10, 20}, kBlue);
         bar->SetMoveBarBitmap(strip.get(), 1);
         return Shaped{bar, *bar, ShapeAfterSize(*bar)};
     }},
    {"panel", false, Sizing::kBoth,
     [](HWND parent, DWORD visible) {
         auto panel = MakeShared<CZorPanel>();
         panel->Create(parent, {30, 40, 230, 160}, nullptr, WS_CHILD | WS_CLIPCHILDREN | visible);
         return Shaped{panel, *panel, ShapeAfterSize(*panel)};
     }},
    {"float bar", false, Sizing::kBoth,
     [](HWND parent, DWORD visible) {
         auto bar = MakeShared<CZorFloatBar>();
         bar->CreateChild(parent, FALSE);
         bar->MoveWindow({30, 40, 330, 64});
         if (!visible) {
             bar->ShowWindow(SW_HIDE);
         }
         return Shaped{bar, *bar, ShapeAfterSize(*bar)};
     }},
    {"popup toolbar", false, Sizing::kOwn,
     [](HWND owner, DWORD visible) {
         auto popup = MakeShared<StayingPopup>();
         auto images = std::make_shared<UniqueImageList>(MakeImageList({24, 24}, {kRed}));
         popup->Create(owner, {150, 120, 151, 121}, nullptr, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | visible);
         popup->AddButton(1, images->get());
         popup->AddButton(2, images->get());
         const CWindow window = *popup;
         return Shaped{Keep(popup, images), window, [window] { return RectRegion(window.ClientRect()); }};
     }},
    {"floating panel", false, Sizing::kBoth,
     [](HWND parent, DWORD visible) {
         auto panel = MakeShared<CZorPanel>();
         panel->Create(parent, {30, 40, 230, 160}, nullptr, WS_CHILD | WS_CLIPCHILDREN | visible);
         panel->SetFloating(TRUE, TRUE, FALSE);
         return Shaped{panel, *panel, ShapeAfterSize(*panel)};
     }},
    {"floating float bar", true, Sizing::kOwn,
     [](HWND, DWORD visible) {
         auto bar = MakeShared<CZorFloatBar>();
         auto images = std::make_shared<UniqueImageList>(MakeImageList({16, 16}, {kRed}));
         bar->Create(nullptr, nullptr, TRUE);
         bar->AddButton(1, images->get(), L"One");
         if (!visible) {
             bar->ShowWindow(SW_HIDE);
         }
         const CWindow window = *bar;
         return Shaped{Keep(bar, images), window, ShapeAfterSize(window)};
     }},
    {"panel title", false, Sizing::kWidth,
     [](HWND parent, DWORD visible) {
         auto title = MakeShared<CZorPanelTitleEx>();
         auto images = std::make_shared<UniqueImageList>(MakeImageList({8, 20}, {kGreen, kYellow}));
         title->Create(parent, {30, 40, 230, 60}, nullptr, WS_CHILD | visible);
         title->Send(ZOR_UM_PANELTITLE_SETBKIMAGES, images->get());
         title->MoveWindow({30, 40, 230, 40 + Height(title->WindowRect())});
         const CWindow window = *title;
         return Shaped{Keep(title, images), window, ShapeAfterSize(window)};
     }},
    {"rich popup", false, Sizing::kOwn,
     [](HWND, DWORD visible) {
         auto popup = MakeShared<RichPopup>();
         popup->Create(nullptr, RECT{}, nullptr, WS_POPUP, WS_EX_TOOLWINDOW);
         popup->SetStyle(ZOR_RICH_POPUP | ZOR_RICH_FILLBKGND);
         popup->SetHtmlText(L"A callout<br>of two lines");
         popup->SetGradientColor(kRed);
         popup->SetPointerCode(0);
         const POINT anchor{200, 150};
         popup->Show(&anchor, TRUE);
         if (!visible) {
             popup->ShowWindow(SW_HIDE);
         }
         return Shaped{popup, *popup, ShapeKept(*popup)};
     }},
    {"bitmap button", false, Sizing::kBoth,
     [](HWND parent, DWORD visible) {
         auto button = MakeShared<CZorBmpButton>();
         auto picture = std::make_shared<UniqueBitmap>(CutCornerPicture({40, 25}, kGreen));
         button->Create(parent, {30, 40, 70, 65}, nullptr, WS_CHILD | visible);
         button->SetStyle(ZOR_BMPBUTTON_STATE_BITMAP);
         button->SetBmpNormal(picture->get());
         const CWindow window = *button;
         const HBITMAP face = picture->get();
         return Shaped{Keep(button, picture), window,
                       [window, face] { return StretchedShape(face, SizeOf(window.ClientRect())); }};
     }},
};

/// Every pixel inside the window's region shows the window, none the backdrop behind it.
int BackdropPixelsInShape(HWND window) {
    const UniqueRegion shape = ShapeOf(window);
    const SIZE size = SizeOf(CWindow{window}.WindowRect());
    const Canvas mask{size, kWhite};
    const UniqueBrush black{::CreateSolidBrush(kBlack)};
    ::FillRgn(mask, shape ? shape.get() : RectRegion(RectOf(size)).get(), black.get());
    const OffScreen shown{window};
    ::GdiFlush();
    int count = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            count +=
                mask.Buffer().Row(y)[x] == ToPixel(kBlack) && shown.Buffer().Row(y)[x] == ToPixel(Backdrop::kColor);
        }
    }
    return count;
}

} // namespace

TEST_CASE("region: a shaped window has the shape of its size however it is shown, moved or sized") {
    const ScopedUIStyle style{UIStyle::kClassic};
    // The whole screen: a floating bar goes to its bottom right corner.
    const Backdrop backdrop{CWindow{::GetDesktopWindow()}.WindowRect()};
    for (const auto& [className, topLevel, sizing, make] : kShapedClasses) {
        for (const auto& [showing, name] : kShowings) {
            INFO((doctest::String{className} + ", " + name));
            const Shaped shaped = make(topLevel ? nullptr : backdrop.m_hWnd, VisibleIf(showing));
            const CWindow window = shaped.window;
            REQUIRE(window.IsWindow());
            Show(window, showing);
            REQUIRE(window.IsWindowVisible());

            // As shown, then larger by SetWindowPos, then smaller and elsewhere by MoveWindow.
            const POINT origin = TopLeft(window.RectInParent());
            const SIZE first = SizeOf(window.WindowRect());
            const int taller = sizing == Sizing::kBoth ? 1 : 0;
            const int steps = sizing == Sizing::kOwn ? 1 : 3;
            for (int step = 0; step < steps; ++step) {
                CAPTURE(step);
                if (step == 1) {
                    window.SetWindowPos(nullptr, RectAt(origin, {first.cx + 30, first.cy + 10 * taller}),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
                } else if (step == 2) {
                    window.MoveWindow(RectAt({origin.x + 5, origin.y + 5}, {first.cx + 10, first.cy + 4 * taller}));
                }
                PumpMessages();
                const UniqueRegion shown = ShapeOf(window);
                const UniqueRegion expected = shaped.expectedShape();
                REQUIRE(shown);
                REQUIRE(expected);
                CHECK(::EqualRgn(shown.get(), expected.get()));
                int uncovered = 0;
                CHECK(WaitUntil([&] { return (uncovered = BackdropPixelsInShape(window)) == 0; }));
                CHECK(uncovered == 0);
            }
            window.DestroyWindow();
        }
    }
}

TEST_CASE("region: a window in the system's frame is whole however it is shown") {
    const Backdrop backdrop{{0, 0, 700, 500}};
    for (const auto& [showing, name] : kShowings) {
        INFO(doctest::String{name});
        const CWindow window =
            CStatic{}.Create(nullptr, {100, 100, 400, 250}, L"", WS_OVERLAPPEDWINDOW | VisibleIf(showing));
        REQUIRE(window.IsWindow());
        Show(window, showing);
        CHECK(ShapeOf(window) == nullptr);
        CHECK(WaitUntil([&] { return OffScreen{window}.Count(Backdrop::kColor) == 0; }));
        window.DestroyWindow();
    }
}

TEST_CASE("region: a skinned frame covers its whole window however it is shown, moved or sized") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const FrameSkin skin;
    const Backdrop backdrop{{0, 0, 700, 500}};
    for (const auto& [showing, name] : kShowings) {
        INFO(doctest::String{name});
        FramedWindow<> window;
        REQUIRE(window.Create(nullptr, {100, 100, 400, 250}, L"", WS_OVERLAPPEDWINDOW | VisibleIf(showing)));
        CHECK(RegionBox(window) == RECT{0, 0, 300, 150});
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

TEST_CASE("region: an alpha frame's window shows, sizes and shapes itself with its host however it is shown") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const FrameSkin skin;
    for (const auto& [showing, name] : kShowings) {
        INFO(doctest::String{name});
        FramedWindow<CZorNCDrawAlpha> host;
        CZorNCDrawAlpha::CZorNCDrawAlphaFacker& frame = host.GetFrameWindow();
        REQUIRE(host.Create(nullptr, kFrameBounds, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | VisibleIf(showing)));
        Show(host, showing);
        for (const RECT& bounds : {kFrameBounds, RECT{80, 90, 420, 330}}) {
            host.MoveWindow(bounds);
            PumpMessages();
            CHECK(frame.IsWindowVisible());
            CHECK(frame.WindowRect() == bounds);
            const RECT client = Offset(host.ToScreen(host.ClientRect()), -bounds.left, -bounds.top);
            CHECK(RegionBox(host) == client);
            CHECK(RegionBox(frame) == RectOf(SizeOf(bounds)));
            CHECK(Covers(frame, {Width(bounds) / 2, 2}));
            CHECK_FALSE(Covers(frame, {Width(bounds) / 2, Height(bounds) / 2}));
        }
        host.SetWindowPos(nullptr, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
        CHECK_FALSE(frame.IsWindowVisible());
    }
}

TEST_CASE("region: the zoom popup without a layered window has, at each step, the shape of that step's size") {
    HostWindow owner;
    const UniqueBitmap image = MakeStrip({10, 10}, {kRed});
    constexpr RECT kTarget{100, 100, 300, 260};
    CZorUIAnimateWindow popup;
    popup.SetAnimateStyle(ZOR_ANIMATE_NOLAYERED);
    popup.Create(nullptr, {0, 0, 10, 10}, nullptr, WS_POPUP);
    popup.SetAnimateBitmap(image.get());
    popup.SetTargetRect(&kTarget);
    popup.SetAnimateSteps(4);
    popup.SetAnimateInterval(40);

    REQUIRE(popup.Start(owner));
    std::vector<RECT> mismatches;
    CHECK(WaitUntil([&] {
        const RECT box = RegionBox(popup);
        const bool mismatch = popup.IsWindowVisible() && box != RectOf(SizeOf(popup.WindowRect()));
        if (mismatch && (mismatches.empty() || mismatches.back() != box)) {
            mismatches.push_back(box);
        }
        return !popup.IsAnimating();
    }));
    CHECK(mismatches == std::vector<RECT>{});
    popup.DestroyWindow();
}

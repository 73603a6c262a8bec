#include "framed_window.h"

#include "support/picture_files.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/resource_module.h>

namespace {

// In the classic style, in a window 300 wide: buttons 16 wide, 8 from the edge and 4 apart.
constexpr POINT kOnClose{284, 12};
constexpr POINT kOnMaximize{264, 12};
constexpr POINT kOnMinimize{244, 12};
constexpr POINT kOnCaption{150, 12};
constexpr DWORD kCloseOnly = WS_POPUP | WS_CAPTION | WS_SYSMENU;

struct Framed {
    Framed() { ParkCursor(); }

    RECT TextRect() {
        RECT text{};
        window.handlers[WM_NOTIFY] = [&](Message& message) {
            CHECK(message.As<NMHDR>()->code == ZOR_NM_NCFRAME_DRAW);
            text = message.As<ZorFrameDrawNotify>()->textRect;
            return 7;
        };
        CHECK(window.DrawNCFrame(Canvas{{300, 200}}) == 7);
        window.handlers.erase(WM_NOTIFY);
        return text;
    }

    ScopedUIStyle style{UIStyle::kClassic};
    FrameSkin skin;
    FramedWindow<> window;
};

RECT SystemThickness(CWindow window) {
    RECT frame{};
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

} // namespace

TEST_CASE_FIXTURE(Framed, "frame: the skin's bitmaps give the thickness, the corners and each state's colours") {
    window.Open();
    CHECK(ThicknessAroundClient(window) == kFrameThickness);
    CHECK(window.GetFrameMetrics() == kFrameThickness);

    window.MoveWindow({100, 100, 500, 350});
    for (const POINT corner : {POINT{0, 0}, {399, 0}, {0, 249}, {399, 249}}) {
        CHECK_FALSE(Covers(window, corner));
        CHECK(Covers(window, {corner.x, corner.y == 0 ? 1 : 248}));
    }

    const std::pair<POINT, COLORREF> pieces[] = {
        {{200, 23}, kRed}, {{4, 100}, kGreen}, {{394, 100}, kBlue}, {{200, 243}, kYellow}};
    const Canvas shown = Canvas::OfWindow(window);
    for (const auto& [point, color] : pieces) {
        CHECK(shown.At(point) == color);
    }
    CHECK(window.Send(WM_NCACTIVATE, FALSE) == TRUE);
    for (const auto& [point, color] : pieces) {
        CHECK(window.FrameColorAt(point) == kGray);
    }
    CHECK(window.FrameColorAt({384, 12}) == ButtonColor(0, 4));
    CHECK(window.FrameColorAt({200, 100}) == kWhite);
}

TEST_CASE_FIXTURE(Framed, "frame: hit testing finds icon, buttons and caption and leaves the rim to the system") {
    window.Open();
    const std::pair<POINT, int> parts[] = {
        {{276, 5}, HTCLOSE},     {{291, 18}, HTCLOSE},       {{275, 12}, HTCAPTION},      {{292, 12}, HTCAPTION},
        {kOnCaption, HTCAPTION}, {kOnMaximize, HTMAXBUTTON}, {kOnMinimize, HTMINBUTTON},  {{10, 12}, HTCAPTION},
        {{150, 1}, HTTOP},       {{1, 100}, HTLEFT},         {{299, 199}, HTBOTTOMRIGHT}, {{150, 24}, HTCLIENT}};
    for (const auto& [point, part] : parts) {
        CAPTURE(point);
        CHECK(window.HitTest(point) == part);
    }
    CHECK(TextRect() == RECT{12, 0, 234, 24});

    window.Send(WM_SETICON, ICON_BIG, ::LoadIconW(nullptr, IDI_APPLICATION));
    CHECK(window.HitTest({10, 12}) == HTSYSMENU);
    CHECK(TextRect().left == 5 + ::GetSystemMetrics(SM_CYSMICON) + 8);

    const UniqueBitmap icon = MakeStrip({20, 10}, {kCyan});
    window.SetSysIconBitmap(icon.get());
    CHECK(window.FrameColorAt({24, 7}) == kCyan);
    CHECK(TextRect().left == 33);

    const HMENU menu = ::CreateMenu();
    ::AppendMenuW(menu, MF_STRING, 1, L"File");
    ::SetMenu(window, menu);
    CHECK(window.HitTest({150, 26}) == HTMENU);
}

TEST_CASE_FIXTURE(Framed, "frame: a caption button shows hot and pressed looks and sends its command") {
    window.Open();
    const struct {
        POINT point;
        int part;
        int row;
        WPARAM command;
    } buttons[] = {{kOnClose, HTCLOSE, 0, SC_CLOSE},
                   {kOnMaximize, HTMAXBUTTON, 2, SC_MAXIMIZE},
                   {kOnMinimize, HTMINBUTTON, 4, SC_MINIMIZE}};
    for (const auto& [point, part, row, command] : buttons) {
        const auto shown = [&, at = point] { return Color{::GetPixel(WindowDC{window}, at.x, at.y)}; };
        CHECK(window.FrameColorAt(point) == ButtonColor(row, 0));
        window.Send(WM_NCMOUSEMOVE, part, window.ScreenPoint(point));
        CHECK(shown() == ButtonColor(row, 1));
        window.Send(WM_NCLBUTTONDOWN, part, window.ScreenPoint(point));
        CHECK(shown() == ButtonColor(row, 2));

        window.HitTest(kOnCaption);
        CHECK(shown() == ButtonColor(row, 0));
        window.HitTest(point);
        CHECK(shown() == ButtonColor(row, 1));

        window.Send(WM_NCLBUTTONUP, part, window.ScreenPoint(point));
        CHECK(std::exchange(window.commands, {}) == std::vector{command});
        window.Send(WM_NCMOUSELEAVE);
        CHECK(shown() == ButtonColor(row, 0));
    }
    window.Send(WM_NCLBUTTONDBLCLK, HTCAPTION, window.ScreenPoint(kOnCaption));
    CHECK(window.commands == std::vector<WPARAM>{SC_MAXIMIZE});
}

TEST_CASE_FIXTURE(Framed, "frame: missing and disabled buttons collapse, or stay and do nothing") {
    window.Open(kCloseOnly);
    CHECK(TextRect().right == 274);

    window.ModifyStyle(0, WS_MINIMIZEBOX);
    CHECK(window.HitTest(kOnMaximize) == HTMINBUTTON);

    window.SetCaptionButtonMode(0);
    CHECK(window.GetCaptionButtonMode() == CZorNCDrawBase::kShowDisabledButtons);
    CHECK(window.HitTest(kOnMaximize) == HTMAXBUTTON);
    CHECK(window.FrameColorAt(kOnMaximize) == ButtonColor(2, 3));
    window.Send(WM_NCLBUTTONUP, HTMAXBUTTON, window.ScreenPoint(kOnMaximize));
    window.ModifyStyle(WS_SYSMENU, 0);
    window.Send(WM_NCLBUTTONUP, HTCLOSE, window.ScreenPoint(kOnClose));
    CHECK(window.FrameColorAt(kOnClose) == kRed);
    CHECK(window.commands.empty());
}

TEST_CASE_FIXTURE(Framed, "frame: a maximized or minimized window offers to restore") {
    window.Open();
    window.ShowWindow(SW_MAXIMIZE);
    const RECT system = SystemThickness(window);
    const int bandBottom = system.left - kFrameThickness.left + kFrameThickness.top;
    CHECK(ThicknessAroundClient(window) == RECT{system.left, bandBottom, system.right, system.bottom});

    RECT shape{};
    ::GetRgnBox(ShapeOf(window).get(), &shape);
    const RECT bounds = window.WindowRect();
    const RECT monitor = CZorUIMonitor{CZorUIMonitor::GetNearestMonitor(window)}.GetMonitorRect();
    CHECK(Offset(shape, bounds.left, bounds.top) == Intersection(bounds, monitor));

    const POINT onRestore{Width(bounds) - system.right - 1 - 16 - 4 - 1, bandBottom - 12};
    CHECK(window.FrameColorAt(onRestore) == ButtonColor(3, 0));
    window.Send(WM_NCLBUTTONUP, HTMAXBUTTON, window.ScreenPoint(onRestore));

    window.ShowWindow(SW_RESTORE);
    window.ModifyStyle(0, WS_MINIMIZE);
    CHECK(window.FrameColorAt(kOnMinimize) == ButtonColor(3, 0));
    CHECK(window.FrameColorAt({150, 100}) == kYellow);
    window.Send(WM_NCLBUTTONUP, HTMINBUTTON, window.ScreenPoint(kOnMinimize));
    CHECK(window.commands == std::vector<WPARAM>{SC_RESTORE, SC_RESTORE});
}

TEST_CASE_FIXTURE(Framed, "frame: the caption follows the window's text, and the host's colour and font") {
    window.Open();
    const auto ink = [&](COLORREF color) { return Canvas::OfWindow(window).Count(color, {0, 0, 300, 24}); };
    CHECK(ink(kWhite) == 0);
    CHECK(window.SetWindowText(L"HHH"));
    CHECK(window.Text() == L"HHH");
    CHECK(window.IsWindowVisible());
    CHECK(ink(kWhite) > 0);

    window.handlers[ZOR_UM_NCFRAME_GETCAPTIONCOLOR] = [](Message& message) {
        auto& query = *message.WParamAs<ZorFrameCaptionColor*>();
        query.answered = TRUE;
        query.color = query.state == ZorFrameCaptionColor::kActive ? kCyan : kBlack;
        return 0;
    };
    const int before = ink(kCyan);
    CHECK(before > 0);

    const HFONT font = CreateFontFromSpec(L"Tahoma,-22", TRUE);
    window.SetNCFont(font, TRUE);
    window.SetNCFont(nullptr);
    CHECK(::GetObjectType(font) == 0);
    CHECK(ink(kCyan) > before);
}

TEST_CASE_FIXTURE(Framed, "frame: the host's bitmaps replace the skin's") {
    const PixelBuffer top = MakePicture({10, 60}, [](int x, int y) { return x + y < 3 ? kMagenta : kCyan; });
    CHECK(window.SetCaptionBitmap(top.Bitmap()) == nullptr);
    CHECK(window.SetCaptionBitmap(nullptr) == top.Bitmap());
    CHECK(window.GetCaptionBitmap() == top.Bitmap());
    window.Open();
    CHECK(ThicknessAroundClient(window).top == 30);
    CHECK(window.FrameColorAt(kOnCaption) == kCyan);
    CHECK_FALSE(Covers(window, {1, 1}));
    CHECK(Covers(window, {299, 0}));

    const UniqueBitmap side = MakeStrip({9, 8}, {kBlack, kBlack});
    const HBITMAP skinRight = window.GetRightBitmap();
    ZorFrameOptions options{.size = 0, .mask = ZorFrameOptions::kLeft, .left = side.get(), .right = side.get()};
    window.Send(ZOR_UM_NCFRAME_SETOPTIONS, &options);
    window.Send(ZOR_UM_NCFRAME_SETOPTIONS, nullptr);
    CHECK(window.FrameColorAt({2, 100}) == kGreen);

    options.size = 1000;
    window.Send(ZOR_UM_NCFRAME_SETOPTIONS, &options);
    CHECK(window.FrameColorAt({2, 100}) == kBlack);
    CHECK(window.GetRightBitmap() == skinRight);
    CHECK(window.GetFrameMetrics().left == kFrameThickness.left);
}

TEST_CASE_FIXTURE(Framed, "frame: the region goes and comes with the caption, and the object serves again") {
    window.Open(kCloseOnly);
    window.ModifyStyle(WS_CAPTION, 0);
    CHECK_FALSE(ShapeOf(window));
    window.ModifyStyle(0, WS_CAPTION);
    CHECK_FALSE(Covers(window, {0, 0}));

    window.ModifyFrameFlags(CZorNCDrawBase::kRegionSuspended);
    window.MoveWindow({100, 100, 500, 300});
    CHECK_FALSE(Covers(window, {350, 100}));
    window.ModifyFrameFlags(0, CZorNCDrawBase::kRegionSuspended);

    window.SetCaptionButtonMode(0);
    window.ModifyStyle(WS_CAPTION, 0);
    window.DestroyWindow();
    CHECK(window.GetCaptionButtonMode() == CZorNCDrawBase::kCollapseButtons);
    const UniqueBitmap top = MakeStrip({10, 80}, {kCyan});
    window.SetCaptionBitmap(top.get());
    window.Open();
    CHECK(ThicknessAroundClient(window).top == 40);
}

TEST_CASE("frame: a skin without borders gives plain colours at the system's thickness") {
    MadeUpSkin skin;
    skin.AddBitmap(ZOR_IDB_BORDER_TOP, {10, 80}, kBlack).Load();
    FramedWindow<> window;
    window.SetNCTitleColorActive(kRed);
    window.SetNCEdgeColorActive(kGreen);
    window.SetNCColorInactive(kBlue);
    window.Open();

    CHECK(ThicknessAroundClient(window) == SystemThickness(window));
    CHECK_FALSE(ShapeOf(window));
    CHECK(window.FrameColorAt(kOnCaption) == kRed);
    CHECK(window.FrameColorAt({150, 0}) == kGreen);
    CHECK(window.FrameColorAt({0, 100}) == kGreen);
    CHECK(window.FrameColorAt({290, 10}) != kRed);
    window.Send(WM_NCACTIVATE, FALSE);
    CHECK(window.FrameColorAt(kOnCaption) == kBlue);
}

TEST_CASE("frame: the system keeps its frame in the system style, unless the host insists") {
    REQUIRE(ZorUI_GetOSVersion() >= ZOR_OS_VISTA);
    const ScopedUIStyle style{UIStyle::kSystemOnVista};
    FrameSkin skin;
    FramedWindow<> plain;
    plain.Open();
    CHECK(ThicknessAroundClient(plain) == SystemThickness(plain));
    CHECK(plain.GetFrameMetrics() == SystemThickness(plain));
    CHECK(plain.FrameColorAt(kOnCaption) == kWhite);

    FramedWindow<> insisting;
    insisting.ModifyFrameFlags(CZorNCDrawBase::kAlwaysSkinned);
    insisting.Open();
    CHECK(ThicknessAroundClient(insisting) == kFrameThickness);
}

TEST_CASE("frame: in UI style 2 the buttons sit closer together") {
    const ScopedUIStyle style{UIStyle::kSystemAlways};
    FrameSkin skin;
    FramedWindow<> window;
    window.Open();
    CHECK(window.HitTest({297, 12}) == HTCLOSE);
    CHECK(window.HitTest({281, 12}) == HTCAPTION);
    CHECK(window.HitTest({280, 12}) == HTMAXBUTTON);
}

TEST_CASE("frame: the host may delete itself when it is asked about its caption") {
    for (const UINT question : {UINT{WM_GETICON}, UINT{WM_NOTIFY}, ZOR_UM_NCFRAME_GETCAPTIONCOLOR}) {
        auto window = std::make_unique<FramedWindow<>>();
        window->Open();
        const CWindow handle = *window;
        window->handlers[question] = [&](Message&) {
            window.reset();
            return 0;
        };
        handle.SetWindowText(L"Gone");
        CHECK_FALSE(handle.IsWindow());
    }
}

namespace {

/// What a framed window shows in the current skin with the mouse on its close button, and what a click there
/// sends.
auto HoverAndClickClose() {
    FramedWindow<> window;
    window.Open();
    const POINT onClose = window.ToClient(TopLeft(Offset(window.WindowRect(), kOnClose.x, kOnClose.y)));
    MoveMouse(window, onClose);
    const Canvas shown = Canvas::OfWindow(window);
    CHECK(shown.At(kOnCaption.x, 23) == kRed);
    Click(window, onClose);
    const std::span<const Pixel> pixels = shown.Buffer().Pixels();
    return std::pair{std::vector<Pixel>{pixels.begin(), pixels.end()}, window.commands};
}

} // namespace

TEST_CASE("frame: caption buttons that claim more than their module holds look and answer as missing ones") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const auto hoverAndClick = [](const std::string& buttons) {
        ParkCursor();
        MadeUpSkin skin;
        AddFramePictures(skin);
        skin.AddResource(RT_BITMAP, ZOR_IDB_CAPTION_BUTTONS, buttons).Load();
        return HoverAndClickClose();
    };

    const BITMAPINFOHEADER header{sizeof header, 1000, 1000, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const std::string bare{reinterpret_cast<const char*>(&header), sizeof header};
    CHECK(hoverAndClick(bare) == hoverAndClick({}));
}

TEST_CASE("frame: a corrupt file of caption buttons looks and answers as a missing one, beside sound borders") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const auto hoverAndClick = [](const std::function<void(const TempFolder&)>& spoil) {
        ParkCursor();
        MadeUpSkin skin;
        AddFramePictures(skin);
        skin.LoadAsDirectory();
        spoil(skin.Folder());
        return HoverAndClickClose();
    };

    const auto missing =
        hoverAndClick([](const TempFolder& folder) { REQUIRE(::DeleteFileW((folder / L"capbuttons.bmp").c_str())); });
    CHECK(hoverAndClick([](const TempFolder&) {}) != missing);
    for (const auto& [what, bytes] : CorruptPictureFiles()) {
        INFO(what);
        CHECK(hoverAndClick([&](const TempFolder& folder) { folder.Write(L"capbuttons.bmp", bytes); }) == missing);
    }
}

#include "float_testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/window_helpers.h>
#include <zorui/frames/float_bar.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr COLORREF kFace = RGB(247, 247, 247);

struct Bar {
    Bar() { ParkCursor(); }
    ~Bar() { bar.DestroyWindow(); }

    /// A child bar whose button area is `areaWidth` wide and starts at 0.
    void CreateBare(int areaWidth, int look = ZOR_FLOATBAR_PLAIN) {
        bar.CreateChild(host, FALSE, look);
        bar.ShowButton1(FALSE);
        bar.ShowButton2(FALSE);
        bar.MoveWindow({0, 0, areaWidth, 28});
    }

    CWindow Button(UINT id) const { return bar.GetButtonWnd(id); }
    static RECT BoundsOf(CWindow part) { return part.RectInParent(); }
    int TextWidth(const wchar_t* text) const { return TextExtent(ClientDC{host}, text).cx; }

    /// Exactly one paint.
    Canvas Draw(UINT id) const {
        const Canvas canvas{SizeOf(Button(id).ClientRect())};
        DRAWITEMSTRUCT item{ODT_BUTTON, id, 0, ODA_DRAWENTIRE, 0, Button(id), canvas, canvas.Bounds(), 0};
        bar.Send(WM_DRAWITEM, id, &item);
        return Canvas{canvas.Buffer().Bitmap()};
    }

    void Command(HWND sender, WORD code = BN_CLICKED) const {
        bar.Send(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(sender), code), sender);
    }

    HostWindow host;
    UniqueImageList icons = MakeImageList({10, 10}, {kBlue, kCyan, kGray});
    UniqueBitmap strip = MakeStrip({20, 28}, {kRed, kGreen, kBlue, kYellow});
    CZorFloatBar bar;
};

} // namespace

TEST_CASE_FIXTURE(Bar, "float: a floating bar grows leftwards from the desktop's corner") {
    const RECT desktop = CWindow{::GetDesktopWindow()}.WindowRect();
    const auto cornered = [&](int width) {
        return RECT{desktop.right - width, desktop.bottom - 56, desktop.right, desktop.bottom - 28};
    };
    REQUIRE(bar.Create(host, host, FALSE));
    CHECK(bar.HasExStyle(WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
    CHECK(bar.WindowRect() == cornered(14 + 29 + 26));
    bar.AddButton(1, icons.get(), L"One");
    bar.AddButton(2, icons.get(), L"Two", 0, TRUE);
    CHECK(bar.WindowRect() == cornered(69 + 28));
    CHECK(IsEmpty(BoundsOf(Button(2))));

    bar.AddButton(2, nullptr, nullptr);
    CHECK(bar.GetButtonCount() == 2);
    CHECK(bar.WindowRect() == cornered(69 + 53));
    CHECK(BoundsOf(Button(2)) == RECT{71, 3, 93, 25});
    bar.HideButton(1);
    CHECK(bar.HitTestButton(46, 3) == 1);
    CHECK(bar.HitTestButton(45, 3) == -1);
    CHECK(bar.Send(WM_SYSCOMMAND, SC_CLOSE) == 1);

    const CWindow oldTip = bar.GetToolTipWnd();
    bar.AddWindow(MakeGuest(host, {50, 10}), TRUE);
    REQUIRE(bar.Create(host, nullptr, TRUE));
    CHECK_FALSE(oldTip.IsWindow());
    CHECK(bar.GetButtonCount() == 0);
    CHECK(bar.WindowRect() == cornered(100));
    CHECK_FALSE(bar.InsertWindow(1, MakeGuest(host, {5, 5}), TRUE));
}

TEST_CASE_FIXTURE(Bar, "float: a bar lays its parts side by side and takes their shape") {
    bar.Create(host, host, FALSE);
    const auto holed = MakeStrip({5, 28}, {kMagenta, kRed});
    const CWindow leading = MakeGuest(host, {30, 10});
    const CWindow trailing = MakeGuest(host, {40, 20});
    trailing.SetWindowRgn(UniqueRegion{::CreateEllipticRgn(0, 0, 40, 20)}, FALSE);
    bar.SetGripBitmap(holed.get(), 1);
    bar.SetButton1Bitmap(strip.get(), 4);
    bar.SetButton2Bitmap(holed.get(), 1);
    CHECK(bar.AddImageChild(7, strip.get(), 4));
    CHECK(bar.AddWindow(leading, TRUE));
    CHECK(bar.AddWindow(trailing, FALSE));
    CHECK_FALSE(bar.AddWindow(leading, FALSE));
    bar.AddButton(1, icons.get(), L"One");

    CHECK(BoundsOf(bar.GetGripWnd()) == RECT{0, 0, 10, 28});
    CHECK(BoundsOf(bar.GetButton1Wnd()) == RECT{10, 0, 30, 28});
    CHECK(BoundsOf(bar.GetImageChildWnd(7)) == RECT{30, 0, 50, 28});
    CHECK(BoundsOf(leading) == RECT{50, 9, 80, 19});
    CHECK(BoundsOf(Button(1)) == RECT{83, 3, 105, 25});
    CHECK(BoundsOf(trailing) == RECT{108, 4, 148, 24});
    CHECK(BoundsOf(bar.GetButton2Wnd()) == RECT{148, 0, 158, 28});
    for (const POINT inside : {POINT{5, 0}, {10, 0}, {50, 0}, {107, 27}, {128, 10}, {153, 0}}) {
        CHECK(ShapeHolds(bar, inside));
    }
    for (const POINT outside : {POINT{4, 0}, {108, 0}, {152, 0}}) {
        CHECK_FALSE(ShapeHolds(bar, outside));
    }

    bar.SetImageChildHidden(7, TRUE);
    bar.ShowButton1(FALSE);
    bar.RemoveWindow(leading, FALSE);
    bar.RemoveWindow(trailing, TRUE);
    CHECK(Width(bar.WindowRect()) == 48);
    CHECK(::GetWindowLongPtrW(bar.GetButton1Wnd(), GWLP_USERDATA) == 1);
    CHECK_FALSE(leading.IsWindowVisible());
    CHECK_FALSE(trailing.IsWindow());
}

TEST_CASE_FIXTURE(Bar, "float: showing button 2 again pushes nothing off a child bar") {
    bar.CreateChild(host, FALSE);
    bar.ShowButton2(FALSE);
    bar.ShowButton2(TRUE);
    CHECK(bar.RectInParent() == RECT{0, 0, 640, 28});
    CHECK(BoundsOf(bar.GetButton1Wnd()) == RECT{0, 0, 29, 28});
    CHECK(bar.GetGripWnd() == nullptr);
}

TEST_CASE_FIXTURE(Bar, "float: each bitmap button keeps its own cells, whatever strips follow") {
    bar.CreateChild(host, FALSE);
    const auto other = MakeStrip({20, 28}, {kCyan});
    bar.SetButton1Bitmap(strip.get(), 4);
    bar.SetButton2Bitmap(strip.get(), 4);
    bar.AddImageChild(7, strip.get(), 4);
    bar.AddImageChild(8, other.get(), 1);
    bar.SetButton1Bitmap(nullptr, 3);
    bar.SetImageChildBitmap(7, other.get(), 21);
    CHECK_FALSE(bar.AddImageChild(0, strip.get(), 4));
    CHECK_FALSE(bar.AddImageChild(9, strip.get(), 0));
    bar.SetButton2Text(L"");
    bar.SetButton2Active(TRUE);
    strip.reset();
    { const CZorFloatBar copy{bar}; }

    CHECK(Canvas::OfClient(bar.GetButton1Wnd()).At(10, 10) == kRed);
    CHECK(Canvas::OfClient(bar.GetButton2Wnd()).At(10, 10) == kYellow);
    CHECK(Canvas::OfClient(bar.GetImageChildWnd(7)).At(10, 10) == kRed);
    CHECK(Canvas::OfClient(bar.GetImageChildWnd(8)).At(10, 10) == kCyan);
}

TEST_CASE_FIXTURE(Bar, "float: text buttons share the area, and shrink to icons when a caption cannot be read") {
    const int stub = TextWidth(L"WWW...") + 32;
    const int whole = TextWidth(L"WWW") + 32;
    const struct {
        int share;
        const wchar_t* caption;
        int width;
    } cases[] = {
        {200, L"i", 150},    {stub, L"WWWWWWWW", stub}, {stub - 1, L"WWWWWWWW", 22}, {whole + 1, L"WWW", whole + 1},
        {whole, L"WWW", 22}, {100, nullptr, 22}};
    for (const auto& c : cases) {
        CreateBare(2 * c.share + 9);
        bar.SetMaxButtonWidth(150);
        bar.AddButton(1, icons.get(), L"i");
        bar.AddButton(2, icons.get(), L"i");
        bar.AddButton(3, icons.get(), c.caption, 0, TRUE);
        CHECK(BoundsOf(Button(2)) == RectAt({c.width + 6, 3}, {c.width, 22}));
    }
}

TEST_CASE_FIXTURE(Bar, "float: a text button's icon and texts follow its look and state") {
    CreateBare(200);
    bar.AddButton(1, icons.get(), L"Hi");
    CHECK(Draw(1).BoundsOf(kBlue) == RECT{72, 6, 82, 16});
    CHECK(Draw(1).Count(kFace, {10, 0, 66, 22}) < 56 * 22);
    CHECK(Draw(1).Count(kFace, {0, 0, 10, 22}) == 10 * 22);
    Button(1).Send(BM_SETSTATE, TRUE);
    CHECK(Draw(1).BoundsOf(kBlue) == RECT{73, 7, 83, 17});
    Button(1).Send(BM_SETSTATE, FALSE);
    Button(1).EnableWindow(FALSE);
    CHECK(Draw(1).At(75, 10) == kGray);
    CHECK(Canvas::OfClient(bar).At(150, 0) == RGB(29, 60, 95));

    CreateBare(200, ZOR_FLOATBAR_FRAMED);
    bar.AddButton(1, icons.get(), L"i");
    bar.AddButton(2, icons.get(), L"i");
    const Canvas before = Draw(1);
    CHECK(before.BoundsOf(kBlue) == RECT{6, 6, 16, 16});
    CHECK(Button(1).Send(ZOR_UM_FBBUTTON_SETTEXT, ZOR_FBBUTTON_CAPTION, nullptr) == 1);
    CHECK(Draw(1).SameColorsAs(before));
    Button(1).Send(ZOR_UM_FBBUTTON_SETTEXT, ZOR_FBBUTTON_RIGHTTEXT, L"8");
    CHECK(Draw(1).Count(kFace, {68, 0, 88, 22}) < before.Count(kFace, {68, 0, 88, 22}));

    Button(2).Send(ZOR_UM_FBBUTTON_SETTEXT, ZOR_FBBUTTON_CAPTION, L"A caption that is far too long");
    bar.Send(ZOR_UM_FLOATBAR_RELAYOUT);
    CHECK(Draw(1).BoundsOfAllBut(kFace) == RECT{39, 6, 49, 16});
    CHECK(Canvas::OfClient(bar).At(195, 1) == RGB(0, 102, 204));
}

TEST_CASE_FIXTURE(Bar, "float: a button blinks for six paints and stays lit until the host lets a click end it") {
    CreateBare(200);
    bar.AddButton(1, icons.get(), L"Hi", 42);
    CHECK_FALSE(bar.FlashButton(2, TRUE));
    bar.FlashButton(1, TRUE);
    std::vector<Color> iconColors;
    for (int paint = 0; paint < 8; ++paint) {
        const Canvas canvas = Draw(1);
        iconColors.push_back(canvas.At(75, 10));
        CHECK(canvas.At(5, 10) == kRed);
    }
    CHECK(iconColors == std::vector<Color>{kCyan, kBlue, kCyan, kBlue, kCyan, kBlue, kCyan, kCyan});
    CHECK_FALSE(Button(1).KillTimer(CZorFBButton::kFlashTimer));

    host.Answer(ZOR_UM_FLOATBAR_KEEPFLASHING, TRUE);
    Click(Button(1), {5, 5});
    CHECK(bar.IsButtonFlashing(1));
    host.Answer(ZOR_UM_FLOATBAR_KEEPFLASHING, FALSE);
    Click(Button(1), {5, 5});
    CHECK_FALSE(bar.IsButtonFlashing(1));
    CHECK(Canvas::AsShown(Button(1)).At(5, 10) == kFace);
    const auto clicks = host.Take(ZOR_UM_FLOATBAR_CLICKED);
    REQUIRE(clicks.size() == 2);
    CHECK(clicks[1].wParam == 1);
    CHECK(clicks[1].lParam == 42);
}

TEST_CASE_FIXTURE(Bar, "float: a bar reports its parts' commands and paints, and drops the commands of guests") {
    bar.CreateChild(host, FALSE);
    const CWindow guest = MakeGuest(host, {10, 10}, 5);
    bar.AddWindow(guest, TRUE);
    bar.AddImageChild(7, strip.get(), 4);
    bar.AddButton(1, icons.get(), L"Hi");
    Command(bar.GetButton1Wnd());
    Command(bar.GetButton2Wnd());
    Command(bar.GetButton2Wnd(), BN_DOUBLECLICKED);
    Command(bar.GetImageChildWnd(7));
    Command(guest, BN_SETFOCUS);
    CHECK(host.Take(ZOR_UM_FLOATBAR_BTN1CLICKED).size() == 1);
    CHECK(host.Take(ZOR_UM_FLOATBAR_BTN2CLICKED).size() == 1);
    CHECK(host.TakeCommands() == std::vector<WORD>{BN_DOUBLECLICKED, BN_CLICKED});

    bar.SetNotifyWnd(nullptr);
    host.OnNotify(ZOR_NM_PAINTBKGND, [](Message& message) {
        const auto& painted = *message.As<ZorPaintBkgndNotify>();
        FillSolid(painted.dc, painted.bounds, kGreen);
        return 0;
    });
    CHECK(Draw(1).Count(kGreen) == 88 * 22);
}

TEST_CASE_FIXTURE(Bar, "float: the host may remove a button or delete the bar while it hears of a click") {
    CreateBare(200);
    const int tools = CToolTipCtrl{bar.GetToolTipWnd()}.GetToolCount();
    bar.AddButton(1, icons.get(), L"Hi", 42);
    bar.FlashButton(1, TRUE);
    host.On(ZOR_UM_FLOATBAR_KEEPFLASHING, [&](Message&) { return !bar.RemoveButton(1); });
    Click(Button(1), {5, 5});
    CHECK(host.Take(ZOR_UM_FLOATBAR_CLICKED).at(0).lParam == 42);
    CHECK(CToolTipCtrl{bar.GetToolTipWnd()}.GetToolCount() == tools);
    CHECK_FALSE(bar.RemoveButtonAt(0));
    bar.DestroyWindow();

    auto doomed = std::make_unique<CZorFloatBar>();
    doomed->CreateChild(host, TRUE);
    doomed->AddButton(1, icons.get(), L"Hi");
    host.On(ZOR_UM_FLOATBAR_CLICKED, [&](Message&) {
        doomed->DestroyWindow();
        doomed.reset();
        return 0;
    });
    Click(doomed->GetButtonWnd(1), {5, 5});
    CHECK_FALSE(doomed);
}

TEST_CASE_FIXTURE(Bar, "float: only the grip of a draggable bar starts a move") {
    bar.Create(host, host, FALSE);
    bar.MoveWindow(RectOf(SizeOf(bar.WindowRect())));
    Interceptor drags{bar, WM_NCLBUTTONDOWN};
    bar.Send(WM_LBUTTONDOWN, 0, PackPoint({13, 5}));
    Send(bar.GetGripWnd(), WM_LBUTTONDOWN);
    CHECK(drags.TakeCount() == 2);

    MoveMouse(bar, {5, 5});
    bar.Send(WM_PARENTNOTIFY, WM_LBUTTONDOWN, PackPoint({20, 5}));
    bar.Send(WM_LBUTTONDOWN, 0, PackPoint({14, 5}));
    bar.SetDraggable(FALSE);
    bar.Send(WM_LBUTTONDOWN, 0, PackPoint({13, 5}));
    Send(bar.GetGripWnd(), WM_LBUTTONDOWN);
    CHECK(drags.TakeCount() == 0);
}

TEST_CASE_FIXTURE(Bar, "float: a tip's text comes from the host, else from the resource module") {
    constexpr UINT kStringId = ZOR_IDS_FONT_UI;
    CreateBare(200);
    bar.SetResourceModule(GetUILibResModule());
    bar.AddButton(kStringId, icons.get(), L"Hi");
    MoveMouse(Button(kStringId), {5, 5});
    CHECK(::GetPropW(bar.GetToolTipWnd(), kNotMinimizedAfterSharingProp));

    wchar_t hostText[] = L"From the host";
    const std::wstring resourceText = LoadResourceString(GetUILibResModule(), kStringId);
    REQUIRE_FALSE(resourceText.empty());
    const struct {
        wchar_t* answer;
        std::wstring buffer;
    } cases[] = {
        {hostText, L""}, {MAKEINTRESOURCEW(5), L""}, {nullptr, resourceText}, {LPSTR_TEXTCALLBACKW, resourceText}};
    for (const auto& c : cases) {
        host.OnNotify(TTN_GETDISPINFOW, [&](Message& message) {
            auto& relayed = *message.As<NMTTDISPINFOW>();
            CHECK(relayed.hdr.hwndFrom == bar.m_hWnd);
            CHECK(relayed.hdr.idFrom == kStringId);
            relayed.lpszText = c.answer;
            return 0;
        });
        NMTTDISPINFOW request{};
        request.hdr = {bar.GetToolTipWnd(), 0, TTN_GETDISPINFOW};
        bar.Send(WM_NOTIFY, 0, &request);
        CHECK(request.hdr.hwndFrom == bar.GetToolTipWnd());
        CHECK(std::wstring{request.szText} == c.buffer);
    }
    CHECK_FALSE(ZorUI_IsMagicWindow(bar.GetToolTipWnd()));
    bar.SetMagic(TRUE);
    CHECK(ZorUI_IsMagicWindow(bar.GetToolTipWnd()));
}

TEST_CASE_FIXTURE(Bar, "float: the process's button images give every state its face") {
    // The list cannot be unset, which is why this case comes last.
    static const UniqueImageList faces = MakeImageList({12, 22}, {kWhite, kGreen, kYellow, kRed, kBlack});
    CZorFloatBar::SetButtonImageList(faces.get());
    CZorFloatBar::SetButtonImageList(nullptr);
    CreateBare(200);
    bar.AddButton(1, icons.get(), L"Hi");
    CHECK(Draw(1).At(5, 1) == kWhite);
    MoveMouse(Button(1), {5, 5});
    CHECK(Draw(1).At(5, 1) == kGreen);
    Button(1).EnableWindow(FALSE);
    CHECK(Draw(1).At(5, 1) == kBlack);
    Button(1).Send(BM_SETSTATE, TRUE);
    CHECK(Draw(1).At(5, 1) == kYellow);
    bar.FlashButton(1, TRUE);
    CHECK(Draw(1).At(5, 1) == kRed);
}

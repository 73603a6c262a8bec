#include "support/testing.h"

#include <zorui/core/monitor.h>
#include <zorui/richtext/rich_tooltip.h>
#include <zorui/richtext/rich_window.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

class Surface : public CZorUIRichWnd {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(ZOR_UM_RICH_REDRAW, [this](const Message& message) { redraws.push_back(message.wParam); })
            .Chain<CZorUIRichWndMap>()
            .OnIf(id == ZOR_UM_RICH_GETTEXT && onText, [this](Message& m) { onText(*m.As<std::wstring>()); })
            .On(ZOR_UM_RICH_PAINTBKGND, [this] { return drawsShadow; })
            .Handled();
    }

    std::function<void(std::wstring&)> onText;
    bool drawsShadow = false;
    std::vector<WPARAM> redraws;
};

/// A red callout over blue, whatever the screen shows.
struct Popup : Surface {
    explicit Popup(int code) {
        Create(nullptr, RECT{}, nullptr, WS_POPUP, WS_EX_TOOLWINDOW);
        SetStyle(ZOR_RICH_POPUP | ZOR_RICH_FILLBKGND);
        SetHtmlText(L"A callout with some width<br>and<br>some<br>height");
        SetGradientColor(kRed);
        SetBkColor(kBlue);
        SetPointerCode(code);
    }
    ~Popup() override { DestroyWindow(); }

    void ShowAt(POINT anchor) { Show(&anchor, TRUE); }

    POINT TipOnScreen() const {
        POINT tip{};
        GetPointer(&tip);
        return ToScreen(tip);
    }

    bool Covers(int x, int y) const {
        const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
        ::GetWindowRgn(m_hWnd, shape.get());
        return ::PtInRegion(shape.get(), x, y);
    }

    Canvas Printed() const {
        Canvas canvas{SizeOf(ClientRect())};
        Send(WM_PRINTCLIENT, HDC{canvas});
        return Canvas{canvas.Buffer().Bitmap()};
    }
};

RECT Monitor() {
    return CZorUIMonitor{CZorUIMonitor::GetPrimaryMonitor()}.GetMonitorRect();
}

} // namespace

TEST_CASE("rich window: a callout's tip touches the anchor, and its pointer turns away from the monitor's edges") {
    const auto [left, top, right, bottom] = Monitor();
    const POINT middle = CenterOf(Monitor());
    const struct {
        int code;
        POINT anchor;
        int expected;
    } cases[] = {
        {ZOR_POINTER_BOTTOM_RIGHT, {middle.x, bottom - 2}, ZOR_POINTER_BOTTOM_RIGHT},
        {ZOR_POINTER_BOTTOM_RIGHT, {middle.x, top + 2}, ZOR_POINTER_TOP_RIGHT},
        {ZOR_POINTER_BOTTOM_RIGHT, {left + 2, middle.y}, ZOR_POINTER_LEFT_BOTTOM},
        {ZOR_POINTER_BOTTOM_RIGHT, {left + 2, top + 2}, ZOR_POINTER_TOP_LEFT},
        {ZOR_POINTER_LEFT_BOTTOM, {right - 2, middle.y}, ZOR_POINTER_RIGHT_BOTTOM},
        {ZOR_POINTER_TOP_CENTER, {middle.x, bottom - 2}, ZOR_POINTER_BOTTOM_CENTER},
        {ZOR_POINTER_RIGHT_TOP, {middle.x, bottom - 2}, ZOR_POINTER_BOTTOM_RIGHT},
    };
    for (const auto& [code, anchor, expected] : cases) {
        Popup popup{code};
        popup.ShowAt(anchor);
        CHECK(popup.GetPointerCode() == expected);
        CHECK(popup.TipOnScreen() == anchor);
    }
}

TEST_CASE("rich window: a free tip slides along its edge to keep the callout on the monitor") {
    Popup popup{ZOR_POINTER_BOTTOM};
    const POINT tip{60, 0};
    popup.SetPointer(ZOR_POINTER_BOTTOM, &tip);
    popup.ShowAt({20, 300});
    CHECK(popup.WindowRect().left == 0);
    CHECK(popup.TipOnScreen() == POINT{20, 300});
}

TEST_CASE("rich window: a popup is its text, margins and pointer; near a corner the base lies beside the tip") {
    Popup popup{ZOR_POINTER_LEFT};
    const POINT tip{0, 5};
    popup.SetPointer(ZOR_POINTER_LEFT, &tip);
    popup.ShowAt({200, 200});

    RECT text{};
    REQUIRE(popup.UpdateTextRect(&text));
    CHECK(SizeOf(popup.WindowRect()) == SIZE{16 + 3 + text.right + 16, 1 + text.bottom + 16});
    CHECK(popup.Covers(15, 18));
    CHECK_FALSE(popup.Covers(15, 3));
    CHECK_FALSE(popup.Covers(15, 23));
    CHECK(popup.Printed().At(14, 10) == kRed);
}

TEST_CASE("rich window: in a child the pointer takes its room from the body, on every side") {
    HostWindow host;
    Surface surface;
    surface.Create(host, {0, 0, 200, 60});
    surface.SetHtmlText(L"text");
    const int room = surface.GetOption(ZOR_RICH_OPT_POINTER_HEIGHT);
    const struct {
        int code;
        RECT body;
    } cases[] = {{ZOR_POINTER_LEFT_CENTER, {room, 0, 200, 60}},
                 {ZOR_POINTER_RIGHT_TOP, {0, 0, 200 - room, 60}},
                 {ZOR_POINTER_TOP_LEFT, {0, room, 200, 60}},
                 {ZOR_POINTER_BOTTOM_CENTER, {0, 0, 200, 60 - room}}};
    for (const auto& [code, body] : cases) {
        CAPTURE(code);
        surface.SetPointerCode(code);
        RECT text{};
        RECT window{};
        RECT measured{};
        REQUIRE(surface.MeasureRects(&text, &window, &measured));
        CHECK(measured == body);
        CHECK(window == RECT{0, 0, 200, 60});
        CHECK(text.right <= body.right);
    }
}

TEST_CASE("rich window: frame, shadow and transparency are composed over the background") {
    Popup popup{ZOR_POINTER_NONE};
    popup.SetFrameColor(kGreen, 2, 2);
    popup.SetShadowType(FALSE);
    popup.SetShadowAlpha(150);
    popup.SetShadowOffset(6, 6);
    popup.ShowAt({200, 200});
    const auto [width, height] = SizeOf(popup.ClientRect());
    const POINT inBody{width - 12, height - 12};
    const POINT inShadow{width - 2, height - 2};

    CHECK(popup.Printed().At(1, 20) == kGreen);
    CHECK(popup.Printed().At(inBody) == kRed);
    CHECK(popup.Printed().At(inShadow) == kBlack);
    CHECK(popup.Covers(inShadow.x, inShadow.y));

    popup.drawsShadow = true;
    CHECK(popup.Printed().At(inShadow) == kBlue);

    popup.SetTransparency(100);
    popup.ShowAt({200, 200});
    CHECK(popup.Printed().Count(kBlue) == width * height);
}

TEST_CASE("rich window: a link stops looking hot when the mouse leaves the window, in a child and in a tooltip") {
    constexpr wchar_t kLink[] = L"<a msg=x>A link</a>";
    HostWindow host;
    const CWindow other = CButton{}.Create(host, {400, 300, 500, 340}, L"Other", kChildWindowStyle);
    Surface surface;
    surface.Create(host, {20, 20, 220, 80});
    surface.SetGradientColor(kWhite);
    surface.SetHtmlText(kLink);
    surface.Refresh(TRUE);
    CZorUIRichTooltip tip;
    tip.Create(host, FALSE, TRUE);
    const POINT anchor = host.ToScreen(POINT{100, 150});
    tip.ShowTip(TRUE, kLink, ZOR_POINTER_TOP_LEFT, &anchor);

    for (const CWindow window : {CWindow{surface}, CWindow{tip}}) {
        ParkCursor();
        const Canvas before = Canvas::AsShown(window);
        MoveMouse(window, CenterOf(before.BoundsOf(kBlue)));
        CHECK_FALSE(Canvas::AsShown(window).SameColorsAs(before));
        MoveMouse(other, {50, 20});
        CHECK(WaitUntil([&] { return Canvas::AsShown(window).SameColorsAs(before); }));
    }
    CHECK(surface.redraws == std::vector<WPARAM>{0, static_cast<WPARAM>(ZOR_HTML_NO_HOT_LINK)});
}

TEST_CASE("rich window: settings refuse what is out of range, and a brush survives being set twice") {
    Surface surface;
    surface.SetTransparency(40);
    surface.SetTransparency(101);
    CHECK(surface.GetTransparency() == 40);
    surface.SetShadowAlpha(-5);
    CHECK(surface.GetShadowAlpha() == 0);
    surface.SetOption(-1, 7);
    surface.SetOption(ZOR_RICH_OPT_COUNT, 7);
    CHECK(surface.GetOption(-1) == 0);
    CHECK(surface.SetCalloutStyle(TRUE, TRUE, ZOR_POINTER_TOP_LEFT) == -1);

    surface.SetFrameColor(kRed, 0, 1);
    const HBRUSH brush = ::CreateSolidBrush(kRed);
    surface.SetFrame(brush);
    surface.SetFrame(brush);
    Surface{surface}.SetFrame(nullptr);
    CHECK(::GetObjectType(brush) == OBJ_BRUSH);
}

TEST_CASE("rich window: the host may supply the text of a layout, or delete the window meanwhile") {
    HostWindow host;
    auto surface = std::make_unique<Surface>();
    surface->Create(host, {0, 0, 200, 60});
    surface->onText = [](std::wstring& markup) { markup = L"supplied"; };
    surface->Refresh(TRUE);
    wchar_t drawn[16]{};
    surface->GetDrawer().GetDrawnText(drawn, 16);
    CHECK(std::wstring{drawn} == L"supplied");

    surface->onText = [&surface](std::wstring&) { surface.reset(); };
    surface->Refresh(TRUE);
    CHECK_FALSE(surface);
}

#include "support/testing.h"

#include <zorui/c_api.h>
#include <zorui/frames/panel_container.h>
#include <zorui/toolkit/basic_controls.h>

#include <memory>

namespace {

constexpr RECT kBounds{20, 30, 320, 230};

struct Container {
    Container() {
        panel.Create(host, kBounds);
        panel.SetNotifyWnd(host);
        panel.SetContentWnd(content.Create(nullptr, {0, 0, 10, 10}, nullptr, WS_POPUP | WS_CAPTION));
    }
    ~Container() { panel.DestroyWindow(); }

    void Toggle() const { panel.Send(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE, 0, ZOR_PANELCONTAINER_TOGGLE); }
    void Float() const { panel.Send(ZOR_UM_PANELCONTAINER_FLOAT, TRUE); }
    void Dock() const { panel.Send(ZOR_UM_PANELCONTAINER_FLOAT, FALSE, host.m_hWnd); }

    CWindow Grip() const {
        HWND window = ::GetTopWindow(nullptr);
        while (window && !(::GetWindow(window, GW_OWNER) == panel && ::IsWindowVisible(window))) {
            window = ::GetWindow(window, GW_HWNDNEXT);
        }
        return window;
    }

    HostWindow host;
    CStatic content;
    CZorPanelContainerEx panel;
};

} // namespace

TEST_CASE_FIXTURE(Container, "panel container: title and content fill it inside the margins") {
    const CWindow title = panel.GetTitleWnd();
    const int titleHeight = panel.GetTitleHeight();
    REQUIRE(titleHeight > 0);
    CHECK(title.RectInParent() == RECT{5, 7, 295, 7 + titleHeight});
    CHECK(content.RectInParent() == RECT{5, 7 + titleHeight, 295, 193});
    CHECK((content.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_POPUP | WS_CAPTION)) == (WS_CHILD | WS_VISIBLE));

    panel.SetMargins(1, 2, 3, 4);
    CHECK(content.RectInParent() == RECT{1, 2 + titleHeight, 297, 196});
    for (const UINT id : {ZOR_UM_PANELCONTAINER_SETMARGINS, ZOR_UM_PANELCONTAINER_SETMINSIZE,
                          ZOR_UM_PANELCONTAINER_GETMINSIZE, ZOR_UM_PANELCONTAINER_SETEXPANDEDRECT}) {
        CHECK(panel.Send(id, 0, nullptr) == 0);
    }
    CHECK(panel.Send(ZOR_UM_PANELCONTAINER_GETCOLLAPSEDHEIGHT) == titleHeight + 6);
    CHECK(panel.Send(WM_SYSCOMMAND, SC_CLOSE) == 1);
    panel.Send(ZOR_UM_PANELCONTAINER_SETTITLEHIGHLIGHT, TRUE);
    CHECK(title.Send(ZOR_UM_PANELTITLE_GETHIGHLIGHT));
}

TEST_CASE_FIXTURE(Container, "panel container: collapses and expands unless vetoed or forbidden") {
    Toggle();
    CHECK(panel.Send(ZOR_UM_PANELCONTAINER_ISCOLLAPSED));
    CHECK(panel.RectInParent() == RECT{20, 30, 320, 44 + panel.GetTitleHeight()});
    Toggle();
    CHECK(panel.RectInParent() == kBounds);
    CHECK(host.TakeNotifications() == std::vector{ZOR_NM_PANELCONTAINER_COLLAPSING, ZOR_NM_PANELCONTAINER_COLLAPSED,
                                                  ZOR_NM_PANELCONTAINER_EXPANDING, ZOR_NM_PANELCONTAINER_EXPANDED});

    host.AnswerNotify(ZOR_NM_PANELCONTAINER_COLLAPSING, TRUE);
    Toggle();
    panel.Send(ZOR_UM_PANELCONTAINER_SETCOLLAPSIBLE, 0, FALSE);
    Toggle();
    CHECK(host.TakeNotifications() == std::vector{ZOR_NM_PANELCONTAINER_COLLAPSING});
    CHECK(panel.RectInParent() == kBounds);
}

TEST_CASE_FIXTURE(Container, "panel container: expanding restores the sizing frame and undoes nothing else") {
    panel.ModifyStyle(0, WS_THICKFRAME, SWP_FRAMECHANGED);
    panel.Send(ZOR_UM_PANELCONTAINER_COLLAPSE);
    panel.Send(ZOR_UM_PANELCONTAINER_COLLAPSE);
    CHECK_FALSE(panel.HasStyle(WS_THICKFRAME));
    Float();
    panel.ShowWindow(SW_HIDE);
    panel.Send(ZOR_UM_PANELCONTAINER_EXPAND);
    CHECK((panel.GetStyle() & (WS_THICKFRAME | WS_POPUP | WS_CHILD | WS_VISIBLE)) == (WS_THICKFRAME | WS_POPUP));
    CHECK(SizeOf(panel.WindowRect()) == SizeOf(kBounds));
}

TEST_CASE_FIXTURE(Container, "panel container: floats and docks, and is sized by its margins only while it floats") {
    const auto hit = [&](POINT point) { return panel.Send(WM_NCHITTEST, 0, PackPoint(panel.ToScreen(point))); };
    CHECK(hit({2, 100}) == HTCLIENT);
    Dock(); // Floats a container that is docked already.
    CHECK(panel.Send(ZOR_UM_PANELCONTAINER_FLOAT, FALSE, nullptr) == 1);
    CHECK(panel.Send(ZOR_UM_PANELCONTAINER_ISFLOATING));
    CHECK(host.TakeNotifications() == std::vector{ZOR_NM_PANELCONTAINER_FLOATCHANGED});

    panel.SetMargins(5, 2, 5, 7);
    const std::pair<POINT, LRESULT> cases[] = {
        {{4, 6}, HTTOPLEFT},      {{5, 6}, HTTOP},      {{295, 0}, HTTOPRIGHT},
        {{4, 7}, HTLEFT},         {{5, 7}, HTCLIENT},   {{295, 192}, HTRIGHT},
        {{0, 193}, HTBOTTOMLEFT}, {{9, 193}, HTBOTTOM}, {{299, 199}, HTBOTTOMRIGHT}};
    for (const auto& [point, code] : cases) {
        CHECK(hit(point) == code);
    }
    const RECT minimum{10, 10, 130, 90};
    panel.Send(ZOR_UM_PANELCONTAINER_SETMINSIZE, 0, &minimum);
    RECT dragged{300, 300, 350, 340};
    panel.Send(WM_SIZING, WMSZ_BOTTOMLEFT, &dragged);
    CHECK(dragged == RECT{230, 300, 350, 380});

    Toggle();
    CHECK(hit({2, 10}) == HTCLIENT);
    Dock();
    CHECK(panel.GetParent() == host.m_hWnd);
}

TEST_CASE_FIXTURE(Container, "panel container: the grip shows only while it is visible, floating and expanded") {
    CHECK_FALSE(panel.SetShowGrip(TRUE));
    CHECK_FALSE(Grip());
    Float();
    ZorUI_SetMagicWindow(panel, 100);
    panel.MoveWindow({100, 100, 400, 300});
    CHECK(Grip().WindowRect() == RECT{385, 283, 395, 293});
    CHECK(ZorUI_IsMagicWindow(Grip()));
    CHECK(::GetActiveWindow() != Grip().m_hWnd);

    const struct {
        std::function<void()> away, back;
    } cases[] = {{[&] { Toggle(); }, [&] { Toggle(); }},
                 {[&] { panel.ShowWindow(SW_HIDE); }, [&] { panel.ShowWindow(SW_SHOW); }},
                 {[&] { Dock(); }, [&] { Float(); }},
                 {[&] { panel.SetShowGrip(FALSE); }, [&] { panel.SetShowGrip(TRUE); }}};
    for (const auto& [away, back] : cases) {
        away();
        CHECK_FALSE(Grip());
        back();
        CHECK(Grip());
    }
    host.AnswerNotify(ZOR_NM_PANELCONTAINER_COLLAPSING, TRUE);
    Toggle();
    CHECK(Grip());
}

TEST_CASE_FIXTURE(Container, "panel container: its own title bar goes only for another window, and comes back") {
    const CWindow own = panel.GetTitleWnd();
    CHECK_FALSE(panel.SetTitleWnd(nullptr));
    CHECK(panel.SetTitleWnd(own));
    REQUIRE(own.IsWindow());

    // Replaced from inside its own click.
    CStatic replacement;
    replacement.Create(host, {0, 0, 50, 12}, nullptr, WS_CHILD);
    host.OnNotify(ZOR_NM_PANELCONTAINER_TRAILINGCLICK, [&](Message&) { return panel.SetTitleWnd(replacement); });
    RECT close{};
    own.Send(ZOR_UM_PANELTITLE_GETPARTRECT, ZOR_PANELTITLE_TRAILING, &close);
    Click(own, CenterOf(close));
    CHECK_FALSE(own.IsWindow());
    CHECK(replacement.RectInParent() == RECT{5, 7, 295, 19});

    panel.DestroyWindow();
    panel.Create(host, kBounds);
    CHECK(CWindow{panel.GetTitleWnd()}.IsOfClass(L"ZorPanelTitleEx"));
}

TEST_CASE("panel container: the host may delete it in any notification") {
    for (const UINT code : {ZOR_NM_PANELCONTAINER_COLLAPSING, ZOR_NM_PANELCONTAINER_COLLAPSED,
                            ZOR_NM_PANELTITLE_GETIMAGE, ZOR_NM_PANELTITLE_DRAW}) {
        HostWindow host;
        auto panel = std::make_unique<CZorPanelContainerEx>();
        panel->Create(host, kBounds);
        panel->SetNotifyWnd(host);
        const CWindow title = panel->GetTitleWnd();
        title.Send(ZOR_UM_PANELTITLE_SETNOTIFYWND, host.m_hWnd);
        host.OnNotify(code, [&](Message&) {
            panel.reset();
            return 0;
        });
        title.RedrawWindow();
        title.Send(WM_LBUTTONDBLCLK, 0, PackPoint({50, 5}));
        CHECK_FALSE(panel);
        CHECK_FALSE(title.IsWindow());
    }
}

TEST_CASE(
    "panel container: destroyed before its object, it leaves nothing; deleted first, it leaves its window, empty, "
    "which goes on taking clicks") {
    HostWindow host;
    for (const bool windowFirst : {true, false}) {
        CAPTURE(windowFirst);
        auto panel = std::make_unique<CZorPanelContainerEx>();
        panel->Create(host, kBounds);
        CStatic content;
        panel->SetContentWnd(content.Create(host, {0, 0, 10, 10}, nullptr, WS_CHILD));
        const CWindow window = *panel;
        const CWindow title = panel->GetTitleWnd();
        REQUIRE(title.RectInParent().top < 12);
        if (windowFirst) {
            panel->DestroyWindow();
        }
        panel.reset();

        CHECK_FALSE(title.IsWindow());
        CHECK(window.IsWindow() == !windowFirst);
        CHECK(content.IsWindow() == !windowFirst);
        if (!windowFirst) {
            // Where the title bar was, a click reaches the empty window.
            CHECK(window.IsWindowVisible());
            CHECK(::WindowFromPoint(window.ToScreen(POINT{20, 12})) == window);
            window.DestroyWindow();
        }
    }
}

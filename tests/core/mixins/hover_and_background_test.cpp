#include "mixin_host.h"

#include <zorui/core/mixins/background.h>
#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

Color ColorOf(HBRUSH brush) {
    LOGBRUSH description{};
    return ::GetObjectW(brush, sizeof description, &description) ? description.lbColor : CLR_INVALID;
}

} // namespace

TEST_CASE("mixin: hover reports entering once for each visit and hides no mouse message") {
    HostWindow parent;
    ParkCursor();
    MixinHost<CZorMouseHover> host;
    host.Create(parent, {10, 10, 110, 60});

    MoveMouse(host, {5, 6});
    MoveMouse(host, {20, 20});
    const auto entries = host.Take(ZOR_UM_HOVER_ENTER);
    REQUIRE(entries.size() == 1);
    CHECK(entries[0].Point() == POINT{5, 6});
    CHECK(host.Take(WM_MOUSEMOVE).size() >= 2);
    CHECK(host.IsHovering());
    CHECK(WaitUntil([&] { return !host.Take(WM_MOUSEHOVER).empty(); }));

    MoveMouse(parent, {300, 300});
    CHECK(WaitUntil([&] { return !host.Take(WM_MOUSELEAVE).empty(); }));
    CHECK(!host.IsHovering());

    MoveMouse(host, {5, 6});
    CHECK(host.Take(ZOR_UM_HOVER_ENTER).size() == 1);
    host.DestroyWindow();
    CHECK(!host.IsHovering());
}

TEST_CASE("mixin: hover repaints as its two flags say") {
    HostWindow parent;
    ParkCursor();
    const struct {
        BOOL repaint, updateNow;
        bool painted, invalid;
    } cases[] = {{TRUE, TRUE, true, false}, {TRUE, FALSE, false, true}, {FALSE, TRUE, false, false}};

    for (const auto& [repaint, updateNow, painted, invalid] : cases) {
        MixinHost<CZorMouseHover> host;
        host.SetHoverRepaint(repaint);
        host.SetHoverUpdateNow(updateNow);
        host.Create(parent, {10, 10, 110, 60});
        for (const UINT id : {WM_MOUSEMOVE, WM_MOUSELEAVE}) {
            host.UpdateWindow();
            host.Take(WM_PAINT);
            host.Send(id);
            CHECK(host.Take(WM_PAINT).empty() != painted);
            CHECK((::GetUpdateRect(host, nullptr, FALSE) != FALSE) == invalid);
        }
    }
}

TEST_CASE("mixin: the background is the skin's colour until another is set") {
    HostWindow parent;
    MixinHost<CZorPaintBkgnd> host;
    host.Create(parent, {0, 0, 20, 10});
    CHECK(Canvas::OfClient(host).Count(CZorSkinMgrUILib::GetBkColor()) == 200);

    host.SetBkColor(kGreen);
    CHECK(Canvas::OfClient(host).Count(kGreen) == 200);

    LRESULT result = -1;
    CHECK(!host.ProcessWindowMessage(host, WM_ERASEBKGND, 0, 0, result, 1));
    CHECK(CZorPaintBkgnd{nullptr}.ProcessWindowMessage(host, WM_ERASEBKGND, 0, 0, result, 0));
    CHECK(result == 0);
}

TEST_CASE("mixin: labels and buttons get a transparent background and the host's brush") {
    HostWindow parent;
    MixinHost<CZorTransparentButtonBk> host;
    host.Create(parent, {0, 0, 100, 100});
    CEdit edit;
    edit.Create(host, {0, 0, 50, 20}, nullptr, WS_CHILD);
    const Canvas canvas{SIZE{4, 4}};
    const HDC dc = canvas;

    CHECK(host.Send<HBRUSH>(WM_CTLCOLORSTATIC, dc, edit.m_hWnd) == CZorSkinMgrUILib::GetBkBrush());
    CHECK(::GetBkMode(dc) == TRANSPARENT);

    host.SetTextBkColor(kRed);
    host.SetTextBkColor(kRed);
    CHECK(ColorOf(host.Send<HBRUSH>(WM_CTLCOLORBTN, dc, edit.m_hWnd)) == kRed);
    CHECK(Color{::GetBkColor(dc)} == kWhite);
    CHECK(host.Send<HBRUSH>(WM_CTLCOLORSTATIC, dc) == ::GetSysColorBrush(COLOR_BTNFACE));

    LRESULT result = 0;
    {
        CZorTransparentButtonBk copy{host};
        CHECK(copy.ProcessWindowMessage(host, WM_CTLCOLORBTN, ToParam(dc), ToParam(edit.m_hWnd), result, 0));
        CHECK(ColorOf(FromParam<HBRUSH>(result)) == kRed);
    }
    CHECK(ColorOf(host.Send<HBRUSH>(WM_CTLCOLORBTN, dc, edit.m_hWnd)) == kRed);
    CHECK(!CZorTransparentButtonBk{}.ProcessWindowMessage(host, WM_CTLCOLORBTN, 0, ToParam(edit.m_hWnd), result, 0));

    for (const DWORD style : {BS_AUTOCHECKBOX, BS_GROUPBOX, BS_AUTORADIOBUTTON, BS_OWNERDRAW, BS_PUSHBUTTON}) {
        CButton button;
        button.Create(host, {0, 0, 50, 20}, nullptr, WS_CHILD | style);
        const Message ask{host, WM_CTLCOLORBTN, static_cast<WPARAM>(ToParam(dc)), ToParam(button.m_hWnd)};
        CHECK((ColorOf(FromParam<HBRUSH>(host.OnCtlColorBtn(ask))) == kRed) == (style != BS_PUSHBUTTON));
    }
}

TEST_CASE("mixin: the focus rectangle is drawn only for the focused window") {
    HostWindow parent;
    CButton button;
    button.Create(parent, {0, 0, 40, 20}, nullptr, WS_CHILD | WS_VISIBLE);
    const Canvas canvas{SIZE{40, 20}};

    CHECK(!DrawFocusRectIfFocused(nullptr, canvas));
    CHECK(!DrawFocusRectIfFocused(button, nullptr));
    CHECK(DrawFocusRectIfFocused(button, canvas));
    CHECK(canvas.BoundsOfAllBut(kWhite) == RECT{});

    button.SetFocus();
    CHECK(DrawFocusRectIfFocused(button, canvas));
    CHECK(canvas.BoundsOfAllBut(kWhite) == RECT{2, 2, 38, 18});
}

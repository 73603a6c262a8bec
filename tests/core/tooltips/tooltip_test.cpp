#include "core/mixins/mixin_host.h"

#include <zorui/c_api.h>
#include <zorui/core/tooltips/direct_draw_tooltip.h>
#include <zorui/core/tooltips/tooltip.h>
#include <zorui/core/window_helpers.h>

namespace {

bool HasTooltipMark(HWND window) {
    const HANDLE mark = ::GetPropW(window, kMeetingProp);
    return std::string_view{reinterpret_cast<const char*>(&mark), 4} == "KVAS";
}

struct Items : MixinHost<CZorUIDirectDrawTooltip> {
    int DetectCurItem() override { return ToClient(CursorPosition()).x / 50; }
};

} // namespace

TEST_CASE("tooltip: the painted tip appears beside the cursor, inside the monitor, and goes on a click") {
    HostWindow parent;
    CZorToolTip tip;
    tip.Create();
    CHECK(::GetActiveWindow() == parent.m_hWnd);
    CHECK(tip.ClassName() == L"CZorToolTip ");
    CHECK(HasTooltipMark(tip));
    CHECK(!tip.SetText(L""));
    CHECK(tip.GetTextWidth() == 0);
    CHECK(tip.SetText(L"Some help"));
    tip.SetBackColor(kYellow);

    const SIZE size{tip.GetTextWidth() + 8, tip.GetTextHeight() + 4};
    const POINT screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const struct {
        POINT cursor, origin;
    } cases[] = {{{200, 100}, {200, 116}},
                 {{screen.x - 20, screen.y - 10}, {screen.x - size.cx, screen.y - 16 - size.cy}}};

    for (const auto& [cursor, origin] : cases) {
        ::SetCursorPos(cursor.x, cursor.y);
        tip.Show();
        CHECK(!tip.IsVisible());
        REQUIRE(WaitUntil([&] { return tip.IsVisible(); }));
        CHECK(tip.WindowRect() == RectAt(origin, size));

        const Canvas shown = Canvas::OfClient(tip);
        CHECK(shown.BoundsOf(kYellow) == Deflated(RectOf(size), 1, 1));
        CHECK(shown.At(0, 0) == kBlack);
        CHECK(shown.Count(kYellow) < (size.cx - 2) * (size.cy - 2));

        tip.Send(WM_LBUTTONDOWN);
        CHECK(!tip.IsVisible());
        CHECK(!tip.IsWindowVisible());
    }
    tip.DestroyWindow();
}

TEST_CASE("tooltip: the painted tip follows the magic-window flag and goes by itself") {
    CZorToolTip tip;
    tip.Create();
    tip.SetText(L"Help");
    ZorUI_SetMagicWindowFlag(TRUE);
    tip.Show();
    CHECK(WaitUntil([&] { return tip.IsVisible(); }));
    ZorUI_SetMagicWindowFlag(FALSE);
    CHECK(ZorUI_IsMagicWindow(tip));

    const auto gone = [&] { return !tip.IsVisible(); };
    CHECK((WaitUntil(gone) || WaitUntil(gone))); // It stays for about as long as one wait lasts.
    tip.DestroyWindow();
}

TEST_CASE("tooltip: the system tip is a topmost, layered and marked popup") {
    CZorToolTipEx tip;
    REQUIRE(tip.CreatePopup(TTS_BALLOON));
    CHECK(tip.ClassName() == L"CZorToolTipEx");
    CHECK(tip.HasStyle(WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON));
    CHECK(tip.HasExStyle(WS_EX_TOPMOST | WS_EX_LAYERED));
    CHECK(HasTooltipMark(tip));
    CHECK(::GetPropW(tip, kNotMinimizedAfterSharingProp) == PropValue(1));

    tip.Send(WM_DESTROY);
    CHECK(!tip.HasExStyle(WS_EX_LAYERED));
    CHECK(!::GetPropW(tip, kMeetingProp));
    CHECK(!::GetPropW(tip, kNotMinimizedAfterSharingProp));
    tip.DestroyWindow();
}

TEST_CASE("tooltip: a window that draws its items is asked anew for each item") {
    HostWindow parent;
    ParkCursor();
    Items host;
    std::vector<int> asked;
    host.On(WM_NOTIFY, [&](Message& message) {
        if (host.GetToolTip().Sent(message, TTN_GETDISPINFOW)) {
            message.As<NMTTDISPINFOW>()->lpszText = const_cast<wchar_t*>(L"Item");
            asked.push_back(host.GetCurItem());
        }
        return 0;
    });
    host.Create(parent, {0, 0, 200, 40});
    const CToolTipCtrl tip = host.GetToolTip();
    CHECK(tip.GetMaxTipWidth() == 400);
    tip.SetDelayTime(TTDT_INITIAL, 20);

    for (const int item : {1, 3}) {
        MoveMouse(host, {item * 50 + 10, 10});
        MoveMouse(host, {item * 50 + 12, 10});
        REQUIRE(WaitUntil([&] { return tip.IsWindowVisible() && asked.back() == item; }));
    }

    host.Send(WM_MOUSELEAVE);
    CHECK(!tip.IsWindowVisible());
    CHECK(host.GetCurItem() == -1);
    host.DestroyWindow();
    CHECK(!tip.IsWindow());
}

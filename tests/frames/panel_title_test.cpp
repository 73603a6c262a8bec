#include "support/testing.h"

#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/screen_reader.h"
#include "support/skins.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/core/window_helpers.h>
#include <zorui/frames/panel_container_messages.h>
#include <zorui/frames/panel_title.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr DWORD kShiftTab = ZOR_CHORD_SHIFT | ZOR_CHORD_TAB;

// Points on the parts of the fixture's title bar.
constexpr POINT kOnLeading{5, 10};
constexpr POINT kOnCaption{100, 10};
constexpr POINT kOnSecondItem{245, 10};
constexpr POINT kOnFirstItem{260, 10};
constexpr POINT kOnExtra{280, 10};
constexpr POINT kOnTrailing{290, 10};

struct Title {
    Title() {
        title.Create(host, {0, 0, 0, 0});
        title.Send(ZOR_UM_PANELTITLE_SETBKIMAGES, background.get());
        title.MoveWindow({0, 0, 300, Height(title.WindowRect())});
        title.Send(ZOR_UM_PANELTITLE_SETNOTIFYWND, host.m_hWnd);
        title.Send(ZOR_UM_PANELTITLE_SETLEADINGIMAGES, leading.get());
        title.Send(ZOR_UM_PANELTITLE_SETTRAILINGIMAGES, others.get());
        title.Send(ZOR_UM_PANELTITLE_SETEXTRAIMAGES, others.get());
        title.Send(ZOR_UM_PANELTITLE_SETICONIMAGES, others.get());
        const RECT margins{0, 0, 6, 0};
        title.Send(ZOR_UM_PANELTITLE_SETITEMMARGINS, 0, &margins);
        title.Send(ZOR_UM_PANELTITLE_ADDITEM, 0, &first);
        title.Send(ZOR_UM_PANELTITLE_ADDITEM, 0, &second);
        host.OnNotify(ZOR_NM_PANELTITLE_ITEMCLICK, [this](Message& message) {
            clicked.push_back(message.As<ZorPanelTitleItemNotify>()->item->id);
            return 0;
        });
    }
    ~Title() { title.DestroyWindow(); }

    RECT PartRect(int part) const {
        RECT bounds{};
        title.Send(ZOR_UM_PANELTITLE_GETPARTRECT, part, &bounds);
        return bounds;
    }
    int PartAt(POINT point) const { return title.Send<int>(ZOR_UM_PANELTITLE_HITTEST, 0, PackPoint(point)); }
    void Mouse(UINT id, POINT point) const { title.Send(id, 0, PackPoint(point)); }
    Color ColorAt(POINT point) const { return Canvas::OfClient(title).At(point); }

    /// The accessible ids of the parts that the chord visits, from the one that has the focus.
    std::vector<int> Walk(DWORD chord) {
        std::vector<int> ids{title.GetCurrentFocusID()};
        while (ids.size() < 10 && title.Send(ZOR_UM_KBNAV_NEXT, 0, chord)) {
            ids.push_back(title.GetCurrentFocusID());
        }
        return ids;
    }

    ScopedUIStyle style{UIStyle::kClassic};
    UniqueImageList background = MakeImageList({8, 20}, {kGray, kYellow});
    UniqueImageList leading = MakeImageList({10, 10}, {kRed, kGreen, kBlue});
    UniqueImageList others = MakeImageList({10, 10}, {kCyan});
    UniqueImageList states = MakeImageList({12, 12}, {kBlack, kRed, kGreen, kBlue, kWhite});
    ZorPanelTitleItem first{states.get(), 70, ZOR_PANELITEM_NORMAL, 0, TRUE};
    ZorPanelTitleItem second{states.get(), 71, ZOR_PANELITEM_NORMAL, 0, TRUE};
    std::vector<int> clicked;
    HostWindow host;
    CZorPanelTitleEx title;
};

} // namespace

TEST_CASE_FIXTURE(Title, "panel title: parts are laid out from both ends and hit there") {
    CHECK(PartRect(ZOR_PANELTITLE_LEADING) == RECT{2, 5, 12, 15});
    CHECK(PartRect(ZOR_PANELTITLE_ICON) == RECT{20, 0, 40, 20});
    CHECK(PartRect(ZOR_PANELTITLE_TRAILING) == RECT{286, 0, 296, 20});
    CHECK(PartRect(ZOR_PANELTITLE_EXTRA) == RECT{274, 0, 284, 20});
    CHECK(PartRect(ZOR_PANELTITLE_ITEM) == RECT{0, 0, 274, 20});
    CHECK(Canvas::OfClient(title).BoundsOf(kBlack) == RECT{242, 4, 268, 16});
    CHECK(PartAt({30, 10}) == ZOR_PANELTITLE_CAPTION);
    CHECK(PartAt({298, 10}) == ZOR_PANELTITLE_NONE);
    CHECK(title.Send(ZOR_UM_PANELTITLE_ITEMFROMPOINT, 0, &kOnSecondItem) == second.id);

    title.Send(ZOR_UM_PANELTITLE_ENABLEPART, ZOR_PANELTITLE_TRAILING, FALSE);
    CHECK(PartAt(kOnTrailing) == ZOR_PANELTITLE_NONE);
    CHECK(ColorAt(kOnTrailing) == kGray);
    CHECK(PartAt(kOnExtra) == ZOR_PANELTITLE_EXTRA);

    const ScopedUIStyle system{UIStyle::kSystemAlways};
    CHECK(PartRect(ZOR_PANELTITLE_LEADING).left == 6);
    CHECK(PartRect(ZOR_PANELTITLE_TRAILING).right == 289);
    title.Send(ZOR_UM_PANELTITLE_SETTRAILINGIMAGES, nullptr);
    CHECK(PartRect(ZOR_PANELTITLE_TRAILING) == RECT{300, 0, 300, 20});
}

TEST_CASE_FIXTURE(Title, "panel title: texts and items are read back, and bad arguments change nothing") {
    wchar_t text[6];
    CHECK(title.Send(ZOR_UM_PANELTITLE_GETTIPTEXT, text, std::size(text)) == 0);
    title.Send(ZOR_UM_PANELTITLE_SETTEXT, L"Participants", 12);
    title.Send(ZOR_UM_PANELTITLE_SETTEXT, L"Ignored", 0);
    title.Send(ZOR_UM_PANELTITLE_SETTIPTEXT, L"Tip", 3);
    CHECK(title.Send(ZOR_UM_PANELTITLE_GETTEXT, text, std::size(text)) == 12);
    CHECK(std::wstring{text} == L"Parti");
    CHECK(title.Send(ZOR_UM_PANELTITLE_GETTIPTEXT, text, std::size(text)) == 3);

    ZorPanelTitleItem values{nullptr, first.id, ZOR_PANELITEM_HOT, 3, TRUE};
    CHECK(title.Send(ZOR_UM_PANELTITLE_ADDITEM, 0, &values) == -1);
    title.Send(ZOR_UM_PANELTITLE_SETITEM, first.id, &values);
    CHECK(title.Send(ZOR_UM_PANELTITLE_GETITEM, first.id, &values) == 1);
    CHECK(values.imageIndex == 0);
    CHECK(values.images == states.get());
    CHECK(ColorAt(kOnFirstItem) == kBlue);

    CHECK(title.Send(ZOR_UM_PANELTITLE_ADDITEM) == -1);
    for (const UINT id : {ZOR_UM_PANELTITLE_GETPARTRECT, ZOR_UM_PANELTITLE_SETITEMMARGINS, ZOR_UM_PANELTITLE_GETITEM,
                          ZOR_UM_PANELTITLE_ITEMFROMPOINT, ZOR_UM_PANELTITLE_SETITEM}) {
        CHECK(title.Send(id, first.id, nullptr) == 0);
    }
    for (const UINT id : {ZOR_UM_PANELTITLE_SETPARTIMAGE, ZOR_UM_PANELTITLE_REDRAWPART, ZOR_UM_PANELTITLE_ENABLEPART}) {
        for (const int part : {-1, ZOR_PANELTITLE_ITEM, 1000}) {
            CHECK(title.Send(id, part, 1000) == 0);
        }
    }
    CHECK(title.Send(ZOR_UM_PANELTITLE_SETTEXT, nullptr, 5) == 0);
    CHECK(title.Text() == L"Participants");
}

TEST_CASE_FIXTURE(Title, "panel title: the notify window chooses images, can withdraw a part and draws last") {
    bool withdraw = false;
    host.OnNotify(ZOR_NM_PANELTITLE_GETIMAGE, [&](Message& message) {
        const auto& asked = *message.As<ZorPanelTitleImageNotify>();
        return asked.images != leading.get() ? 0 : withdraw ? -1 : asked.pressed + 2 * asked.hot;
    });
    const std::pair<UINT, COLORREF> steps[] = {
        {WM_MOUSEMOVE, kBlue}, {WM_LBUTTONDOWN, kGreen}, {WM_LBUTTONUP, kBlue}, {WM_MOUSELEAVE, kRed}};
    for (const auto& [id, color] : steps) {
        Mouse(id, kOnLeading);
        CHECK(Canvas::AsShown(title).At(kOnLeading) == color);
    }

    withdraw = true;
    CHECK(ColorAt(kOnLeading) == kGray);
    CHECK(PartAt(kOnLeading) == ZOR_PANELTITLE_CAPTION);
    withdraw = false;
    CHECK(ColorAt(kOnLeading) == kRed);
    title.Send(ZOR_UM_PANELTITLE_SETPARTIMAGE, ZOR_PANELTITLE_LEADING, 1);
    CHECK(ColorAt(kOnLeading) == kGreen);
    title.Send(ZOR_UM_PANELTITLE_ENABLEPART, ZOR_PANELTITLE_LEADING, FALSE);
    title.Send(ZOR_UM_PANELTITLE_SETHIGHLIGHT, TRUE, kYellow);
    CHECK(ColorAt(kOnLeading) == kYellow);

    host.OnNotify(ZOR_NM_PANELTITLE_DRAW, [](Message& message) {
        const auto& draw = *message.As<ZorPanelTitleDrawNotify>();
        return ::PatBlt(draw.dc, 0, 0, draw.captionArea.right, draw.captionArea.bottom, WHITENESS);
    });
    CHECK(ColorAt(kOnFirstItem) == kWhite);
}

TEST_CASE_FIXTURE(Title, "panel title: clicks and keys reach the parent") {
    const std::pair<POINT, UINT> cases[] = {{kOnLeading, ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE},
                                            {kOnTrailing, ZOR_UM_PANELCONTAINER_TRAILINGCLICK},
                                            {kOnExtra, ZOR_UM_PANELCONTAINER_EXTRACLICK}};
    for (const auto& [point, id] : cases) {
        Click(title, point);
        PressKey(VK_SPACE);
        CHECK(host.Take(id).size() == 2);
    }
    Click(title, kOnSecondItem);
    PressKey(VK_RETURN);
    CHECK(clicked == std::vector{second.id, second.id});

    DoubleClick(title, kOnCaption);
    CHECK(host.Take(WM_LBUTTONDOWN).size() == 1);
    CHECK(host.Take(ZOR_UM_PANELCONTAINER_STARTDRAG).size() == 1);
    CHECK(host.Take(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE).size() == 1);
}

TEST_CASE_FIXTURE(Title, "panel title: a menu that an item opens for Enter or Space stays up until ESC") {
    const ScopedKeyboardHook hook;
    Click(title, kOnSecondItem);
    ParkCursor();
    const UniqueMenu menu = MakeMenu({{L"Hide", 1}});
    host.OnNotify(ZOR_NM_PANELTITLE_ITEMCLICK, [&](Message&) {
        const POINT below = title.ToScreen(kOnSecondItem);
        return ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, below.x, below.y, 0, host, nullptr);
    });
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        CHECK(MenuStaysUpAfter(key));
        CHECK(title.HasFocus());
        CHECK(second.state == ZOR_PANELITEM_FOCUSED);
    }
}

TEST_CASE_FIXTURE(Title, "panel title: items follow mouse and focus, but a disabled one stays disabled") {
    second.state = ZOR_PANELITEM_DISABLED;
    const std::pair<UINT, int> steps[] = {
        {WM_MOUSEMOVE, ZOR_PANELITEM_HOT},       {WM_MOUSEMOVE, ZOR_PANELITEM_HOT},
        {WM_LBUTTONDOWN, ZOR_PANELITEM_PRESSED}, {WM_LBUTTONUP, ZOR_PANELITEM_FOCUSED},
        {WM_MOUSELEAVE, ZOR_PANELITEM_FOCUSED},  {WM_KILLFOCUS, ZOR_PANELITEM_NORMAL},
        {WM_SETFOCUS, ZOR_PANELITEM_FOCUSED}};
    for (const auto& [id, state] : steps) {
        Mouse(id, kOnFirstItem);
        CHECK(first.state == state);
    }
    for (const auto& step : steps) {
        Mouse(step.first, kOnSecondItem);
        CHECK(second.state == ZOR_PANELITEM_DISABLED);
    }
    CHECK(clicked == std::vector{first.id});
}

TEST_CASE_FIXTURE(Title, "panel title: TAB walks from left to right and is refused at the ends") {
    CHECK(title.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_TAB));
    CHECK(title.HasFocus());
    CHECK(Walk(ZOR_CHORD_TAB) == std::vector{1, 7, 6, 3});
    CHECK(Walk(kShiftTab) == std::vector{3, 6, 7, 1});
    CHECK(Walk(ZOR_CHORD_F6) == std::vector{1});
    Click(title, kOnExtra);
    CHECK(Walk(kShiftTab) == std::vector{5, 6, 7, 1});

    title.Send(ZOR_UM_PANELTITLE_ENABLEPART, ZOR_PANELTITLE_TRAILING, FALSE);
    first.enabled = FALSE;
    title.Send(ZOR_UM_KBNAV_FIRST, 0, kShiftTab);
    host.SetFocus();
    CHECK(title.Send(ZOR_UM_KBNAV_TABOUT));
    CHECK(title.HasFocus());
    CHECK(second.state == ZOR_PANELITEM_FOCUSED);

    PumpMessages();
    const ZorPanelTitleItem disabled{nullptr, 0, ZOR_PANELITEM_DISABLED, 0, TRUE};
    title.Send(ZOR_UM_PANELTITLE_SETITEM, second.id, &disabled);
    MSG posted{};
    CHECK(::PeekMessageW(&posted, title, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    CHECK(posted.wParam == VK_TAB);
}

TEST_CASE_FIXTURE(Title, "panel title: tooltips and screen readers get their texts from the notify window") {
    host.On(ZOR_UM_ACC_GETTOOLTIPTEXT, [](Message& message) {
        auto& record = *message.As<ZorTooltipTextRecord>();
        CopyTruncated(record.text, std::to_wstring(record.info.lParam) + L"/" + std::to_wstring(message.wParam));
        return record.info.lParam != ZOR_PANELTITLE_TRAILING;
    });
    title.Send(ZOR_UM_ACC_UPDATENAME);
    const ScreenReader reader{title};
    CHECK(reader.ChildNames() == std::vector<std::wstring>{L"1/0", L"6/0", L"6/1"});
    CHECK(reader.NameAt(title.ToScreen(kOnSecondItem)) == L"6/1");

    MoveMouse(title, kOnExtra);
    NMTTDISPINFOW request{};
    request.hdr.code = TTN_GETDISPINFOW;
    host.AnswerNotify(TTN_GETDISPINFOW, 9);
    CHECK(title.Send(WM_NOTIFY, 0, &request) == 9);
    CHECK(request.lParam == ZOR_PANELTITLE_EXTRA);
}

TEST_CASE("panel title: attached to a window that exists, it keeps that window's width") {
    HostWindow host;
    CZorPanelTitleEx title;
    title.SubclassWindow(CStatic{}.Create(host, {0, 0, 200, 5}, nullptr, WS_CHILD));
    CHECK(Width(title.WindowRect()) == 200);
    CHECK(Height(title.WindowRect()) > 5);
    title.DestroyWindow();
}

TEST_CASE_FIXTURE(Title, "panel title: both top corners have the shape of the default picture") {
    const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    ::GetWindowRgn(title, shape.get());
    CHECK_FALSE(::PtInRegion(shape.get(), 0, 0));
    CHECK_FALSE(::PtInRegion(shape.get(), 299, 0));
    CHECK(::PtInRegion(shape.get(), 150, 0));
    CHECK(::PtInRegion(shape.get(), 299, 19));
}

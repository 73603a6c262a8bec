#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/screen_reader.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/controls/button_ex.h>
#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr RECT kBounds{10, 10, 110, 40};
constexpr int kButtonId = 7;
constexpr COLORREF kSecondGroup = RGB(10, 20, 30);
constexpr COLORREF kSideColor = RGB(1, 2, 3);

using Codes = std::vector<WORD>;

/// A button without text whose faces are, by state: gray, red, green, blue, yellow.
struct Fixture {
    Fixture() {
        button.Create(host, kBounds, L"", 0, 0, kButtonId);
        button.SetImageList(faces.get());
    }

    void AddSideImages() {
        button.SetImageListLeft(side.get());
        button.SetImageListRight(side.get());
    }

    Color Face() const { return Canvas::AsShown(button).At(50, 15); }

    HostWindow host;
    UniqueImageList faces =
        MakeImageList({12, 12}, {kGray, kRed, kGreen, kBlue, kYellow, kSecondGroup, kRed, kCyan, kBlue, kYellow});
    UniqueImageList side = MakeImageList({10, 8}, {kSideColor});
    CZorButtonEx button;
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "button: the face follows the mouse, the focus and enabling") {
    CHECK(Face() == kGray);
    MoveMouse(button, {50, 15});
    REQUIRE(WaitUntil([&] { return button.GetState() == ZOR_BUTTON_STATE_HOVERED; }));
    CHECK(Face() == kBlue);
    MouseDown(button, {50, 15});
    CHECK(Face() == kRed);
    MouseUp(button, {50, 15});
    CHECK(Face() == kGreen);
    ParkCursor();
    host.SetFocus();
    CHECK(Face() == kGray);
    button.EnableWindow(FALSE);
    CHECK(Face() == kYellow);
    CHECK(button.IsWindowVisible());
}

TEST_CASE_FIXTURE(Fixture, "button: one that is disabled before it gets its faces shows the disabled one") {
    CZorButtonEx late;
    late.Create(host, Offset(kBounds, 0, 50), L"", kChildWindowStyle | WS_DISABLED);
    late.SetImageList(faces.get());
    CHECK(Canvas::AsShown(late).At(50, 15) == kYellow);
}

TEST_CASE_FIXTURE(Fixture, "button: a click reports the part that was hit, once") {
    AddSideImages();
    const struct {
        int layout;
        POINT point;
        WORD code;
    } cases[] = {
        {ZOR_BUTTON_LAYOUT_SIDE_BY_SIDE, {11, 1}, ZOR_BN_LEFTPART},
        {ZOR_BUTTON_LAYOUT_SIDE_BY_SIDE, {12, 15}, BN_CLICKED},
        {ZOR_BUTTON_LAYOUT_SIDE_BY_SIDE, {88, 15}, ZOR_BN_RIGHTPART},
        {ZOR_BUTTON_LAYOUT_STACKED, {5, 9}, ZOR_BN_LEFTPART},
        {ZOR_BUTTON_LAYOUT_STACKED, {5, 15}, BN_CLICKED},
        {ZOR_BUTTON_LAYOUT_STACKED, {50, 20}, ZOR_BN_RIGHTPART},
    };
    for (const auto& [layout, point, code] : cases) {
        button.SetBtnLayout(layout);
        Click(button, point);
        CHECK(host.TakeCommands() == Codes{code});
    }
}

TEST_CASE_FIXTURE(Fixture, "button: images and text share the client area by layout, padding and fixed rectangles") {
    AddSideImages();
    button.SetPadding(1, 2, 3, 4);
    button.SetImageFixedRect(ZOR_BUTTON_SLOT_LEFT, {0, 0, 20, 5});
    button.SetImageFixedRect(ZOR_BUTTON_SLOT_RIGHT, {0, 0, 30, 6});
    const struct {
        int layout;
        UINT style;
        RECT left, text, right;
    } cases[] = {
        {1, ZOR_BUTTON_FIXED_IMAGE_RECTS, {1, 0, 21, 30}, {23, 0, 63, 30}, {66, 0, 96, 30}},
        {2, ZOR_BUTTON_FIXED_IMAGE_RECTS, {0, 1, 100, 6}, {0, 8, 100, 17}, {0, 20, 100, 26}},
        {2, 0, {45, 1, 55, 9}, {0, 11, 100, 15}, {45, 18, 55, 26}},
        {1, 0, {1, 11, 11, 19}, {13, 0, 83, 30}, {86, 11, 96, 19}},
    };
    for (const auto& expected : cases) {
        button.SetBtnLayout(expected.layout);
        button.SetCustomStyle(expected.style);
        RECT left, text, right;
        REQUIRE((button.GetLeftImageRect(left) && button.GetTextRect(text) && button.GetRightImageRect(right)));
        CHECK(std::vector{left, text, right} == std::vector{expected.left, expected.text, expected.right});
    }
    CHECK(Canvas::OfClient(button).BoundsOf(kSideColor) == RECT{1, 11, 96, 19});
}

TEST_CASE_FIXTURE(Fixture, "button: a strip wins over the list, and missing images fall back") {
    const UniqueBitmap strip = MakeStrip({4, 4}, {kCyan, kBlack}, 255);
    button.SetImageListLeft(side.get());
    button.SetAddonBitmap(ZOR_BUTTON_SLOT_LEFT, {strip.get(), 2});
    button.SetCurState(3, ZOR_BUTTON_SLOT_LEFT);

    button.SetState(ZOR_BUTTON_STATE_PRESSED);
    CHECK(Canvas::OfClient(button).BoundsOf(kBlack) == RECT{2, 13, 6, 17});
    button.SetState(ZOR_BUTTON_STATE_HOVERED);
    CHECK(Canvas::OfClient(button).BoundsOf(kCyan) == RECT{2, 13, 6, 17});
    CHECK(button.SetCurState(0, 3) == -1);
}

TEST_CASE_FIXTURE(Fixture, "button: groups select the faces, and a release outside restores the group") {
    CHECK(button.SetCurState(1) == 0);
    CHECK(Face() == kSecondGroup);

    MouseDown(button, {50, 15});
    button.SetCurState(2);
    CHECK(button.GetCurState() == 0);
    MouseUp(button, {300, 15});
    CHECK(button.GetCurState() == 1);
    CHECK(Face() == kCyan);
    CHECK(host.TakeCommands().empty());
}

TEST_CASE_FIXTURE(Fixture, "button: the owner hears of hovering and can draw the text") {
    button.SetWindowText(L"MMMM");
    button.EnableBtnDrawShadow(TRUE);
    CHECK_FALSE(IsEmpty(Canvas::OfClient(button).BoundsOfAllBut(kGray)));

    ZorButtonDrawText offer{};
    host.OnNotify(ZOR_NM_BUTTON_DRAWTEXT, [&](Message& message) {
        offer = *message.As<ZorButtonDrawText>();
        return TRUE;
    });
    CHECK(IsEmpty(Canvas::OfClient(button).BoundsOfAllBut(kGray)));
    CHECK(offer.header.idFrom == kButtonId);
    CHECK(offer.rect == RECT{4, 0, 96, 30});

    button.SetCustomStyle(ZOR_BUTTON_HIDE_TEXT);
    host.TakeNotifications();
    button.Send(WM_MOUSEHOVER);
    button.Send(WM_MOUSELEAVE);
    CHECK(host.TakeNotifications() == std::vector{ZOR_NM_BUTTON_HOVER, ZOR_NM_BUTTON_LEAVE});
}

TEST_CASE_FIXTURE(Fixture, "button: hidden text is still measured") {
    button.SetWindowText(L"Measure me");
    button.SetCustomStyle(ZOR_BUTTON_HIDE_TEXT);
    const Canvas canvas{{200, 30}};
    RECT measured{};
    button.DrawButtonText(canvas, &measured, TRUE);

    const ScopedSelect font{canvas, button.GetUsedFont()};
    SIZE extent{};
    ::GetTextExtentPoint32W(canvas, L"Measure me", 10, &extent);
    CHECK(SizeOf(measured) == extent);
    CHECK(IsEmpty(canvas.BoundsOfAllBut(kWhite)));
}

TEST_CASE_FIXTURE(Fixture,
                  "button: keys click once, for the notify window or, through the dialog manager, the parent") {
    HostWindow receiver;
    button.Send(ZOR_UM_BUTTON_SETNOTIFYWND, receiver.m_hWnd);
    button.SetFocus();
    PressKey(VK_RETURN);
    PressKey(VK_SPACE);
    CHECK(receiver.TakeCommands() == Codes{BN_CLICKED, BN_CLICKED});

    MSG enter{button, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    CHECK(::IsDialogMessageW(host, &enter));
    CHECK(host.TakeCommands() == Codes{BN_CLICKED});
    CHECK(receiver.TakeCommands().empty());
}

TEST_CASE_FIXTURE(Fixture, "button: a menu that its click opens from Enter or Space stays up until ESC") {
    const ScopedKeyboardHook hook;
    const UniqueMenu menu = MakeMenu({{L"First", 1}, {L"Second", 2}});
    std::vector<UINT> chosen;
    host.On(WM_COMMAND, [&](Message&) {
        const POINT below = button.ToScreen(POINT{0, Height(kBounds)});
        return chosen.emplace_back(::TrackPopupMenu(menu.get(), TPM_RETURNCMD, below.x, below.y, 0, host, nullptr));
    });
    ParkCursor();
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        button.SetFocus();
        CHECK(MenuStaysUpAfter(key));
        CHECK(chosen == std::vector<UINT>{0});
        chosen.clear();
        CHECK(button.HasFocus());
        CHECK(Face() == kGreen);
    }
}

TEST_CASE("button: hidden focus cues keep the normal face in UI style 2") {
    const ScopedUIStyle style{UIStyle::kSystemAlways};
    Fixture fixture;
    fixture.button.Send(WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS));
    fixture.button.SetFocus();
    CHECK(fixture.Face() == kGray);
}

TEST_CASE_FIXTURE(Fixture, "button: a screen reader gets the first name that somebody offers") {
    const auto name = [&] {
        button.Send(ZOR_UM_ACC_UPDATENAME);
        return ScreenReader{button}.Name();
    };
    const auto answerWith = [](const wchar_t* text) {
        return [text](Message& message) { return CopyTruncated(message.As<NMTTDISPINFOW>()->szText, text); };
    };
    button.SetWindowText(L"text");
    CHECK(name() == L"text");
    host.On(ZOR_UM_ACC_GETTOOLTIPTEXT,
            [](Message& message) { return CopyTruncated(message.As<ZorTooltipTextRecord>()->text, L"item"); });
    CHECK(name() == L"item");
    host.OnNotify(TTN_GETDISPINFOW, answerWith(L"system"));
    CHECK(name() == L"system");
    host.OnNotify(ZOR_NM_TOOLTIP_GETTEXT, answerWith(L"library"));
    CHECK(name() == L"library");
    button.SetToolTipText(L"tip");
    CHECK(name() == L"tip");
    CHECK(host.Take(ZOR_UM_TOOLTIP_ADDTOOL).size() == 1);

    button.SetFocus();
    CHECK(ScreenReader{button}.Role() == ROLE_SYSTEM_PUSHBUTTON);
    CHECK(ScreenReader{button}.HasState(STATE_SYSTEM_FOCUSED));
    button.DestroyWindow();
    CHECK(host.Take(ZOR_UM_TOOLTIP_DELTOOL).size() == 1);
}

TEST_CASE_FIXTURE(Fixture, "button: a copy has the settings and works on a window of its own, also by subclassing") {
    button.SetCurState(1);
    CZorButtonEx copy = button;
    CHECK(copy.m_hWnd == nullptr);

    CButton plain;
    plain.Create(host, Offset(kBounds, 0, 50), L"", kChildWindowStyle);
    REQUIRE(copy.SubclassWindow(plain));
    CHECK(copy.HasStyle(WS_TABSTOP));
    CHECK(Canvas::AsShown(copy).At(50, 15) == kGray);
    CHECK(Face() == kSecondGroup);
}

TEST_CASE_FIXTURE(Fixture, "button: the owner may delete it in any notification") {
    for (const UINT id : {UINT{WM_COMMAND}, UINT{WM_NOTIFY}}) {
        auto doomed = std::make_unique<CZorButtonEx>();
        const CWindow window = doomed->Create(host, Offset(kBounds, 0, 50), L"Text");
        doomed->SetImageList(faces.get());
        PumpMessages();
        host.On(id, [&](Message&) {
            doomed.reset();
            return window.DestroyWindow();
        });
        Click(window, {50, 15});
        CHECK_FALSE(doomed);
        host.On(id, nullptr);
    }
}

#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/screen_reader.h"
#include "support/testing.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/access/navigation_messages.h>
#include <zorui/bars/color_picker.h>
#include <zorui/bars/toolbar_ex.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

enum Id { kPush = 10, kCheck, kSplit, kDisabled, kCombo };

constexpr DWORD kBackwards = ZOR_CHORD_SHIFT | ZOR_CHORD_TAB;
constexpr ZorToolBarButton kComboSlot{
    100, kCombo, TBSTATE_ENABLED, BTNS_SEP, {}, 0, -1, ZOR_TBF_WINDOW | ZOR_TBF_CREATE};

/// Clicks as ids, drop-downs as negative ids.
struct Listener {
    Listener() {
        host.OnNotify(ZOR_NM_TOOLBAR_CLICK, [this](Message& m) { return heard.push_back(m.WParamAs<int>()), 0; });
        host.OnNotify(ZOR_NM_TOOLBAR_DROPDOWN, [this](Message& m) { return heard.push_back(-m.WParamAs<int>()), 0; });
    }
    std::vector<int> Take() { return std::exchange(heard, {}); }

    std::vector<int> heard;
    HostWindow host;
};

struct Fixture : Listener {
    void Create(DWORD style = 0, SIZE size = {300, 28}) {
        const ZorToolBarButton buttons[] = {{0, kPush, TBSTATE_ENABLED},
                                            {0, kCheck, TBSTATE_ENABLED, BTNS_CHECK},
                                            {0, kSplit, TBSTATE_ENABLED, BTNS_DROPDOWN, {}, 0, -1, ZOR_TBF_SPLIT},
                                            {.fsStyle = BTNS_SEP},
                                            {0, kDisabled}};
        bar.Create(host, RectOf(size), nullptr, kChildWindowStyle | style, 0, 7);
        bar.SetImageList(normal.get());
        bar.SetBkColor(kYellow);
        bar.AddButtons(buttons, std::size(buttons));
    }

    RECT Bounds(int index) const {
        RECT bounds{};
        bar.GetButtonRect(index, &bounds);
        return bounds;
    }
    POINT Middle(int index) const { return CenterOf(Bounds(index)); }
    POINT Arrow() const { return {Bounds(2).right - 3, 8}; }
    int Focus() { return bar.GetCurrentFocusID() - 1; }

    UniqueImageList normal = MakeImageList({16, 16}, {kRed});
    std::unique_ptr<CZorToolBarEx> owner = std::make_unique<CZorToolBarEx>();
    CZorToolBarEx& bar = *owner;
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "toolbar ex: buttons flow to the right edge, or wrap") {
    Create(0, {200, 100});
    CHECK(Bounds(2) == RECT{57, 1, 96, 27});
    CHECK(Bounds(3) == RECT{98, 1, 106, 27});
    bar.RemoveAllButtons();
    bar.SetButtonSize(30, 26);
    const std::vector<ZorToolBarButton> ten(10, {0, 1});
    bar.AddButtons(ten.data(), 10);

    CHECK(Bounds(6) == RECT{193, 1, 223, 27});
    CHECK(Bounds(7) == RECT{});
    CHECK(bar.HitTest(199, 5) == 6);
    CHECK(bar.HitTest(230, 5) == -1);

    bar.ModifyStyle(0, ZOR_TBS_WRAP);
    CHECK(Bounds(6) == RECT{1, 29, 31, 55});
    CHECK(Bounds(7) == RECT{32, 29, 62, 55});
    bar.HideButtonAt(0);
    CHECK(Bounds(0) == RECT{});
    CHECK(Bounds(6) == RECT{161, 1, 191, 27});

    bar.ModifyStyle(ZOR_TBS_WRAP, 0);
    bar.AutoSize();
    CHECK(bar.ClientRect() == RECT{0, 0, 1 + 9 * 32, 28});
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: texts are measured in the host's font, asked for once in a paint") {
    Create();
    CHECK(bar.AddString(L"Reply") == 1);
    CHECK(bar.AddString(nullptr) == -1);
    bar.GetButton(0)->iString = bar.GetButton(1)->iString = 0;
    bar.GetButton(2)->iString = 5;
    const UniqueFont font{::CreateFontW(-22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma")};
    host.Answer(ZOR_UM_TOOLBAR_GETFONT, ToParam(font.get()));
    const Canvas ruler{{1, 1}};
    const ScopedSelect selected{ruler, font.get()};
    CHECK(bar.GetButtonWidth(kPush) == 26 + TextExtent(ruler, L"Reply").cx + 8);
    CHECK(bar.GetButtonWidth(kSplit) == 26 + 13);

    host.Take(ZOR_UM_TOOLBAR_GETFONT);
    const Canvas shown = Canvas::OfClient(bar);
    CHECK(host.Take(ZOR_UM_TOOLBAR_GETFONT).size() == 1);
    CHECK(shown.Count(kBlack, Bounds(1)) > 50);

    wchar_t text[4];
    CHECK(bar.GetButtonText(kPush, text, 4) == 3);
    CHECK(std::wstring{text} == L"Rep");
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: clicks report body and arrow; marks follow a moved button") {
    Create();
    for (const POINT point : {Middle(0), Middle(1), Middle(2), Arrow(), Middle(3), Middle(4)}) {
        Click(bar, point);
    }
    CHECK(Take() == std::vector<int>{kPush, kCheck, kSplit, -kSplit});
    CHECK(bar.IsButtonChecked(1));
    DoubleClick(bar, Middle(0));
    CHECK(Take() == std::vector<int>{kPush, kPush});

    MouseDown(bar, Middle(0));
    MoveMouse(bar, Middle(1));
    CHECK(bar.IsButtonPressed(0));
    SUBCASE("released elsewhere") {}
    SUBCASE("cancelled") {
        bar.Send(WM_CANCELMODE);
        CHECK_FALSE(bar.HasCapture());
    }
    MouseUp(bar, Middle(4));
    CHECK(Take().empty());
    CHECK_FALSE(bar.IsButtonPressed(0));

    CHECK(bar.InsertButton(0, new ZorToolBarButton{0, 99}));
    CHECK(bar.GetCommandId(Focus()) == kPush);
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: keys act on a usable focus button, and TAB steps through") {
    Create();
    CHECK(bar.Send(ZOR_UM_KBNAV_FIRST, 0, kBackwards) == 1);
    CHECK(Focus() == 2);
    PressKey(VK_DOWN);
    CHECK(bar.Send(ZOR_UM_KBNAV_NEXT, 0, kBackwards) == 1);
    PressKey(VK_SPACE);
    CHECK(Take() == std::vector<int>{-kSplit, kCheck});
    CHECK(bar.IsButtonChecked(1));

    bar.EnableButton(kCheck, FALSE);
    PressKey(VK_RETURN);
    PressKey(VK_DOWN);
    CHECK(Take().empty());

    host.SetFocus();
    bar.SetFocus();
    CHECK(Focus() == 1);
    CHECK(bar.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_F6) == 0);
    CHECK(bar.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_TAB) == 1);
    CHECK(bar.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_TAB) == 0);
    bar.SetWrapFocus(TRUE);
    CHECK(bar.NextFocusable(2, TRUE) == 0);
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: a menu that the host opens for Enter or Space on a button stays up until ESC") {
    const ScopedKeyboardHook hook;
    Create();
    const UniqueMenu menu = MakeMenu({{L"Open", 1}});
    host.OnNotify(ZOR_NM_TOOLBAR_CLICK, [&](Message&) {
        const POINT below = bar.ToScreen(POINT{0, 28});
        return ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, below.x, below.y, 0, host, nullptr);
    });
    bar.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_TAB);
    REQUIRE(Focus() == 0);
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        CHECK(MenuStaysUpAfter(key));
        CHECK(bar.HasFocus());
    }
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: slots hold a created combo box or the host's window") {
    CHECK_FALSE(bar.AddButtons(&kComboSlot, 1));
    CHECK(bar.GetButtonCount() == 0);
    Create();
    REQUIRE(bar.InsertButton(1, new ZorToolBarButton{kComboSlot}));
    const CWindow combo = bar.GetDlgItem(kCombo);
    const CWindow edit = CEdit{}.Create(host, {0, 0, 10, 20}, nullptr, kChildWindowStyle, 0, 77);
    CHECK_FALSE(bar.InsertWindow(0, 50, combo));
    CHECK(bar.InsertWindow(0, 50, edit));
    CHECK_FALSE(combo.IsWindowVisible());

    bar.LayoutChildren();
    CHECK(edit.RectInParent() == RECT{4, 4, 48, 24});
    CHECK(bar.CommandToIndex(kCombo) == 2);
    RECT list{};
    combo.Send(CB_GETDROPPEDCONTROLRECT, 0, &list);
    CHECK(Height(list) > 50);

    host.TakeCommands();
    edit.SetWindowText(L"x");
    CHECK(host.TakeCommands() == std::vector<WORD>{EN_UPDATE, EN_CHANGE});

    bar.Send(ZOR_UM_KBNAV_FIRST);
    CHECK(edit.HasFocus());
    InstallKeyboardHook();
    PressKey(VK_TAB);
    CHECK((bar.HasFocus() && Focus() == 1));
    PressKey(VK_TAB);
    CHECK(::IsChild(combo, ::GetFocus()));
    UninstallKeyboardHook();
    CHECK(bar.Send(ZOR_UM_KBNAV_TABOUT, ::GetFocus()) == 1);
    CHECK((bar.HasFocus() && Focus() == 2));

    bar.EnableButton(77, FALSE);
    CHECK_FALSE(edit.IsWindowEnabled());
    bar.RemoveAllButtons();
    CHECK_FALSE(combo.IsWindow());
    CHECK(edit.IsWindow());
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: states choose images and faces") {
    Create();
    const UniqueImageList hot = MakeImageList({16, 16}, {kGreen});
    const UniqueImageList disabled = MakeImageList({16, 16}, {kGray});
    bar.SetHotImageList(hot.get());
    bar.SetDisabledImageList(disabled.get());
    CHECK(bar.SetCheckedImageList(nullptr) == -1);
    bar.CheckButton(kCheck);
    MoveMouse(bar, Middle(0));
    const Canvas plain = Canvas::AsShown(bar);
    CHECK(plain.BoundsOf(kGreen) == RECT{6, 6, 22, 22});
    CHECK(plain.At(1, 10) == kWhite);
    CHECK(plain.At(Middle(1)) == kRed);
    CHECK(plain.At(31, 3) == RGB(210, 210, 210));
    CHECK(plain.At(Middle(4)) == kGray);

    const auto facesShown = [&](const std::vector<COLORREF>& colors) {
        const UniqueImageList faces = MakeImageList({20, 26}, colors);
        bar.SetFaceImageList(faces.get());
        const Canvas shown = Canvas::OfClient(bar);
        bar.SetFaceImageList(nullptr);
        const auto faceOf = [&](int index) { return shown.At(Bounds(index).left + 2, 3); };
        return std::vector{faceOf(0), faceOf(1), faceOf(2), faceOf(4)};
    };
    CHECK(facesShown({kCyan, kBlue, kBlack}) == std::vector<Color>{kBlue, kCyan, kCyan, kCyan});
    CHECK(facesShown({kCyan, kBlue, kBlack, kGray, kGreen, kWhite}) ==
          std::vector<Color>{kBlue, kGreen, kWhite, kGray});
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: the host hears each stage, and shows through a transparent bar") {
    Create();
    std::vector<DWORD> stages;
    host.OnNotify(ZOR_NM_TOOLBAR_PAINT, [&](Message& message) {
        stages.push_back(message.As<ZorToolBarPaintRec>()->dwStage);
        return 0;
    });
    bar.RedrawWindow();
    CHECK(std::exchange(stages, {}) == std::vector<DWORD>{1, 2, 3, 3, 3, 3, 3});

    bar.ModifyStyle(0, ZOR_TBS_TRANSPARENT);
    host.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CHECK(stages == std::vector<DWORD>{1, 3, 3, 3, 3, 3});
    bar.CheckButton(kCheck);
    PumpMessages();
    bar.CheckButton(kCheck, FALSE);
    PumpMessages();
    CHECK(Canvas::AsShown(bar).At(31, 3) == kWhite);
}

TEST_CASE_FIXTURE(Fixture, "toolbar ex: tips and accessible names come from the host") {
    Create();
    host.OnNotify(TTN_GETDISPINFOW, [](Message& message) {
        auto& request = *message.As<NMTTDISPINFOW>();
        CopyTruncated(request.szText, std::to_wstring(request.hdr.idFrom) + (request.lParam ? L" arrow" : L""));
        return 0;
    });
    const ScreenReader reader{bar};
    CHECK(reader.Name(3) == L"12");
    CHECK(reader.Role(3) == ROLE_SYSTEM_BUTTONDROPDOWN);
    CHECK(reader.Location(3) == bar.ToScreen(Bounds(2)));
    CHECK(reader.HasState(STATE_SYSTEM_UNAVAILABLE, 5));

    const CToolTipCtrl first = CToolTipCtrl{}.Create(nullptr, {}, nullptr, WS_POPUP);
    const CToolTipCtrl tip = CToolTipCtrl{}.Create(nullptr, {}, nullptr, WS_POPUP);
    for (const HWND given : {first, tip, tip}) {
        CHECK(bar.SetToolTipWindow(given));
    }
    CHECK_FALSE(first.IsWindow());
    CHECK(tip.GetToolCount() == 1);

    bar.SetSplitToolTips(TRUE);
    MoveMouse(bar, Arrow());
    NMTTDISPINFOW request{};
    request.hdr = {tip, 0, TTN_GETDISPINFOW};
    bar.Send(WM_NOTIFY, 0, &request);
    CHECK(std::wstring{request.szText} == L"12 arrow");

    bar.DestroyWindow();
    CHECK(tip.GetToolCount() == 0);
    CHECK(tip.DestroyWindow());
    Create(ZOR_TBS_TOOLTIPS);
    CHECK(CToolTipCtrl{bar.GetToolTipWindow()}.GetToolCount() == 1);
}

TEST_CASE_FIXTURE(Listener, "colour picker: exactly the current swatch is checked") {
    constexpr COLORREF kCheckedFrame = RGB(200, 200, 0);
    CZorColorPickerWnd picker;
    picker.Create(host, 2, 2);
    CHECK(picker.ClientRect() == RECT{0, 0, 44, 44});
    const ZorColorTable empty{50, 4, nullptr};
    CHECK_FALSE(picker.SetColors(&empty));
    const ZorColorTable original{50, 3, new COLORREF[3]{kRed, kGreen, kBlue}};
    const ZorColorTable table = original;
    CHECK(table.pColors != original.pColors);
    CHECK(picker.SetColors(&table));
    CHECK(picker.ColorToId(kBlue) == 52);
    CHECK_FALSE(picker.SelectId(53));

    const auto checkedFrame = [&] {
        MoveMouse(picker, {33, 33});
        return Canvas::OfClient(picker).BoundsOf(kCheckedFrame);
    };
    Click(picker, {10, 10});
    CHECK(checkedFrame() == RECT{1, 1, 21, 21});
    Click(picker, {10, 33});
    CHECK(checkedFrame() == RECT{1, 23, 21, 43});
    COLORREF color = 0;
    CHECK((picker.GetColor(&color) && color == kBlue));

    zorui::Send(::GetFocus(), ZOR_UM_KBNAV_NEXT, 0, kBackwards);
    PressKey(VK_DOWN);
    CHECK(checkedFrame() == RECT{23, 1, 43, 21});
    CHECK(Take() == std::vector{50, 52, -51});
}

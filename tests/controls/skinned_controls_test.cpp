#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/controls/skinned_buttons.h>
#include <zorui/controls/skinned_fields.h>
#include <zorui/controls/waiting_indicator.h>
#include <zorui/core/skin_manager.h>

namespace {

constexpr RECT kBounds{10, 10, 150, 40};
constexpr POINT kInside{70, 15};

UniqueImageList FacesOf(COLORREF color) {
    return MakeImageList({12, 12}, std::vector(ZOR_BUTTON_STATE_COUNT, color));
}

/// A page as hosts build one: its children are the stops of TAB, and it reflects what they report, after
/// its own handlers have seen it.
class Page : public CWindowImpl<> {
public:
    explicit Page(HWND parent) {
        Create(parent, {0, 0, 400, 300}, nullptr, kChildWindowStyle, WS_EX_CONTROLPARENT);
        m_tabStops.SetFlags(ZOR_KBNAV_CYCLE);
    }
    Page(const Page&) = delete;
    ~Page() override { DestroyWindow(); }

    void AddStop(HWND child) { m_tabStops.AddItem(child); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain(m_tabStops)
            .Observe(WM_COMMAND, [this](Message& message) { onCommand(message); })
            .ReflectNotifications()
            .Handled();
    }

    std::function<void(Message&)> onCommand = [](Message&) {};

private:
    CZorUIKeyboardNavigateContainerTABMap m_tabStops{this};
};

} // namespace

TEST_CASE("skinned button: in check mode a click toggles the faces before it is reported") {
    HostWindow host;
    const UniqueImageList normal = FacesOf(kRed);
    const UniqueImageList checked = FacesOf(kGreen);
    CZorUIControlButton button{TRUE};
    button.Create(host, kBounds, L"");
    button.SetImageList(normal.get());
    button.SetCheckedImageList(checked.get());
    button.SetCheck(TRUE);
    CHECK_FALSE(button.GetCheck());

    std::vector<BOOL> seen;
    host.On(WM_COMMAND, [&](Message&) { return seen.emplace_back(button.GetCheck()); });
    button.SetCheckMode(TRUE);
    for (const COLORREF face : {kGreen, kRed}) {
        Click(button, kInside);
        CHECK(Canvas::AsShown(button).At(kInside) == face);
    }
    MouseDown(button, kInside);
    MouseUp(button, {300, 200});
    CHECK_FALSE(button.GetCheck());
    CHECK(seen == std::vector{TRUE, FALSE});
}

TEST_CASE("skinned button: it keeps its faces under a skin that has none") {
    HostWindow host;
    CZorUIControlButton button;
    button.SubclassWindow(CButton{}.Create(host, kBounds, L"", kChildWindowStyle));
    const HIMAGELIST faces = CZorSkinMgrUILib::GetButtonBkImageList();
    CHECK(Height(button.ClientRect()) == button.GetImageListHeight());

    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_TEXT, L"1,2,3").Load();
    button.RedrawWindow();
    CHECK(button.GetImageList() == faces);
}

TEST_CASE("menu button: a key is one click, with or without the dialog manager") {
    HostWindow host;
    CZorUIControlButtonMenu button;
    button.Create(host, kBounds, L"Menu");
    const auto clicksFor = [&](WPARAM key, bool inDialog) {
        const MSG pending{button, WM_KEYDOWN, key, 0, 0, {}};
        if (inDialog) {
            button.Send(WM_GETDLGCODE, key, &pending);
        }
        button.Send(WM_KEYDOWN, key);
        PumpMessages();
        return host.TakeCommands().size();
    };
    for (const bool inDialog : {true, false}) {
        CHECK(clicksFor(VK_RETURN, inDialog) == 1);
        CHECK(clicksFor(VK_SPACE, inDialog) == 1);
        CHECK(clicksFor(VK_DOWN, inDialog) == 1);
        CHECK(clicksFor(VK_UP, inDialog) == 0);
    }
}

TEST_CASE("menu button: on a page with TAB stops and reflection, its keys open the page's menu") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Page page{host};
    CZorUIControlButton before;
    before.Create(page, kBounds, L"Before");
    CZorUIControlButtonMenu button;
    button.Create(page, {10, 50, 150, 80}, L"Menu");
    page.AddStop(before);
    page.AddStop(button);
    const UniqueMenu menu = MakeMenu({{L"First", 1}});
    std::vector<HWND> senders;
    page.onCommand = [&](const Message& message) {
        senders.push_back(message.Control());
        const POINT below = button.ToScreen(POINT{0, 30});
        ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, below.x, below.y, 0, page, nullptr);
    };
    ParkCursor();
    before.SetFocus();
    PressKey(VK_TAB);
    REQUIRE(button.HasFocus());
    const Canvas focused = Canvas::AsShown(button);

    for (const WORD key : {VK_RETURN, VK_SPACE, VK_DOWN}) {
        CAPTURE(key);
        CHECK(MenuStaysUpAfter(key));
        CHECK(senders == std::vector<HWND>{button});
        senders.clear();
        CHECK(button.HasFocus());
        CHECK(Canvas::AsShown(button).SameColorsAs(focused));
    }
    host.SetFocus();
    CHECK_FALSE(Canvas::AsShown(button).SameColorsAs(focused));
}

TEST_CASE("skinned boxes and lists take their look when created and when subclassing") {
    HostWindow host{HostWindow::kReflects};
    CZorUIControlRadio radio;
    radio.Create(host, kBounds, L"", kChildWindowStyle | BS_AUTORADIOBUTTON);
    CHECK(radio.GetImageList() == CZorSkinMgrUILib::GetRadioImageList());

    CZorUIControlCheckbox check;
    check.SubclassWindow(CButton{}.Create(host, kBounds, L"", kChildWindowStyle | BS_AUTOCHECKBOX));
    CHECK(check.GetImageList() == CZorSkinMgrUILib::GetCheckImageList());

    CZorUIControlGroupbox group;
    group.Create(host, kBounds, L"", kChildWindowStyle | BS_GROUPBOX);
    CHECK(group.GetGroupStyle() == ZOR_GROUP_ROUNDED);
    CHECK(group.GetTextFont() == CZorSkinMgrUILib::GetUIFont(TRUE));

    CZorUIControlListBox list;
    list.Create(host, kBounds, nullptr, kChildWindowStyle | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    CHECK(list.GetCheckStyle() == ZOR_CHECKLIST_NO_BOXES);
}

TEST_CASE("skinned combo box: its drop button keeps to the right edge and drops the list") {
    HostWindow host;
    const UniqueImageList faces = FacesOf(kRed);
    CZorUIControlComboBox combo;
    combo.Create(host, {10, 10, 150, 120}, nullptr, kChildWindowStyle | CBS_DROPDOWNLIST);
    combo.AddString(L"entry");
    combo.SetArrowImageList(faces.get());
    combo.MoveWindow({10, 10, 210, 120});

    const CWindow button = ::GetWindow(combo, GW_CHILD);
    CHECK(button.RectInParent() == RectAt({200 - 12 - 2, Height(combo.ClientRect()) / 2 - 6}, {12, 12}));
    CHECK(Canvas::OfClient(combo).At(0, 5) == RGB(117, 117, 117));
    Click(button, {6, 6});
    CHECK(combo.HasFocus());
    CHECK(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);

    combo.UnsubclassWindow();
    CHECK_FALSE(button.IsWindow());
}

TEST_CASE("skinned edit box: repainting the border spares the text and the scroll bars") {
    for (const DWORD style : {0L, ES_MULTILINE | WS_VSCROLL}) {
        HostWindow host;
        CZorUIControlEditbox edit;
        edit.Create(host, {10, 10, 150, 90}, L"Text", kChildWindowStyle | style, WS_EX_CLIENTEDGE);
        const Canvas window = Canvas::OfWindow(edit);
        CHECK(window.BoundsOf(RGB(102, 102, 102)) == window.Bounds());
        CHECK((window.Count(kWhite, {125, 2, 138, 78}) < 13 * 76) == (style != 0));

        const Canvas before = Canvas::AsShown(edit);
        edit.Send(WM_NCPAINT, 1);
        CHECK(Canvas::AsShown(edit).SameColorsAs(before));
    }
}

TEST_CASE("waiting indicator: frames cycle through their range, each with its text") {
    HostWindow host;
    const std::vector<COLORREF> colors{kRed, kGreen, kBlue, kYellow, kCyan};
    const UniqueImageList frames = MakeImageList({10, 10}, colors);
    CZorUIControlAnimateWaiting waiting;
    CHECK(waiting.ShowText(0, L"text") == -1);
    CHECK_FALSE(waiting.SetFrameRange(0, 1));
    waiting.Create(host, kBounds);
    waiting.SetImageList(frames.get());
    waiting.SetMargins(4, 0, 0, 0);
    waiting.AddText(L"i");
    waiting.AddText(L"a far wider text");
    const auto isWide = [&] { return Canvas::OfClient(waiting).BoundsOfAllBut(kWhite).right > 50; };

    waiting.Start(1'000'000, 1, 3);
    for (const int frame : {1, 2, 3, 1, 2}) {
        CHECK(Canvas::AsShown(waiting).BoundsOf(colors[frame]) == RECT{4, 10, 14, 20});
        CHECK(isWide() == (frame % 2 == 1));
        waiting.Send(WM_TIMER, ZOR_WAITING_TIMER);
    }

    SIZE most{};
    waiting.GetMaxTextSize(&most);
    CHECK(waiting.ShowText(4, L"a far wider text") == most.cx - 10);
    CHECK(Canvas::AsShown(waiting).Count(kCyan) == 100);
    CHECK(isWide());
    waiting.ShowText(5, L"beyond the list");
    CHECK(Canvas::AsShown(waiting).Count(kWhite) == 140 * 30);
}

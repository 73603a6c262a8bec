/*
 * Operates a button that opens a list of five entries by mouse, dialog keys and letters, and lets
 * the host act as its owner. The current selection moves while the list is open, whereas the saved
 * one changes when a choice is confirmed. The host supplies what the button cannot know: it finds
 * the match for a typed letter and draws the chosen entry. Tests share a fixture that creates host
 * and button anew for each of them.
 */
#include "support/testing.h"

#include <zorui/controls/combo_button.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr RECT kBounds{200, 20, 340, 46};

struct Fixture {
    Fixture() {
        button.Create(host, kBounds, L"Choose", 0, 0, 7);
        for (const wchar_t* name : {L"one", L"two", L"three", L"four", L"five"}) {
            // The length of the name serves as item data. "three" is the only name with five
            // letters, so a 5 in a draw request identifies index 2.
            button.SetItemData(button.AddString(name), static_cast<DWORD_PTR>(::lstrlenW(name)));
        }
    }

    /// What the dialog manager does with a key.
    void PressInDialog(UINT key) const {
        // A dialog manager first asks whether the control wants the pending key and passes that
        // message along. The key itself is sent after the control has claimed it.
        const MSG pending{button, WM_KEYDOWN, key, 0, 0, {}};
        CHECK((button.Send(WM_GETDLGCODE, key, &pending) & DLGC_WANTALLKEYS) != 0);
        button.Send(WM_KEYDOWN, key);
    }

    CWindow Popup() const { return button.Send<HWND>(ZOR_UM_FILTER_GETPOPUP); }

    // Declared before the button, so the parent exists first and is destroyed last.
    HostWindow host{HostWindow::kReflects};
    CZorUIComboButton button;
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "combo button: a click opens the list under the button, and a click on an entry chooses") {
    CHECK(button.GetSavedSel() == -1);
    Click(button, {50, 10});
    REQUIRE(button.IsPopupVisible());
    const RECT bounds = button.WindowRect();
    // The list is right-aligned with the button and starts 2 pixels below it. As the button is 140
    // wide and the list 200, it sticks out 60 pixels to the left.
    CHECK(Popup().WindowRect() == RectAt({bounds.right - 200, bounds.bottom + 2}, {200, 104}));
    Click(button, {50, 10});
    CHECK_FALSE(button.IsPopupVisible());

    Click(button, {50, 10});
    button.SetDlgKeyHandled(TRUE);
    DWORD_PTR shown = 0;
    host.OnNotify(ZOR_NM_COMBOBTN_DRAWCONTENT,
                  [&](Message& message) { return shown = message.As<ZorComboButtonDrawContent>()->itemData, 0; });
    // The list is 104 high for five entries, about 21 each, so y = 50 falls on the third one,
    // index 2.
    Click(Popup(), {20, 50});
    CHECK(WaitUntil([&] { return !button.IsPopupVisible() && shown == 5; }));
    CHECK(button.GetSavedSel() == 2);
}

TEST_CASE_FIXTURE(Fixture, "combo button: dialog keys") {
    // The rows build on each other, each starting in the state that the previous one left. Down on
    // a closed list only opens it, Up from index 0 wraps to 4, and the saved index follows when
    // Enter closes the list.
    const struct {
        UINT key;
        bool open;
        int selection;
        int saved;
    } steps[] = {{VK_UP, false, -1, -1},   {VK_DOWN, true, -1, -1},  {VK_DOWN, true, 0, -1},
                 {VK_UP, true, 4, -1},     {VK_RETURN, false, 4, 4}, {VK_RETURN, true, 4, 4},
                 {VK_ESCAPE, false, 4, 4}, {VK_ESCAPE, true, 4, 4},  {VK_SPACE, false, 4, 4}};
    for (const auto& step : steps) {
        PressInDialog(step.key);
        CHECK((button.IsPopupVisible() != FALSE) == step.open);
        CHECK(button.GetCurSel() == step.selection);
        CHECK(button.GetSavedSel() == step.saved);
    }
}

TEST_CASE_FIXTURE(Fixture, "combo button: a letter asks the owner for the next match") {
    // The search starts after the selection: 0 without one, 3 after index 2, and 0 again after the
    // last index 4. An answer of -1 leaves the selection where it was.
    const struct {
        int selection;
        int start;
        int answer;
        int selected;
    } cases[] = {{-1, 0, 3, 3}, {4, 0, 0, 0}, {2, 3, -1, 2}};
    for (const auto& row : cases) {
        button.SetCurSel(row.selection);
        ZorComboButtonKeySearch search{};
        host.OnNotify(ZOR_NM_COMBOBTN_KEYSEARCH,
                      [&](Message& message) { return search = *message.As<ZorComboButtonKeySearch>(), row.answer; });
        button.Send(WM_KEYDOWN, 'F');
        CHECK(search.key == 'F');
        CHECK(search.startIndex == row.start);
        CHECK(button.GetCurSel() == row.selected);
    }
}

TEST_CASE_FIXTURE(Fixture, "combo button: the owner draws the content, and hears when its width changes") {
    const auto face = MakeImageList({12, 12}, {kWhite, kWhite, kWhite, kWhite, kWhite});
    const auto arrow = MakeImageList({10, 8}, {kBlue});
    button.SetImageList(face.get());
    button.SetImageListRight(arrow.get());
    const ZorComboButtonResizeNotify notice{host, WM_APP, {}};
    button.SetResizeNotify(&notice);

    int width = 30;
    BOOL allowResize = FALSE;
    host.OnNotify(ZOR_NM_COMBOBTN_DRAWCONTENT, [&](Message& message) {
        auto& content = *message.As<ZorComboButtonDrawContent>();
        // The owner tells the button to leave out its own text and returns the area it has used,
        // here 6 high and as wide as the test asks.
        content.skipText = TRUE;
        content.rect = RectOf({width, 6});
        FillSolid(content.dc, content.rect, kRed);
        return allowResize;
    });
    // Counts white in a 50 by 26 strip in the middle of the white face; fewer than 1300 such
    // pixels mean that something is drawn there.
    const auto hasText = [&] { return Canvas::OfClient(button).Count(kWhite, {45, 0, 95, 26}) < 50 * 26; };
    // With nothing selected the button still draws its caption, although the handler would
    // suppress it.
    CHECK(hasText());
    button.SetCurSel(1, TRUE);
    CHECK_FALSE(hasText());

    RECT image{};
    button.GetRightImageRect(image);
    SIZE size{};
    // The content is 30 wide, followed by the right image and 2 pixels more.
    CHECK(*button.GetContentSize(&size) == SIZE{30 + Width(image) + 2, 6});
    PumpMessages();
    CHECK(host.Take(WM_APP).empty());

    allowResize = TRUE;
    width = 40;
    // At x = 35 there is red only if the content has grown from 30 to 40. Drawing again at the
    // same width must not add a second notice.
    CHECK(Canvas::OfClient(button).At(35, 3) == kRed);
    button.RedrawWindow();
    PumpMessages();
    const auto notices = host.Take(WM_APP);
    REQUIRE(notices.size() == 1);
    CHECK(notices[0].As<CZorUIComboButton>() == &button);
}

TEST_CASE_FIXTURE(Fixture, "combo button: a copy that subclasses a button has its own list and its tooltip") {
    button.SetPopupWidth(90);
    button.SetToolTipText(L"tip");
    CButton system;
    system.Create(host, Offset(kBounds, 0, 40), L"", kChildWindowStyle, 0, 8);
    // The copy takes over settings such as popup width and tooltip text, but not the entries: its
    // first string gets index 0 and the source keeps its five.
    CZorUIComboButton copy = button;
    REQUIRE(copy.SubclassWindow(system));
    CHECK(copy.GetPopupWidth() == 90);
    CHECK(copy.AddString(L"only") == 0);
    CHECK(button.GetCount() == 5);

    NMTTDISPINFOW request{};
    request.hdr = {copy, 8, static_cast<UINT>(TTN_GETDISPINFOW)};
    copy.Send(WM_NOTIFY, 8, &request);
    // A request that was not answered has a null pointer, from which a string must not be built.
    CHECK(std::wstring{request.lpszText ? request.lpszText : L""} == L"tip");
}

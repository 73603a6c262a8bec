/*
 * Drives combo boxes, the holders built around one and a zoom picker with synthetic input and
 * window messages, then checks what they select, draw and report. A HostWindow serves as the
 * parent: it records commands, notifications and navigation messages, or answers them with a
 * handler that the test installs. Taking records also removes them, so a later check sees just
 * what arrived since. Two form classes log the order in which a typed number is reported, first as
 * an "enter" notification that the parent may claim, then as a selection change. Tests of focus
 * changes build real sibling windows, because leaving the field is what triggers the report.
 */
#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/testing.h"

#include "controls/tab_form.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/bars/tab_ctrl_ex.h>
#include <zorui/controls/combo_box.h>
#include <zorui/controls/combo_holders.h>
#include <zorui/controls/zoom_picker.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// For a combo box with a drop-down list the height covers the opened list as well; the closed
// field is much lower and gets its height from the system.
constexpr RECT kBounds{10, 10, 130, 200};
constexpr wchar_t kLongText[] = L"A text that is far too long for the field of any of these combo boxes";

// Entries are numbered from 1 while indexes start at 0, so a typed 3 is expected to select index
// 2. The parameter is a template so that plain combos and holders can both be filled.
void AddEntries(auto& combo, int count) {
    for (int entry = 1; entry <= count; ++entry) {
        combo.AddString((L"Entry " + std::to_wstring(entry)).c_str());
    }
}

// Empties the whole command record of the host, not just the CBN_SELCHANGE entries, so other
// commands are lost to a later check.
int TakeSelectionChanges(HostWindow& host) {
    return static_cast<int>(std::ranges::count(host.TakeCommands(), CBN_SELCHANGE));
}

HWND EditOf(const CZorComboBoxEx& combo) {
    return combo.GetEditWnd();
}

// The edit is found as the first child of the inner combo box. Together with the overload above
// this lets the templated test treat both kinds alike.
HWND EditOf(const CZorComboBoxDV& holder) {
    return ::GetWindow(holder.GetComboWnd(), GW_CHILD);
}

CComboBox ComboOf(const CZorComboBoxEx& combo) {
    return combo.m_hWnd;
}

CComboBox ComboOf(const CZorComboBoxDV& holder) {
    return holder.GetComboWnd();
}

/// A plain window whose first child that takes the focus is its stop.
CWindow MakeControlParent(HWND parent, const RECT& bounds) {
    // The STATIC takes no focus itself; WS_EX_CONTROLPARENT tells navigation to look for a stop
    // among its children.
    return CreateWindowOfClass(L"STATIC", {parent, bounds, nullptr, kChild, WS_EX_CONTROLPARENT, {}});
}

// Goes through the top-level windows of the tooltip class, handing each hit back as the place to
// search on from, until FindWindowExW returns null.
CWindow ShowingTip() {
    // The class name is compared as a whole, so the space at its end has to stay.
    for (CWindow tip; (tip = ::FindWindowExW(nullptr, tip, L"CZorToolTip ", nullptr));) {
        // A tooltip window can exist while it is hidden or has no area, so its mere existence does
        // not count as showing.
        if (tip.IsWindowVisible() && !IsEmpty(tip.ClientRect())) {
            return tip;
        }
    }
    // An empty CWindow stands for "no tooltip"; callers test it with IsWindow().
    return {};
}

} // namespace

TEST_CASE("combo box: the button has the host's colours, and the hot one under the mouse") {
    HostWindow host;
    CComboBox system;
    system.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWNLIST);
    CZorComboBox original;
    CZorComboBox combo = original;
    // A colour set before the window is attached does not survive: after SubclassWindow the arrow
    // is black again. That is why the colours under test are set after it.
    combo.SetArrowColor(kRed);
    REQUIRE(combo.SubclassWindow(system));
    CHECK(combo.GetArrowColor() == kBlack);

    combo.SetButtonBkColor(kGreen);
    combo.SetButtonHotBkColor(kYellow);
    combo.SetArrowColor(kRed);
    const Canvas shown = Canvas::AsShown(combo);
    const RECT client = combo.ClientRect();
    // The button is as wide as a vertical scroll bar and lies one pixel inside the client area.
    // The control is 120 wide, so with a scroll bar of 17 the button runs from x = 102 up to, but
    // not including, 119.
    CHECK(shown.BoundsOf(kGreen) == RECT{119 - ::GetSystemMetrics(SM_CXVSCROLL), 1, 119, client.bottom - 1});
    // The bounding box of the frame colour equals the client area, so the frame touches all four
    // edges.
    CHECK(shown.BoundsOf(0x757575) == client);
    CHECK(shown.At(1, 5) == kWhite);
    CHECK(shown.Count(kRed) > 0);

    MoveMouse(combo, {20, 8});
    CHECK(Canvas::AsShown(combo).Count(kYellow) > 0);
}

TEST_CASE("combo box: the list is magic while an ancestor is") {
    HostWindow host;
    CZorComboBox combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWN);
    const CWindow list = combo.Info().hwndList;
    // The last pass returns to false to show that the list gets its ordinary state back, not just
    // that it can become magic.
    for (const bool magic : {false, true, false}) {
        if (magic) {
            ZorUI_SetMagicWindow(host, 100);
        } else {
            ZorUI_ClearMagicWindow(host);
        }
        // The system sends this message before a list is drawn, so the checks of the list come
        // after it, as in real use. The brush has to stay white in both states.
        CHECK(combo.Send<HBRUSH>(WM_CTLCOLORLISTBOX, HDC{ClientDC{list}}, list.m_hWnd) == StockBrush(WHITE_BRUSH));
        CHECK((ZorUI_IsMagicWindow(list) != FALSE) == magic);
        // A magic list gives up WS_CHILD and must have it again once no ancestor is magic.
        CHECK(list.HasStyle(WS_CHILD) == !magic);
    }
}

// The animation setting belongs to the whole session, so its value is saved first and restored
// last. The checks in between are CHECKs, which let the test run on to the restoring call even
// when they fail.
TEST_CASE("combo box: a press switches the system's animation off, a release does not") {
    HostWindow host;
    CZorComboBox combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWNLIST);
    const auto animates = [] {
        BOOL on = FALSE;
        ::SystemParametersInfoW(SPI_GETCOMBOBOXANIMATION, 0, &on, 0);
        return on != FALSE;
    };
    // This action takes the flag in the pointer argument itself, not through an address. The final
    // 0 keeps the change out of the user profile.
    const auto setAnimation = [](bool on) {
        ::SystemParametersInfoW(SPI_SETCOMBOBOXANIMATION, 0, FromParam<void*>(LPARAM{on}), 0);
    };
    const bool before = animates();
    // Without switching it on first, a session that has the animation off would pass the check
    // after the click for the wrong reason.
    setAnimation(true);
    combo.Send(WM_LBUTTONUP);
    CHECK(animates());
    Click(combo, {20, 8});
    CHECK_FALSE(animates());
    CHECK(combo.GetDroppedState());
    setAnimation(before);
}

TEST_CASE("number combo: Enter selects the entry with the typed number") {
    HostWindow host{HostWindow::kReflects};
    CZorComboBoxEx combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL);
    CHECK(combo.SetStyleFlags(0) == ZOR_COMBOEX_LOW_FIELD); // Must not subclass the edit again.
    CHECK(combo.GetItemHeight(0) == 14);
    AddEntries(combo, 12);
    combo.SetFocus();
    REQUIRE(::GetFocus() == combo.GetEditWnd());

    // Each row gives the typed text, the expected index and whether the entry counts as a number.
    // In "12a" the letter is refused and 12 selects index 11. 13 is past the 12 entries, so it
    // selects nothing but is still reported. 4294967297 is 2^32 + 1, which would wrap to 1 in 32
    // bits and must not select the first entry.
    const struct {
        std::wstring typed;
        int selection;
        bool counts;
    } cases[] = {{L"12a", 11, true},
                 {L"0", CB_ERR, false},
                 {L"13", CB_ERR, true},
                 {L"", CB_ERR, false},
                 {L"4294967297", CB_ERR, true}};
    for (const auto& [typed, selection, counts] : cases) {
        // Clearing the selection also empties the field, so the typed text is not appended to that
        // of the previous row.
        combo.SetCurSel(-1);
        TypeText(typed);
        CHECK(combo.Text().find(L'a') == std::wstring::npos);
        PressKey(VK_RETURN);
        CHECK(combo.GetCurSel() == selection);
        CHECK((combo.IsNumberEntered() != FALSE) == counts);
        // Taking the commands in each pass keeps the count per row: one change for a number, even
        // without a matching entry, and none otherwise.
        CHECK(TakeSelectionChanges(host) == (counts ? 1 : 0));
    }
}

TEST_CASE("number combo: the parent may take the entry over, or delete the combo") {
    HostWindow host{HostWindow::kReflects};
    // Lives on the heap so that a notification handler can delete it further down.
    auto combo = std::make_unique<CZorComboBoxEx>();
    combo->Create(host, kBounds, nullptr, kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL);
    AddEntries(*combo, 3);
    // The edit's handle is fetched now because the last part sends a key to it, and by the end of
    // that call the combo object is gone.
    const CWindow edit = combo->GetEditWnd();
    // Thirty zeros and four digits make 34 characters. The notification carries the first 31, so
    // the parent reads the zeros and the 2.
    const std::wstring text = std::wstring(30, L'0') + L"2345";
    edit.SetWindowText(text.c_str());

    std::wstring reported;
    host.OnNotify(ZOR_NM_COMBOEX_ENTER, [&](Message& message) {
        reported = message.As<ZorComboEnterNotify>()->text;
        // TRUE means that the parent has dealt with the entry, and the combo then leaves its
        // selection alone.
        return TRUE;
    });
    combo->Send(WM_KILLFOCUS);
    CHECK(reported == text.substr(0, 31));
    CHECK(combo->GetCurSel() == CB_ERR);

    host.OnNotify(ZOR_NM_COMBOEX_ENTER, [&](Message&) {
        // Deletes the combo while it is still waiting for the answer to its own notification.
        // FALSE asks it to carry on, yet no selection change may follow from the deleted object.
        combo.reset();
        return FALSE;
    });
    edit.Send(WM_KEYUP, VK_RETURN);
    CHECK(TakeSelectionChanges(host) == 0);
}

/// Records what a number combo box in it reports of a typed number.
class EntryForm : public TabForm {
public:
    using TabForm::TabForm;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The recorders come before TabForm in the walk, so they see both reports first; whatever
        // they pass on still reaches the form's own handling.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_COMBOEX_ENTER, [this](Message& message) { return Record(message, L"enter"); })
            .OnCommandCode(CBN_SELCHANGE, [this](Message& message) { return Record(message, L"change"); })
            .Chain<TabForm>()
            .Handled();
    }

    // Leaves the list empty, so each call returns what was reported since the one before.
    std::vector<std::wstring> Take() { return std::exchange(m_reports, {}); }

private:
    LRESULT Record(Message& message, const wchar_t* report) {
        m_reports.emplace_back(report);
        // Recording must not count as an answer: a TRUE for the enter notification would stop the
        // combo from selecting the entry.
        return message.PassOn();
    }

    std::vector<std::wstring> m_reports;
};

TEST_CASE("number combo: a typed number is taken when the focus leaves, as with Enter") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    const std::vector<std::wstring> taken{L"enter", L"change"};
    for (const bool byClick : {false, true}) {
        CAPTURE(byClick);
        EntryForm form{host, {0, 0, 400, 200}};
        const CWindow first = form.AddButton(L"First", {10, 10, 90, 34});
        CZorComboBoxEx combo;
        combo.Create(form, {100, 10, 220, 190}, nullptr, kChild | CBS_DROPDOWN);
        AddEntries(combo, 5);
        form.AddItem(combo);
        const CWindow last = form.AddButton(L"Last", {240, 10, 320, 34});

        // Between the combo, its edit and its list the focus takes nothing.
        combo.SetFocus();
        REQUIRE(::GetFocus() == combo.GetEditWnd());
        TypeText(L"2");
        // Five pixels from the right edge is on the drop-down button, so this opens the list while
        // the typed 2 is still pending.
        Click(combo, {combo.ClientRect().right - 5, 8});
        CHECK(WaitUntil([&] { return combo.GetDroppedState() != FALSE; }));
        combo.ShowDropDown(FALSE);
        CHECK(::GetFocus() == combo.GetEditWnd());
        CHECK(form.Take().empty());

        // The click goes back to the control before the combo and TAB goes on to the one after it,
        // so leaving is covered in both directions.
        if (byClick) {
            Click(first, {5, 5});
        } else {
            PressKey(VK_TAB);
        }
        CHECK(::GetFocus() == (byClick ? first : last).m_hWnd);
        CHECK(combo.GetCurSel() == 1);
        CHECK(combo.IsNumberEntered());
        CHECK(form.Take() == taken);
    }
}

/// A window that logs its own closing and what a number combo box in it reports.
class LoggingForm : public CWindowImpl<> {
public:
    // Without a parent this is a visible top-level window that the close command can reach; with
    // one it is a child page inside another form.
    LoggingForm(HWND parent, std::vector<std::wstring>& log) : m_log(log) {
        const DWORD style = parent ? kChildWindowStyle : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        Create(parent, {100, 100, 500, 400}, L"Form", style);
    }
    LoggingForm(const LoggingForm&) = delete;
    // The window is destroyed here, while the override below is still in force, so a window that
    // still exists logs its "destroy" now. The log therefore has to outlive the form.
    ~LoggingForm() override { DestroyWindow(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The observers only write to the log and leave the message unanswered. Notifications are
        // then reflected to the control that sent them.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_CLOSE, [this] { m_log.emplace_back(L"close"); })
            .Observe(WM_DESTROY, [this] { m_log.emplace_back(L"destroy"); })
            .Observe(WM_COMMAND, [this](const Message& message) { LogCommand(message); })
            .Observe(WM_NOTIFY, [this](const Message& message) { LogNotify(message); })
            .ReflectNotifications()
            .Handled();
    }

private:
    void LogCommand(const Message& message) {
        if (message.CommandCode() == CBN_SELCHANGE) {
            m_log.emplace_back(L"change");
        }
    }

    void LogNotify(const Message& message) {
        if (message.As<NMHDR>()->code == ZOR_NM_COMBOEX_ENTER) {
            m_log.emplace_back(L"enter");
        }
    }

    std::vector<std::wstring>& m_log;
};

TEST_CASE("number combo: a number left in a form that closes or hides is not taken") {
    const ScopedKeyboardHook hook;
    // Stays open while the forms come and go, and holds the button that takes the focus in the
    // last case.
    HostWindow stays;
    const CWindow other =
        CreateWindowOfClass(L"BUTTON", {stays, {10, 10, 90, 34}, L"Other", kChildWindowStyle | WS_TABSTOP, 0, {}});
    const auto closeCommand = [](CWindow, CWindow) { PressKey(VK_F4, {VK_MENU}); };
    const auto destroyForm = [](CWindow form, CWindow) { form.DestroyWindow(); };
    const auto hideForm = [](CWindow form, CWindow) { form.ShowWindow(SW_HIDE); };
    const auto destroyCombo = [](CWindow, CWindow combo) { combo.DestroyWindow(); };
    const auto clickElsewhere = [&](CWindow, CWindow) { Click(other, {5, 5}); };

    // The expected log is compared as a whole, so an "enter" or "change" that slips in during
    // closing fails the row. When the page is destroyed its parent form stays, hence a single
    // "destroy" although both write to the same log.
    const struct {
        const wchar_t* way;
        bool inPage;
        std::function<void(CWindow, CWindow)> leave;
        std::vector<std::wstring> heard;
    } cases[] = {
        {L"the close command", false, closeCommand, {L"close", L"destroy"}},
        {L"DestroyWindow", false, destroyForm, {L"destroy"}},
        {L"ShowWindow", false, hideForm, {}},
        {L"the page destroyed", true, destroyForm, {L"destroy"}},
        {L"the combo destroyed", false, destroyCombo, {}},
        {L"a click in another window", false, clickElsewhere, {L"enter", L"change"}},
    };
    for (const auto& [way, inPage, leave, heard] : cases) {
        CAPTURE(std::wstring{way});
        // Declared before the forms so that it is destroyed after them; their destructors may
        // still write to it.
        std::vector<std::wstring> log;
        LoggingForm form{nullptr, log};
        std::optional<LoggingForm> page;
        if (inPage) {
            page.emplace(form, log);
        }
        CZorComboBoxEx combo;
        combo.Create(inPage ? *page : form, kBounds, nullptr, kChild | CBS_DROPDOWN);
        AddEntries(combo, 5);
        ::SetForegroundWindow(form);
        combo.SetFocus();
        REQUIRE(::GetFocus() == combo.GetEditWnd());
        TypeText(L"3");

        // Read before leaving, as several of the ways destroy the combo's window. Afterwards the
        // handle is only compared, never used.
        const HWND edit = combo.GetEditWnd();
        leave(inPage ? *page : form, combo);
        CHECK(WaitUntil([edit] { return ::GetFocus() != edit; }));
        // Lets messages that are still queued arrive, so that a late report would show up in the
        // log.
        PumpMessages();
        CHECK(log == heard);
        // The object outlives its window in the cases that destroy it. Where the window remains,
        // the typed 3 has become index 2 after the click and nothing after hiding.
        if (combo.IsWindow()) {
            CHECK(combo.GetCurSel() == (std::ranges::count(heard, L"enter") != 0 ? 2 : CB_ERR));
        }
    }
}

TEST_CASE("number combo: a number typed in a page is taken when a click or CTRL+TAB turns to another tab") {
    const ScopedKeyboardHook hook;
    HostWindow host{HostWindow::kReflects};
    const auto faces = MakeImageList({12, 24}, {kRed, kGreen, kBlue});
    for (const bool byKeys : {false, true}) {
        CAPTURE(byKeys);
        CZorTabCtrlEx tabs;
        tabs.Create(host, {0, 0, 400, 300}, L"Tabs");
        tabs.SetTabBkImageList(faces.get());
        EntryForm page{host, {}};
        const EntryForm otherPage{host, {}};
        tabs.AddTab(1, L"One", page);
        tabs.AddTab(2, L"Two", otherPage);
        tabs.SetActivateTab(0);
        CZorComboBoxEx combo;
        combo.Create(page, {10, 10, 130, 190}, nullptr, kChild | CBS_DROPDOWN);
        AddEntries(combo, 5);
        combo.SetFocus();
        TypeText(L"2");

        if (byKeys) {
            // What a host does with the CTRL+TAB that comes up from a page.
            tabs.OnUINavigateNext(
                {host, ZOR_UM_KBNAV_NEXT, static_cast<WPARAM>(ToParam(page.m_hWnd)), ZOR_CHORD_CTRLTAB});
        } else {
            // The click needs the place of the second tab, whose index is 1; its centre keeps
            // clear of the edges.
            RECT second{};
            tabs.GetItemRect(1, &second);
            Click(tabs, CenterOf(second));
        }
        CHECK(tabs.GetCurSel() == 1);
        // The focus stops at the tab control itself and does not go on into the page that was
        // turned to.
        CHECK(tabs.HasFocus());
        CHECK(page.Take() == std::vector<std::wstring>{L"enter", L"change"});
        CHECK(combo.GetCurSel() == 1);
    }
}

TEST_CASE("number combo: only a text that is too wide shows as a tooltip") {
    HostWindow host{HostWindow::kReflects};
    CZorComboBoxEx combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWN);
    combo.AddString(L"Short");
    combo.AddString(kLongText);
    const CWindow edit = combo.GetEditWnd();
    combo.SetCurSel(0);
    // Sending the hover message directly saves waiting for the system's hover time.
    edit.Send(WM_MOUSEHOVER);
    CHECK_FALSE(ShowingTip().IsWindow());

    combo.SetCurSel(1);
    // Each pass hovers again, because the tooltip has to be up before the next message can be seen
    // to hide it.
    for (const UINT hiding : {WM_MOUSELEAVE, WM_KEYUP}) {
        edit.Send(WM_MOUSEHOVER);
        std::make_unique<CZorComboBoxEx>(combo).reset(); // The end of a copy leaves the tooltip alone.
        // The tooltip starts at the client point (5, 15) of the combo, converted to screen
        // coordinates.
        CHECK(TopLeft(ShowingTip().WindowRect()) == combo.ToScreen(POINT{5, 15}));
        edit.Send(hiding);
        CHECK_FALSE(ShowingTip().IsWindow());
    }
}

TEST_CASE("number combo: without an edit the selected text stays visible") {
    HostWindow host{HostWindow::kReflects};
    CZorComboBoxEx combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWNLIST);
    CHECK(combo.GetEditWnd() == nullptr);
    CHECK(combo.GetEditWidth() == 0);
    combo.AddString(L"HHHH");
    // The picture without a selection is the reference for the last check. Its black pixels all
    // lie right of x = 100, so the text area is still empty.
    const Canvas empty = Canvas::OfClient(combo);
    CHECK(empty.BoundsOf(0xA2A2A2) == combo.ClientRect());
    CHECK(empty.BoundsOf(kBlack).left > 100);
    combo.SetCurSel(0);
    CHECK_FALSE(Canvas::OfClient(combo).SameColorsAs(empty));
}

TEST_CASE("combo container: the buttons step through the entries and stop at the ends") {
    HostWindow host;
    const UniqueImageList images = MakeImageList({8, 8}, std::vector(8, kRed));
    CZorComboContainer container;
    // Before Create there is no inner combo box to add to, and the call reports failure by its
    // return value.
    CHECK(container.AddString(L"early") == CB_ERR);
    container.Create(host, {0, 0, 120, 24});
    container.SetImageList(images.get());
    container.CreateButtons();
    // The second call must add nothing; the search for a third button further down would find the
    // surplus.
    container.CreateButtons();
    AddEntries(container, 2);
    const CComboBox combo = container.GetComboWnd();
    const HWND previous = ::FindWindowExW(container, nullptr, L"CZorBmpButton", nullptr);
    const HWND next = ::FindWindowExW(container, previous, L"CZorBmpButton", nullptr);
    CHECK(::FindWindowExW(container, next, L"CZorBmpButton", nullptr) == nullptr);

    combo.SetCurSel(0);
    // Drops what creating and filling has sent, so that each step below can expect exactly one
    // command.
    host.Take(WM_COMMAND);
    // Starting at index 0, "previous" stays at 0, "next" goes to 1 and then stays there, and
    // "previous" returns to 0. A press at an end is still reported to the host.
    for (const auto& [button, selection] : {std::pair{previous, 0}, {next, 1}, {next, 1}, {previous, 0}}) {
        container.Send(WM_COMMAND, 0, button);
        CHECK(combo.GetCurSel() == selection);
        const std::vector<Message> commands = host.Take(WM_COMMAND);
        REQUIRE(commands.size() == 1);
        CHECK(commands[0].lParam == (button == next ? 1236 : 1235));
    }
    // With this lParam a single message to the container gives the host two commands instead of
    // one.
    container.Send(WM_COMMAND, 0, 12349);
    CHECK(host.Take(WM_COMMAND).size() == 2);
    container.DestroyWindow();
}

TEST_CASE("shortening combo: a long entry is shortened in the field and widens the list") {
    HostWindow host;
    CZorComboBoxDV holder;
    holder.Create(host, {0, 0, 120, 24}, nullptr, 0, 0, 9);
    holder.AddString(L"Short");
    holder.AddString(std::wstring(400, L'w').c_str());
    const CComboBox combo = holder.GetComboWnd();
    combo.SetFocus();

    PressKey(VK_DOWN);
    CHECK(combo.Text() == L"Short");
    PressKey(VK_DOWN);
    // Shortening happens after the key has been handled, so the text is waited for. The list keeps
    // the full entry, which the width check below reads from it.
    CHECK(WaitUntil([&] { return combo.Text().ends_with(L"w..."); }));
    CHECK(combo.Text().size() < 30);
    CHECK(TakeSelectionChanges(host) == 2);

    holder.AdjustDroppedWidth();
    // One pixel is enough, as the canvas only provides a device context for measuring text in the
    // default GUI font.
    const Canvas canvas{{1, 1}};
    const ScopedSelect font{canvas, DefaultGuiFont()};
    CHECK(combo.GetDroppedWidth() == TextExtent(canvas, combo.ItemText(1)).cx + 6);

    // With the parent claiming the entry, the typed "1" stays in the field; otherwise it would
    // stand for the first entry.
    host.AnswerNotify(ZOR_NM_COMBOEX_ENTER, TRUE);
    combo.SetWindowText(L"1");
    PressKey(VK_RETURN);
    CHECK(combo.Text() == L"1");
}

TEST_CASE("shortening combo: navigation enters the edit and leaves through the parent") {
    HostWindow host;
    CZorComboBoxDV holder;
    holder.Create(host, {0, 0, 120, 24});
    CHECK(holder.Send(ZOR_UM_KBNAV_FIRST) == 0);
    const CWindow edit = ::GetFocus();
    CHECK(edit.GetParent() == holder.GetComboWnd());

    host.Answer(ZOR_UM_KBNAV_TABOUT, TRUE);
    // The edit names itself as the window being left, but the request to the host must name the
    // outer holder, since that is the child the host knows.
    CHECK(edit.Send(ZOR_UM_KBNAV_NEXT, edit.m_hWnd, ZOR_CHORD_TAB) == TRUE);
    const std::vector<Message> asked = host.Take(ZOR_UM_KBNAV_TABOUT);
    REQUIRE(asked.size() == 1);
    CHECK(asked[0].WParamAs<HWND>() == holder.m_hWnd);
    CHECK(asked[0].lParam == ZOR_CHORD_TAB);
}

// F6 and CTRL+TAB are offered to the host as navigation, while a plain TAB goes straight out as a
// tab-out. The declined CTRL+TAB then adds a second tab-out. As the host answers TRUE without
// moving the focus, it stays in the edit.
TEST_CASE("number combo: only TAB leaves through the parent, other chords go on up") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    host.Answer(ZOR_UM_KBNAV_TABOUT, TRUE);
    CZorComboBoxEx combo;
    combo.Create(host, kBounds, nullptr, kChild | CBS_DROPDOWN);
    ::SetFocus(EditOf(combo));

    PressKey(VK_F6);
    PressKey(VK_TAB, {VK_CONTROL});
    PressKey(VK_TAB);
    std::vector<LPARAM> offered;
    for (const Message& offer : host.Take(ZOR_UM_KBNAV_NEXT)) {
        offered.push_back(offer.lParam);
    }
    // CTRL+TAB that nobody takes comes back as TAB.
    CHECK(offered == std::vector<LPARAM>{ZOR_CHORD_F6, ZOR_CHORD_CTRLTAB});
    std::vector<LPARAM> handedOut;
    for (const Message& tabOut : host.Take(ZOR_UM_KBNAV_TABOUT)) {
        handedOut.push_back(tabOut.lParam);
    }
    CHECK(handedOut == std::vector<LPARAM>{ZOR_CHORD_TAB, ZOR_CHORD_TAB});
    CHECK(::GetFocus() == EditOf(combo));
}

TEST_CASE_TEMPLATE("number combos: TAB stops in the edit both ways, listed or first in a plain control parent", Combo,
                   CZorComboBoxEx, CZorComboBoxDV) {
    constexpr bool isHolder = std::is_same_v<Combo, CZorComboBoxDV>;
    const ScopedKeyboardHook hook;
    HostWindow host;
    for (const bool wrapped : {false, true}) {
        CAPTURE(wrapped);
        TabForm form{host, {0, 0, 400, 200}};
        const CWindow first = form.AddButton(L"First", {10, 10, 90, 34});
        const CWindow parent = wrapped ? MakeControlParent(form, {100, 10, 230, 190}) : CWindow{form};
        Combo combo;
        // A wrapped combo is placed relative to its wrapper, hence the origin. A holder is as high
        // as the field, whereas a bare combo box needs room for its list.
        const RECT bounds = RectAt(wrapped ? POINT{} : POINT{100, 10}, {120, isHolder ? 24 : 180});
        combo.Create(parent, bounds, nullptr, isHolder ? 0 : kChild | CBS_DROPDOWN);
        AddEntries(combo, 5);
        if (wrapped) {
            // The first window inside that takes the focus gets it: the combo, not this button.
            CreateWindowOfClass(L"BUTTON", {parent, {0, 40, 80, 64}, L"Inner", kChild | WS_TABSTOP, 0, {}});
        }
        // In the wrapped layout the form knows only the wrapper, so TAB has to find the edit
        // inside it.
        form.AddItem(wrapped ? parent : CWindow{combo});
        const CWindow last = form.AddButton(L"Last", {240, 10, 320, 34});

        first.SetFocus();
        PressKey(VK_TAB);
        CHECK(::GetFocus() == EditOf(combo));
        TypeText(L"3");
        PressKey(VK_RETURN);
        CHECK(ComboOf(combo).GetCurSel() == 2);
        PressKey(VK_TAB);
        CHECK(::GetFocus() == last.m_hWnd);

        PressKey(VK_TAB, {VK_SHIFT});
        CHECK(::GetFocus() == EditOf(combo));
        PressKey(VK_TAB, {VK_SHIFT});
        CHECK(::GetFocus() == first.m_hWnd);
    }
}

TEST_CASE("zoom picker: a click and three keys ask the parent, and TAB is handed to it") {
    HostWindow host;
    CZorZoomPickerWnd picker;
    picker.Create(host, {0, 0, 80, 20});
    CHECK(picker.HasExStyle(WS_EX_CONTROLPARENT));
    Click(picker, {5, 5});
    for (const WORD key : {VK_RETURN, VK_SPACE, VK_DOWN, VK_UP, VK_F2}) {
        PressKey(key);
    }
    // One click and five keys yield four commands, so two of the keys ask for nothing. The
    // notification code is 0 each time.
    CHECK(host.TakeCommands() == std::vector<WORD>(4, 0));

    for (const DWORD chord : {ZOR_CHORD_TAB, ZOR_CHORD_SHIFT | ZOR_CHORD_TAB, ZOR_CHORD_CTRLTAB}) {
        picker.Send(ZOR_UM_KBNAV_NEXT, 0, chord);
        CHECK(host.Take(ZOR_UM_KBNAV_TABOUT).size() == (chord == ZOR_CHORD_CTRLTAB ? 0 : 1));
    }
    // Moving the focus away first makes sure that the next message is what brings it back.
    host.SetFocus();
    CHECK(picker.Send(ZOR_UM_KBNAV_FIRST) == TRUE);
    CHECK(picker.HasFocus());
}

TEST_CASE("zoom picker: the menu that the parent opens for Enter or Space stays up until ESC") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    CZorZoomPickerWnd picker;
    picker.Create(host, {0, 0, 80, 20});
    const UniqueMenu levels = MakeMenu({{L"100%", 1}, {L"200%", 2}});
    // The menu runs its own message loop inside this handler, so the picker is still busy with the
    // key when the menu opens. The rest of that keystroke must not choose an entry or close it.
    host.On(WM_COMMAND, [&](Message&) {
        const POINT below = picker.ToScreen(POINT{0, 20});
        return ::TrackPopupMenu(levels.get(), TPM_RETURNCMD, below.x, below.y, 0, host, nullptr);
    });
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        picker.SetFocus();
        CHECK(MenuStaysUpAfter(key));
        CHECK(picker.HasFocus());
    }
}

TEST_CASE("zoom picker: the arrow box lights up, but not when disabled") {
    HostWindow host;
    CZorZoomPickerWnd picker;
    picker.Create(host, {0, 0, 80, 20});
    MoveMouse(picker, {5, 5});
    // The box is 18 pixels square, one pixel in from the right, top and bottom edges of the 80 by
    // 20 picker.
    CHECK(Canvas::AsShown(picker).BoundsOf(0xEFD3BD) == RECT{61, 1, 79, 19});

    // The mouse is still over the picker, so the hot colour has to give way to the disabled one at
    // (62, 2), inside the box.
    picker.EnableWindow(FALSE);
    const Canvas disabled = Canvas::AsShown(picker);
    CHECK(disabled.At(0, 0) == 0x99A8AC);
    CHECK(disabled.At(62, 2) == 0xCED7DE);
    CHECK(disabled.Count(kBlack) > 0);
    picker.SetText(L"100 %");
    CHECK_FALSE(Canvas::AsShown(picker).SameColorsAs(disabled));
}

TEST_CASE("number combo: a list-only one takes the focus itself from TAB, both ways") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    TabForm form{host, {0, 0, 400, 200}};
    const CWindow first = form.AddButton(L"First", {10, 10, 90, 34});
    CZorComboBoxEx combo;
    combo.Create(form, {100, 10, 220, 190}, nullptr, kChild | CBS_DROPDOWNLIST);
    AddEntries(combo, 5);
    form.AddItem(combo);
    const CWindow last = form.AddButton(L"Last", {240, 10, 320, 34});

    first.SetFocus();
    PressKey(VK_TAB);
    // Without an edit the stop is the combo box window itself, which is why its own handle is
    // compared here.
    CHECK(::GetFocus() == combo.m_hWnd);
    PressKey(VK_TAB);
    CHECK(::GetFocus() == last.m_hWnd);
    PressKey(VK_TAB, {VK_SHIFT});
    CHECK(::GetFocus() == combo.m_hWnd);
}

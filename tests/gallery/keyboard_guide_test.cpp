// What docs/keyboard.md says that the library leaves to the host, the system or the dialog manager.
#include "access/navigation_fixture.h"
#include "control_page.h"
#include "support/dialog_template.h"

#include <zorui/access/navigation_objects.h>
#include <zorui/controls/combo_holders.h>
#include <zorui/controls/edit_box.h>
#include <zorui/controls/rich_edit_container.h>
#include <zorui/controls/static_text.h>
#include <zorui/core/mixins/background.h>
#include <zorui/core/skin_manager.h>
#include <zorui/lists/container_list.h>
#include <zorui/lists/extended_list.h>

#include <algorithm>
#include <cwctype>
#include <functional>

namespace {

/// Pumps as a loop does that offers every message to `handles` and dispatches those that it leaves.
bool PumpOffering(const std::function<bool(MSG&)>& handles, const std::function<bool()>& done) {
    const ULONGLONG deadline = ::GetTickCount64() + 10'000;
    // The condition is tested before the first wait and then each time the queue has been emptied,
    // so messages behind the one that fulfils it are still handled.
    while (!done()) {
        if (::GetTickCount64() > deadline) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (!handles(message)) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
        }
    }
    return true;
}

/// Pumps as a loop does that hands every message to the dialog manager first.
bool PumpThroughDialogManager(HWND window, const std::function<bool()>& done) {
    // IsDialogMessageW translates and dispatches what it accepts, so those messages must not be
    // dispatched again.
    return PumpOffering([window](MSG& message) { return ::IsDialogMessageW(window, &message) != FALSE; }, done);
}

/// What the guide has a host's loop do for ALT with a label's letter: focus the control after the label.
bool FocusLabelledControl(const MSG& message) {
    // TranslateMessage makes WM_SYSCHAR out of the key press with ALT. Returning false for other
    // messages lets the loop get that far.
    if (message.message != WM_SYSCHAR) {
        return false;
    }
    const auto upper = [](std::wstring text) {
        std::ranges::transform(text, text.begin(), [](wchar_t letter) { return std::towupper(letter); });
        return text;
    };
    // Both texts are put in capitals, so the letter n becomes "&N" and is found in "&Name:".
    const std::wstring mnemonic = upper({L'&', static_cast<wchar_t>(message.wParam)});
    const CWindow parent = CWindow{message.hwnd}.GetParent();
    for (CWindow child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // The first child with the letter wins, and the search for the next TAB stop starts from
        // it. That leads from the label to the edit only if the edit follows it in z-order.
        if (upper(child.Text()).find(mnemonic) != std::wstring::npos) {
            ::SetFocus(::GetNextDlgTabItem(parent, child, FALSE));
            // The message counts as handled and is not dispatched, so the default handling does
            // not look for a menu with that letter.
            return true;
        }
    }
    return false;
}

INT_PTR CALLBACK LeaveAllToTheDialogManager(HWND, UINT, WPARAM, LPARAM) {
    // FALSE tells the dialog manager that the message was not handled, so its default action
    // follows.
    return FALSE;
}

/// A window of the system's dialog class, with no controls of its own.
struct SystemDialog : Pinned {
    SystemDialog() {
        // The dialog is modeless, so the call returns and the test can run its own loop.
        window = ::CreateDialogIndirectParamW(nullptr, &layout.header, nullptr, LeaveAllToTheDialogManager, 0);
        ::SetForegroundWindow(window);
    }
    ~SystemDialog() { window.DestroyWindow(); }

    const EmptyDialogTemplate layout{WS_POPUP | WS_CAPTION | WS_VISIBLE};
    CWindow window;
};

/// A label that underlines N, the edit after it, and a button that has the focus.
struct NameField {
    explicit NameField(HWND parent) {
        // The creation order label, edit, button is also the z-order, by which a label's letter
        // finds the control after it.
        const auto make = [parent](const wchar_t* kind, const wchar_t* text, int top, DWORD style) {
            return CreateWindowOfClass(kind, {parent, {0, top, 80, top + 20}, text, kChildWindowStyle | style, 0, {}});
        };
        make(L"STATIC", L"&Name:", 0, 0);
        edit = make(L"EDIT", L"", 30, WS_TABSTOP | WS_BORDER);
        button = make(L"BUTTON", L"Other", 60, WS_TABSTOP);
        // The focus starts away from the edit, so that its arrival there proves that the letter
        // worked.
        button.SetFocus();
    }

    CWindow edit;
    CWindow button;
};

// A hook procedure gets no pointer to data of the test's own, so the result goes through this
// variable. Set it to false before each use.
bool menuOpened = false;

LRESULT CALLBACK WatchForMenus(int code, WPARAM wParam, LPARAM lParam) {
    wchar_t name[16]{};
    // While a window is being created, wParam holds its handle. A class name longer than 15
    // characters is cut off, which cannot make it equal to the menu's.
    if (code == HCBT_CREATEWND && ::GetClassNameW(FromParam<HWND>(wParam), name, std::size(name))) {
        menuOpened = menuOpened || std::wstring_view{name} == L"#32768";
    }
    // The result is passed on because a value other than 0 would stop the window from being
    // created.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

TEST_CASE("the hook leaves Enter, ESC and ALT with a label's letter alone; the dialog manager turns the first two into "
          "commands, and in a dialog the letter focuses the label's control") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    MakeStop(host, L"&Name", 0);
    CreateWindowOfClass(L"EDIT", {host, {0, 30, 80, 50}, L"", kChildWindowStyle | WS_TABSTOP, 0, {}});
    const CWindow other = MakeStop(host, L"Other");
    other.SetFocus();
    std::vector<WORD> commands;
    host.On(WM_COMMAND, [&](Message& message) {
        commands.push_back(LOWORD(message.wParam));
        return 0;
    });
    // Exactly one is asked for, so a command sent twice fails as well.
    const auto commanded = [&](WORD id) { return std::ranges::count(commands, id) == 1; };

    // These keys pass the hook without a dialog manager, so neither command may arrive and the
    // focus must stay.
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    PressKey('N', {VK_MENU});
    CHECK_FALSE(commanded(IDOK));
    CHECK_FALSE(commanded(IDCANCEL));
    CHECK(::GetFocus() == other);

    QueueChord(VK_RETURN);
    CHECK(PumpThroughDialogManager(host, [&] { return commanded(IDOK); }));
    // On a window of the host's own class the dialog manager knows no letters.
    QueueChord('N', {VK_MENU});
    // ESC is queued behind the letter. Once its command arrives, the letter has been handled, so
    // the focus check below is not made too early.
    QueueChord(VK_ESCAPE);
    CHECK(PumpThroughDialogManager(host, [&] { return commanded(IDCANCEL); }));
    CHECK(::GetFocus() == other);

    const SystemDialog dialog;
    const NameField field{dialog.window};
    PressKey('N', {VK_MENU});
    CHECK(::GetFocus() == field.button);
    QueueChord('N', {VK_MENU});
    CHECK(PumpThroughDialogManager(dialog.window, [&] { return ::GetFocus() == field.edit; }));
    field.button.SetFocus();
    // The letter works without ALT here because the focus is on a button, which does not ask for
    // characters.
    QueueChord('N');
    CHECK(PumpThroughDialogManager(dialog.window, [&] { return ::GetFocus() == field.edit; }));
}

TEST_CASE("with the hook, a loop that looks up the label's letter on WM_SYSCHAR gives ALT+letter without the dialog "
          "manager") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    const NameField field{host};

    QueueChord('N', {VK_MENU});
    // The host has a window class of its own, where the dialog manager did not find the letter in
    // the test above; this loop does.
    CHECK(PumpOffering(FocusLabelledControl, [&] { return ::GetFocus() == field.edit; }));
}

TEST_CASE("SHIFT+F10 in an edit box opens the edit's own menu, and the parent hears nothing") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    CZorEditBox edit;
    edit.Create(host, {10, 10, 200, 32}, L"text", kChildWindowStyle | WS_TABSTOP, WS_EX_CLIENTEDGE);
    edit.SetFocus();
    // The hook is limited to this thread, so menus of other programs do not count.
    const UniqueHook watch{::SetWindowsHookExW(WH_CBT, WatchForMenus, nullptr, ::GetCurrentThreadId())};
    menuOpened = false;

    // Both keys are queued before any message is pumped. An open menu runs a loop of its own,
    // which would not return to the test without the ESC already waiting.
    QueueChord(VK_F10, {VK_SHIFT});
    QueueChord(VK_ESCAPE);
    CHECK(WaitUntil([] { return menuOpened; }));
    PumpMessages();
    // An edit that left WM_CONTEXTMENU to the default handling of ordinary windows would pass it
    // on to the parent, and the host would have recorded it.
    CHECK(host.Take(WM_CONTEXTMENU).empty());
}

TEST_CASE("F6 enters a pane that holds controls at its first one, or at the one it is to restore") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group<> pane{host};
    pane.Add(L"first");
    const CWindow second = pane.Add(L"second");
    const CWindow other = MakeStop(host, L"other");
    CZorUIKeyboardNavigateObjMgrF6 panes;
    panes.AddObj(pane);
    panes.AddObj(other);
    panes.EnableNavigate(TRUE);

    second.SetFocus();
    // Tour joins the names of the stops it meets: the first F6 leaves the pane for other, the
    // second enters it at first.
    CHECK(Tour(2, VK_F6) == L"otherfirst");
    // The focus is on first by now, so arriving at second can only come from the window set here.
    pane.SetRestoreFocusWindow(second);
    CHECK(Tour(2, VK_F6) == L"othersecond");
}

/// A container list of three rows, set up as its header shows.
struct ThreeRows : CZorListViewCtrl {
    explicit ThreeRows(HWND parent) {
        Create(parent, {0, 0, 200, 90}, L"rows");
        CreateListCtrl(0, WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP, 1);
        SetListStyle();
        SubclassListCtrl();
        ZorListColumnInfo column;
        InsertColumn(0, &column);
        for (UINT_PTR key = 1; key <= 3; ++key) {
            ZorListCellInfo cell;
            cell.kind = ZOR_CELL_TEXT;
            cell.rowKey = key;
            // Inserting at the current count appends, so the keys 1, 2 and 3 get the rows 0, 1 and
            // 2. The cell needs the row's index before it is added.
            cell.item = InsertItem(GetItemCount());
            AddItemCell(&cell);
        }
        // With the first row selected, DOWN has a row to move to, and the change can be seen.
        SelectItem(0);
    }
    // The window goes while the base object still exists, so messages sent during its destruction
    // find their handlers.
    ~ThreeRows() override { DestroyWindow(); }
};

/// An extended list of three rows.
struct ThreeExtendedRows : CZorListViewCtrlEx {
    explicit ThreeExtendedRows(HWND parent) {
        Create(parent, 2);
        MoveWindow({210, 0, 410, 90});
        HDITEMW column{};
        // The mask says which fields are filled in, here only the width.
        column.mask = HDI_WIDTH;
        column.cxy = 100;
        InsertColumn(0, &column);
        for (int id = 1; id <= 3; ++id) {
            const ZorListExItemInfo row{.id = id};
            InsertItem(&row);
        }
        GetListCtrl().SelectItem(0);
    }
    ~ThreeExtendedRows() override { DestroyWindow(); }
};

TEST_CASE("F6 gives the focus to the window that a pane is registered by: a control that holds the window taking its "
          "keys is registered by that one") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    const CWindow other = MakeStop(host, L"other");
    ThreeRows list{host};
    ThreeExtendedRows extended{host};
    CZorUIRichEditCon edit;
    edit.Create(host, {0, 100, 200, 160});
    CZorComboContainer combo;
    combo.Create(host, {0, 170, 200, 200});
    for (const wchar_t* entry : {L"one", L"two", L"three"}) {
        combo.AddString(entry);
    }
    const CWindow comboBox = combo.GetComboWnd();
    // Starting at entry 0 leaves DOWN two entries to move on to.
    comboBox.Send(CB_SETCURSEL, 0);

    // Each row pairs a control's outer window with the one inside that takes keys, a key, and a
    // function that reads what the key changes. The functions capture by reference, so each call
    // gives the present state.
    const struct {
        CWindow outer;
        CWindow inner;
        WORD key;
        std::function<std::wstring()> effect;
    } panes[] = {
        {list, list.ListHandle(), VK_DOWN, [&] { return std::to_wstring(list.GetSelectedIndex()); }},
        {extended, extended.GetListCtrl(), VK_DOWN,
         [&] { return std::to_wstring(extended.GetListCtrl().GetSelectedIndex()); }},
        {edit, edit.GetRichEdit()->m_hWnd, 'X', [&] { return edit.GetRichEdit()->Text(); }},
        {combo, comboBox, VK_DOWN, [&] { return std::to_wstring(comboBox.Send(CB_GETCURSEL)); }},
    };
    for (const auto& [outer, inner, key, effect] : panes) {
        for (const CWindow registered : {outer, inner}) {
            // A new manager for each round knows just these two panes, so F6 from other can lead
            // only to the registered window.
            CZorUIKeyboardNavigateObjMgrF6 panesOfWindow;
            panesOfWindow.AddObj(other);
            panesOfWindow.AddObj(registered);
            panesOfWindow.EnableNavigate(TRUE);
            other.SetFocus();
            PressKey(VK_F6);
            // Comparing two truth values checks both directions: the outer window has the focus if
            // it was registered, and does not have it otherwise.
            CHECK((::GetFocus() == outer) == (registered == outer));
            // A combo box hands the focus on to its edit.
            CHECK((::GetFocus() == inner || ::IsChild(inner, ::GetFocus())) == (registered == inner));

            // The state is read after F6, so a difference comes from the key alone. In a list DOWN
            // changes 0 to 1 when the inner window is registered and leaves 0 when the outer one
            // is.
            const std::wstring before = effect();
            PressKey(key);
            CHECK((effect() != before) == (registered == inner));
        }
    }
}

TEST_CASE("on a page, a label takes the page's colour as a system STATIC, and a CZorStatic paints its own") {
    HostWindow host;
    ControlPage page;
    page.Create(host, {0, 0, 300, 100});
    CStatic system;
    system.Create(page, {10, 10, 110, 30}, L"Name", kChildWindowStyle);
    CZorStatic own;
    own.Create(page, {10, 50, 110, 70}, L"Name", kChildWindowStyle);
    const COLORREF pageColor = CZorSkinMgrUILib::GetBkColor();

    const Canvas shown = Canvas::OfClient(page);
    // The label spans 10 to 110 across and 10 to 30 down. The point 105, 25 lies near its lower
    // right corner, clear of the short text at the left, so it shows background.
    CHECK(shown.At(105, 25) == pageColor);
    CHECK(shown.At(105, 65) == RGB(0, 102, 204));

    // Without WS_CLIPCHILDREN the page also paints the area under its children, and the
    // transparent label lets that colour show.
    page.ModifyStyle(WS_CLIPCHILDREN, 0);
    own.SetTransparent(TRUE);
    CHECK(Canvas::OfClient(page).At(105, 65) == pageColor);
}

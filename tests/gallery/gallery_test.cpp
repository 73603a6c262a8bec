// The gallery as a user and a screen reader meet it: another process, driven by real input.
#include "gallery/program.h"

#include <zorui/bars/tab_strip_protocol.h>

#include <algorithm>

namespace {

// Each test case starts gallery.exe through a Gallery object, sends it keys and clicks, and judges
// the outcome by focus, window state and accessible names. Gallery finds the main window by its
// class and from there the index, a list box, and the page beside it. Keys go to whatever has the
// focus, so a test first brings the focus to a known place and waits for one step to show before
// it takes the next. The helpers above the class decide which windows TAB has to reach and what
// name a stop is read by.
constexpr int kIndexId = 100;
// The index test counts pixels of exactly this colour, so it has to equal the background that the
// index draws for its chosen entry.
constexpr COLORREF kChosenEntry = RGB(214, 228, 246);
/// The pages of the tabs page's CZorTabCtrlEx.
constexpr int kPeoplePageId = 100;
// These ids are looked up in the page and kIndexId in the gallery's window, so the two uses of 100
// do not clash.
constexpr int kChatPageId = 101;
/// The toolbars page's system toolbar puts its folder button here, from the gallery window's top left corner.
constexpr POINT kFolderButtonInFrame{247, 410};
/// The toolbar popup's first button lies this far from the popup's left edge.
constexpr int kFirstPopupButtonX = 15;
/// More than any page has; a walk that goes on longer goes round in circles.
constexpr std::size_t kMostStops = 60;
/// Pages that only draw: there is nothing on them to focus.
constexpr const wchar_t* kPagesWithoutStops[] = {L"Bitmaps", L"Command bar", L"Markup", L"Skin", L"Text and shapes"};

// Only the direct parent counts. The page walk uses this twice: to excuse a missing name and to
// accept that TAB goes round without leaving.
bool IsInColorPicker(HWND window) {
    return ClassOf(::GetParent(window)) == L"ZorColorPickerWnd";
}

/// The library names neither the tab strip's more button nor the colour picker's swatches.
bool IsLeftUnnamed(const Stop& stop) {
    // The item is compared as well as the class, so the strip's other items still need a name.
    return (ClassOf(stop.window) == L"ZorTabCtrlRX" && stop.item == ZOR_TABRX_ACC_MORE) || IsInColorPicker(stop.window);
}

/// Enabled, shown, not clipped away by its parent, and a TAB stop: a window that the walk has to come to.
bool IsTabStop(HWND window) {
    RECT bounds{};
    RECT room{};
    ::GetWindowRect(window, &bounds);
    ::GetWindowRect(::GetParent(window), &room);
    // IntersectRect returns FALSE when nothing is shared: a child from 120 to 200 in a parent that
    // ends at 100 is out of view, and so is a window without width or height. `room` is
    // overwritten, which does no harm because only the result is used.
    const bool inView = ::IntersectRect(&room, &room, &bounds) != FALSE;
    return CWindow{window}.HasStyle(WS_TABSTOP) && ::IsWindowVisible(window) && ::IsWindowEnabled(window) && inView;
}

/// The TAB stops inside `parent`, but for those inside another: the walk comes to the outer one.
std::vector<HWND> TabStopsIn(HWND parent) {
    std::vector<HWND> stops;
    // Children come in z-order, and the search goes down through windows that are not stops
    // themselves. Children of a hidden container drop out too, because IsWindowVisible also looks
    // at the ancestors.
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsTabStop(child)) {
            stops.push_back(child);
        } else {
            std::ranges::copy(TabStopsIn(child), std::back_inserter(stops));
        }
    }
    return stops;
}

/// What a screen reader says for the stop. A combo box's edit is read as the combo box, and a window
/// without a name of its own by the label just before it, as screen readers read edits.
std::wstring NameOf(const Stop& stop) {
    // A name of the window's own wins; the parent and the label are asked only when it is empty.
    if (std::wstring name = ScreenReader{stop.window}.Name(stop.item); !name.empty()) {
        return name;
    }
    const HWND parent = ::GetParent(stop.window);
    // The search for a part of the class name accepts ComboBox as well as longer names that
    // contain "Combo".
    if (ClassOf(stop.window) == L"Edit" && ClassOf(parent).find(L"Combo") != std::wstring::npos) {
        return ScreenReader{parent}.Name();
    }
    // The previous window in z-order is the sibling created just before, unless the order was
    // changed later. Without a label there the result is empty, and the page walk then fails
    // unless IsLeftUnnamed excuses the stop.
    const HWND label = ::GetWindow(stop.window, GW_HWNDPREV);
    return ClassOf(label) == L"Static" ? ScreenReader{label}.Name() : std::wstring{};
}

// The static methods look the windows up afresh at each call and hold no handles. They find the
// main window by class alone, so only one gallery may run at a time.
class Gallery : public Program {
public:
    explicit Gallery(const std::wstring& options) : Program(L"gallery.exe", options, kWindowClass) {}

    static CWindow Window() { return ::FindWindowW(kWindowClass, nullptr); }
    static CWindow Index() { return Window().GetDlgItem(kIndexId); }

    /// The page that the index shows.
    static CWindow Page() {
        // The page is the first child that is not the index, whichever of the two comes first in
        // z-order. The result is null when the index is the only child.
        HWND child = ::GetWindow(Window(), GW_CHILD);
        while (child && child == Index()) {
            child = ::GetWindow(child, GW_HWNDNEXT);
        }
        return child;
    }

    /// Inside the page, or inside a window of its own, which the gallery's window owns.
    static bool IsOfPage(HWND window) {
        // GA_ROOT climbs to the top-level window. For a control on the page that is the gallery's
        // window, so IsChild decides; for a control in a popup it is the popup, so its owner
        // decides. The index and the page window itself give false.
        const HWND root = ::GetAncestor(window, GA_ROOT);
        return ::IsChild(Page(), window) || (root != Window() && ::GetWindow(root, GW_OWNER) == Window());
    }

    static std::wstring PageTitle() {
        const CWindow index = Index();
        // An entry must be chosen, as the length sizes the string. LB_GETTEXT also writes a
        // terminator: for "Skin" the length is 4 and five characters are written, the last on the
        // string's own terminator.
        std::wstring title(index.Send<int>(LB_GETTEXTLEN, index.Send(LB_GETCURSEL)), L'\0');
        index.Send(LB_GETTEXT, index.Send(LB_GETCURSEL), title.data());
        return title;
    }

    /// From the index, with TAB, to the window of that class.
    CWindow TabTo(std::wstring_view className) const {
        // The focus is looked at before the first TAB, so no key is sent if it is already there.
        // The bound ends the search when no stop has the class, and the REQUIRE below then fails.
        for (std::size_t stop = 0; stop < kMostStops && ClassOf(Focus()) != className; ++stop) {
            StopAfter(VK_TAB);
        }
        REQUIRE(ClassOf(Focus()) == className);
        return Focus();
    }

private:
    static constexpr const wchar_t* kWindowClass = L"ZorGallery";
};

} // namespace

TEST_CASE("F6 and TAB walk the gallery, and a screen reader follows") {
    const Gallery gallery{L"--page push-buttons"};
    // F6 is pressed only if the focus is elsewhere, so that the next F6 starts from the index in
    // either case.
    if (gallery.Focus() != gallery.Index()) {
        CHECK(gallery.FocusAfter(VK_F6) == gallery.Index());
    }

    const CWindow first = gallery.FocusAfter(VK_F6);
    CHECK(ScreenReader{first}.Name() == L"Normal");
    CHECK(ScreenReader{first}.Role() == ROLE_SYSTEM_PUSHBUTTON);
    CHECK(ScreenReader{gallery.FocusAfter(VK_TAB)}.Name() == L"Pressed");
    // SHIFT+TAB has to undo the TAB before it, and F6 then leads from the page back to the index.
    CHECK(gallery.FocusAfter(VK_TAB, {VK_SHIFT}) == first);
    CHECK(gallery.FocusAfter(VK_F6) == gallery.Index());

    // The rectangle is in screen coordinates, and so is the click: a frame with its right edge at
    // 1000 and its top at 100 is clicked at 982, 115.
    const RECT frame = gallery.Window().WindowRect();
    Click(nullptr, {frame.right - 18, frame.top + 15}); // The skinned frame's close button.
    CHECK(gallery.ExitCode() == EXIT_SUCCESS);
}

TEST_CASE("every page opens and closes in each UI style and with a skin directory") {
    // SKIN_DIRECTORY is a string literal that the compiler joins to its neighbours. The escaped
    // quotes keep a path with spaces together as one argument.
    for (const wchar_t* options : {L"--style 0", L"--style 1", L"--style 2 --skin \"" SKIN_DIRECTORY "\""}) {
        const Gallery gallery{options};
        const CWindow index = gallery.Index();
        const int pageCount = index.Send<int>(LB_GETCOUNT);
        // Entry 0 is chosen at the start, so the first DOWN has to lead to page 1, and pageCount -
        // 1 presses show them all.
        for (int page = 1; page < pageCount; ++page) {
            PressKey(VK_DOWN);
            CAPTURE(page);
            // Both conditions matter: the next DOWN would be lost on another control if the opened
            // page had taken the focus.
            REQUIRE(WaitUntil([&] { return index.Send(LB_GETCURSEL) == page && gallery.Focus() == index; }));
        }
        // The message is posted, so the test does not sit in the call while the gallery closes;
        // the exit code tells how it ended.
        gallery.Window().Post(WM_CLOSE);
        CHECK(gallery.ExitCode() == EXIT_SUCCESS);
    }
}

TEST_CASE("ESC closes the toolbar popup that has the focus") {
    const Gallery gallery{L"--page toolbars"};
    // FindWindowW finds hidden windows too, so the popup can be looked up before the click that
    // shows it.
    const CWindow popup = ::FindWindowW(L"ZorTBPopWindow", nullptr);
    REQUIRE(popup);
    const RECT frame = gallery.Window().WindowRect();
    Click(nullptr, {frame.left + kFolderButtonInFrame.x, frame.top + kFolderButtonInFrame.y}); // It shows the popup.
    REQUIRE(WaitUntil([&] { return popup.IsWindowVisible() != FALSE; }));
    gallery.WaitForIdle(); // The second click must not meet the first one's work half done.

    const RECT bounds = popup.WindowRect();
    Click(nullptr, {bounds.left + kFirstPopupButtonX, (bounds.top + bounds.bottom) / 2});
    // IsChild is false for the window itself, so the popup and its children need a test each.
    REQUIRE(WaitUntil([&] { return gallery.Focus() == popup || ::IsChild(popup, gallery.Focus()); }));
    PressKey(VK_ESCAPE);
    CHECK(WaitUntil([&] { return !popup.IsWindowVisible(); }));
}

TEST_CASE("TAB walks every page, through named controls of the page, and back to the index") {
    const Gallery gallery{L""};
    const CWindow index = gallery.Index();
    const int pageCount = index.Send<int>(LB_GETCOUNT);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) {
            PressKey(VK_DOWN);
            // The walk of the page before must have ended on the index, or DOWN would go to a
            // control of that page.
            REQUIRE(WaitUntil([&] { return index.Send(LB_GETCURSEL) == page && gallery.Focus() == index; }));
        }
        const doctest::String title = Describe(Gallery::PageTitle());
        CAPTURE(title);
        // The index keeps the focus here because no TAB was sent, so the next page can follow at
        // once.
        if (std::ranges::count(kPagesWithoutStops, Gallery::PageTitle()) != 0) {
            continue;
        }

        std::vector<Stop> stops;
        bool trapped = false;
        // CAPTURE reads its variables when a check fails, so these live outside the loop and are
        // updated at each stop.
        doctest::String className;
        LONG item = CHILDID_SELF;
        doctest::String trail;
        CAPTURE(className);
        CAPTURE(item);
        CAPTURE(trail);
        // The walk starts on the index and ends when TAB comes back to it, or at the first stop
        // met twice.
        for (Stop stop = gallery.StopAfter(VK_TAB); stop.window != index; stop = gallery.StopAfter(VK_TAB)) {
            className = Describe(ClassOf(stop.window));
            item = stop.item;
            trail += Describe(NameOf(stop)) + ", ";
            CHECK(Gallery::IsOfPage(stop.window));
            // The extra parentheses are needed because doctest cannot take an expression with ||
            // apart.
            CHECK((!NameOf(stop).empty() || IsLeftUnnamed(stop)));
            if (std::ranges::count(stops, stop) != 0) {
                // The colour picker keeps TAB among its swatches; F6 leaves it.
                CHECK(IsInColorPicker(stop.window));
                trapped = true;
                break;
            }
            stops.push_back(stop);
            // This ends a walk that neither returns nor repeats a stop: it fails once 60 stops are
            // stored.
            REQUIRE(stops.size() < kMostStops);
        }
        REQUIRE(!stops.empty());
        // The walk showed that what TAB reaches belongs to the page; this asks the reverse, that
        // each window which should be a stop was reached. A stop inside the window counts, as when
        // a combo box passes the focus to its edit.
        for (const HWND window : TabStopsIn(Gallery::Page())) {
            className = Describe(ClassOf(window) + L" in " + ClassOf(::GetParent(window)));
            const auto isAtOrInside = [window](const Stop& stop) {
                return stop.window == window || ::IsChild(window, stop.window);
            };
            CHECK(std::ranges::any_of(stops, isAtOrInside));
        }
        if (trapped) {
            // F6 may pass through other panes before the index, so up to three presses are
            // allowed.
            for (int pane = 0; pane < 3 && gallery.Focus() != index; ++pane) {
                gallery.StopAfter(VK_F6);
            }
            REQUIRE(gallery.Focus() == index);
            continue;
        }
        // SHIFT+TAB from the index must lead to the last stop, and TAB from there to the index
        // again. That closes the ring and leaves the focus where the next page needs it.
        CHECK(gallery.StopAfter(VK_TAB, {VK_SHIFT}) == stops.back());
        CHECK(gallery.StopAfter(VK_TAB) == Stop{index});
    }
}

TEST_CASE("the index has a name, shows its focus, and has it from the start") {
    const Gallery gallery{L"--page suggestions"};
    const CWindow index = gallery.Index();
    CHECK(gallery.Focus() == index);
    CHECK(ScreenReader{index}.Name() == L"Pages");

    RECT entry{};
    index.Send(LB_GETITEMRECT, index.Send(LB_GETCURSEL), &entry);
    // Its top rows are the chosen entry's background, but for the dotted frame of the focus.
    const RECT edge{entry.left, entry.top, entry.right, entry.top + 3};
    // What remains after taking away the pixels of the chosen entry's colour is the focus frame.
    // On an entry 200 wide the strip has 600 pixels; if 500 have the colour, 100 are marked.
    const auto marked = [&] { return Width(edge) * Height(edge) - Canvas::OfClient(index).Count(kChosenEntry, edge); };
    CHECK(marked() > 0);
    gallery.StopAfter(VK_TAB);
    CHECK(WaitUntil([&] { return marked() == 0; }));
}

TEST_CASE("after a message box the focus is back on the button that opened it") {
    const Gallery gallery{L"--page message-boxes"};
    const CWindow button = gallery.TabTo(L"CZorBmpButton");
    PressKey(VK_SPACE);
    // The message box is recognised by the foreground passing to a window other than the
    // gallery's.
    REQUIRE(WaitUntil([&] { return ::GetForegroundWindow() != Gallery::Window(); }));
    const CWindow box = ::GetForegroundWindow();
    PressKey(VK_RETURN);
    CHECK(WaitUntil([&] { return !box.IsWindow(); }));
    CHECK(WaitUntil([&] { return gallery.Focus() == button; }));
}

TEST_CASE("the popup-menu page opens its menu from the keyboard, and ESC gives the focus back") {
    const Gallery gallery{L"--page popup-menu"};
    const CWindow button = gallery.TabTo(L"ZorButtonEx");
    const auto menuShown = [] {
        // #32768 is the system's class for menus. Such a window can exist while hidden, so its
        // visibility is asked as well.
        const HWND menu = ::FindWindowW(L"#32768", nullptr);
        return menu && ::IsWindowVisible(menu);
    };
    const struct {
        WORD key;
        std::initializer_list<WORD> modifiers;
    } cases[] = {{VK_F10, {VK_SHIFT}}, {VK_APPS, {}}, {VK_RETURN, {}}, {VK_SPACE, {}}};
    for (const auto& [key, modifiers] : cases) {
        CAPTURE(key);
        PressKey(key, modifiers);
        REQUIRE(WaitUntil(menuShown));
        PressKey(VK_ESCAPE);
        // Waiting for the focus too makes sure that the next key of the table goes to the button
        // and not to a closing menu.
        CHECK(WaitUntil([&] { return !menuShown() && gallery.Focus() == button; }));
    }
}

TEST_CASE("on the command-bar page ALT and F10 open its bar, and F6 reaches its frames") {
    const Gallery gallery{L"--page command-bar"};
    const CWindow index = gallery.Index();
    REQUIRE(WaitUntil([] { return ::IsWindowVisible(::FindWindowW(nullptr, L"Document")) != FALSE; }));
    // ALT pressed alone and F10 both activate a menu bar. ESC has to return to the index each
    // time, since the second key starts from there.
    for (const WORD key : {VK_MENU, VK_F10}) {
        CAPTURE(key);
        const Stop bar = gallery.StopAfter(key);
        CHECK(ClassOf(bar.window) == L"WTL_CommandBarXP");
        CHECK(Gallery::IsOfPage(bar.window));
        CHECK(gallery.StopAfter(VK_ESCAPE) == Stop{index});
    }

    // The order is index, first frame, second frame, index. In the second frame ALT must open the
    // bar inside that frame, and ESC must give the focus back to the frame and not to the index.
    const CWindow frame = gallery.StopAfter(VK_F6).window;
    CHECK(Gallery::IsOfPage(frame));
    CHECK(ScreenReader{frame}.Name() == L"Document");
    const CWindow classic = gallery.StopAfter(VK_F6).window;
    CHECK(Gallery::IsOfPage(classic));
    CHECK(classic != frame);
    const CWindow bar = gallery.StopAfter(VK_MENU).window;
    CHECK(::IsChild(classic, bar));
    CHECK(gallery.StopAfter(VK_ESCAPE) == Stop{classic});
    CHECK(gallery.StopAfter(VK_F6) == Stop{index});
}

TEST_CASE("CTRL+TAB turns the tabs with pages, from the tabs and from their page") {
    const Gallery gallery{L"--page tabs"};
    const CWindow tabs = gallery.TabTo(L"CZorTabCtrlEx");
    const auto shownPage = [] {
        // The result is 0 when neither page is visible, as on a tab without a page.
        for (const int id : {kPeoplePageId, kChatPageId}) {
            if (Gallery::Page().GetDlgItem(id).IsWindowVisible()) {
                return id;
            }
        }
        return 0;
    };
    CHECK(shownPage() == kPeoplePageId);
    CHECK(gallery.StopAfter(VK_TAB).window == Gallery::Page().GetDlgItem(kPeoplePageId));
    // CTRL+TAB is pressed inside the people page, so it must both move the focus to the tabs and
    // turn to the next one.
    CHECK(gallery.StopAfter(VK_TAB, {VK_CONTROL}).window == tabs);
    CHECK(shownPage() == kChatPageId);
    PressKey(VK_TAB, {VK_CONTROL}); // To the search tab, which has no page.
    CHECK(WaitUntil([&] { return shownPage() == 0; }));
    PressKey(VK_TAB, {VK_CONTROL, VK_SHIFT});
    CHECK(WaitUntil([&] { return shownPage() == kChatPageId; }));
}

TEST_CASE("the toolbars' open buttons show the toolbar popup, and F6 and ESC go in and out of it") {
    const Gallery gallery{L"--page toolbars"};
    const CWindow popup = ::FindWindowW(L"ZorTBPopWindow", nullptr);
    REQUIRE(popup);
    CHECK(NameOf(gallery.StopAfter(VK_TAB)) == L"Hot"); // The bar's focus button.
    // SHIFT+TAB runs backwards, so the names stand in reverse order. The loop has to end on Open,
    // because SPACE then presses the button with the focus.
    for (const wchar_t* name : {L"Checked", L"Send", L"Open"}) {
        CHECK(NameOf(gallery.StopAfter(VK_TAB, {VK_SHIFT})) == name);
    }
    PressKey(VK_SPACE);
    REQUIRE(WaitUntil([&] { return popup.IsWindowVisible() != FALSE; }));
    PressKey(VK_F6);
    CHECK(WaitUntil([&] { return gallery.Focus() == popup || ::IsChild(popup, gallery.Focus()); }));
    PressKey(VK_ESCAPE);
    CHECK(WaitUntil([&] { return !popup.IsWindowVisible(); }));
}

TEST_CASE("the arrow keys move between the radio buttons of a group and check them") {
    const Gallery gallery{L"--page skinned-controls"};
    // TAB enters the group at its checked button, which the next line confirms; UP and DOWN then
    // move away and back.
    const CWindow checked = gallery.TabTo(L"ZorUIControlRadio");
    CHECK(checked.Send(BM_GETCHECK) == BST_CHECKED);
    const CWindow unchecked = gallery.FocusAfter(VK_UP);
    CHECK(ClassOf(unchecked) == L"ZorUIControlRadio");
    CHECK(WaitUntil([&] { return unchecked.Send(BM_GETCHECK) == BST_CHECKED && checked.Send(BM_GETCHECK) == 0; }));
    CHECK(gallery.FocusAfter(VK_DOWN) == checked);
    CHECK(WaitUntil([&] { return checked.Send(BM_GETCHECK) == BST_CHECKED; }));
}

TEST_CASE("the picture track bar goes to its ends and by pages from the keyboard") {
    const Gallery gallery{L"--page status-track-tray"};
    const CWindow bar = gallery.TabTo(L"ZorTrackBarEx");
    const struct {
        WORD key;
        int to;
    } keys[] = {{VK_END, 100}, {VK_NEXT, 80}, {VK_HOME, 0}, {VK_PRIOR, 20}, {VK_RIGHT, 30}};
    // Each value follows from the one before, so the order matters: END gives 100, NEXT takes off
    // 20, HOME gives 0, PRIOR adds 20, and RIGHT adds 10 to reach 30.
    for (const auto& [key, to] : keys) {
        CAPTURE(key);
        PressKey(key);
        CHECK(WaitUntil([&] { return bar.Send<int>(TBM_GETPOS) == to; }));
    }
}

/*
 * Drives the strip with mouse, keyboard and messages, and checks the resulting tab order,
 * notifications, focus and menus. Most tests build a Strip, act on it and compare its log or row
 * with a literal. Menus run a modal loop, so those tests go through RunSteps, where a later step
 * acts on the menu that an earlier one opened. Renames go through BeginRename, which hands back
 * the editor that has the focus.
 */
#include "access/navigation_fixture.h"
#include "bars/tab_strip_fixture.h"
#include "menus/menu_testing.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

// No cell has this colour, since cells have a blue part of 100, so counting its pixels finds the
// drop mark alone.
constexpr COLORREF kDragMark = RGB(255, 128, 0);

// Moves two pixels sideways inside the tab before going to the target, and leaves the button down.
// A test can thus look at the drag while it lasts, but must send the MouseUp itself.
void DragOver(Strip& s, wchar_t letter, POINT to) {
    const POINT from = s.On(letter);
    MouseDown(s.tabs, from);
    MoveMouse(s.tabs, {from.x + 2, from.y});
    MoveMouse(s.tabs, to);
}

CEdit BeginRename(Strip& s, wchar_t letter) {
    // The message takes the tab's index in lParam and returns 0 when the rename starts.
    CHECK(s.tabs.Send(ZOR_UM_TABRX_BEGINRENAME, 0, s.Index(letter)) == 0);
    // Pending messages are handled before the focus is read, as the focused window is taken to be
    // the editor.
    PumpMessages();
    return ::GetFocus();
}

HMENU OpenMenu() {
    // #32768 is the window class of system menus, and MN_GETHMENU asks such a window for its menu
    // handle.
    return Send<HMENU>(::FindWindowW(L"#32768", nullptr), MN_GETHMENU);
}

} // namespace

TEST_CASE("tab strip: a click selects or closes a tab, unless the owner or the tab's state forbids it") {
    Strip s{L"Habc"};
    s.vetoed = L"b";
    s.Tab(L'c').flags |= ZOR_TABRX_BLOCKED;
    Click(s.tabs, s.On(L'a'));
    CHECK(s.TakeLog() == L"select? a, selected a");
    CHECK_FALSE(s.tabs.HasFocus());
    // The first click only selects; a click on the tab that is already selected takes the focus.
    Click(s.tabs, s.On(L'a'));
    CHECK(s.tabs.HasFocus());

    for (const wchar_t letter : {L'b', L'c'}) {
        Click(s.tabs, s.On(letter));
        Click(s.tabs, s.OnClose(letter));
    }
    // The owner is asked about b both times and refuses. The blocked c is not even asked about, so
    // it leaves no trace.
    CHECK(s.TakeLog() == L"select? b, close? b");
    s.tabs.EnableCloseButton(FALSE);
    Click(s.tabs, s.OnClose(L'a'));
    CHECK(s.Row() == L"Ha*bc");
    s.tabs.EnableCloseButton(TRUE);
    Click(s.tabs, s.OnClose(L'a'));
    // A successor is sought before a goes: b is refused, the blocked c is passed over and H
    // accepts. H is asked again when it is really selected after the removal.
    CHECK(s.TakeLog() == L"close? a, select? b, select? H, removed a, select? H, selected H");
    CHECK_FALSE(s.tabs.HasCapture());
}

TEST_CASE("tab strip: right clicks, double clicks and the menu key are reported in screen coordinates") {
    Strip s{L"ab"};
    const auto reported = [&](UINT id) {
        const auto messages = s.host.Take(id);
        // Unless exactly one message came, the result is (0, 0), which none of the checks expects.
        return messages.size() == 1 ? s.tabs.ToClient(messages[0].Point()) : POINT{};
    };
    s.Select(L'a');
    // The point (-1, -1) marks a context menu asked for by keyboard; the strip then reports the
    // middle of the selected tab.
    s.tabs.Send(WM_CONTEXTMENU, s.tabs.m_hWnd, PackPoint({-1, -1}));
    CHECK(reported(ZOR_UM_TABRX_CONTEXTMENU) == s.On(L'a'));
    Click(s.tabs, {130, 12}, Button::kRight);
    CHECK(reported(ZOR_UM_TABRX_CONTEXTMENU) == POINT{130, 12});
    DoubleClick(s.tabs, {140, 12});
    CHECK(reported(ZOR_UM_TABRX_DBLCLK) == POINT{140, 12});
}

TEST_CASE("tab strip: a dragged tab goes before the tab that it is dropped on, or behind the shown ones") {
    const struct {
        wchar_t tab;
        POINT to;
        std::wstring row;
        // The x of the drop mark, or 0 when no drop is possible. In "Habcd" c covers 305 to 424,
        // so dropping a at 350 marks 305 and puts it before c. At 560 it lands behind c, the last
        // tab shown, and before the overflowing d. Default and normal tabs do not mix, and y = 45
        // is below the bar.
        int markX;
    } cases[] = {{L'c', {100, 15}, L"Hc*abd", 67}, {L'a', {350, 15}, L"Hba*cd", 305}, {L'a', {560, 15}, L"Hbca*d", 424},
                 {L'b', {30, 15}, L"Hab*cd", 0},   {L'b', {100, 45}, L"Hab*cd", 0},   {L'H', {350, 15}, L"H*abcd", 0}};
    for (const auto& [tab, to, row, markX] : cases) {
        Strip s{L"Habcd"};
        s.Select(tab);
        DragOver(s, tab, to);
        CHECK(CenterOf(Canvas::AsShown(s.tabs).BoundsOf(kDragMark)).x == markX);
        MouseUp(s.tabs, to);
        CHECK(s.Row() == row);
        // The logical order must follow the displayed one. Each expected row needs its star, as
        // erase would throw without it.
        CHECK(s.Order() == std::wstring{row}.erase(row.find(L'*'), 1));
        CHECK(s.TakeLog().starts_with(L"moved") == (markX != 0));
        CHECK(Canvas::AsShown(s.tabs).Count(kDragMark) == 0);
    }
}

TEST_CASE("tab strip: a drag shows the resource module's drag cursor, the same one at every move") {
    const UniqueIcon expected{static_cast<HCURSOR>(
        ::LoadImageW(GetUILibResModule(), MAKEINTRESOURCEW(ZOR_IDCUR_TAB_DRAG), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE))};
    // The test and the strip may hold different handles for the same cursor, so the pictures are
    // compared. The pixels are copied because the canvas ends with the lambda.
    const auto drawn = [](HCURSOR cursor) {
        Canvas canvas{{32, 32}};
        ::DrawIconEx(canvas, 0, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL);
        const std::span<const Pixel> pixels = canvas.Buffer().Pixels();
        return std::vector<Pixel>{pixels.begin(), pixels.end()};
    };
    Strip s{L"Habcd"};
    DragOver(s, L'c', {100, 15});
    const HCURSOR dragging = ::GetCursor();
    CHECK(drawn(dragging) == drawn(expected.get()));
    MoveMouse(s.tabs, {110, 15});
    // Here the handle itself must be the same, which shows that a move does not bring in another
    // cursor.
    CHECK(::GetCursor() == dragging);
    MouseUp(s.tabs, {110, 15});
}

TEST_CASE("tab strip: a drag needs the owner's consent for a disabled tab, and ends with the capture") {
    Strip s{L"abc"};
    const auto dragToFront = [&](wchar_t letter) {
        DragOver(s, letter, {20, 15});
        MouseUp(s.tabs, {20, 15});
        return s.Row();
    };
    s.tabs.EnableTab(s.Index(L'c'), FALSE);
    s.vetoed = L"c";
    CHECK(dragToFront(L'c') == L"abc");
    s.vetoed = L"";
    // No star appears: the disabled c moves without being selected.
    CHECK(dragToFront(L'c') == L"cab");

    // Pressing b raises the select query, and losing the capture during it ends the drag before it
    // starts. The answer is left as it was, so b is still selected but stays in its place.
    s.host.OnNotify(ZOR_NM_TABRX_QUERYSELECT, [](Message&) { return ::ReleaseCapture(); }); // As a message box does.
    CHECK(dragToFront(L'b') == L"cab*");
    s.tabs.EnableDrag(FALSE);
    CHECK(dragToFront(L'b') == L"cab*");
}

TEST_CASE("tab strip: renaming takes a trimmed, non-empty text when it is committed") {
    const struct {
        const wchar_t* typed;
        WORD key;
        std::wstring title;
    } cases[] = {{L"  new name ", VK_RETURN, L"new name"}, {L"new", VK_ESCAPE, L"b"}, {L"  ", VK_RETURN, L"b"}};
    for (const auto& [typed, key, title] : cases) {
        Strip s{L"ab"};
        const CEdit editor = BeginRename(s, L'b');
        // In "ab" the tab b covers 119 to 238, so the editor reaches from 125 to 227, in screen
        // coordinates.
        CHECK(editor.WindowRect() == s.tabs.ToScreen(Deflated(s.Rect(L'b'), {6, 2, 11, 1})));
        CHECK(editor.GetLimitText() == 79);
        TypeText(typed);
        PressKey(key);
        // The editor may go away only after the key has been handled, so the title is read once
        // its window is gone.
        CHECK(WaitUntil([&] { return !editor.IsWindow(); }));
        CHECK(s.Tab(L'b').GetText() == title);
        // Escape and a blank text keep the old title and must not send a rename notification.
        CHECK(s.TakeLog() == (title == L"b" ? L"" : L"renamed b"));
    }
}

TEST_CASE("tab strip: the host can end a rename, and a change of the tabs cancels it") {
    Strip s{L"ab"};
    // Two tabs have the indices 0 and 1, so 2 is refused with 1.
    CHECK(s.tabs.Send(ZOR_UM_TABRX_BEGINRENAME, 0, 2) == 1);
    // These run in turn on the same strip: only the first commits, and destroying the window must
    // come last. Removing tab 0 shifts b, which BeginRename looks up afresh each time.
    const std::function<void()> endings[] = {[&] { s.tabs.Send(ZOR_UM_TABRX_ENDRENAME, TRUE); },
                                             [&] { s.tabs.AddTab(L"c", L'c'); }, [&] { s.tabs.RemoveTab(0, FALSE); },
                                             [&] { s.tabs.DestroyWindow(); }};
    const wchar_t* typed = L"kept";
    for (const auto& end : endings) {
        const CEdit editor = BeginRename(s, L'b');
        // The first round types "kept" and all later ones "dropped", so the title must still be
        // "kept" after each round.
        TypeText(std::exchange(typed, L"dropped"));
        end();
        CHECK(WaitUntil([&] { return !editor.IsWindow(); }));
        CHECK(std::wstring{s.Tab(L'b').GetText()} == L"kept");
    }
}

TEST_CASE("tab strip: the more menu offers the overflow, and reports a choice only if it is selected") {
    Strip s{L"abcdef"};
    s.tabs.EnableTab(s.Index(L'f'), FALSE);
    s.tabs.HideTab(s.Index(L'd'), TRUE);
    const auto open = [&] { Click(s.tabs, CenterOf(s.tabs.GetMoreRect())); };
    const auto chooseFirst = [] { QueueKeys({VK_DOWN, VK_RETURN}); };

    s.vetoed = L"e";
    RunSteps({open, [&] {
                  // Three normal tabs fit, here a, b and c. The hidden d is left out, which leaves
                  // e and the greyed f.
                  CHECK(::GetMenuItemCount(OpenMenu()) == 2);
                  CHECK((InfoAt(OpenMenu(), 1).fState & MFS_GRAYED) != 0);
                  chooseFirst();
              }});
    // The owner refuses e, so neither "selected" nor "chosen" follows.
    CHECK(s.TakeLog() == L"select? e");

    s.vetoed = L"";
    RunSteps({[] {}, [&] { s.tabs.Send(WM_KEYDOWN, VK_DOWN); },
              [&] {
                  // Swapping the tabs while the menu is up must not redirect its entries: the
                  // first one still means e.
                  s.tabs.SwapTabs(s.Index(L'e'), s.Index(L'f'));
                  chooseFirst();
              }});
    CHECK(s.TakeLog() == L"select? e, selected e, chosen e");
    // The chosen tab is brought into view. From "abcdfe" after the swap, e moves to the third and
    // last place that fits.
    CHECK(s.Row() == L"abe*cdf");
}

TEST_CASE("tab strip: an overflow entry has a menu that closes its tab") {
    Strip s{L"abcde"};
    // In the more menu, d is entry 0 and e is entry 1. WM_MENURBUTTONUP names the entry by its
    // position, so the inner menu is for e. ShowMoreMenu returns false, as no entry was chosen.
    RunSteps({[&] { CHECK_FALSE(s.tabs.ShowMoreMenu()); }, [&] { s.tabs.Send(WM_MENURBUTTONUP, 1, OpenMenu()); },
              [] {
                  QueueKeys({VK_DOWN, VK_RETURN});
              }});
    CHECK(s.TakeLog() == L"close? e, removed e");
}

TEST_CASE("tab strip: the more menu that Enter or Space opens stays up until ESC gives the button back") {
    const ScopedKeyboardHook hook;
    Strip s{L"abcdef"};
    s.Select(L'b');
    const RECT more = s.tabs.GetMoreRect();
    const auto focusMarkShown = [&] {
        // The mark inverts the button's own picture along a dotted frame.
        const Canvas picture = Canvas::AsShown(s.tabs);
        // The middle of the button gives its plain colour, and the mark must show the inverse:
        // RGB(250, 0, 100) would give RGB(5, 255, 155).
        const COLORREF face = picture.At(CenterOf(more)).value;
        return picture.Count(RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face)), more) > 0;
    };
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        // Entering backwards with Shift+Tab puts the focus on the more button, the last stop of
        // the strip.
        s.tabs.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_SHIFT | ZOR_CHORD_TAB);
        CHECK(MenuStaysUpAfter(key));
        CHECK(s.TakeLog().empty());
        CHECK(s.tabs.HasFocus());
        CHECK(s.tabs.GetCurrentFocusID() == ZOR_TABRX_ACC_MORE);
        CHECK(focusMarkShown());
        // Taking the focus away also lets the next key start from outside the strip.
        s.host.SetFocus();
        CHECK_FALSE(focusMarkShown());
    }
}

TEST_CASE("tab strip: TAB stops at the selected tab and the more button, and the focus returns to where it was") {
    Strip s{L"abcd"};
    s.Select(L'b');
    const auto next = [&](DWORD chord) { return s.tabs.Send(ZOR_UM_KBNAV_NEXT, 0, chord); };
    const auto onMoreButton = [&] { return s.tabs.GetCurrentFocusID() == ZOR_TABRX_ACC_MORE; };
    constexpr DWORD kBack = ZOR_CHORD_SHIFT | ZOR_CHORD_TAB;

    // The navigation messages return 1 when the strip takes or keeps the focus, and 0 when it
    // should move on. The overflowing d is what gives this strip a more button.
    CHECK(s.tabs.Send(ZOR_UM_KBNAV_FIRST, 0, kBack) == 1);
    CHECK(s.tabs.HasFocus());
    CHECK(onMoreButton());
    s.host.SetFocus();
    CHECK_FALSE(onMoreButton());
    // This brings the focus back to the stop it left, while ZOR_UM_KBNAV_FIRST picks the stop by
    // direction.
    CHECK(s.tabs.Send(ZOR_UM_KBNAV_TABOUT) == 1);
    CHECK(onMoreButton());
    CHECK(next(kBack) == 1);
    CHECK(s.Tab(L'b').IsFocused());
    CHECK(next(ZOR_CHORD_F6) == 0);
    CHECK(next(ZOR_CHORD_TAB) == 1);
    CHECK(onMoreButton());

    s.host.SetFocus();
    s.tabs.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_TAB);
    CHECK(s.Tab(L'b').IsFocused());
    CHECK(next(ZOR_CHORD_TAB) == 1);
    // There is no stop behind the more button, so the strip lets go and forgets its focused part.
    CHECK(next(ZOR_CHORD_TAB) == 0);
    CHECK_FALSE(onMoreButton());
}

TEST_CASE("tab strip: the arrow keys leave the selection where it is") {
    Strip s{L"abc"};
    // The middle tab has a neighbour on both sides, so either arrow would have somewhere to move
    // the selection.
    s.Select(L'b');
    s.tabs.SetFocus();
    s.TakeLog();
    for (const WORD key : {VK_RIGHT, VK_LEFT}) {
        PressKey(key);
        CHECK(s.tabs.GetCurSel() == s.Index(L'b'));
    }
    CHECK(s.TakeLog().empty());
}

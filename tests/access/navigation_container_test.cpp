/*
 * Builds groups of small focusable windows in a host and checks where the navigation messages, or
 * the key presses that the hook turns into them, put the focus. Names are single letters, so Tour
 * returns a string with one letter for each press. A group that does not use a chord itself offers
 * it upwards as ZOR_UM_KBNAV_NEXT, and the host at the top records it, which shows whether the
 * chord was kept. Cases that press keys need a ScopedKeyboardHook first, while the others send the
 * messages or call the map directly.
 */
#include "navigation_fixture.h"

#include <algorithm>
#include <functional>
#include <ranges>

TEST_CASE("TAB cycles through the items that can take the focus") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group group{host, ZOR_KBNAV_CYCLE};
    CHECK_FALSE(group.HasStyle(WS_TABSTOP));
    CHECK(group.HasExStyle(WS_EX_CONTROLPARENT));

    group.Add(L"disabled").EnableWindow(FALSE);
    group.Add(L"A");
    group.Add(L"hidden").ShowWindow(SW_HIDE);
    group.Add(L"no stop", 0);
    group.Add(L"B");
    // The group is 200 wide, so an item from 300 to 340 has the visible style but shows no pixel
    // and must be skipped like a hidden one.
    group.Add(L"clipped").MoveWindow({300, 0, 340, 20});
    group.Add(L"C");
    group.Add(L"destroyed").DestroyWindow();

    group.SetFocus();
    CHECK(FocusName() == L"A");
    // From A the four presses give B, C, A, B. The next line starts on that last B and goes back
    // through A, C, B to A.
    CHECK(Tour(4, VK_TAB) == L"BCAB");
    CHECK(Tour(4, VK_TAB, {VK_SHIFT}) == L"ACBA");
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());
}

TEST_CASE("TAB enters and leaves nested groups at the right end") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group outer{host, ZOR_KBNAV_CYCLE};
    outer.Add(L"A").SetFocus();
    Group inner{outer.m_hWnd};
    // The inner group is an item of the outer one as a whole; its own B and C are not listed
    // there.
    outer.AddItem(inner);
    inner.Add(L"B");
    inner.Add(L"C");
    // A control parent without a map of its own: its first stop takes the focus.
    const CWindow plain = outer.Add(L"plain", 0, WS_EX_CONTROLPARENT);
    MakeStop(plain, L"no stop", 0);
    MakeStop(plain, L"D");
    // This control parent has no stop inside, so both directions have to pass over it between D
    // and A.
    outer.Add(L"empty", 0, WS_EX_CONTROLPARENT);

    CHECK(Tour(4, VK_TAB) == L"BCDA");
    // Entering the inner group backwards lands on C, its last stop, and not on B.
    CHECK(Tour(4, VK_TAB, {VK_SHIFT}) == L"DCBA");
}

TEST_CASE("a group that does not cycle starts over only if nothing above takes the key") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group group{host};
    group.Add(L"A");
    group.Add(L"B").SetFocus();

    CHECK(Tour(2, VK_TAB) == L"AB");
    // The first press, on the last item B, is offered to the host with the group as its sender.
    // The host does not answer, so the group wraps to A, and the second press moves on to B
    // without an offer.
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).at(0).WParamAs<HWND>() == group.m_hWnd);
    host.Answer(ZOR_UM_KBNAV_NEXT, TRUE);
    // Now the host claims the key, so the group must not wrap and the focus stays on B.
    CHECK(Tour(1, VK_TAB) == L"B");
}

TEST_CASE("a cycling group keeps its chord even with nowhere to move") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group group{host, ZOR_KBNAV_CYCLE};
    group.Add(L"A").SetFocus();

    PressKey(VK_TAB, {VK_SHIFT});
    // A is the only stop, yet SHIFT+TAB is not offered to the host, because a cycling group owns
    // its chord. F6 is not its chord and does go up.
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());
    PressKey(VK_F6);
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).size() == 1);
}

TEST_CASE("CTRL+TAB and F6 pass a TAB group on the way to their own container") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group<CZorUIKeyboardNavigateContainerF6Map> panes{host, ZOR_KBNAV_CYCLE};
    Group<CZorUIKeyboardNavigateContainerCTRLTABMap> pages{panes, ZOR_KBNAV_CYCLE};
    Group page{pages, ZOR_KBNAV_CYCLE};
    page.Add(L"A").SetFocus();
    const CWindow second = page.Add(L"B");
    pages.AddItem(page);
    pages.Add(L"C");
    panes.AddItem(pages);
    panes.Add(L"D");

    // CTRL+TAB starts on A in the innermost group, which passes it to pages: C, then back into
    // page on A. F6 climbs one level more, to D and back.
    CHECK(Tour(2, VK_TAB, {VK_CONTROL}) == L"CA");
    CHECK(Tour(2, VK_F6) == L"DA");

    page.SetFlags(0);
    CHECK(page.SetRestoreFocusWindow(second));
    // The return into page now lands on its restore window B instead of A. Asking for the first
    // item with ZOR_CHORD_TAB still gives A.
    CHECK(Tour(2, VK_TAB, {VK_CONTROL}) == L"CB");
    page.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_TAB);
    CHECK(FocusName() == L"A");
}

TEST_CASE("a cycling group whose items all refuse the focus gives up") {
    HostWindow host;
    Group group{host, ZOR_KBNAV_CYCLE};
    const CWindow label = group.Add(L"label", 0);
    // Add has already listed the label, so the list now holds it twice, and the search for a stop
    // has to end despite the repeated entry.
    group.AddItem(label);
    group.Add(L"other label", 0);

    CHECK(group.Send(ZOR_UM_KBNAV_NEXT, nullptr, ZOR_CHORD_TAB) == 0);
    // The host is not an item of the group, so the search has no listed place to start from, and
    // it must end with 0 all the same.
    CHECK(group.Send(ZOR_UM_KBNAV_NEXT, host.m_hWnd, ZOR_CHORD_TAB | ZOR_CHORD_SHIFT) == 0);
    CHECK_FALSE(group.FocusFirstItem());

    group.Add(L"A");
    CHECK(group.FocusFirstItem());
    CHECK(FocusName() == L"A");
}

TEST_CASE("a group can be one of its own items") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group group{host};
    // The map takes WS_TABSTOP off its owner, so it is put back here to let the group itself be a
    // stop.
    group.ModifyStyle(0, WS_TABSTOP);
    group.AddItem(group);
    group.Add(L"A");

    CHECK(group.FocusFirstItem());
    CHECK(group.HasFocus());
    // The group is item 0 and already has the focus from the call before, so the same call now
    // goes on to A.
    CHECK(group.FocusFirstItem());
    CHECK(FocusName() == L"A");
    CHECK(Tour(1, VK_TAB, {VK_SHIFT}) == L"G");
    CHECK(Tour(1, VK_TAB) == L"A");

    MakeStop(group, L"unlisted").SetFocus();
    // The unlisted window lies inside the group, which is item 0, so TAB from it leads to item 1,
    // A.
    CHECK(Tour(1, VK_TAB) == L"A");
}

TEST_CASE("the list is edited by message") {
    HostWindow host;
    Group group{host};
    const HWND first = group.Add(L"A");
    const HWND second = group.Add(L"B");
    const HWND third = MakeStop(group, L"C");

    // The list has two items, so 2 is the last index that could be inserted at and 3 is refused.
    // The next two calls are refused for a window that is already listed and for a null one.
    CHECK(group.Send(ZOR_UM_KBNAV_INSERTWINDOW, 3, third) == FALSE);
    CHECK(group.Send(ZOR_UM_KBNAV_INSERTWINDOW, 0, second) == FALSE);
    CHECK(group.Send(ZOR_UM_KBNAV_INSERTWINDOW, -1, nullptr) == FALSE);
    CHECK(group.Send(ZOR_UM_KBNAV_INSERTWINDOW, 0, third) == TRUE);
    CHECK(group.FindItem(first) == 1);
    // The list is C, A, B at this point. UINT_MAX appends even a listed window, giving C, A, B, A,
    // and the removal takes the earlier A. That leaves C, B, A, where A follows B and nothing
    // follows A.
    CHECK(group.Send(ZOR_UM_KBNAV_INSERTWINDOW, UINT_MAX, first) == TRUE);
    CHECK(group.Send(ZOR_UM_KBNAV_REMOVEWINDOW, 0, first) == TRUE);
    CHECK(group.GetNext(second, TRUE) == first);
    CHECK(group.GetNext(first, TRUE) == nullptr);
    CHECK(group.Send(ZOR_UM_KBNAV_CLEAR) == 0);
    CHECK(group.Send(ZOR_UM_KBNAV_REMOVEWINDOW, 0, first) == FALSE);
}

TEST_CASE("a cycling group restores the focus when it is activated or shown") {
    HostWindow host;
    Group group{host, ZOR_KBNAV_CYCLE};
    group.Add(L"A");
    const CWindow last = group.Add(L"B");
    const CWindow target = group.Add(L"C");
    CHECK(group.Send(ZOR_UM_KBNAV_SETRESTOREFOCUS, nullptr) == FALSE);
    group.SetRestoreFocusWindow(target);

    // The map alone, without the default procedure's own choice of focus.
    const auto activate = [&](WORD state) {
        LRESULT result = 0;
        // The map must report the message as unhandled even when it moves the focus, so that the
        // owner's further processing still takes place.
        CHECK_FALSE(group.ProcessWindowMessage(group, WM_ACTIVATE, state, 0, result, 0));
    };
    last.SetFocus();
    // Deactivation stores B, the focus of that moment. It comes before the restore window C when
    // the group is activated again.
    activate(WA_INACTIVE);
    host.SetFocus();
    activate(WA_ACTIVE);
    CHECK(FocusName() == L"B");

    group.ShowWindow(SW_HIDE);
    group.ShowWindow(SW_SHOW);
    host.SetFocus();
    // After a hide and a show the remembered B no longer counts, and the activation falls back to
    // the restore window C.
    activate(WA_CLICKACTIVE);
    CHECK(FocusName() == L"C");

    host.SetFocus();
    group.Send(WM_SHOWWINDOW, TRUE);
    CHECK(FocusName() == L"C");
    // C is still set as the restore window, but without the cycle flag neither call moves the
    // focus.
    group.SetFlags(0);
    CHECK_FALSE(group.RestoreLastFocus());
    CHECK_FALSE(group.FocusRestoreTarget());
}

TEST_CASE("the focus moves on from an item that has been clipped away") {
    HostWindow host;
    Group group{host};
    const CWindow first = group.Add(L"A");
    group.Add(L"B");
    first.SetFocus();

    // While A can be seen, validating must leave the focus alone.
    group.ValidateFocus();
    CHECK(FocusName() == L"A");
    first.MoveWindow({300, 0, 340, 20});
    group.ValidateFocus();
    CHECK(FocusName() == L"B");
}

TEST_CASE_TEMPLATE("the focus leaves an item out of sight for the next, or starts over after the last", Map,
                   CZorUIKeyboardNavigateContainerTABMap, CZorUIKeyboardNavigateContainerCTRLTABMap,
                   CZorUIKeyboardNavigateContainerF6Map) {
    HostWindow host;
    const auto clip = [](CWindow item) { item.MoveWindow({300, 0, 340, 20}); };
    const auto shrink = [](CWindow item) { item.MoveWindow({0, 0, 0, 20}); };
    // With the items A, B, C at 0 to 2, losing B leads to C, and losing C, by clipping or by zero
    // width, starts over at A.
    const struct {
        int from;
        std::function<void(CWindow)> putOutOfSight;
        std::wstring focus;
    } cases[] = {{1, clip, L"C"}, {2, clip, L"A"}, {2, shrink, L"A"}};
    // Starting over does not depend on ZOR_KBNAV_CYCLE here, so both settings expect the same
    // results.
    for (const DWORD flags : {DWORD{0}, DWORD{ZOR_KBNAV_CYCLE}}) {
        for (const auto& [from, putOutOfSight, focus] : cases) {
            CAPTURE(flags);
            CAPTURE(from);
            Group<Map> group{host, flags};
            const CWindow items[] = {group.Add(L"A"), group.Add(L"B"), group.Add(L"C")};
            items[from].SetFocus();
            putOutOfSight(items[from]);
            group.ValidateFocus();
            CHECK(FocusName() == focus);
        }
    }
}

TEST_CASE("a group may be deleted by an item that it asks") {
    HostWindow host;
    host.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    auto group = std::make_unique<Group<>>(host, ZOR_KBNAV_CYCLE);
    // The group lists its own parent as an item. The control parent style makes the group ask it
    // with ZOR_UM_KBNAV_FIRST, whose handler deletes the group in the middle of its own search.
    group->AddItem(host);
    group->Add(L"A");
    host.On(ZOR_UM_KBNAV_FIRST, [&](Message&) {
        group.reset();
        return FALSE;
    });

    // The free Send gets the handle before the call, so nothing here touches the group object once
    // the handler has deleted it.
    CHECK(Send(group->m_hWnd, ZOR_UM_KBNAV_NEXT, nullptr, ZOR_CHORD_TAB) == 0);
    CHECK(group == nullptr);
}

namespace {

/// A main window, with or without TAB navigation of its own.
class MainWindow : public CWindowImpl<>, public CZorUIKeyboardNavigateContainerTABMap {
public:
    // Create sends messages to the override below while it runs, so the map and m_navigates must
    // be set up before it; hence it stands in the constructor's body.
    MainWindow(POINT origin, bool navigates) : CZorUIKeyboardNavigateContainerTABMap(this), m_navigates(navigates) {
        Create(nullptr, RectAt(origin, {300, 200}), L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    }
    MainWindow(const MainWindow&) = delete;
    // The window goes while the override and the map still exist, because its last messages run
    // through both.
    ~MainWindow() override { DestroyWindow(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        MessageWalk walk{*this, {window, id, wParam, lParam}, result, mapId};
        if (m_navigates) {
            walk.Chain<CZorUIKeyboardNavigateContainerTABMap>();
        }
        return walk.Handled();
    }

private:
    bool m_navigates;
};

} // namespace

TEST_CASE("a main window keeps its maximise box, a child owner loses WS_TABSTOP") {
    HostWindow host;
    const Group child{host};
    CHECK_FALSE(child.HasStyle(WS_TABSTOP));
    CHECK(child.HasExStyle(WS_EX_CONTROLPARENT));

    const MainWindow navigated{{40, 40}, true};
    const MainWindow plain{{360, 40}, false};
    // WS_TABSTOP and WS_MAXIMIZEBOX are the same bit. Clearing it, as is done for a child, would
    // cost a main window its maximise box.
    CHECK(navigated.HasStyle(WS_OVERLAPPEDWINDOW));
    CHECK(navigated.HasExStyle(WS_EX_CONTROLPARENT));

    // Both inactive, so that only their boxes could tell them apart.
    ::SetForegroundWindow(host);
    const int captionHeight = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
    const Canvas shown = Canvas::OfWindow(navigated);
    const Canvas expected = Canvas::OfWindow(plain);
    // The windows are 300 wide and start at x 40 and 360, so neither covers the other. Equal rows
    // over the frame and caption mean that the boxes are drawn alike.
    const auto sameRow = [&](int y) { return std::ranges::equal(shown.Buffer().Row(y), expected.Buffer().Row(y)); };
    CHECK(std::ranges::all_of(std::views::iota(0, captionHeight), sameRow));
}

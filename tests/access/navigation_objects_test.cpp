/*
 * Moves the focus with manager objects that stand beside the windows instead of being mixed into
 * them. Each case starts from Stops, which holds the hook, a host and the windows A, B and C with
 * the focus on A. A manager acts on its chord only after EnableNavigate(TRUE); a chord that no
 * manager takes reaches the host as ZOR_UM_KBNAV_NEXT, so an empty record means that it was kept.
 * Managers can hold window handles, nodes owned by the caller and other managers, and the later
 * cases check who deletes or forgets what.
 */
#include "navigation_fixture.h"

#include <zorui/access/navigation_objects.h>

namespace {

using Node = CZorUIKeyboardNavigateObj;

/// Three stops in a host, with the focus on the first.
struct Stops {
    Stops() { a.SetFocus(); }

    void AddAllTo(CZorUIKeyboardNavigateObjMgr& manager) const {
        for (const HWND stop : {a, b, c}) {
            manager.AddObj(stop);
        }
        manager.EnableNavigate(TRUE);
    }

    ScopedKeyboardHook hook;
    // The stops below are created as children of this window, so it has to be declared before
    // them.
    HostWindow host;
    CWindow a = MakeStop(host, L"A");
    CWindow b = MakeStop(host, L"B");
    CWindow c = MakeStop(host, L"C");
};

} // namespace

TEST_CASE_FIXTURE(Stops, "a manager cycles its windows and skips those that cannot be used") {
    CZorUIKeyboardNavigateObjMgrCTRLTAB manager;
    AddAllTo(manager);

    CHECK(Tour(3, VK_TAB, {VK_CONTROL}) == L"BCA");
    CHECK(Tour(3, VK_TAB, {VK_CONTROL, VK_SHIFT}) == L"CBA");
    b.EnableWindow(FALSE);
    // B is disabled, so the presses from A give C and then A. Once C is destroyed too, only A is
    // left, and the manager still keeps the chord.
    CHECK(Tour(2, VK_TAB, {VK_CONTROL}) == L"CA");
    c.DestroyWindow();
    CHECK(Tour(1, VK_TAB, {VK_CONTROL}) == L"A");
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());

    manager.EnableNavigate(FALSE);
    PressKey(VK_TAB, {VK_CONTROL});
    const auto offers = host.Take(ZOR_UM_KBNAV_NEXT);
    // One press makes two offers when no manager takes it: first as CTRL+TAB, then as plain TAB.
    REQUIRE(offers.size() == 2);
    CHECK(offers[0].lParam == ZOR_CHORD_CTRLTAB);
    CHECK(offers[1].lParam == ZOR_CHORD_TAB);
}

TEST_CASE_FIXTURE(Stops, "only F6 fetches the focus from outside") {
    CZorUIKeyboardNavigateObjMgrCTRLTAB pages;
    CZorUIKeyboardNavigateObjMgrF6 panes;
    AddAllTo(pages);
    AddAllTo(panes);
    const CWindow outside = MakeStop(host, L"X");

    outside.SetFocus();
    CHECK(Tour(1, VK_TAB, {VK_CONTROL}) == L"X");
    // F6 from outside enters at A and goes on to B, and SHIFT+F6 enters at the other end, C.
    // CTRL+TAB above left the focus on X.
    CHECK(Tour(2, VK_F6) == L"AB");
    outside.SetFocus();
    CHECK(Tour(1, VK_F6, {VK_SHIFT}) == L"C");
    CHECK_FALSE(panes.SetNextFocus(nullptr, ZOR_CHORD_CTRLTAB, TRUE));
}

TEST_CASE_FIXTURE(Stops, "the desktop can be a stop of F6") {
    CZorUIKeyboardNavigateObjMgrF6 manager;
    manager.AddObj(a);
    manager.AddObj(::GetDesktopWindow());
    manager.EnableNavigate(TRUE);

    PressKey(VK_F6);
    // Whether the desktop does come to the foreground is for the system to say.
    CHECK(manager.GetCurrent() == manager.FindObj(::GetDesktopWindow()));
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());
}

TEST_CASE_FIXTURE(Stops, "a stop that holds controls is asked to place the focus") {
    Group group{host};
    group.Add(L"D");
    const CWindow plain = MakeStop(host, L"P", 0, WS_EX_CONTROLPARENT);
    MakeStop(plain, L"inside");
    const CWindow empty = MakeStop(host, L"E", 0, WS_EX_CONTROLPARENT);
    CZorUIKeyboardNavigateObjMgrF6 manager;
    for (const HWND stop : {a.m_hWnd, group.m_hWnd, plain.m_hWnd, empty.m_hWnd}) {
        manager.AddObj(stop);
    }
    manager.EnableNavigate(TRUE);

    // The group passes the focus to its item D, the plain parent takes it itself as P, and the
    // last press leaves it there. All three presses count as used, so the host hears of none.
    CHECK(Tour(3, VK_F6) == L"DPP");
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());
}

TEST_CASE_FIXTURE(Stops, "a nested manager is one stop") {
    CZorUIKeyboardNavigateObjMgrF6 outer;
    CZorUIKeyboardNavigateObjMgrCTRLTAB inner;
    inner.AddObj(b);
    inner.AddObj(c);
    outer.AddObj(a);
    CHECK(outer.AddObj(&inner));
    outer.EnableNavigate(TRUE);

    CHECK(Tour(2, VK_F6) == L"BA");
    // The inner manager is entered at B going forwards and at C going backwards. The following
    // press leaves it for A, as its stops are not walked one by one with F6.
    CHECK(Tour(2, VK_F6, {VK_SHIFT}) == L"CA");

    CHECK_FALSE(outer.AddObj(a));
    CHECK_FALSE(outer.AddObj(&inner));
    CHECK_FALSE(outer.AddObj(&outer));
    // The outer manager already holds the inner one, so accepting this would close a circle. The
    // line above it is the shortest such circle.
    CHECK_FALSE(inner.AddObj(&outer));
    // AddObj takes handles and nodes, so a bare nullptr would not say which one is meant.
    CHECK_FALSE(inner.AddObj(static_cast<Node*>(nullptr)));

    outer.RemoveAllObj(TRUE);
    CHECK_FALSE(inner.CanNavigate());
}

TEST_CASE_FIXTURE(Stops, "the first manager keeps a chord whatever happens to later ones") {
    {
        CZorUIKeyboardNavigateObjMgrF6 first;
        AddAllTo(first);
        {
            CZorUIKeyboardNavigateObjMgrF6 second;
            second.AddObj(c);
            second.EnableNavigate(TRUE);
            const CZorUIKeyboardNavigateObjMgrF6 copy = first;
            // From A the first manager goes to B, whereas the second one, whose only stop is C,
            // would go to C.
            CHECK(Tour(1, VK_F6) == L"B");
        }
        CHECK(Tour(1, VK_F6) == L"C");
    }
    // No manager is left, so the focus stays on C; the first one would have wrapped to A.
    CHECK(Tour(1, VK_F6) == L"C");
}

TEST_CASE_FIXTURE(Stops, "a manager returns to its current stop unless that has been removed") {
    CZorUIKeyboardNavigateObjMgrCTRLTAB manager;
    AddAllTo(manager);
    const CWindow insideB = MakeStop(b, L"inside");

    insideB.SetFocus();
    CHECK(manager.FocusNext(nullptr));
    CHECK(FocusName() == L"B");
    host.SetFocus();
    CHECK(manager.FocusCurrent(nullptr));
    CHECK(FocusName() == L"B");

    CHECK(manager.RemoveObj(b));
    CHECK_FALSE(manager.RemoveObj(b));
    CHECK(manager.GetCurrent() == nullptr);
    // The removed stop was the current one, so the manager has nowhere to return to and takes its
    // first stop, A.
    CHECK(manager.FocusCurrent(nullptr));
    CHECK(FocusName() == L"A");
}

TEST_CASE_FIXTURE(Stops, "a node of the host's survives removal and leaves when it dies") {
    CZorUIKeyboardNavigateObjMgrCTRLTAB manager;
    {
        CZorUIKeyboardNavigateObjWnd node{a};
        manager.AddObj(&node);
        // The node belongs to this block, so removal must only unlink it. It is used again right
        // below, where it yields its window once and then null.
        CHECK(manager.RemoveObj(a));
        CHECK(node.GetNext(TRUE) == a.m_hWnd);
        CHECK(node.GetNext(TRUE) == nullptr);

        manager.AddObj(&node);
        manager.ResetFocus();
        CHECK(manager.GetCurrent() == &node);
    }
    // The node's destructor has taken it out of the manager, which would otherwise keep a pointer
    // to a dead object.
    CHECK(manager.GetCurrent() == nullptr);
    CHECK(manager.FindObj(a) == nullptr);
}

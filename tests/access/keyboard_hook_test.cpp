#include "navigation_fixture.h"

#include "support/skins.h"

#include <zorui/access/navigation_objects.h>

#include <algorithm>

TEST_CASE("the hook offers each chord to the parent and still delivers the key") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    host.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    host.Answer(ZOR_UM_KBNAV_NEXT, TRUE);

    PressKey(VK_TAB);
    PressKey(VK_TAB, {VK_SHIFT});
    PressKey(VK_TAB, {VK_CONTROL});
    PressKey(VK_F6, {VK_CONTROL, VK_SHIFT});
    PressKey(VK_F7);

    std::vector<LPARAM> chords;
    for (const Message& offer : host.Take(ZOR_UM_KBNAV_NEXT)) {
        chords.push_back(offer.lParam);
    }
    CHECK(chords == std::vector<LPARAM>{0x9, 0x10000009, 0x1109, 0x10001175});
    CHECK(std::ranges::count(host.Take(WM_KEYDOWN), VK_TAB, &Message::wParam) == 3);
}

TEST_CASE("a chord that nothing takes leaves the focus in place, and CTRL+TAB moves as TAB does") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group group{host, ZOR_KBNAV_CYCLE};
    std::vector<CWindow> buttons;
    for (const wchar_t* name : {L"A", L"B", L"C"}) {
        const RECT bounds = RectAt({static_cast<int>(buttons.size()) * 60, 0}, {50, 20});
        buttons.push_back(CreateWindowOfClass(L"BUTTON", {group, bounds, name, kChildWindowStyle | WS_TABSTOP, 0, {}}));
        group.AddItem(buttons.back());
    }

    const struct {
        int from;
        WORD key;
        std::initializer_list<WORD> modifiers;
        std::wstring focus;
    } cases[] = {
        {1, VK_F6, {}, L"B"},
        {1, VK_F6, {VK_CONTROL}, L"B"},
        {1, VK_F6, {VK_SHIFT}, L"B"},
        {1, VK_TAB, {VK_CONTROL}, L"C"},
        {1, VK_TAB, {VK_CONTROL, VK_SHIFT}, L"A"},
        {2, VK_TAB, {VK_CONTROL}, L"A"},
        {0, VK_TAB, {VK_CONTROL, VK_SHIFT}, L"C"},
        {2, VK_TAB, {}, L"A"},
        {0, VK_TAB, {VK_SHIFT}, L"C"},
    };
    for (const auto& [from, key, modifiers, focus] : cases) {
        CAPTURE(from);
        CAPTURE(key);
        CAPTURE(modifiers.size());
        buttons[from].SetFocus();
        PressKey(key, modifiers);
        CHECK(FocusName() == focus);
    }

    CZorUIKeyboardNavigateObjMgrF6 panes;
    panes.AddObj(buttons[0]);
    panes.AddObj(buttons[2]);
    panes.EnableNavigate(TRUE);
    buttons[1].SetFocus();
    CHECK(Tour(3, VK_F6) == L"ACA");
}

TEST_CASE("CTRL+TAB moves as TAB only when no container on the way keeps it") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    Group ring{host, ZOR_KBNAV_CYCLE};

    // A cycling container of one item keeps its chord with nowhere to move it; so may the top-level window.
    const struct {
        DWORD flags;
        bool topLevelKeeps;
        std::wstring focus;
    } cases[] = {{ZOR_KBNAV_CYCLE, false, L"A"}, {0, false, L"B"}, {0, true, L"A"}};
    for (const auto& [flags, topLevelKeeps, focus] : cases) {
        CAPTURE(flags);
        CAPTURE(topLevelKeeps);
        host.Answer(ZOR_UM_KBNAV_OWNSCHORD, topLevelKeeps);
        Group<CZorUIKeyboardNavigateContainerCTRLTABMap> pages{ring, flags};
        ring.RemoveAllItems();
        ring.AddItem(pages);
        ring.Add(L"B");
        pages.Add(L"A");
        for (const std::initializer_list<WORD> modifiers :
             {std::initializer_list<WORD>{VK_CONTROL}, {VK_CONTROL, VK_SHIFT}}) {
            pages.FocusFirstItem();
            REQUIRE(FocusName() == L"A");
            PressKey(VK_TAB, modifiers);
            CHECK(FocusName() == focus);
        }
    }
}

TEST_CASE("a window that wants the key keeps it and listeners hear of it all the same") {
    const UINT keyDownId = ::RegisterWindowMessageW(ZOR_KEYDOWN_MESSAGE_NAME);
    HostWindow host;
    host.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    host.Answer(ZOR_UM_KBNAV_WANTKEY, TRUE);
    CHECK(AddHookListener(host));
    CHECK_FALSE(AddHookListener(host));
    CHECK_FALSE(AddHookListener(nullptr));
    {
        const ScopedKeyboardHook hook;
        CHECK(InstallKeyboardHook());
        PressKey(VK_TAB);
        PressKey(VK_ESCAPE);
        CHECK(RemoveHookListener(host));
        PressKey('A');
    }
    PressKey(VK_TAB);

    CHECK(host.Take(ZOR_UM_KBNAV_WANTKEY).size() == 2);
    CHECK(host.Take(ZOR_UM_KBNAV_NEXT).empty());
    CHECK(host.Take(ZOR_UM_KBNAV_ESCAPE).empty());
    const auto heard = host.Take(keyDownId);
    REQUIRE(heard.size() == 2);
    CHECK(heard[0].Key() == VK_TAB);
    CHECK(heard[1].Key() == VK_ESCAPE);
    CHECK_FALSE(RemoveHookListener(host));
}

TEST_CASE("the question names the key only under the system style") {
    for (const UIStyle uiStyle : {UIStyle::kSystemAlways, UIStyle::kSystemOnVista}) {
        const ScopedUIStyle style{uiStyle};
        HostWindow host;
        const MSG keyDown{host, WM_KEYDOWN, VK_F6, 0, 0, {}};
        CHECK(PreTranslateKeyMessage(&keyDown));
        CHECK(host.Take(ZOR_UM_KBNAV_WANTKEY).at(0).Key() == (uiStyle == UIStyle::kSystemAlways ? VK_F6 : 0));
    }
    CHECK_FALSE(PreTranslateKeyMessage(nullptr));
}

TEST_CASE("a key that is only peeked at moves nothing") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    host.Post(WM_KEYDOWN, VK_TAB);

    MSG peeked;
    REQUIRE(::PeekMessageW(&peeked, host, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    CHECK(host.Take(ZOR_UM_KBNAV_WANTKEY).empty());
    PumpMessages();
    CHECK(host.Take(ZOR_UM_KBNAV_WANTKEY).size() == 1);
}

TEST_CASE("ESC goes to the popup around the focus") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    const CWindow inner = MakeStop(MakeStop(host, L"A"), L"B");
    inner.SetFocus();

    PressKey(VK_ESCAPE);
    const auto escapes = host.Take(ZOR_UM_KBNAV_ESCAPE);
    REQUIRE(escapes.size() == 1);
    CHECK(escapes[0].WParamAs<HWND>() == inner.m_hWnd);
    CHECK(escapes[0].lParam == 0x1B1B);

    host.Answer(ZOR_UM_KBNAV_ESCAPE, 5);
    CHECK(SendEscapeToPopup(inner, VK_ESCAPE) == TRUE);
    host.ShowWindow(SW_HIDE);
    CHECK_FALSE(SendEscapeToPopup(inner, VK_ESCAPE));
}

TEST_CASE("a window that its ancestors clip away is not really visible") {
    HostWindow host;
    const CWindow outer = MakeStop(host, L"A");
    const CWindow inner = MakeStop(outer, L"B");

    const struct {
        RECT outerBounds;
        RECT innerBounds;
        BOOL visible;
    } cases[] = {
        {{0, 0, 40, 20}, {39, 0, 60, 20}, TRUE},
        {{0, 0, 40, 20}, {40, 0, 60, 20}, FALSE},
        {{0, 0, 40, 20}, {5, 5, 5, 20}, FALSE},
        {{-40, 0, 0, 20}, {0, 0, 20, 20}, FALSE},
    };
    for (const auto& [outerBounds, innerBounds, visible] : cases) {
        outer.MoveWindow(outerBounds);
        inner.MoveWindow(innerBounds);
        CHECK(IsWindowReallyVisible(inner) == visible);
    }
    CHECK_FALSE(IsWindowReallyVisible(nullptr));
}

#include "bars/tab_strip_fixture.h"
#include "support/screen_reader.h"

TEST_CASE("tab strip: the first tabs are shown, the more button follows, and every point has its code") {
    Strip s{L"Habcde"};
    CHECK(s.Rect(L'H') == RECT{0, 4, 67, 28});
    CHECK(s.Rect(L'c') == RECT{305, 4, 424, 28});
    CHECK(s.Rect(L'd') == RECT{});
    CHECK(s.tabs.GetMoreRect() == RECT{424, 4, 471, 28});
    CHECK(s.tabs.GetTabsAreaRect() == RECT{0, 0, 553, 28});
    CHECK(s.tabs.GetNormalTabsRect() == RECT{67, 0, 600, 28});

    const struct {
        POINT point;
        int hit;
    } cases[] = {{{-1, 10}, ZOR_TABRX_HIT_OUTSIDE},
                 {{66, 10}, 0},
                 {{67, 10}, 1},
                 {{430, 10}, ZOR_TABRX_HIT_AFTER},
                 {{70, 2}, ZOR_TABRX_HIT_ELSEWHERE},
                 {{500, 40}, ZOR_TABRX_HIT_ELSEWHERE}};
    for (const auto& [point, hit] : cases) {
        CHECK(s.tabs.Send<int>(ZOR_UM_TABRX_HITTEST, 0, PackPoint(s.tabs.ToScreen(point))) == hit);
    }

    UINT_PTR totalWidth = 0;
    s.host.OnNotify(ZOR_NM_TABRX_LAYOUTCHANGED, [&](Message& m) { return totalWidth = m.As<NMHDR>()->idFrom; });
    s.tabs.HideTab(s.Index(L'a'), TRUE);
    CHECK(totalWidth == 67 + 4 * 119);
    CHECK(s.Rect(L'a') == RECT{});
    CHECK(s.Rect(L'd').left == 305);
    s.tabs.SetMaxNormalTabs(4);
    CHECK(s.tabs.GetMoreRect() == RECT{});
    s.tabs.SetMaxNormalTabs(-1);
    CHECK(s.tabs.GetShownTabsRect().right == 67);
}

TEST_CASE("tab strip: a tab that is brought into view keeps its logical order") {
    Strip s{L"Habcde"};
    s.Select(L'd');
    CHECK(s.Row() == L"Habd*ce");
    s.tabs.MoveWindow({0, 0, 67 + 3 * 119, 50}); // The more button takes the third tab's room.
    CHECK(s.Row() == L"Had*bce");
    CHECK(s.tabs.AddTab(new CZorTabCtrlRXItem{L"f", L'f', ZOR_TABRX_KIND_NORMAL, 5, TRUE}, TRUE) == 2);
    CHECK(s.tabs.AddTab(L"g", L'g', ZOR_TABRX_KIND_NORMAL, 0, TRUE, FALSE, TRUE, FALSE) == 0);
    CHECK(s.Row() == L"Hag*fdbce");
    CHECK_FALSE(s.Tab(L'g').IsClosable());
    CHECK(s.Tab(L'f').width == 119);
    CHECK(s.Order() == L"Habcdefg");

    CHECK(s.tabs.InsertTab(2, L"x", L'x', ZOR_TABRX_KIND_NORMAL, 0, TRUE, 1) == 2);
    CHECK(s.Tab(L'x').IsHidden());
    s.tabs.EnsureVisible(&s.Tab(L'x'));
    s.tabs.RemoveTab(s.Index(L'd'));
    CHECK(s.Row() == L"Haxg*fbce");
    CHECK(s.Order() == L"Haxbcefg");
}

TEST_CASE("tab strip: swapping and sorting keep the selected tab in view and reset the orders") {
    Strip s{L"Habcde"};
    s.Select(L'a');
    CHECK_FALSE(s.tabs.SwapTabs(1, 1));
    CHECK(s.tabs.SwapTabs(1, 5));
    CHECK(s.Row() == L"Heba*cd");
    const UINT ids[] = {L'd', L'c', L'b', L'e', L'?'};
    s.tabs.SortTabs(ids, 5);
    CHECK(s.Row() == L"Hdca*be");
    CHECK(s.Order() == L"Hdcabe");
}

TEST_CASE("tab strip: the successor is the nearest tab that can and may be selected") {
    Strip s{L"abcdefg"};
    s.Select(L'c');
    s.Tab(L'd').flags |= ZOR_TABRX_BLOCKED;
    s.Tab(L'e').flags |= ZOR_TABRX_NOSUCCESSOR;
    s.tabs.HideTab(s.Index(L'f'), TRUE);
    s.tabs.EnableTab(s.Index(L'b'), FALSE);
    s.vetoed = L"g";
    s.tabs.RemoveTab(s.Index(L'c'));
    CHECK(s.TakeLog() == L"select? g, select? a, removed c, select? a, selected a");
    s.tabs.RemoveTab(0, FALSE);
    CHECK(s.TakeLog() == L"select? g");
    CHECK(s.Row() == L"bdefg");
}

TEST_CASE("tab strip: an owner may change the tabs while it is asked") {
    const auto removeFirst = [](Strip& s, UINT code) {
        s.host.OnNotify(code, [&s, code](Message&) {
            Strip& strip = s;
            strip.host.AnswerNotify(code, 0);
            return strip.tabs.RemoveTab(0, FALSE);
        });
    };
    Strip s{L"abcdef"};
    removeFirst(s, ZOR_NM_TABRX_QUERYSELECT);
    CHECK(s.tabs.SelectTab(2) == 0);
    CHECK(s.Row() == L"bc*def");
    removeFirst(s, ZOR_NM_TABRX_QUERYCLOSE);
    CHECK(s.tabs.CloseTab(&s.Tab(L'e')));
    CHECK(s.Row() == L"c*df");
    removeFirst(s, ZOR_NM_TABRX_QUERYCLOSE);
    CHECK_FALSE(s.tabs.CloseTab(&s.Tab(L'c')));
    CHECK(s.Row() == L"d*f");
    removeFirst(s, ZOR_NM_TABRX_QUERYSELECT);
    s.tabs.RemoveTab(0);
    CHECK(s.Row() == L"f*");
}

TEST_CASE("tab strip: messages read, select and close tabs") {
    Strip s{L"abc"};
    s.tabs.SetTabText(L'b', std::wstring(300, L'x').c_str());
    CHECK(s.tabs.Send(ZOR_UM_TABRX_SELECT, 1) == TRUE);
    CHECK(s.tabs.Send(ZOR_UM_TABRX_SELECT, 1) == FALSE);
    CHECK(s.tabs.Send(ZOR_UM_TABRX_GETCURSEL) == 1);

    ZorTabRXItemInfo info{.size = offsetof(ZorTabRXItemInfo, id)};
    CHECK(s.tabs.Send(ZOR_UM_TABRX_GETITEM, 1, &info));
    CHECK(std::wcslen(info.title) == 255);
    CHECK(info.flags == (ZOR_TABRX_SELECTED | ZOR_TABRX_ENABLED | ZOR_TABRX_FOCUSED));
    CHECK(info.size == 524);
    CHECK(info.id == 0);
    CHECK_FALSE(s.tabs.Send(ZOR_UM_TABRX_GETITEM, 3, &info));

    s.tabs.EnableTab(0, FALSE);
    CHECK_FALSE(s.tabs.Send(ZOR_UM_TABRX_CLOSETAB, 0));
    CHECK(s.tabs.Send(ZOR_UM_TABRX_CLOSETAB, 2));
    CHECK(s.tabs.AddTab(s.tabs.GetTab(0), FALSE) == -1);
    CHECK(s.tabs.InsertTab(3, L"x", 1) == -1);
    CHECK(s.tabs.Send(ZOR_UM_TABRX_GETCOUNT) == 2);
}

TEST_CASE("tab strip: a screen reader finds the tabs and the more button") {
    Strip s{L"abcd"};
    s.Select(L'b');
    const ScreenReader reader{s.tabs};
    CHECK(reader.ChildCount() == 5);
    CHECK(reader.Name(2) == L"b");
    CHECK(reader.Role(2) == ROLE_SYSTEM_PAGETAB);
    CHECK(reader.Location(2) == s.tabs.ToScreen(s.Rect(L'b')));
    CHECK(reader.Role(ZOR_TABRX_ACC_MORE) == ROLE_SYSTEM_BUTTONDROPDOWN);
    CHECK(s.tabs.GetCurrentFocusID() == 2);
}

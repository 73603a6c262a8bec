/*
 * Drives a container list by mouse, keys and notifications, and checks what it reports to its
 * derived class, what it paints and which text its cells hold. The tests of clicks and headers
 * read the log of a TestList; where only the notification matters, they send it directly instead
 * of using real input. The editor tests share Editing, which opens an editor by a click on a cell
 * and logs each LVN_ENDLABELEDITW that passes through the list's observer. Rows are found by key,
 * because their item numbers shift with group headings, sorting and deletion.
 */
#include "container_fixture.h"

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <memory>

using namespace container_fixture;

namespace {

// Sends the message without moving the real cursor. The point is in the child's client
// coordinates.
void Hover(TestList& list, POINT point) {
    list.Child().Send(WM_MOUSEMOVE, 0, PackPoint(point));
}

/// What the list view sends once it has seen a click.
void ReportClick(TestList& list, int item, int column) {
    // Carries no point, so the part that the list reports comes from the Hover before it.
    NMITEMACTIVATE click{};
    click.iItem = item;
    click.iSubItem = column;
    SendNotify(list.Child(), list, NM_CLICK, click);
}

// The target matters: a header notifies its parent, the list view, but a test may also address the
// container itself.
LRESULT SendHeaderNotification(TestList& list, HWND target, UINT code) {
    NMHEADERW notification{};
    return SendNotify(list.GetHeader(), target, code, notification);
}

/// Three rows whose second column can be edited, and a log of the edits that ended.
struct Editing {
    // In grouped mode the heading is item 0, so keys 1 to 3 are items 1 to 3; in plain mode they
    // are items 0 to 2. Key 3 is the row that may not be edited.
    explicit Editing(Mode mode = Mode::kGrouped) : list{host, mode} {
        if (mode == Mode::kGrouped) {
            list.AddGroup(GroupInfo(1), {1, 2, 3});
        } else {
            for (const UINT_PTR key : {1, 2, 3}) {
                list.AddRow(key);
            }
        }
        list.SetEditColumn(1);
        for (const UINT_PTR key : {1, 2, 3}) {
            const ZorListCellInfo cell = TextCell(key, 1, L"old");
            list.SetCellInfo(1, &cell, list.GetItemByKey(key));
            list.SetItemEditable(list.GetItemByKey(key), key != 3);
        }
        list.observer = [this](Message& message) {
            if (CodeOf(message) == LVN_ENDLABELEDITW) {
                const LVITEMW& item = message.As<NMLVDISPINFOW>()->item;
                // Logged before duringEnd runs, so that the entry is there even if that call
                // destroys the list's window. A null text, which means that the edit gave nothing,
                // becomes "(none)".
                ended.push_back(std::to_wstring(item.iItem) + L" " + std::to_wstring(item.iSubItem) + L" " +
                                (item.pszText ? item.pszText : L"(none)"));
                duringEnd();
            }
        };
    }
    // The log and duringEnd are destroyed before the list, whose own end may still send messages.
    // Without this, the observer could reach them too late.
    ~Editing() { list.observer = nullptr; }

    // Holds a null window when no editor is open.
    CEdit Editor() const { return ::FindWindowExW(list.Child(), nullptr, L"ZorListViewEdit", nullptr); }

    CEdit ClickOn(UINT_PTR key, int column = 1) {
        Click(list.Child(), CenterOf(list.Cell(list.GetItemByKey(key), column)));
        return Editor();
    }

    std::wstring TextOf(UINT_PTR key, int column = 1) const {
        ZorListCellInfo cell;
        list.GetCellInfo(key, column, &cell);
        return cell.text;
    }

    // Must come before the list, which is made in it and has to be destroyed first.
    HostWindow host;
    TestList list;
    Calls ended;
    // Does nothing by default but is never empty, since calling an empty std::function throws.
    std::function<void()> duringEnd = [] {};
};

} // namespace

TEST_CASE("container list: a click reports the part of the cell under the mouse") {
    HostWindow host;
    TestList list{host, Mode::kHeaderless};
    const UniqueImageList images = MakeImageList({10, 10}, {kRed});
    list.SetCellImages(images.get());
    list.AddRow(1);
    // The two widths differ by font: this one uses the font that the child's DC comes with, the
    // other the list's normal font. The table needs both.
    const int t = TextExtent(ClientDC{list.Child()}, L"HH").cx;
    const int own = [&] {
        const ClientDC dc{nullptr};
        const ScopedSelect font{dc, list.GetNormalFont()};
        return TextExtent(dc, L"HH").cx;
    }();

    // Each part reaches from `left` to just before `right`, half-way down the row.
    const struct {
        // With a text 20 pixels wide, the first row expects part 1 from x = 6 to 21, and nothing
        // at 5 or 22. Equal values for left and right mark a part that must not be hit.
        UINT kind;
        int margin, part, left, right;
    } cases[] = {
        {0, 4, 1, 6, 2 + t}, {0, 32768, 1, 107 - t, 103}, {1, 4, 1, 6, 2 + t},          {1, 4, 2, 45, 45 + t},
        {2, 4, 1, 57, 63},   {2, 1000, 1, 6, 12},         {2, 3000, 1, 112, 118},       {3, 4, 2, 16, 24},
        {4, 4, 1, 10, 16},   {4, 4, 2, 22, 22 + t},       {5, 4, 2, 8 + own, 18 + own}, {7, 4, 1, 5, 114},
        {8, 4, 2, 106, 116}, {9, 4, 1, 10, 6 + t},        {9, 4, 2, 92, 102},           {9, 4, 3, 108, 114},
        {10, 4, 2, 18, 28},  {10, 4, 3, 34, 40},          {0, 2000, 1, 0, 0},           {6, 4, 1, 0, 0},
    };
    for (const auto& row : cases) {
        INFO("kind ", row.kind, ", margin ", row.margin, ", part ", row.part);
        ZorListCellInfo cell = TextCell(1, 1, L"HH");
        CopyTruncated(cell.secondText, L"HH");
        cell.kind = row.kind;
        cell.margin = row.margin;
        list.SetCellInfo(1, &cell, 0);
        // True if a click at x reports exactly this part and nothing else. Taking the calls also
        // clears the log for the next probe.
        const auto hits = [&](int x) {
            Hover(list, list.InCell(0, 1, {x, kRowHeight / 2}));
            ReportClick(list, 0, 1);
            return list.TakeCalls() == Calls{L"click 0 1 " + std::to_wstring(row.part)};
        };
        if (row.left == row.right) {
            CHECK_FALSE(hits(kColumnWidth / 2));
        } else {
            // Probes the pixels on both sides of each edge: outside, first, last, outside.
            CHECK(std::vector<int>{hits(row.left - 1), hits(row.left), hits(row.right - 1), hits(row.right)} ==
                  std::vector{0, 1, 1, 0});
        }
    }
}

TEST_CASE("container list: a link shows and is clicked only while the mouse is on it") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    list.AddGroup(GroupInfo(1), {1});
    ZorListCellInfo cell = TextCell(1, 1, L"HHHH");
    cell.link = TRUE;
    // Puts the link at the right end of the 120 pixels, so that x = 95 is on it and x = 10 is not.
    cell.margin = ZOR_LIST_MARGIN_RIGHT;
    list.UpdateCell(1, 1, &cell);
    list.ShowSelection(FALSE);
    const HCURSOR hand = CopyCursor(::LoadCursorW(nullptr, IDC_HAND));
    list.SetHandCursor(hand);
    // Setting the same cursor again must leave it usable: GetCursor has to return it below.
    list.SetHandCursor(hand);
    const POINT onLink = list.InCell(1, 1, {95, 10});
    const auto linkShown = [&] { return Canvas::AsShown(list.Child()).Count(kRed) > 0; };
    int moves = 0;
    list.observer = [&](Message& message) { moves += message.id == WM_MOUSEMOVE; };

    MoveMouse(list.Child(), onLink);
    CHECK(moves > 0);
    CHECK(linkShown());
    CHECK(list.Child().Send(WM_SETCURSOR, list.ListHandle(), HTCLIENT) == 1);
    CHECK(::GetCursor() == hand);

    // The same x in the group's heading, which has no link. Taking its one call leaves the log
    // empty for the next click.
    Click(list.Child(), list.InCell(0, 1, {95, 10}));
    CHECK_FALSE(linkShown());
    CHECK(list.TakeCalls().size() == 1);
    Click(list.Child(), onLink);
    CHECK(list.TakeCalls() == Calls{L"link 1 1 1", L"click 1 1 1"});
    Click(list.Child(), list.InCell(1, 1, {10, 10}));
    CHECK(list.TakeCalls() == Calls{L"click 1 1 -1"});
    ParkCursor();
    list.SetHandCursor(nullptr);
}

TEST_CASE("container list: the expand button toggles a group that has rows and is expandable") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    const UniqueImageList images = MakeImageList({10, 10}, {kRed, kGreen});
    list.SetExpandButtonImages(images.get());
    list.SetAutoReSort(FALSE);
    list.AddGroup(GroupInfo(1), {11});
    list.AddGroup(GroupInfo(2));
    // Counted from column 0, x = 120 is the first pixel of column 1. The button answers there, but
    // no longer 5 pixels further on.
    const POINT button{kColumnWidth, kRowHeight / 2};

    // Item 2 is the heading G2, after G1 and 11. It has no rows, so it stays expanded.
    Click(list.Child(), list.InCell(2, 0, button));
    CHECK(list.IsGroupExpanded(2));
    Click(list.Child(), list.InCell(0, 0, {button.x + 5, button.y}));
    CHECK(list.Shown() == L"G1 11 G2");
    Click(list.Child(), list.InCell(0, 0, button));
    CHECK(list.Shown() == L"G1 G2");
    Click(list.Child(), list.InCell(0, 0, button));
    CHECK(list.Shown() == L"G1 11 G2");
    // G2 is item 2 again and must be painted below row 11.
    CHECK(Canvas::AsShown(list.Child()).BoundsOfAllBut(kWhite).bottom > list.ItemRect(1).bottom);
    list.SetGroupExpandable(1, FALSE);
    Click(list.Child(), list.InCell(0, 0, button));
    CHECK(list.Shown() == L"G1 11 G2");
    // One call for each of the five clicks, toggling or not, and no request to sort.
    CHECK(list.TakeCalls().size() == 5);
}

TEST_CASE("container list: header clicks turn the direction round and ask the host to sort") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.Header().FindColumnInfo(1)->kind = ZOR_COLUMN_TWO_TEXTS;

    // Column 1 reaches from 120 to 240, so 140 falls on its first text and 210 on its second. Both
    // sort the same column, but report parts 1 and 2.
    Click(list.Header(), {140, 8});
    CHECK(list.hot == std::vector{1, 1, 0});
    Click(list.Header(), {210, 8});
    CHECK(list.hot == std::vector{1, 0, 1});
    Click(list.Header(), {300, 8});
    CHECK(list.TakeCalls() ==
          Calls{L"header 1 1", L"sort 1 0", L"header 1 2", L"sort 1 1", L"header 2 -1", L"sort 2 0"});
    CHECK(list.GetPreviousSortColumn() == 1);

    // Without automatic sorting a click is still reported, but the sort column stays 2 and no sort
    // is asked for.
    list.SetAutoReSort(FALSE);
    Click(list.Header(), {60, 8});
    CHECK(list.TakeCalls() == Calls{L"header 0 -1"});
    CHECK(list.GetSortColumn() == 2);
}

TEST_CASE("container list: fixed columns, divider double clicks and label edits are refused") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.AddRow(1);

    CHECK(SendHeaderNotification(list, list.Child(), HDN_DIVIDERDBLCLICKW) == 1);
    // For a header, a result other than 0 refuses the drag. The same notification gives 1 once the
    // columns are fixed.
    CHECK(SendHeaderNotification(list, list.Child(), HDN_BEGINTRACKW) == 0);
    CHECK(list.EditLabel(0) == nullptr);
    list.Header().SetFixedColumns(TRUE);
    CHECK(SendHeaderNotification(list, list.Child(), HDN_BEGINTRACKW) == 1);
    CHECK(list.Header().Send(WM_SETCURSOR) == 1);
    CHECK(SendHeaderNotification(list, list, HDN_ITEMCHANGINGW) == 1);
}

TEST_CASE("container list: points on the scroll bars are told apart") {
    HostWindow host;
    // Five columns of 120 and thirty rows of 20 both come to 600 pixels, more than the 420 by 240
    // of the window, so both scroll bars show.
    TestList list{host, Mode::kPlain, 5};
    for (UINT_PTR key = 1; key <= 30; ++key) {
        list.AddRow(key);
    }
    const CWindow child = list.Child();
    // WM_NCHITTEST takes screen coordinates.
    const auto hit = [&](int x, int y) { return child.Send(WM_NCHITTEST, 0, PackPoint(child.ToScreen(POINT{x, y}))); };
    const RECT client = child.ClientRect();

    // The right edge of a RECT is just outside it, so this is the first pixel of the bar and
    // client.right - 1 the last of the client area.
    CHECK(hit(client.right, 50) == HTVSCROLL);
    CHECK(hit(50, client.bottom) == HTHSCROLL);
    CHECK(hit(client.right - 1, 50) == HTCLIENT);
    // The bar moves to the left of the client area, where x is negative. The frame change makes
    // the window work out its areas anew.
    child.ModifyStyleEx(0, WS_EX_LEFTSCROLLBAR, SWP_FRAMECHANGED);
    CHECK(hit(-1, 50) == HTVSCROLL);
}

TEST_CASE("container list: the host may delete it in any of its calls") {
    HostWindow host;
    for (const bool onHeader : {false, true}) {
        auto list = std::make_unique<TestList>(host, Mode::kPlain);
        ZorListCellInfo cell = TextCell(1, 0, L"HHHH");
        cell.link = TRUE;
        list->AddRow(cell);
        // Deletes the list from within its own call. On the link, OnClickLink comes first, so the
        // list is gone before OnClickItem would be due.
        list->afterCall = [&] { list.reset(); };
        Hover(*list, list->InCell(0, 0, {12, 10}));
        onHeader ? void(SendHeaderNotification(*list, *list, HDN_ITEMCLICKW)) : ReportClick(*list, 0, 0);
        CHECK(list == nullptr);
    }
}

TEST_CASE("container list editor: opens on editable cells of the edit column alone") {
    Editing editing;
    CHECK_FALSE(editing.ClickOn(3).IsWindow());
    CHECK_FALSE(editing.ClickOn(1, 0).IsWindow());

    const CEdit editor = editing.ClickOn(2);
    REQUIRE(editor.HasFocus());
    // Item 2 is key 2, after the heading. The editor leaves one pixel free at the top and bottom
    // of the cell.
    CHECK(editor.RectInParent() == Deflated(editing.list.Cell(2, 1), 0, 1));
    CHECK(editor.Text() == L"old");
    CHECK(editor.GetFont() == editing.list.GetNormalFont());
    // Keeps a dialog from taking Enter and Escape away from the editor.
    CHECK((editor.Send(WM_GETDLGCODE) & DLGC_WANTALLKEYS) != 0);
    CHECK(editing.list.GetEditedGroupId() == 1);

    // The caret starts after "ol". Up must leave it there and Left moves it to 1, so the dash
    // gives "o-ld"; had Up moved it as well, the result would be "-old".
    editor.SetSel(2, 2);
    PressKey(VK_UP);
    PressKey(VK_LEFT);
    TypeText(L"-");
    CHECK(editor.Text() == L"o-ld");
    // A press on the list's border ends the edit too, and keeps the text.
    editing.list.Child().Send(WM_NCLBUTTONDOWN, HTBORDER);
    CHECK_FALSE(editor.IsWindow());
    CHECK(editing.TextOf(2) == L"o-ld");
}

TEST_CASE("container list editor: each way of ending reports once") {
    // Enter without a change reports no text, just as Escape does. An emptied editor reports an
    // empty text, but the cell keeps "old".
    const struct {
        const wchar_t* typed;
        WORD key; ///< 0 for a click elsewhere.
        const wchar_t *reported, *stored;
    } cases[] = {{L"new", VK_RETURN, L"1 1 new", L"new"},
                 {L"new", 0, L"1 1 new", L"new"},
                 {L"new", VK_ESCAPE, L"1 1 (none)", L"old"},
                 {nullptr, VK_RETURN, L"1 1 (none)", L"old"},
                 {L"", VK_RETURN, L"1 1 ", L"old"}};
    for (const auto& row : cases) {
        Editing editing{Mode::kPlain};
        const CEdit editor = editing.ClickOn(2);
        if (row.typed) {
            // Replaces all of the old text, because the editor opens with it selected.
            editor.ReplaceSel(row.typed, TRUE);
        }
        // Key 3 is not editable, so the click ends this edit without opening another.
        row.key ? PressKey(row.key) : void(editing.ClickOn(3));
        CHECK_FALSE(editor.IsWindow());
        CHECK(editing.ended == Calls{row.reported});
        CHECK(editing.TextOf(2) == row.stored);
    }
}

TEST_CASE("container list editor: the text goes to its own cell, wherever that has moved") {
    // The report names the place at the end of the edit, not at its start. Moving key 2 to a new
    // group gives G1, 1, 3, G2, 2, which makes it item 4. A cell that is deleted or hidden by then
    // reports item -1 and no text.
    const struct {
        void (*change)(TestList&);
        const wchar_t* reported;
        int column; ///< Where the text must be; -1 for nowhere.
    } cases[] = {
        {[](TestList& list) { list.DeleteItemByKey(1); }, L"1 1 new", 1},
        {[](TestList& list) { list.AddGroup(GroupInfo(2)), list.MoveItemToGroup(2, 1, 2); }, L"4 1 new", 1},
        {[](TestList& list) { list.SortItems(CompareNumbers, -1); }, L"2 1 new", 1},
        {[](TestList& list) { list.DeleteColumn(0); }, L"2 0 new", 0},
        {[](TestList& list) { list.DeleteColumn(1); }, L"-1 1 (none)", -1},
        {[](TestList& list) { list.DeleteItemByKey(2); }, L"-1 1 (none)", -1},
        {[](TestList& list) { list.ExpandGroup(1, FALSE); }, L"-1 1 (none)", -1},
    };
    for (const auto& row : cases) {
        Editing editing;
        const CEdit editor = editing.ClickOn(2);
        editor.ReplaceSel(L"new", TRUE);
        row.change(editing.list);
        // Sent straight to the editor, so that it does not depend on which window has the focus
        // after the change.
        editor.Send(WM_KEYDOWN, VK_RETURN);
        PumpMessages();

        CHECK(editing.ended == Calls{row.reported});
        for (const UINT_PTR key : {1, 2, 3}) {
            for (const int column : {0, 1, 2}) {
                // Checks both ways: the text is in the expected cell and in no other. A column of
                // -1 matches none, so then it must be nowhere.
                CHECK((editing.TextOf(key, column) == L"new") == (key == 2 && column == row.column));
            }
        }
    }
}

TEST_CASE("container list editor: the host may change or destroy the list when it hears of the end") {
    Editing editing;
    // Deleting key 1 during the report moves key 3 into item 2, where key 2 was. Text stored by
    // the reported number would land in the wrong row.
    editing.duringEnd = [&] { editing.list.DeleteItemByKey(1); };
    editing.ClickOn(2).ReplaceSel(L"new", TRUE);
    PressKey(VK_RETURN);
    CHECK(editing.TextOf(2) == L"new");
    CHECK(editing.TextOf(3) == L"old");

    editing.duringEnd = [&] { editing.list.DestroyWindow(); };
    editing.ClickOn(2).ReplaceSel(L"newer", TRUE);
    PressKey(VK_RETURN);
    CHECK(editing.ended.size() == 2);
}

TEST_CASE("container list editor: a cell that is scrolled out is brought in") {
    Editing editing;
    // Wider than the 420 pixels of the window, so column 1 starts out of view. The position is
    // checked against the row's left edge, which moves with the scrolling.
    editing.list.SetColumnWidth(0, 600);
    editing.list.SelectItem(1);

    const CWindow editor = editing.list.EditSelectedItem(1);
    REQUIRE(editor.IsWindow());
    CHECK(editor.RectInParent().left == editing.list.ItemRect(1).left + 600);
    CHECK(Width(editor.RectInParent()) == kColumnWidth);
    // The list has columns 0 to 2, so there is no cell to edit.
    CHECK(editing.list.EditSelectedItem(3) == nullptr);
}

/*
 * Checks the data side of the container list: set-up, cells, columns, groups, sorting, selection
 * and what a host may do from inside a notification. Most cases build a host window and a list on
 * it, change the list through its own methods and then compare return values or the shown text,
 * where a group appears as G plus its id and a row as its key. Two layers are kept apart
 * throughout: items, which the child window shows, and rows, which the model stores and which can
 * exist without an item. Keys find rows, while item indexes shift whenever something above them
 * appears or goes away.
 */
#include "container_fixture.h"

#include <algorithm>
#include <memory>

using namespace container_fixture;

TEST_CASE("container list: set-up makes an owner-drawn child that follows the container") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.AddRow(1);

    CHECK(list.ClassName() == L"CZorListViewCtrl");
    CHECK(list.Child().HasStyle(LVS_REPORT | LVS_EDITLABELS | LVS_OWNERDRAWFIXED));
    CHECK_FALSE(list.Child().HasStyle(LVS_SINGLESEL));
    // The child's user data holds the base class pointer, so the cast comes before the conversion
    // to a number. Converting a TestList pointer directly could give another address if the base
    // is not at its start.
    CHECK(::GetWindowLongPtrW(list.Child(), GWLP_USERDATA) == ToParam(static_cast<CZorListViewCtrl*>(&list)));
    CHECK(list.Header().m_hWnd == list.GetHeader().m_hWnd);
    CHECK(Height(list.ItemRect(0)) == 20);
    list.SetRowHeight(31);
    CHECK(Height(list.ItemRect(0)) == 31);
    // The container becomes 200 by 100 (205 - 5 and 105 - 5), and the child has to fill it from
    // its own origin, not from 5, 5.
    list.MoveWindow({5, 5, 205, 105});
    CHECK(list.Child().RectInParent() == RECT{0, 0, 200, 100});

    // Destroying the window also drops the stored groups, so the same object can be set up again
    // in another mode and with another number of columns. The row with key 1 must not turn up in
    // the second life.
    list.DestroyWindow();
    CHECK(list.ListHandle() == nullptr);
    CHECK(list.GetGroupCount() == 0);
    list.SetUp(host, Mode::kGrouped, 2);
    list.AddGroup(GroupInfo(1), {11});
    CHECK(list.Shown() == L"G1 11");
    CHECK(list.GetColumnCount() == 2);
}

// Calls that return an index answer -1, the others FALSE or null. Mode switches still work, as
// they need no window.
TEST_CASE("container list: without a child every operation fails") {
    CZorListViewCtrl list;
    ZorListCellInfo cell = TextCell(1, 0, L"a");
    ZorListColumnInfo column;
    const ZorListGroupInfo group = GroupInfo(1);

    CHECK_FALSE(list.CreateListCtrl(0, LVS_REPORT, 1));
    CHECK_FALSE(list.SubclassListCtrl());
    CHECK(list.InsertColumn(0, &column) == -1);
    CHECK(list.InsertItem(0) == -1);
    CHECK(list.InsertGroup(-1, &group) == -1);
    CHECK(list.GetGroupCount() == 0);
    CHECK_FALSE(list.AddItemCell(&cell));
    CHECK_FALSE(list.RemoveItemByKey(CZorListViewCtrl::kEveryKey));
    CHECK_FALSE(list.SortItems(CompareNumbers, 1));
    CHECK(list.GetSelectedIndex() == -1);
    CHECK(list.EditSelectedItem(0) == nullptr);

    // Grouping and headerless exclude each other, and the later call wins: headerless switches
    // grouping off, then grouping switches headerless off.
    list.SetGrouping(TRUE);
    list.SetHeaderless(TRUE);
    CHECK_FALSE(list.IsGrouping());
    list.SetGrouping(TRUE);
    CHECK_FALSE(list.IsHeaderless());
}

TEST_CASE("container list: plain rows store cells by key and by item") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.AddRow(10);
    list.AddRow(20);
    ZorListCellInfo cell = TextCell(10, 2, L"by key");
    ZorListCellInfo read;

    CHECK(list.AddItemCell(&cell));
    CHECK(list.GetCellText(0, 2) == L"by key");
    // The target decides where a cell belongs. The record still says key 10 and column 2, yet the
    // stored copy reads back as key 20 and column 1, taken from item 1 and the column argument.
    CHECK(list.SetCellInfo(1, &cell, 1));
    REQUIRE(list.GetCellInfo(20, 1, &read));
    CHECK(read.text == std::wstring{L"by key"});
    CHECK(read.rowKey == 20);
    CHECK(read.column == 1);
    // Plain rows live in a single group as well, so the count is 1, not 0. Its id is -1, and it
    // cannot be expanded or collapsed.
    CHECK(list.GetGroupCount() == 1);
    CHECK_FALSE(list.IsGroupExpandable(-1));

    // Text is cut to 127 characters, not refused.
    CHECK(list.SetCellText(1, 0, std::wstring(200, L'x').c_str()));
    CHECK(list.GetCellText(1, 0) == std::wstring(127, L'x'));
    list.SetEditColumn(2);
    CHECK(list.SetItemEditable(1, TRUE));
    CHECK(list.IsItemEditable(1));
    CHECK_FALSE(list.IsItemEditable(0));

    REQUIRE(list.GetItemCell(1, 1, &read));
    // Filling the whole array overwrites the terminator too. The list must not read on past the
    // end, and the stored text comes out as 127 characters plus a terminator of its own.
    std::ranges::fill(read.text, L'y');
    CHECK_FALSE(list.ReplaceCell(0, 1, &read));
    CHECK(list.ReplaceCell(1, 1, &read));
    CHECK(list.GetCellText(1, 1) == std::wstring(127, L'y'));

    // With a column given, a cell is deleted and not the item. Item 0 had its text in column 2;
    // once the cell in column 0 is gone, that text moves down to column 1 and column 2 is empty.
    CHECK(list.DeleteItem(0, 0));
    REQUIRE(list.GetItemCell(0, 1, &read));
    CHECK(read.text == std::wstring{L"by key"});
    CHECK(read.column == 1);
    CHECK_FALSE(list.GetItemCell(0, 2, &read));
    // Both items are still there, so index 2 is one past the last, and the call accepts it. The
    // next test has an index further out refused.
    CHECK(list.SetCellInfo(2, &cell, 0));
}

TEST_CASE("container list: a cell that has nowhere to go is refused") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    ZorListCellInfo cell = TextCell(1, 0, L"a");
    cell.item = 0;

    // The record names item 0 before there is one.
    CHECK_FALSE(list.AddItemCell(&cell));
    CHECK(list.InsertItem(0) == 0);
    // The item exists now but has no row yet. Storing by index needs a row, whereas AddItemCell
    // further down creates it from the record's key and item.
    CHECK_FALSE(list.SetCellInfo(0, &cell, 0));
    // With three columns the valid indexes are 0 to 2.
    cell.column = 3;
    CHECK_FALSE(list.AddItemCell(&cell));
    CHECK_FALSE(list.AddItemCell(nullptr));
    // Refused cells leave nothing behind: the group for plain rows does not exist before a first
    // cell is stored.
    CHECK(list.GetGroupCount() == 0);

    cell.column = 0;
    CHECK(list.AddItemCell(&cell));
    // UpdateCell works on grouped lists; a plain one refuses it even for a key that it holds.
    CHECK_FALSE(list.UpdateCell(1, 0, &cell));
    CHECK_FALSE(list.SetCellInfo(3, &cell, 0));
    CHECK_FALSE(list.SetCellInfo(-1, &cell, 0));
    CHECK_FALSE(list.SetCellText(1, 0, L"b"));
}

TEST_CASE("container list: columns carry their records, cells and the sort column along") {
    HostWindow host;
    TestList list{host, Mode::kPlain, 4};
    list.AddRow(TextCell(1, 2, L"two"));
    list.SetColumnValue(2, 22);
    list.SetColumnValue(3, 33);
    list.SetSortColumn(3);

    // Everything to the right moves down by one: the values from 2 and 3 to 1 and 2, the sort
    // column from 3 to 2 and the cell from 2 to 1.
    CHECK(list.DeleteColumn(1));
    CHECK(list.GetColumnValue(1) == 22);
    CHECK(list.GetColumnValue(2) == 33);
    CHECK(list.GetSortColumn() == 2);
    CHECK(list.GetCellText(0, 1) == L"two");
    CHECK_FALSE(list.DeleteColumn(3));
    CHECK(list.GetColumnCount() == 3);

    ZorListColumnInfo info;
    // The insertion reverses those shifts and also writes the new index into the caller's record.
    // The new column starts without cells.
    CHECK(list.InsertColumn(1, &info) == 1);
    CHECK(info.columnId == 1);
    CHECK(list.GetColumnWidth(1) == 50);
    CHECK(list.GetColumnValue(2) == 22);
    CHECK(list.GetSortColumn() == 3);
    CHECK(list.GetCellText(0, 2) == L"two");
    ZorListCellInfo cell;
    CHECK_FALSE(list.GetItemCell(0, 1, &cell));
    // Deleting the sort column itself does not reset it: it still reads 3, although the columns
    // left are 0 to 2.
    CHECK(list.DeleteColumn(3));
    CHECK(list.GetSortColumn() == 3);

    CHECK_FALSE(list.AppendColumnInfo(&info));
    // The records go, but the header keeps its three columns. The append that was refused before
    // is now accepted, and the count then reads 4.
    list.DeleteAllColumns();
    CHECK_FALSE(list.GetColumnInfo(0, &info));
    CHECK(list.GetHeader().GetItemCount() == 3);
    CHECK(list.AppendColumnInfo(&info));
    CHECK(list.GetColumnCount() == 4);
}

TEST_CASE("container list: groups give their odd answers") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    const ZorListGroupInfo open = GroupInfo(1);
    const ZorListGroupInfo closed = GroupInfo(2, FALSE);

    // A grouped list answers 1 here but adds no item, as the first group still lands at index 0.
    CHECK(list.InsertItem(0) == 1);
    CHECK(list.InsertGroup(-1, &open) == 0);
    CHECK(list.InsertGroup(-1, &open) == -1);
    // The first argument is the id of the group to insert before, and -1 appends. The closed group
    // therefore takes index 0 and pushes group 1 to index 1.
    CHECK(list.InsertGroup(1, &closed) == 0);
    CHECK(list.AddRowTo(1, 11) == 2);
    // A return of -1 has two meanings: the row was stored in a collapsed group and has no item,
    // or, as on the next line, the group does not exist.
    CHECK(list.AddRowTo(2, 21) == -1);
    CHECK(list.AddRowTo(3, 31) == -1);
    CHECK(list.Shown() == L"G2 G1 11");
    CHECK(list.GroupHasRows(2));
    // A collapsed group counts 0 rows even though it holds one. GroupHasRows tells the two cases
    // apart.
    CHECK(list.GetGroupRowCount(2) == 0);
    CHECK(list.GetItemByGroupId(3) == -2);
    CHECK_FALSE(list.DeleteItem(0));

    ZorListCellInfo cell = TextCell(21, 1, L"hidden");
    CHECK(list.UpdateCell(21, 1, &cell));
    // The record carries key 21, so it is refused for row 11. Key argument and record have to
    // agree.
    CHECK_FALSE(list.UpdateCell(11, 1, &cell));
    cell.rowKey = 99;
    CHECK_FALSE(list.SetCellInfo(1, &cell, 2));

    list.SetGrouping(FALSE);
    const ZorListGroupInfo unseen = GroupInfo(4);
    // With grouping off the group is stored but gets no item. An id without an item gives -1 on
    // lookup, an unknown id -2.
    CHECK(list.InsertGroup(-1, &unseen) == -1);
    CHECK(list.HasGroup(4));
    CHECK(list.GetItemByGroupId(4) == -1);
}

TEST_CASE("container list: a changed expanded flag in the group's record shows or hides its rows") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    list.AddGroup(GroupInfo(1), {11, 12});
    list.AddGroup(GroupInfo(2), {21});
    list.SetSortColumn(2);
    ZorListGroupInfo info;
    REQUIRE(list.GetGroupInfo(1, &info));

    info.expanded = FALSE;
    info.background = kRed;
    // The record was read from group 1 and still carries its id, so group 2 refuses it.
    CHECK_FALSE(list.SetGroupInfo(2, &info));
    CHECK(list.SetGroupInfo(1, &info));
    CHECK(list.SetGroupText(2, L"Two"));
    CHECK(list.Shown() == L"G1 Two 21");
    CHECK(list.GetFirstGroupBackground() == kRed);

    // The hook sorts in descending order from inside the call that the list makes to its host
    // while expanding. Rows 11 and 12 must come out as 12 11, and the host must be called just
    // once.
    list.afterCall = [&] { CHECK(list.SortItems(CompareNumbers, -1)); };
    info.expanded = TRUE;
    CHECK(list.SetGroupInfo(1, &info));
    CHECK(list.TakeCalls() == Calls{L"resort 2 1"});
    CHECK(list.Shown() == L"G1 12 11 Two 21");
    CHECK(list.DeleteGroup(1));
    CHECK(list.Shown() == L"Two 21");
}

TEST_CASE("container list: removing an item keeps its row, and keys can name group rows") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    list.AddGroup(GroupInfo(1), {11, 12});
    list.AddGroup(GroupInfo(2), {21, 22});
    list.SetGroupSortKey(2, 22);

    CHECK(list.RemoveItemByKey(11));
    CHECK_FALSE(list.RemoveItemByKey(11));
    // With 11 gone from the screen, G1 is item 0 and 12 is item 1, so 13 becomes item 2. The row
    // count is 3 because 11 is still stored, and collapsing and expanding the group brings it
    // back.
    CHECK(list.AddRowTo(1, 13) == 2);
    CHECK(list.GetGroupRowCount(1) == 3);
    list.ExpandGroup(1, FALSE);
    CHECK(list.Shown() == L"G1 G2 21 22");
    list.ExpandGroup(1, TRUE);
    CHECK(list.Shown() == L"G1 11 12 13 G2 21 22");

    // Group 2 has sort key 22, the same number as one of its rows, and its group row comes first.
    // Deleting by key therefore hits the group row and is refused, while removing takes that item
    // away and leaves 21 and 22 in place.
    CHECK_FALSE(list.DeleteItemByKey(22));
    CHECK(list.RemoveItemByKey(22));
    CHECK(list.Shown() == L"G1 11 12 13 21 22");
    CHECK(list.RemoveItemByKey(CZorListViewCtrl::kEveryKey));
    CHECK(list.GetItemCount() == 0);
    CHECK(list.GetGroupRowCount(2) == 2);
}

TEST_CASE("container list: of rows that share a key, the one in the earliest group is meant") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    list.AddGroup(GroupInfo(1));
    list.AddGroup(GroupInfo(2), {5});
    // Group 1 gets its row last but stands first, so position in the list decides and not the
    // order of insertion.
    list.AddRowTo(1, 5);
    ZorListCellInfo cell;

    REQUIRE(list.GetCellInfo(5, 0, &cell));
    CHECK(cell.groupId == 1);
    CHECK(list.GetItemByKey(5) == 1);
    CHECK(list.DeleteItemByKey(5));
    CHECK(list.Shown() == L"G1 G2 5");
}

TEST_CASE("container list: items changed behind the model's back count as having no row") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    for (const UINT_PTR key : {3, 2, 1, 4}) {
        list.AddRow(key);
    }
    // The base class methods bypass the model. Afterwards item 0 carries foreign data, item 1 a
    // pointer that is off by one, and item 4 is a new one without a row. Lookup, sorting and
    // painting must cope with all three.
    list.CListControlWnd::InsertItem(0, L"", 0x1234);
    list.SetItemData(1, list.GetItemData(1) + 1);
    const auto* const data = FromParam<const ZorListItemData*>(list.GetItemData(4));
    CHECK(data->row->key == 4);
    list.CListControlWnd::DeleteItem(4);
    list.InsertItem(4);

    CHECK(list.GetItemKey(0) == 0);
    CHECK(list.GetItemByKey(3) == -1);
    CHECK(list.GetItemByKey(4) == -1);
    CHECK(list.GetItemByKey(1) == 3);
    CHECK(list.SortItems(CompareNumbers, 1));
    list.Child().RedrawWindow();
    // Row 4 lost its item but is still stored, so deleting by key succeeds and the item count
    // stays at 5.
    CHECK(list.DeleteItemByKey(4));
    CHECK(list.GetItemCount() == 5);
}

TEST_CASE("container list: the sort flags choose what is ordered") {
    // With both flags off, rows are sorted inside groups that stay put. Sorting by group alone
    // moves the groups by their keys, 100 before 200, and leaves the rows as inserted.
    // Groups-then-rows does both and overrides the other flag.
    const struct {
        BOOL byGroup, groupsThenRows;
        const wchar_t* shown;
    } cases[] = {{FALSE, FALSE, L"G1 21 22 G2 11 12"},
                 {TRUE, FALSE, L"G2 12 11 G1 22 21"},
                 {FALSE, TRUE, L"G2 11 12 G1 21 22"},
                 {TRUE, TRUE, L"G2 11 12 G1 21 22"}};
    for (const auto& [byGroup, groupsThenRows, shown] : cases) {
        HostWindow host;
        TestList list{host, Mode::kGrouped};
        list.AddGroup(GroupInfo(1), {22, 21});
        list.AddGroup(GroupInfo(2), {12, 11});
        list.SetGroupSortKey(1, 200);
        list.SetGroupSortKey(2, 100);
        list.SetSortByGroup(byGroup);
        list.SetSortGroupsThenRows(groupsThenRows);

        // Sorting is refused while painting is suspended.
        list.SuspendPainting(TRUE);
        CHECK_FALSE(list.SortItems(CompareNumbers, 1));
        list.SuspendPainting(FALSE);
        CHECK(list.SortItems(CompareNumbers, 1));
        CHECK(list.Shown() == shown);
        CHECK(list.GetLastSort().byGroup == byGroup);
    }
}

// Each possible pair here has a flaw on at least one side: key 0, an item without a row, or a
// group id 99 that does not exist. The only sound row is 5, so the comparator must not run at all.
TEST_CASE("container list: the comparator is spared keys of 0, missing rows and missing groups") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.AddRow(5);
    list.AddRow(0);
    list.InsertItem(2);
    ZorListCellInfo stray = TextCell(7, 0, L"7");
    stray.groupId = 99;
    list.AddRow(stray);
    list.SetGroupSortKey(-1, 1);
    list.SetSortGroupsThenRows(TRUE);

    int calls = 0;
    list.SortItems([](UINT_PTR, UINT_PTR, LPARAM count) CALLBACK { return ++*FromParam<int*>(count); },
                   ToParam(&calls));
    CHECK(calls == 0);
}

TEST_CASE("container list: QuickSort orders a range and survives a senseless comparator") {
    std::vector<UINT_PTR> values{9, 5, 3, 8, 3, 1, 7, 0};
    // Both bounds are inclusive, so 9 at index 0 and 0 at index 7 stay where they are. Without a
    // comparator the call changes nothing.
    CZorListViewCtrl::QuickSort(values.data(), 1, 6, nullptr, 1);
    CHECK(values[1] == 5);
    CZorListViewCtrl::QuickSort(values.data(), 1, 6, CompareNumbers, 1);
    CHECK(values == std::vector<UINT_PTR>{9, 1, 3, 3, 5, 7, 8, 0});

    const auto before = values;
    // A comparator that always answers -1 has no consistent order. What counts is that the sort
    // ends and neither loses nor duplicates a value.
    CZorListViewCtrl::QuickSort(
        values.data(), 0, 7, [](UINT_PTR, UINT_PTR, LPARAM) CALLBACK { return -1; }, 0);
    CHECK(std::ranges::is_permutation(values, before));
}

TEST_CASE("container list: selection") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    for (const UINT_PTR key : {1, 2, 3}) {
        list.AddRow(key);
    }
    list.SelectItem(0);
    list.SetItemSelected(1, TRUE, FALSE);
    list.SetItemSelected(1, FALSE, FALSE);
    // Item 1 still counts as selected after the call with FALSE. The TRUE in the last argument of
    // the next call is what clears the other items.
    CHECK(list.GetSelectedCount() == 2);
    list.SetItemSelected(2, TRUE, TRUE);
    CHECK(list.GetSelectedIndex() == 2);
    list.ShowSelection(FALSE);
    CHECK(list.GetSelectedIndex() == -1);
}

TEST_CASE("container list: a full group refuses another row") {
    HostWindow host;
    TestList list{host, Mode::kGrouped, 1};
    // The group is collapsed, so its rows get no items and the long loop stays quick.
    list.AddGroup(GroupInfo(1, FALSE));
    list.AddGroup(GroupInfo(2), {100'000});
    for (UINT_PTR key = 1; key <= 65'521; ++key) {
        list.AddRowTo(1, key);
    }
    ZorListCellInfo cell;
    // A group takes 65'520 rows, and the next one is refused. A move into the full group must also
    // leave the row where it was.
    CHECK(list.GetCellInfo(65'520, 0, &cell));
    CHECK_FALSE(list.GetCellInfo(65'521, 0, &cell));
    CHECK_FALSE(list.MoveItemToGroup(100'000, 2, 1));
    CHECK(list.Shown() == L"G1 G2 100000");
}

TEST_CASE("container list: a host may empty or delete the list while its items come and go") {
    // The flag says whether the operation inserts items. Group 2 starts collapsed so that
    // expanding it does, and group 3 starts empty as the target of the move.
    const struct {
        void (*operation)(TestList&);
        bool inserts;
    } cases[] = {
        {[](TestList& list) { list.ExpandGroup(1, FALSE); }, false},
        {[](TestList& list) { list.ExpandGroup(2, TRUE); }, true},
        {[](TestList& list) { list.DeleteGroup(1); }, false},
        {[](TestList& list) { list.DeleteGroupItems(1); }, false},
        {[](TestList& list) { list.MoveItemToGroup(11, 1, 3); }, true},
    };
    for (const auto& [operation, inserts] : cases) {
        for (const bool deletes : {false, true}) {
            HostWindow host;
            auto list = std::make_unique<TestList>(host, Mode::kGrouped);
            list->AddGroup(GroupInfo(1), {11, 12, 13});
            list->AddGroup(GroupInfo(2, FALSE), {21, 22, 23});
            list->AddGroup(GroupInfo(3));
            list->observer = [&](Message& message) {
                // The list view itself does not survive deletions inside LVN_DELETEITEM.
                if (CodeOf(message) != LVN_INSERTITEM && !(deletes && CodeOf(message) == LVN_DELETEITEM)) {
                    return;
                }
                // Cleared first, as deleting the groups sends further notifications that must not
                // start this again.
                list->observer = nullptr;
                if (deletes) {
                    list->UnsubclassWindow(); // Keeps the window, in whose procedure we are.
                    list.reset();
                } else {
                    for (const int group : {1, 2, 3}) {
                        list->DeleteGroup(group);
                    }
                }
            };
            operation(*list);
            // Each operation inserts or deletes at least one item, so in the deleting runs the
            // list must be gone. In the emptying runs the observer acts on insertions alone, hence
            // no claim about operations without any. An item left over would mean that the
            // operation went on inserting after its group had vanished.
            CHECK((deletes ? !list : !inserts || list->GetItemCount() == 0));
        }
    }
}

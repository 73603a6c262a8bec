#include "extended_fixture.h"

#include <algorithm>
#include <random>

using namespace extended_fixture;

TEST_CASE_FIXTURE(PlainList, "extended list: rows, cells and columns without grouping") {
    CHECK(list.AddGroup(1) == -1);
    CHECK(list.InsertItem(nullptr) == -1);
    list.AddRow(10);
    list.AddRow(30);
    const ZorListExItemInfo twin{.id = 30, .value = 20};
    CHECK(list.InsertItemAt(&twin, 3) == -1);
    CHECK(list.InsertItemAt(&twin, 1) == 1);
    CHECK(list.GetGroupId(0) == ZOR_LISTEX_DEFAULT_GROUP);
    CHECK(list.GetCellValueById(30, 0) == 20);
    CHECK(list.DeleteItem(2));
    CHECK(recorder.Take() == Calls{L"free 30"});

    CHECK(list.GetCellValue(0, 2) == 10);
    list.SetExactColumnValues(TRUE);
    CHECK(list.GetCellValue(0, 2) == 0);
    CHECK_FALSE(list.SetCellValue(0, 3, 1));
    list.SetCell(10, 1, ZOR_LISTEX_CELL_HOST_VALUED, 11);
    list.SetCell(10, 2, ZOR_LISTEX_CELL_PLAIN, 12);
    CHECK_FALSE(list.SetCellSecondValue(0, 2, 5));
    CHECK(list.SetCellThirdValue(0, 1, 5, L"five"));
    CHECK(std::wstring{list.GetCell(0, 1)->text} == L"five");

    CHECK(list.AddColumn(1) == 1);
    CHECK(list.FindItemByValue(11, 2) == 0);
    CHECK(list.FindColumnByData(102) == 3);
    CHECK(list.GetTotalColumnWidth() == 4 * kColumnWidth);
    CHECK(list.DeleteColumn(2));
    list.DestroyWindow();
    CHECK(recorder.Take() == Calls{L"cell 2 11", L"column 2 101", L"free 10", L"free 12", L"free 20"});
    CHECK(list.GetHandler() == nullptr);
    CHECK(list.AddRow(1) == -1);
    CHECK(list.Create(host, kListId));
    CHECK(list.SetListFont(20) == -1);
    list.AddColumn(0);
    CHECK(list.SetListFont(20) + list.SetListFont(22) == 2);
}

TEST_CASE_FIXTURE(GroupedList, "extended list: groups take, hide and give up their rows") {
    list.AddGroup(1, {11, 2});
    list.AddGroup(2, {}, FALSE);
    CHECK(list.AddGroup(2) == -1);
    CHECK(list.AddRow(99, 9) == -1);
    CHECK(list.AddRow(21, 2) == 1);
    CHECK(list.DeleteItem(2)); // The row that shares its id with a group.
    CHECK(list.MoveItemToGroup(11, 2) == 1);
    CHECK(list.GetRowCount() == 4);
    CHECK(recorder.Take() == Calls{L"free 2"});

    list.SetExpandButtonLayout({.userValue = 77});
    ZorListExItemInfo info;
    REQUIRE(list.GetCellInfoById(2, 0, &info));
    info.expanded = TRUE;
    list.SetCellInfoById(2, 0, &info);
    list.ExpandGroup(2, TRUE);
    CHECK(list.Shown() == Ids{1, 2, 21, 11});
    CHECK(recorder.Take() == Calls{L"expand 1 77 1 2"});

    CHECK(list.SortItems(CompareValues, 1) == -1);
    CHECK(list.FilterItems(L"x", IsMultiple, 3) == -1);
    CHECK(list.FilterItems(L"", IsMultiple, ZOR_LISTEX_FILTER_TEXT) == 0);
    CHECK(list.Shown() == Ids{1, 2, 11, 21});
    CHECK(list.FilterItems(nullptr, IsMultiple, ZOR_LISTEX_FILTER_ALL) == 4);
    CHECK(list.FilterItems(nullptr, IsMultiple, ZOR_LISTEX_FILTER_ALL) == 0);
}

TEST_CASE_FIXTURE(GroupedList, "extended list: check states pass between a group and its rows") {
    list.AddGroup(1, {11, 12, 13});
    list.SetItemStateById(11, ZOR_LISTEX_CHECKED);
    list.SetItemState(2, ZOR_LISTEX_CHECKED, TRUE);
    CHECK(list.GetItemState(0) == ZOR_LISTEX_PARTLY_CHECKED);

    list.Child().SelectItem(0);
    list.Child().Send(WM_KEYDOWN, VK_SPACE);
    CHECK(list.GetGroupCheckedCount(1) == 2);
    CHECK(recorder.Take() == Calls{L"state 2 1 0 12", L"state 0 2 1 1"});

    list.DeleteItemById(13);
    CHECK(list.UpdateGroupStateOfRow(1) == -1);
    CHECK(list.UpdateGroupStateOfRow(11) == 1);
    CHECK(list.GetItemState(0) == ZOR_LISTEX_CHECKED);
    list.Child().Send(WM_KEYDOWN, VK_SPACE);
    CHECK(list.GetGroupCheckedCount(1) == 0);
}

namespace {

/// What a grouped list should show, worked out the plain way.
struct SimpleModel {
    struct Group {
        bool expanded = true;
        Ids rows;
    };

    void Hide(int id) { std::erase(shown, id); }
    bool IsShown(int id) const { return std::ranges::count(shown, id) > 0; }
    bool IsIn(int id, int group) { return std::ranges::count(groups[group].rows, id) > 0; }

    Ids::iterator EndOf(int group) {
        return std::find_if(std::ranges::find(shown, group) + 1, shown.end(), [&](int id) { return !IsIn(id, group); });
    }

    void Add(int id, int group) {
        groups[group].rows.push_back(id);
        if (IsShown(group) && groups[group].expanded) {
            shown.insert(EndOf(group), id);
        }
    }

    void Remove(int id) {
        Hide(id);
        for (auto& [groupId, group] : groups) {
            std::erase(group.rows, id);
        }
    }

    void RenewGroup(int group) {
        for (const int id : std::exchange(groups[group], {}).rows) {
            Hide(id);
        }
        Hide(group);
        std::erase(order, group);
        order.push_back(group);
        shown.push_back(group);
    }

    void Sort() {
        for (const int group : order) {
            std::sort(std::ranges::find(shown, group) + 1, EndOf(group),
                      [this](int a, int b) { return a * direction < b * direction; });
        }
    }

    void Filter(int divisor) {
        shown.clear();
        for (const int group : order) {
            if (divisor == 0) {
                shown.push_back(group);
            }
            std::ranges::copy_if(groups[group].rows, std::back_inserter(shown),
                                 [&](int id) { return divisor == 0 ? groups[group].expanded : id % divisor == 0; });
        }
    }

    std::map<int, Group> groups;
    Ids order;
    Ids shown;
    int direction = 1;
};

} // namespace

TEST_CASE_FIXTURE(GroupedList, "extended list: random operations show what a simple model shows") {
    list.ShowWindow(SW_HIDE);
    list.SetComparator(CompareValues, 1);
    SimpleModel model;
    for (int group = 1; group <= 4; ++group) {
        list.AddGroup(group);
        model.RenewGroup(group);
    }
    std::minstd_rand random;
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    for (int step = 0; step < 1500; ++step) {
        const int group = 1 + below(4);
        const Ids rows = model.groups[group].rows;
        const int id = rows.empty() ? 0 : rows[static_cast<std::size_t>(below(static_cast<int>(rows.size())))];
        const bool filtered = list.GetFilterMode() == ZOR_LISTEX_FILTER_TEXT;
        const int action = below(20);
        if (action < 7) {
            const int newId = 10 + step * 7919 % 10'007;
            list.AddRow(newId, group);
            list.SetCell(newId, 2, ZOR_LISTEX_CELL_PLAIN, static_cast<UINT_PTR>(newId) + 1);
            model.Add(newId, group);
        } else if (action < 9 && id) {
            model.IsShown(id) ? list.DeleteItem(list.GetItemOfId(id)) : list.DeleteItemById(id);
            model.Remove(id);
        } else if (action < 11 && id) {
            list.MoveItemToGroup(id, group % 4 + 1);
            model.Remove(id);
            model.Add(id, group % 4 + 1);
        } else if (action < 14 && id && !filtered) {
            const bool expand = model.groups[group].expanded = !model.groups[group].expanded;
            list.ExpandGroup(group, expand);
            if (expand) {
                model.Filter(0);
                model.Sort();
            } else {
                std::erase_if(model.shown, [&](int shown) { return model.IsIn(shown, group); });
            }
        } else if (action == 14) {
            list.DeleteItemById(group);
            list.AddGroup(group);
            model.RenewGroup(group);
        } else if (action == 15 && !filtered) {
            list.SortItems(CompareValues, model.direction *= -1);
            model.Sort();
        } else if (action == 16) {
            list.FilterItems(L"xx", IsMultiple, ZOR_LISTEX_FILTER_TEXT);
            model.Filter(2);
        } else if (action > 16 && filtered) {
            list.FilterItems(nullptr, IsMultiple, ZOR_LISTEX_FILTER_ALL);
            model.Filter(0);
            model.Sort();
        }
        CAPTURE(step);
        REQUIRE(list.Shown() == model.shown);
        if (id && model.IsShown(id)) {
            REQUIRE(list.GetCellValue(list.GetItemOfId(id), 2) == static_cast<UINT_PTR>(id) + 1);
        }
    }
}

TEST_CASE_FIXTURE(PlainList, "extended list: a list without groups holds 65,520 rows, and refuses one more" *
                                 doctest::skip(WineChecksTheHeap())) {
    constexpr int kMostRows = 65'520;
    list.GetListCtrl().SetRedraw(FALSE);
    for (int id = 0; id < kMostRows; ++id) {
        REQUIRE(list.AddRow(id) == id);
    }
    CHECK(list.AddRow(kMostRows) == -1);
    CHECK(list.GetRowCount() == kMostRows);
    CHECK(list.DeleteItem(0));
    CHECK(list.AddRow(kMostRows) == kMostRows - 1);
}

// An extended list that is set up in a host window, with a handler that records what it is told.
#pragma once

#include "support/testing.h"

#include <zorui/lists/extended_list.h>

#include <functional>

namespace extended_fixture {

constexpr int kColumnWidth = 100;
constexpr int kListId = 7;

using Calls = std::vector<std::wstring>;
using Ids = std::vector<int>;

inline int CALLBACK CompareValues(UINT_PTR a, UINT_PTR b, LPARAM direction) {
    return ((a > b) - (a < b)) * static_cast<int>(direction);
}

/// Keeps the values that are multiples of the text's length.
inline BOOL CALLBACK IsMultiple(UINT_PTR value, const wchar_t* text) {
    return value % std::wcslen(text) == 0;
}

class Recorder : public IZorListViewCtrlExMsgHandle {
public:
    int OnMouseMove(HWND, WPARAM, LPARAM, BOOL*) override { return 0; }
    int OnItemStateChanged(HWND, int item, int, int state, BOOL groupRow, UINT_PTR value) override {
        return Record(L"state", item, state, groupRow, value);
    }
    int OnGroupExpanded(HWND, int item, UINT_PTR user, BOOL expanded, UINT_PTR value) override {
        return Record(L"expand", item, user, expanded, value);
    }
    int OnDrawHeaderItemBk(HWND, HDC dc, RECT bounds, int, BOOL, BOOL, LPARAM) override {
        return ::FillRect(dc, &bounds, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    }
    int OnDrawHeaderItem(HWND, HDC, RECT, int column, BOOL, BOOL, LPARAM data) override {
        return Record(L"header", column, data);
    }
    int OnHeaderMouseMove(HWND, RECT, int, RECT, LPARAM) override { return 0; }
    int OnColumnDeleted(int column, LPARAM data) override { return Record(L"column", column, data); }
    int OnColumnCellDeleted(int column, UINT_PTR value) override { return Record(L"cell", column, value); }
    int OnEditEnd(int item, int column, const wchar_t* text, UINT_PTR value) override {
        return Record(L"edit " + std::wstring{text}, item, column, value);
    }
    int OnReserved() override { return 0; }
    int OnDeleteCellData(ZorListExItemInfo*, int, UINT_PTR, UINT_PTR value) override { return Record(L"free", value); }
    int OnHotItemChanged(HWND, int newItem, int, BOOL*, LPARAM) override { return hotItem = newItem; }
    int OnHotItemLeave(HWND, int, int, BOOL*, LPARAM) override { return hotItem = -1; }
    int OnPreTranslateMessage(HWND, UINT id, WPARAM, LPARAM, BOOL* handled) override {
        return *handled = id == swallowed;
    }

    Calls Take() { return std::exchange(m_calls, {}); }

    int hotItem = -1;
    UINT swallowed = WM_APP;
    std::function<void()> afterCall;

private:
    int Record(std::wstring call, auto... arguments) {
        ((call += L" " + std::to_wstring(arguments)), ...);
        m_calls.push_back(std::move(call));
        if (const auto action = afterCall) {
            action();
        }
        return 1;
    }

    Calls m_calls;
};

/// Rows have their id as their value. Column n has the item data 100 + n.
class TestList : public CZorListViewCtrlEx {
public:
    TestList(HWND host, Recorder& recorder, BOOL grouping) {
        SetHandler(&recorder);
        SetGrouping(grouping);
        Create(host, kListId);
        MoveWindow({0, 0, 400, 240});
        for (int column = 0; column < 3; ++column) {
            AddColumn(column);
        }
    }

    int AddColumn(int column) {
        wchar_t title[] = L"Title";
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_LPARAM;
        item.pszText = title;
        item.cxy = kColumnWidth;
        item.lParam = 100 + column;
        return InsertColumn(column, &item);
    }

    int AddRow(int id, int groupId = 0) {
        const ZorListExItemInfo info{.id = id, .groupId = groupId, .value = static_cast<UINT_PTR>(id)};
        return InsertItem(&info);
    }

    int AddGroup(int id, const Ids& rows = {}, BOOL expanded = TRUE) {
        const ZorListExItemInfo info{
            .groupRow = TRUE, .id = id, .value = static_cast<UINT_PTR>(id), .expanded = expanded};
        const int item = InsertItem(&info);
        for (const int row : rows) {
            AddRow(row, id);
        }
        return item;
    }

    void SetCell(int id, int column, int kind, UINT_PTR value) {
        const ZorListExItemInfo info{.value = value, .kind = kind};
        REQUIRE(SetCellInfoById(id, column, &info));
    }

    Ids Shown() const {
        Ids ids;
        for (int item = 0; item < Child().GetItemCount(); ++item) {
            ids.push_back(GetItemId(item));
        }
        return ids;
    }

    CListViewCtrl Child() const { return GetListCtrl(); }

    RECT Cell(int item, int column) const {
        const RECT row = Child().ItemRect(item);
        return RectAt({row.left + column * kColumnWidth, row.top}, {kColumnWidth, Height(row)});
    }
    POINT Middle(int item, int column) const { return CenterOf(Cell(item, column)); }
};

template <BOOL kGrouping>
struct Fixture {
    HostWindow host;
    Recorder recorder;
    TestList list{host, recorder, kGrouping};
};

using PlainList = Fixture<FALSE>;
using GroupedList = Fixture<TRUE>;

} // namespace extended_fixture

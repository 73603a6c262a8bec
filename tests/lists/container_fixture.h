// A container list that is set up in a host window and records what it tells its derived class.
#pragma once

#include "support/testing.h"

#include <zorui/lists/container_list.h>
#include <zorui/toolkit/strings.h>

#include <functional>

namespace container_fixture {

// SetUp gives this width to every column, and Cell and the pixel numbers in the tests count on it.
// The row height is not set here: it is what the tests expect of the list.
constexpr int kColumnWidth = 120;
constexpr int kRowHeight = 20;

enum class Mode { kPlain, kGrouped, kHeaderless };

// Leaves the item unset, which AddRow fills in. Text that is too long for the cell's buffer is
// cut.
inline ZorListCellInfo TextCell(UINT_PTR key, int column, std::wstring_view text) {
    ZorListCellInfo cell;
    cell.kind = ZOR_CELL_TEXT;
    cell.rowKey = key;
    cell.column = column;
    CopyTruncated(cell.text, text);
    return cell;
}

// The text is what Shown prints, "G1" for an id of 1. The white background lets a test find what
// is drawn by looking for all but white.
inline ZorListGroupInfo GroupInfo(int id, BOOL expanded = TRUE) {
    ZorListGroupInfo group;
    group.groupId = id;
    group.kind = ZOR_GROUP_TEXT;
    group.expanded = expanded;
    group.background = kWhite;
    CopyTruncated(group.text, L"G" + std::to_wstring(id));
    return group;
}

/// A parameter of -1 sorts in descending order.
inline int CALLBACK CompareNumbers(UINT_PTR a, UINT_PTR b, LPARAM direction) {
    // Compares instead of subtracting, since the keys are unsigned. With a direction of -1, keys 1
    // and 3 give -1 * -1 = 1, so 3 comes first.
    return (a < b ? -1 : a > b ? 1 : 0) * static_cast<int>(direction);
}

// Turns the list's virtual calls into lines of text such as "click 0 1 2", which a test takes with
// TakeCalls and compares in order.
class TestList : public CZorListViewCtrl {
public:
    TestList(HWND host, Mode mode, int columns = 3) { SetUp(host, mode, columns); }
    // Destroys the window while this class's overrides and members still exist; in the base
    // destructor, messages could no longer reach them.
    ~TestList() override { DestroyWindow(); }

    void SetUp(HWND host, Mode mode, int columns) {
        SetGrouping(mode == Mode::kGrouped);
        SetHeaderless(mode == Mode::kHeaderless);
        SetHeaderlessColumnCount(columns);
        Create(host, {0, 0, 420, 240});
        CreateListCtrl(0, WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 7);
        SetListStyle();
        SubclassListCtrl();
        for (int column = 0; column < columns; ++column) {
            ZorListColumnInfo info;
            if (mode == Mode::kHeaderless) {
                // Names the base class to get past the container's own InsertColumn, which takes a
                // ZorListColumnInfo. The width of 0 lasts only until SetColumnWidth below.
                CListControlWnd::InsertColumn(column, L"", LVCFMT_LEFT, 0);
            } else {
                InsertColumn(column, &info);
            }
            SetColumnWidth(column, kColumnWidth);
        }
    }

    CWindow Child() const { return ListHandle(); }

    /// Appends a plain row with one cell.
    void AddRow(ZorListCellInfo cell) {
        // The cell is a copy, so its item can be set here without changing the caller's.
        cell.item = InsertItem(GetItemCount());
        REQUIRE(AddItemCell(&cell));
    }
    /// Appends a plain row whose first cell shows its key.
    void AddRow(UINT_PTR key) { AddRow(TextCell(key, 0, std::to_wstring(key))); }

    int AddRowTo(int groupId, UINT_PTR key) {
        const ZorListCellInfo cell = TextCell(key, 0, std::to_wstring(key));
        return InsertGroupItem(groupId, &cell);
    }

    void AddGroup(const ZorListGroupInfo& group, std::initializer_list<UINT_PTR> keys = {}) {
        InsertGroup(-1, &group);
        for (const UINT_PTR key : keys) {
            AddRowTo(group.groupId, key);
        }
    }

    /// The first column, top to bottom: "G1 11 12 G2".
    std::wstring Shown() const {
        std::wstring shown;
        for (int item = 0; item < GetItemCount(); ++item) {
            shown += (item == 0 ? L"" : L" ") + GetCellText(item, 0);
        }
        return shown;
    }

    // Worked out from the fixed width, not asked of the list, so it holds only while the columns
    // keep that width: in a row that starts at 0, column 1 reaches from 120 to 240.
    RECT Cell(int item, int column) const {
        const RECT row = ItemRect(item);
        return RectAt({row.left + column * kColumnWidth, row.top}, {kColumnWidth, Height(row)});
    }

    /// A point given from the cell's top-left corner.
    POINT InCell(int item, int column, POINT point) const {
        // The point may lie outside the cell: {120, 10} from column 0 is the first pixel of column
        // 1.
        return TopLeft(Offset(Cell(item, column), point.x, point.y));
    }

    // Empties the log as well, so that each check sees only the calls made since the one before.
    std::vector<std::wstring> TakeCalls() { return std::exchange(m_calls, {}); }

    /// Sees the container's messages first, as a host's own map would.
    std::function<void(Message&)> observer;
    // Runs at the end of each recorded call, and may delete the list.
    std::function<void()> afterCall;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe({WM_NOTIFY, WM_MOUSEMOVE, ZOR_UM_LIST_GRIDLINES},
                     [copy = observer](Message& message) { copy ? copy(message) : void(); })
            .Chain<CZorListViewCtrl>()
            .Handled();
    }

    void OnClickLink(int item, int column, BOOL right) override { Record(L"link", {item, column, right}); }
    // Kept apart from the log, and only the last one, so that moving over the header adds nothing
    // to what TakeCalls returns.
    void OnHeaderItemHot(int column, BOOL content, BOOL second) override { hot = {column, content, second}; }
    void OnHeaderItemClick(int column, int part) override { Record(L"header", {column, part}); }
    void OnClickItem(int item, int column, int part) override { Record(L"click", {item, column, part}); }
    void OnHeaderClickSort(int column, BOOL ascending, int) override { Record(L"sort", {column, ascending}); }
    void ReSortItems(int column, BOOL ascending) override { Record(L"resort", {column, ascending}); }

    std::vector<int> hot;

private:
    void Record(std::wstring call, std::initializer_list<int> arguments) {
        for (const int argument : arguments) {
            call += L" " + std::to_wstring(argument);
        }
        m_calls.push_back(std::move(call));
        // Called through a local copy, because the call may delete this list and the member with
        // it. Nothing after it may touch a member.
        if (const auto copy = afterCall) {
            copy();
        }
    }

    std::vector<std::wstring> m_calls;
};

using Calls = std::vector<std::wstring>;

// Only WM_NOTIFY carries an NMHDR in its lParam, so other messages must not be read as one.
inline UINT CodeOf(const Message& message) {
    return message.id == WM_NOTIFY ? message.As<NMHDR>()->code : 0;
}

} // namespace container_fixture

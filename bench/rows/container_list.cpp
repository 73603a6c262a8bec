// The container list beside a bare list view with the same texts.
#include "bench.h"
#include "support/input.h"
#include "support/leaks.h"

#include <zorui/lists/container_list.h>
#include <zorui/toolkit/strings.h>

#include <string>

using namespace zorui;

namespace {

constexpr int kRows = 20'000;
constexpr int kColumns = 4;
constexpr int kGroups = 20;
constexpr int kColumnWidth = 150;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | LVS_REPORT;
constexpr RECT kOurBounds{0, 0, 1000, 380};
constexpr RECT kBareBounds{0, 400, 1000, 780};

/// Unique, not 0, and in no order.
UINT_PTR KeyOf(int row) {
    return static_cast<UINT_PTR>(row + 1) * 7919 % 100'003;
}

std::wstring TextOf(int row, int column) {
    return L"Row " + std::to_wstring(row) + L", column " + std::to_wstring(column);
}

ZorListCellInfo CellOf(int row, int column) {
    ZorListCellInfo cell;
    cell.kind = ZOR_CELL_TEXT;
    cell.item = row;
    cell.column = column;
    cell.rowKey = KeyOf(row);
    CopyTruncated(cell.text, TextOf(row, column));
    return cell;
}

template <class Key>
int CALLBACK Compare(Key a, Key b, LPARAM mask) {
    const LPARAM first = static_cast<LPARAM>(a) ^ mask;
    const LPARAM second = static_cast<LPARAM>(b) ^ mask;
    return (first > second) - (first < second);
}

struct OurList : CZorListViewCtrl {
    explicit OurList(HWND parent, const RECT& bounds = kOurBounds, BOOL grouping = FALSE) {
        SetGrouping(grouping);
        Create(parent, bounds);
        CreateListCtrl(0, kListStyle, 1);
        SetListStyle();
        SubclassListCtrl();
        for (int column = 0; column < kColumns; ++column) {
            ZorListColumnInfo info;
            CopyTruncated(info.text, L"Column");
            InsertColumn(column, &info);
            SetColumnWidth(column, kColumnWidth);
        }
    }

    void Fill(int rows) {
        m_list.SetRedraw(FALSE);
        for (int row = 0; row < rows; ++row) {
            IsGrouping() ? AddGroupedRow(row, row * kGroups / rows) : AddPlainRow(row);
        }
        m_list.SetRedraw(TRUE);
    }

    void AddPlainRow(int row) {
        InsertItem(row);
        for (int column = 0; column < kColumns; ++column) {
            const ZorListCellInfo cell = CellOf(row, column);
            AddItemCell(&cell);
        }
    }

    void AddGroupedRow(int row, int groupId) {
        if (!HasGroup(groupId)) {
            ZorListGroupInfo group;
            group.groupId = groupId;
            group.expanded = TRUE;
            InsertGroup(-1, &group);
        }
        for (int column = 0; column < kColumns; ++column) {
            const ZorListCellInfo cell = CellOf(row, column);
            column == 0 ? InsertGroupItem(groupId, &cell) : UpdateCell(cell.rowKey, column, &cell);
        }
    }
};

struct BareList : CListViewCtrl {
    explicit BareList(HWND parent) {
        Create(parent, kBareBounds, nullptr, kListStyle);
        for (int column = 0; column < kColumns; ++column) {
            InsertColumn(column, L"Column", LVCFMT_LEFT, kColumnWidth);
        }
    }

    void Fill(int rows) const {
        SetRedraw(FALSE);
        for (int row = 0; row < rows; ++row) {
            InsertItem(row, TextOf(row, 0).c_str(), static_cast<LPARAM>(KeyOf(row)));
            for (int column = 1; column < kColumns; ++column) {
                SetItemText(row, column, TextOf(row, column).c_str());
            }
        }
        SetRedraw(TRUE);
    }
};

template <class List>
bench::Work Filling(List& list, int rows) {
    return {[&list, rows] { list.Fill(rows); }, [&list] { list.DeleteAllItems(); }};
}

double Fill(BOOL grouping) {
    bench::Parent parent;
    OurList ours{parent, kOurBounds, grouping};
    BareList bare{parent};
    return bench::Ratio(Filling(ours, kRows), Filling(bare, kRows));
}

double FillGrowth() {
    bench::Parent parent;
    OurList many{parent};
    OurList few{parent, kBareBounds};
    return bench::Ratio(Filling(many, kRows), Filling(few, kRows / 10));
}

double Sort() {
    constexpr LPARAM kShuffle = 0x5555;
    bench::Parent parent;
    OurList ours{parent};
    BareList bare{parent};
    ours.Fill(kRows);
    bare.Fill(kRows);
    return bench::Ratio(
        {[&] { ours.SortItems(Compare<UINT_PTR>, 0); }, [&] { ours.SortItems(Compare<UINT_PTR>, kShuffle); }},
        {[&] { bare.SortItems(Compare<LPARAM>, 0); }, [&] { bare.SortItems(Compare<LPARAM>, kShuffle); }});
}

double RepaintPage() {
    bench::Parent parent;
    OurList ours{parent};
    BareList bare{parent};
    ours.Fill(kRows);
    bare.Fill(kRows);
    ours.SetRowHeight(Height(bare.ItemRect(0)));
    const auto repaint = [](HWND window) {
        bench::Repaint(window);
        testing::PumpMessages(); // The grid lines come by a posted message.
    };
    return bench::Ratio([&] { repaint(ours); }, [&] { repaint(bare); });
}

double KilobytesPerRow() {
    bench::Parent parent;
    OurList ours{parent};
    const std::size_t before = testing::CountHeapBytes();
    ours.Fill(kRows);
    return static_cast<double>(testing::CountHeapBytes() - before) / kRows / 1024;
}

const bench::Row fill{"container list: fill 20,000 rows / SysListView32", 1.5, [] { return Fill(FALSE); }};
const bench::Row fillGroups{"container list: fill them in groups / SysListView32", 1.5, [] { return Fill(TRUE); }};
const bench::Row growth{"container list: fill 20,000 rows / 2,000 rows", 12.0, FillGrowth};
const bench::Row sort{"container list: sort / LVM_SORTITEMS", 1.5, Sort};
const bench::Row repaint{"container list: repaint a page / SysListView32", 2.0, RepaintPage};
const bench::Row memory{"container list: KB for each row", 4.0, KilobytesPerRow};

} // namespace

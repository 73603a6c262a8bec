// Measures a list of ours beside a bare list view with the same texts.
#pragma once

#include "bench.h"
#include "support/input.h"
#include "support/leaks.h"

#include <zorui/toolkit/list_view.h>

#include <string>

namespace list_measures {

constexpr int kRows = 20'000;
constexpr int kColumns = 4;
constexpr int kGroups = 20;
constexpr int kColumnWidth = 150;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | LVS_REPORT;
constexpr RECT kOurBounds{0, 0, 1000, 380};
constexpr RECT kBareBounds{0, 400, 1000, 780};

/// Unique, not 0, and in no order.
inline UINT_PTR KeyOf(int row) {
    return static_cast<UINT_PTR>(row + 1) * 7919 % 100'003;
}

inline std::wstring TextOf(int row, int column) {
    return L"Row " + std::to_wstring(row) + L", column " + std::to_wstring(column);
}

template <class Key>
int CALLBACK Compare(Key a, Key b, LPARAM mask) {
    const LPARAM first = static_cast<LPARAM>(a) ^ mask;
    const LPARAM second = static_cast<LPARAM>(b) ^ mask;
    return (first > second) - (first < second);
}

struct BareList : zorui::CListViewCtrl {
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

template <class OurList, BOOL kGrouping>
double Fill() {
    bench::Parent parent;
    OurList ours{parent, kOurBounds, kGrouping};
    BareList bare{parent};
    return bench::Ratio(Filling(ours, kRows), Filling(bare, kRows));
}

template <class OurList>
double FillGrowth() {
    bench::Parent parent;
    OurList many{parent};
    OurList few{parent, kBareBounds};
    return bench::Ratio(Filling(many, kRows), Filling(few, kRows / 10));
}

template <class OurList>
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

template <class OurList>
double RepaintPage() {
    bench::Parent parent;
    OurList ours{parent};
    BareList bare{parent};
    ours.Fill(kRows);
    bare.Fill(kRows);
    ours.SetRowHeight(zorui::Height(bare.ItemRect(0)));
    const auto repaint = [](HWND window) {
        bench::Repaint(window);
        testing::PumpMessages(); // The grid lines come by a posted message.
    };
    return bench::Ratio([&] { repaint(ours); }, [&] { repaint(bare); });
}

template <class OurList>
double KilobytesPerRow() {
    bench::Parent parent;
    OurList ours{parent};
    const std::size_t before = testing::CountHeapBytes();
    ours.Fill(kRows);
    return static_cast<double>(testing::CountHeapBytes() - before) / kRows / 1024;
}

} // namespace list_measures

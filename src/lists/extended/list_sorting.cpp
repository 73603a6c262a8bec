// The extended list's order and filter.
#include <zorui/lists/extended_list.h>

#include "lists/extended/model.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

/// One sort. It works on a copy of what it needs of the rows: that is compact, and the comparator
/// cannot take it away.
class Sorter {
public:
    // Makes one key for each handle slot, empty ones too, so that a handle can serve as the index.
    // Rows that are not shown, and group rows while grouping, get a key without a group and so
    // stay put.
    Sorter(const Model& model, bool grouping, ZorListExCompare compare, LPARAM parameter)
        : m_grouping(grouping), m_compare(compare), m_parameter(parameter) {
        m_keys.reserve(model.RowsByHandle().size());
        for (const RowPtr& row : model.RowsByHandle()) {
            const bool sorted = row && row->shown && !(grouping && row->isGroupRow);
            m_keys.push_back(sorted ? Key{row->Value(), row->group, row->id} : Key{});
        }
    }

    /// Rows of different groups count as equal. That is no strict order, but the list view's merge
    /// sort keeps such rows where they are.
    static int CALLBACK CompareHandles(LPARAM a, LPARAM b, LPARAM self) {
        const Sorter& sorter = *FromParam<const Sorter*>(self);
        const Key& first = sorter.KeyOf(a);
        const Key& second = sorter.KeyOf(b);
        if (!first.group || !second.group) {
            return 0;
        }
        if (sorter.m_grouping && (first.group != second.group || first.id == second.id)) {
            return 0;
        }
        return sorter.m_compare(first.value, second.value, sorter.m_parameter);
    }

private:
    struct Key {
        UINT_PTR value = 0;
        const Group* group = nullptr; ///< Null for an item that stays in its place.
        int id = 0;
    };

    // Rows added by the comparator during the sort can have handles beyond the copy. They get slot
    // 0, which the model keeps out of use: Clear leaves just that slot, and FindRow takes handle 0
    // to mean unknown.
    const Key& KeyOf(LPARAM handle) const {
        const auto index = static_cast<std::size_t>(handle);
        return m_keys[index < m_keys.size() ? index : 0];
    }

    std::vector<Key> m_keys;
    bool m_grouping;
    ZorListExCompare m_compare;
    LPARAM m_parameter;
};

} // namespace

// While sorting is suspended the answer is 0 and the comparator passed in is not kept; resuming
// sorts by the one set last.
int CZorListViewCtrlEx::SortItems(ZorListExCompare compare, LPARAM parameter) {
    if (!compare || !m_list) {
        return -1;
    }
    if (IsSortingSuspended()) {
        return 0;
    }
    SetComparator(compare, parameter);
    // LVM_SORTITEMS returns after the sort is done, so the list view can be given the address of a
    // local.
    const Sorter sorter{*m_model, IsGrouping() != FALSE, compare, parameter};
    m_list.SortItems(Sorter::CompareHandles, ToParam(&sorter));
    return -1; // Hosts expect no other answer.
}

void CZorListViewCtrlEx::SortAgain() {
    SortItems(m_settings.compare, m_settings.compareParameter);
}

void CZorListViewCtrlEx::SetComparator(ZorListExCompare compare, LPARAM parameter) {
    if (compare) {
        m_settings.compare = compare;
        m_settings.compareParameter = parameter;
    }
}

void CZorListViewCtrlEx::SuspendSorting(BOOL suspend) {
    m_settings.sortingSuspended = suspend;
    if (!suspend) {
        SortAgain();
    }
}

// Answers -1 for arguments it cannot use, 0 when nothing is to change, and otherwise the number of
// items shown. Filtering takes all items out and inserts anew those that stay, so item numbers
// held by the host go stale.
int CZorListViewCtrlEx::FilterItems(const wchar_t* text, ZorListExPredicate keep, int mode) {
    const bool showAll = mode == ZOR_LISTEX_FILTER_ALL;
    if (!keep || !m_list || (!showAll && mode != ZOR_LISTEX_FILTER_TEXT)) {
        return -1;
    }
    // A copy, as the host's code runs while items are deleted and inserted and may alter the text
    // behind the pointer.
    const std::wstring wanted{ViewOf(text)};
    const int previousMode = std::exchange(m_settings.filterMode, mode);
    if (showAll ? previousMode == mode : wanted.empty()) {
        return 0;
    }
    const auto alive = Watch();
    const CZorRedrawLock lock{m_list, FALSE};
    HideAll();
    if (!alive) {
        return 0;
    }
    return showAll ? ShowAllRows() : ShowMatchingRows(wanted, keep);
}

// The rows are gathered before the first is inserted, since inserting notifies the host, who may
// change the groups. A group row comes directly before its rows, the order EndOfGroup counts on;
// while grouping, a collapsed group gives just its group row.
int CZorListViewCtrlEx::ShowAllRows() {
    Rows rows;
    for (const auto& group : m_model->Groups()) {
        if (group->groupRow) {
            rows.push_back(group->groupRow);
        }
        if (!IsGrouping() || (group->groupRow && group->groupRow->expanded)) {
            rows.insert(rows.end(), group->rows.begin(), group->rows.end());
        }
    }
    const auto alive = Watch();
    int count = 0;
    for (const RowPtr& row : rows) {
        if (row->IsStored() && !row->shown && Show(row, m_list.GetItemCount()) >= 0) {
            ++count;
        }
    }
    if (alive && count > 0) {
        SortAgain();
    }
    return count;
}

int CZorListViewCtrlEx::ShowMatchingRows(const std::wstring& text, ZorListExPredicate keep) {
    Rows rows;
    for (const auto& group : m_model->Groups()) {
        rows.insert(rows.end(), group->rows.begin(), group->rows.end());
    }
    int count = 0;
    for (const RowPtr& row : rows) {
        // The predicate is the host's code and may delete rows, so the row is asked again before
        // it is shown. Rows of collapsed groups are tried too, and group rows are left out.
        const bool kept = row->IsStored() && keep(row->Value(), text.c_str());
        if (kept && row->IsStored() && !row->shown && Show(row, m_list.GetItemCount()) >= 0) {
            ++count;
        }
    }
    return count;
}

// How the container list orders its items.
#include <zorui/lists/container_list.h>

#include "lists/container/item_table.h"

#include <zorui/lists/container_edit.h>

#include <numeric>

using namespace zorui;
using namespace zorui::container_list;

namespace {

/// The sort key of a group row's own group, or of the group that a row names; 0 when there is none.
UINT_PTR GroupKeyOf(const Item& item, const Model& model) {
    const Group* group = item.AsGroup();
    if (const Row* const row = item.AsRow()) {
        group = row->holder->groupId == row->groupId ? row->holder : model.FindGroup(row->groupId);
    }
    return group ? group->sortKey : 0;
}

int CompareKeys(const ZorListSortContext& sort, UINT_PTR a, UINT_PTR b) {
    return a != 0 && b != 0 ? sort.compare(a, b, sort.parameter) : 0;
}

} // namespace

BOOL CZorListViewCtrl::SortItems(ZorListCompare compare, LPARAM parameter) {
    if (m_paintingSuspended || !m_list.IsWindow()) {
        return FALSE;
    }
    const auto alive = Watch();
    if (CWindow{::GetFocus()}.IsOfClass(CZorListViewEdit::kWindowClassName)) {
        SetFocus(); // Ends the edit, whose text the comparator may depend on.
    }
    if (!alive) {
        return FALSE;
    }
    const ZorListSortContext sort{compare, parameter, this, m_sortByGroup, m_sortGroupsThenRows};
    m_lastSort = sort;
    // Many pairs are "equal" without being alike, which only the list view's stable merge puts up with.
    return CListControlWnd::SortItems(&CompareItems, ToParam(&sort));
}

int CALLBACK CZorListViewCtrl::CompareItems(LPARAM a, LPARAM b, LPARAM context) {
    const ZorListSortContext& sort = *FromParam<const ZorListSortContext*>(context);
    const Item* const first = sort.list->m_items->Find(a);
    const Item* const second = sort.list->m_items->Find(b);
    if (!sort.compare || !first || !second) {
        return 0;
    }
    const bool ordersRows = sort.groupsThenRows || !sort.byGroup;
    if (ordersRows && first->row && second->row && first->rowGroupId == second->rowGroupId) {
        return CompareKeys(sort, first->rowKey, second->rowKey);
    }
    const bool ordersGroups = sort.groupsThenRows || sort.byGroup;
    const Model& model = *sort.list->m_model;
    return ordersGroups ? CompareKeys(sort, GroupKeyOf(*first, model), GroupKeyOf(*second, model)) : 0;
}

void CZorListViewCtrl::SetSortAscending(BOOL ascending) {
    if (m_headerless) {
        m_headerlessAscending = ascending;
    } else {
        m_header.SetSortAscending(ascending);
    }
}

void CZorListViewCtrl::QuickSort(UINT_PTR* values, int first, int last, ZorListCompare compare, LPARAM parameter) {
    if (!values || !compare || first < 0) {
        return;
    }
    while (first < last) {
        const UINT_PTR pivot = values[std::midpoint(first, last)];
        int left = first;
        int right = last;
        while (left <= right) {
            while (compare(values[left], pivot, parameter) < 0 && left < last) {
                ++left;
            }
            while (compare(pivot, values[right], parameter) < 0 && right > first) {
                --right;
            }
            if (left <= right) {
                std::swap(values[left++], values[right--]);
            }
        }
        // A comparator that contradicts itself can leave a part as large as the whole.
        QuickSort(values, first, std::min(right, last - 1), compare, parameter);
        first = std::max(left, first + 1);
    }
}

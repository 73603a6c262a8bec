#include "lists/container/item_table.h"

#include <algorithm>

namespace zorui::container_list {
namespace {

constexpr std::size_t kFirstBlockSize = 64;
constexpr std::size_t kBlockGrowth = 4;

} // namespace

Row* ItemTable::RowAt(int index) {
    const Item* const item = At(index);
    return item ? item->AsRow() : nullptr;
}

Group* ItemTable::GroupAt(int index) {
    const Item* const item = At(index);
    return item ? item->AsGroup() : nullptr;
}

int ItemTable::IndexOf(const Entry& entry) {
    Item* const wanted = entry.shownAs;
    if (!wanted) {
        return -1;
    }
    // Every item that the search passes learns its index, which keeps the next searches short.
    const auto isAt = [&](int index) {
        Item* const item = At(index);
        if (item) {
            item->lastIndex = index;
        }
        return item == wanted;
    };
    if (isAt(wanted->lastIndex)) {
        return wanted->lastIndex;
    }
    const int count = m_list.GetItemCount();
    const int start = std::clamp(wanted->lastIndex, 0, count);
    for (int above = start - 1, below = start; above >= 0 || below < count; --above, ++below) {
        if ((below < count && isAt(below)) || (above >= 0 && isAt(above))) {
            return wanted->lastIndex;
        }
    }
    Release(wanted); // The host has overwritten this item's data.
    return -1;
}

BOOL ItemTable::Delete(int index) {
    if (index < 0) {
        return FALSE;
    }
    Release(At(index));
    return m_list.DeleteItem(index);
}

BOOL ItemTable::DeleteAll() {
    for (Item& item : m_blocks | std::views::join) {
        item.Unlink();
    }
    m_blocks.clear();
    m_free.clear();
    return m_list.DeleteAllItems();
}

void ItemTable::Release(Item* item) {
    if (item) {
        item->Unlink();
        *item = {};
        m_free.push_back(item);
    }
}

Item& ItemTable::Allocate() {
    if (m_free.empty()) {
        const std::size_t size = m_blocks.empty() ? kFirstBlockSize : m_blocks.back().size() * kBlockGrowth;
        for (Item& item : m_blocks.emplace_back(size) | std::views::reverse) {
            m_free.push_back(&item);
        }
    }
    Item& item = *m_free.back();
    m_free.pop_back();
    item.inUse = true;
    return item;
}

int ItemTable::Insert(int index, Item& item) {
    item.lastIndex = index;
    LVITEMW record{};
    record.mask = LVIF_PARAM;
    record.iItem = index;
    record.lParam = DataOf(item);

    const LifeWatch alive{m_lifetime};
    const int inserted = m_list.InsertItem(&record);
    if (inserted < 0 && alive) {
        Release(Find(record.lParam));
    }
    return inserted;
}

} // namespace zorui::container_list

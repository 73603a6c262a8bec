#pragma once

#include "lists/container/model.h"

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/list_view.h>

#include <vector>

namespace zorui::container_list {

/// Owns the item data of the child's items, and finds an item from its index or from its entry.
///
/// Hosts can insert, delete and sort items behind the model's back, and give them item data of their
/// own. So the child alone knows the order, and item data is checked before it is followed.
/// Inserting and deleting notify the container; the table is consistent by then.
class ItemTable : Pinned {
public:
    explicit ItemTable(const CListViewCtrl& list) : m_list(list) {}

    /// Null for item data that is not one of ours.
    Item* Find(LPARAM data);
    Item* At(int index) { return Find(m_list.GetItemData(index)); }
    Row* RowAt(int index);
    Group* GroupAt(int index);

    /// -1 when the entry is not shown. Takes as long as the item has moved far since it was last seen.
    int IndexOf(const Entry& entry);

    /// Each returns the new item's index, or -1.
    int InsertEmpty(int index) { return Insert(index, Allocate()); }
    template <class Shown>
    int InsertFor(int index, Shown& shown) {
        Item& item = Allocate();
        item.Show(shown);
        return Insert(index, item);
    }

    BOOL Delete(int index);
    BOOL DeleteAll();

    /// Frees item data whose item is going. Null is ignored.
    void Release(Item* item);

private:
    static LPARAM DataOf(const Item& item) { return ToParam(static_cast<const ZorListItemData*>(&item)); }
    Item& Allocate();
    int Insert(int index, Item& item);

    const CListViewCtrl& m_list;
    /// Each much larger than the one before and never moved, so `Find` is a few range checks.
    std::vector<std::vector<Item>> m_blocks;
    std::vector<Item*> m_free;
    Lifetime m_lifetime;
};

// Inline, since a sort calls it twice for each comparison.
inline Item* ItemTable::Find(LPARAM data) {
    for (std::vector<Item>& block : m_blocks | std::views::reverse) {
        const UINT_PTR offset = static_cast<UINT_PTR>(data) - static_cast<UINT_PTR>(DataOf(block.front()));
        if (offset < block.size() * sizeof(Item)) {
            Item& item = block[offset / sizeof(Item)];
            return item.inUse && DataOf(item) == data ? &item : nullptr;
        }
    }
    return nullptr;
}

} // namespace zorui::container_list

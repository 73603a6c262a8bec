// An array that owns its records and knows them by id.
#pragma once

#include <zorui/export.h>

#include <algorithm>
#include <memory>
#include <vector>

/// `T` is copyable and has `GetID()` and `SetItem(const T&)`. A record keeps its address while it is listed.
template <class T>
class CZorUIArrayMgrT {
public:
    CZorUIArrayMgrT() = default;
    CZorUIArrayMgrT(const CZorUIArrayMgrT&) = delete;
    CZorUIArrayMgrT& operator=(const CZorUIArrayMgrT&) = delete;

    /// Appends a copy, or overwrites the record that has the same id. Returns the index.
    int AddItem(const T& item) {
        const int index = IndexOfID(item.GetID());
        if (index < 0) {
            return InsertItem(GetItemCount(), item);
        }
        GetItemAt(index)->SetItem(item);
        return index;
    }

    /// An index past the end appends. Returns the index; -1 for a negative one, or an id that is present.
    int InsertItem(int index, const T& item) {
        if (index < 0 || GetItem(item.GetID())) {
            return -1;
        }
        index = (std::min)(index, GetItemCount());
        m_items.insert(m_items.begin() + index, std::make_unique<T>(item));
        return index;
    }

    /// Returns the index, or -1 when it is out of range.
    int RemoveAt(int index) {
        if (!GetItemAt(index)) {
            return -1;
        }
        m_items.erase(m_items.begin() + index);
        return index;
    }

    void RemoveAndDelete(UINT id) { RemoveAt(IndexOfID(id)); }
    void Clear() { m_items.clear(); }

    /// Null when there is no such record.
    T* GetItem(UINT id) const { return GetItemAt(IndexOfID(id)); }
    T* GetItemAt(int index) const { return index >= 0 && index < GetItemCount() ? m_items[index].get() : nullptr; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

protected:
    int IndexOfID(UINT id) const {
        const auto found = std::ranges::find_if(m_items, [id](const auto& item) { return item->GetID() == id; });
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

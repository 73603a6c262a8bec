#pragma once

#include <zorui/core/pointer_array.h>

#include <memory>

namespace zorui::container_list {

/// An owning, typed view of a pointer array whose slots are null or point to the `Base` of a
/// `Record`. The public records hold plain arrays, which own nothing: their holder calls `Clear`.
template <class Record, class Base = Record>
class RecordArray {
public:
    using Slots = CZORUIArrayBase<void*, 16>;

    explicit RecordArray(Slots& slots) : m_slots(slots) {}

    static Record* At(const Slots& slots, int index) {
        const bool inRange = index >= 0 && index < slots.GetCount();
        return inRange ? static_cast<Record*>(static_cast<Base*>(slots.GetAt(static_cast<WORD>(index)))) : nullptr;
    }

    /// Returns the record, or null when it did not fit and was freed.
    Record* Insert(int index, std::unique_ptr<Record> record) {
        return InsertSlot(index, record.get()) ? record.release() : nullptr;
    }

    bool InsertEmptySlot(int index) { return InsertSlot(index, nullptr); }

    /// Fills a slot that exists and is empty.
    void Fill(int index, std::unique_ptr<Record> record) {
        m_slots.SetAt(static_cast<WORD>(index), static_cast<Base*>(record.release()));
    }

    /// Removes a slot that exists, and hands its record over.
    std::unique_ptr<Record> Take(int index) {
        std::unique_ptr<Record> record{At(m_slots, index)};
        m_slots.RemoveAt(static_cast<WORD>(index));
        return record;
    }

    std::unique_ptr<Record> Take(Record& record) { return Take(m_slots.Find(static_cast<Base*>(&record))); }

    void Clear() {
        for (int index = m_slots.GetCount() - 1; index >= 0; --index) {
            Take(index);
        }
        m_slots.RemoveAll();
    }

private:
    bool InsertSlot(int index, Base* record) {
        return index >= 0 && index <= m_slots.GetCount() && m_slots.InsertAt(static_cast<WORD>(index), record);
    }

    Slots& m_slots;
};

} // namespace zorui::container_list

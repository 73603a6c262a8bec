// Records of what was drawn where.
#pragma once

#include <zorui/toolkit/geometry.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zorui::markup {

/// Keeps records with a `rect` and a `text` in drawing order, and finds one again when its piece is repainted.
template <class Record>
class PlacedList {
public:
    Record* Find(const RECT& rect, std::wstring_view text) {
        const int index = m_slots.empty() ? kFree : SlotFor(rect, text);
        return index == kFree ? nullptr : &(*this)[index];
    }

    /// For a piece that Find does not know.
    Record& Add(Record record) {
        if (m_slots.size() <= 2 * m_records.size()) {
            Rehash(std::max<std::size_t>(2 * m_slots.size(), 16));
        }
        SlotFor(record.rect, record.text) = Count();
        return m_records.emplace_back(std::move(record));
    }

    /// Keeps the memory: most hosts measure and draw much the same text again.
    void Clear() {
        m_records.clear();
        m_slots.clear();
    }

    int Count() const { return static_cast<int>(m_records.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    Record& operator[](int index) { return m_records[static_cast<std::size_t>(index)]; }
    const Record& operator[](int index) const { return m_records[static_cast<std::size_t>(index)]; }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    /// The index of the first record that passes the test, or -1.
    template <class Test>
    int IndexWhere(Test test) const {
        for (int index = 0; index < Count(); ++index) {
            if (test((*this)[index])) {
                return index;
            }
        }
        return -1;
    }

private:
    static constexpr int kFree = -1;

    /// The slot that holds the piece's index, or the free one where it belongs.
    int& SlotFor(const RECT& rect, std::wstring_view text) {
        for (std::size_t slot = Hash(rect, text);; ++slot) {
            int& index = m_slots[slot % m_slots.size()];
            if (index == kFree || ((*this)[index].rect == rect && (*this)[index].text == text)) {
                return index;
            }
        }
    }

    void Rehash(std::size_t slotCount) {
        m_slots.assign(slotCount, kFree);
        for (int index = 0; index < Count(); ++index) {
            SlotFor((*this)[index].rect, (*this)[index].text) = index;
        }
    }

    static std::size_t Hash(const RECT& rect, std::wstring_view text) {
        constexpr std::size_t kHashedLength = 64;
        constexpr std::size_t kMultiplier = 1'000'003;
        std::size_t hash = std::hash<std::wstring_view>{}(text.substr(0, kHashedLength));
        for (const LONG edge : {rect.left, rect.top, rect.right}) {
            hash = hash * kMultiplier + static_cast<std::size_t>(edge);
        }
        return hash;
    }

    std::vector<Record> m_records;
    /// A hash table of indexes, at most half full. Node-based ones allocate for each piece, which does not scale.
    std::vector<int> m_slots;
};

} // namespace zorui::markup

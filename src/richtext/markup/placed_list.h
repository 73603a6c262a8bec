// Records of what was drawn where.
#pragma once

#include <zorui/toolkit/geometry.h>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorui::markup {

/// Keeps records with a `rect` and a `text` in drawing order, and finds one again when its piece is repainted.
template <class Record>
class PlacedList {
public:
    Record* Find(const RECT& rect, std::wstring_view text) {
        for (auto [entry, end] = m_index.equal_range(Hash(rect, text)); entry != end; ++entry) {
            Record& record = m_records[entry->second];
            if (record.rect == rect && record.text == text) {
                return &record;
            }
        }
        return nullptr;
    }

    Record& Add(Record record) {
        m_index.emplace(Hash(record.rect, record.text), m_records.size());
        return m_records.emplace_back(std::move(record));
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
    std::unordered_multimap<std::size_t, std::size_t> m_index;
};

} // namespace zorui::markup

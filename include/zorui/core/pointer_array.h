// The pointer array. It never owns what its elements point to, and a bad index never touches memory.
#pragma once

#include <zorui/export.h>

#include <algorithm>
#include <memory>
#include <new>

/// An array with 16-bit indices that grows by at least `kGrowBy` slots at a time. When it is full
/// (kMaxCount) or memory runs out, Add and InsertAt return false and change nothing.
template <class T, int kGrowBy>
class CZORUIArrayBase {
public:
    static constexpr int kMaxCount = MAXWORD / kGrowBy * kGrowBy;

    CZORUIArrayBase() = default;
    CZORUIArrayBase(const CZORUIArrayBase& other) { Copy(other); }
    CZORUIArrayBase& operator=(const CZORUIArrayBase& other) {
        Copy(other);
        return *this;
    }
    virtual ~CZORUIArrayBase() = default;

    WORD GetCount() const { return m_count; }
    const T* begin() const { return m_elements.get(); }
    const T* end() const { return m_elements.get() + m_count; }

    /// Null when the index is out of range.
    T GetAt(WORD index) const { return index < m_count ? m_elements[index] : T{}; }

    BOOL SetAt(WORD index, T value) {
        if (index >= m_count) {
            return FALSE;
        }
        m_elements[index] = value;
        return TRUE;
    }

    /// The index of the first equal element, or -1.
    int Find(T value) const {
        const T* found = std::find_if(begin(), end(), [&](T element) { return CompareElements(element, value); });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// With `unique`, a value that is present already is refused.
    bool Add(T value, bool unique = false) { return InsertAt(m_count, value, unique); }

    /// An index equal to the count appends.
    bool InsertAt(WORD index, T value, bool unique = false) {
        if (index > m_count || (unique && Find(value) >= 0) || !Grow()) {
            return false;
        }
        T* const first = m_elements.get();
        std::copy_backward(first + index, first + m_count, first + m_count + 1);
        first[index] = value;
        ++m_count;
        return true;
    }

    bool RemoveAt(WORD index) {
        if (index >= m_count) {
            return false;
        }
        T* const first = m_elements.get();
        std::copy(first + index + 1, first + m_count, first + index);
        --m_count;
        return true;
    }

    /// Removes the first equal element.
    bool Remove(T value) {
        const int index = Find(value);
        return index >= 0 && RemoveAt(static_cast<WORD>(index));
    }

    void RemoveAll() {
        m_elements.reset();
        m_capacity = 0;
        m_count = 0;
    }

    /// Takes the other's elements in place of its own; ends up empty when memory runs out.
    void Copy(const CZORUIArrayBase& other) {
        if (&other == this) {
            return;
        }
        RemoveAll();
        if (other.m_count > 0 && Reallocate(other.m_count)) {
            std::copy(other.begin(), other.end(), m_elements.get());
            m_count = other.m_count;
        }
    }

    /// Makes room for one more element.
    bool Grow() {
        if (m_count < m_capacity) {
            return true;
        }
        // Doubling keeps a long run of additions linear.
        const int capacity = std::clamp(m_capacity * 2, kGrowBy, kMaxCount);
        return capacity > m_count && Reallocate(static_cast<WORD>(capacity));
    }

    static bool CompareElements(T a, T b) { return a == b; }

private:
    bool Reallocate(WORD capacity) {
        std::unique_ptr<T[]> elements{new (std::nothrow) T[capacity]{}};
        if (!elements) {
            return false;
        }
        std::copy(begin(), end(), elements.get());
        m_elements = std::move(elements);
        m_capacity = capacity;
        return true;
    }

    std::unique_ptr<T[]> m_elements;
    WORD m_capacity = 0;
    WORD m_count = 0;
};

/// The same array of `Element*`, with int indices that may be negative or too large.
template <class Element = void>
class CZORUIPtrArray : public CZORUIArrayBase<void*, 16> {
public:
    Element* GetAt(int index) const {
        return Has(index) ? static_cast<Element*>(CZORUIArrayBase::GetAt(static_cast<WORD>(index))) : nullptr;
    }
    BOOL SetAt(int index, Element* element) {
        return Has(index) && CZORUIArrayBase::SetAt(static_cast<WORD>(index), element);
    }
    BOOL RemoveAt(int index) { return Has(index) && CZORUIArrayBase::RemoveAt(static_cast<WORD>(index)); }

    /// Null is never found.
    int Find(Element* element) const { return element ? CZORUIArrayBase::Find(element) : -1; }

private:
    bool Has(int index) const { return index >= 0 && index < GetCount(); }
};

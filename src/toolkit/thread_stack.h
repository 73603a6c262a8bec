#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

/// Base of a local variable that others on the same thread can find while it is in scope. It uses a
/// system slot rather than `thread_local`, whose storage would outlive an unloaded library.
template <class Entry>
class ThreadStack : Pinned {
public:
    static Entry* Innermost() { return static_cast<Entry*>(Top()); }
    Entry* Outer() const { return static_cast<Entry*>(m_outer); }

protected:
    ThreadStack() : m_outer(Top()) { ::TlsSetValue(s_slot.index, this); }
    ~ThreadStack() { ::TlsSetValue(s_slot.index, m_outer); }

private:
    struct Slot {
        ~Slot() { ::TlsFree(index); }
        DWORD index = ::TlsAlloc();
    };

    static ThreadStack* Top() { return static_cast<ThreadStack*>(::TlsGetValue(s_slot.index)); }

    static inline const Slot s_slot;
    ThreadStack* m_outer;
};

} // namespace zorui

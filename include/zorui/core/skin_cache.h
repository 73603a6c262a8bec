// One thread's bitmaps and image lists, as the skin manager keeps them.
#pragma once

#include <zorui/toolkit/handles.h>

#include <unordered_map>

namespace zorui {

/// Owns handles by resource id, for the thread that constructed it.
template <class Owner>
class ThreadCache : Pinned {
public:
    using Handle = typename Owner::pointer;

    virtual ~ThreadCache() = default;

    DWORD GetThreadId() const { return m_threadId; }

    /// Null when the id is not cached.
    Handle Lookup(UINT id) const {
        const auto found = m_handles.find(id);
        return found == m_handles.end() ? nullptr : found->second.get();
    }

    /// Frees every handle.
    void RemoveAll() { m_handles.clear(); }

protected:
    void Store(UINT id, Handle handle) {
        if (handle && handle != Lookup(id)) {
            m_handles[id].reset(handle);
        }
    }

private:
    DWORD m_threadId = ::GetCurrentThreadId();
    std::unordered_map<UINT, Owner> m_handles;
};

} // namespace zorui

class ZORUI_API CZorSkinBmpMgr : public zorui::ThreadCache<zorui::UniqueBitmap> {
public:
    /// Takes the bitmap over and deletes the one that had this id. Null is ignored. Returns 0.
    int SetBitmap(UINT id, HBITMAP bitmap);
};

class ZORUI_API CZorSkinImagelistMgr : public zorui::ThreadCache<zorui::UniqueImageList> {
public:
    /// Takes the list over and destroys the one that had this id. Null is ignored. Returns 0.
    int SetImageList(UINT id, HIMAGELIST images);
};

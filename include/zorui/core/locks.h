// Locks behind one interface, and the guard that holds one for a scope. None of them can be copied.
#pragma once

#include <zorui/toolkit/module.h>

class ZORUI_API CZorUILockable {
public:
    virtual ~CZorUILockable();
    virtual BOOL Lock() = 0;
    virtual BOOL Unlock() = 0;
};

/// For the threads of one process. Both calls always return TRUE.
class ZORUI_API CZorUICriticalSection : public CZorUILockable {
public:
    BOOL Lock() override;
    BOOL Unlock() override;

private:
    zorui::CriticalSection m_section;
};

/// A named mutex, which other processes can share.
class ZORUI_API CZorUIMutex : public CZorUILockable, zorui::Pinned {
public:
    /// Creates the mutex, or opens the one of that name. FALSE for a null name and when one is held already.
    BOOL Create(const WCHAR* name);

    /// Waits without limit. TRUE when the caller owns the mutex, also after its last owner abandoned it.
    BOOL Lock() override;
    /// Always TRUE.
    BOOL Unlock() override;

private:
    zorui::UniqueKernelHandle m_mutex;
};

/// Locks until the end of the scope. Null locks nothing.
class ZORUI_API CZorUILock : zorui::Pinned {
public:
    explicit CZorUILock(CZorUILockable* lockable);
    virtual ~CZorUILock();

private:
    CZorUILockable* m_lockable;
};

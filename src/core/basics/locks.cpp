#include <zorui/core/locks.h>

CZorUILockable::~CZorUILockable() = default;

BOOL CZorUICriticalSection::Lock() {
    m_section.lock();
    return TRUE;
}

BOOL CZorUICriticalSection::Unlock() {
    m_section.unlock();
    return TRUE;
}

BOOL CZorUIMutex::Create(const WCHAR* name) {
    if (m_mutex || !name) {
        return FALSE;
    }
    m_mutex.reset(::CreateMutexW(nullptr, FALSE, name));
    return m_mutex != nullptr;
}

BOOL CZorUIMutex::Lock() {
    if (!m_mutex) {
        return FALSE;
    }
    const DWORD outcome = ::WaitForSingleObject(m_mutex.get(), INFINITE);
    return outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
}

BOOL CZorUIMutex::Unlock() {
    if (m_mutex) {
        ::ReleaseMutex(m_mutex.get());
    }
    return TRUE;
}

CZorUILock::CZorUILock(CZorUILockable* lockable) : m_lockable(lockable) {
    if (m_lockable) {
        m_lockable->Lock();
    }
}

CZorUILock::~CZorUILock() {
    if (m_lockable) {
        m_lockable->Unlock();
    }
}

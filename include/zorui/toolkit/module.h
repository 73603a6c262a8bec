// The library's module: its instance, where its resources come from, and its one lock.
#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

/// A recursive lock for std::lock_guard.
class CriticalSection : Pinned {
public:
    CriticalSection() { ::InitializeCriticalSection(&m_section); }
    ~CriticalSection() { ::DeleteCriticalSection(&m_section); }
    void lock() { ::EnterCriticalSection(&m_section); }
    void unlock() { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section{};
};

class ZORUI_API Module {
public:
    Module() = delete;

    /// Called by the entry point, before and after everything else.
    static void Init(HINSTANCE instance);
    /// Lets go of windows that still live and unregisters the window classes.
    static void Term();

    static HINSTANCE Instance();

    /// Where dialog templates, menus and strings given by id are found. At first the library itself.
    static HINSTANCE ResourceInstance();
    /// Returns the previous one.
    static HINSTANCE SetResourceInstance(HINSTANCE instance);

    /// Guards the library's process-wide data.
    static CriticalSection& Lock();
};

/// A function of a loaded module, or null: `FindExport<decltype(::DwmFlush)>(module, "DwmFlush")`.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
    using AnyFunction = void (*)();
    return module ? reinterpret_cast<Function*>(reinterpret_cast<AnyFunction>(::GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace zorui

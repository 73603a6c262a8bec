#pragma once

#include <zorui/toolkit/handles.h>

#include <functional>

namespace testing {

/// Runs `work` on a new thread and waits for it to end. Returns the id that the thread had.
inline DWORD RunOnAnotherThread(std::function<void()> work) {
    struct Trampoline {
        static DWORD WINAPI Run(void* function) {
            (*static_cast<std::function<void()>*>(function))();
            return 0;
        }
    };
    DWORD id = 0;
    const zorui::UniqueKernelHandle thread{::CreateThread(nullptr, 0, Trampoline::Run, &work, 0, &id)};
    ::WaitForSingleObject(thread.get(), INFINITE);
    return id;
}

} // namespace testing

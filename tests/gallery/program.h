// A program of ours in a process of its own, as a user and a screen reader meet it: driven by real
// input, and watched from outside.
#pragma once

#include "support/screen_reader.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>

#include <string>

namespace testing {

/// Where the keyboard is: a window, and the item in it that its accessible object reports as focused.
struct Stop {
    HWND window = nullptr;
    LONG item = CHILDID_SELF;
    bool operator==(const Stop&) const = default;
};

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64]{};
    ::GetClassNameW(window, name, std::size(name));
    return name;
}

/// Started from the folder of the library, with its window shown and the focus in it.
class Program {
public:
    Program(const wchar_t* file, const std::wstring& options, const wchar_t* windowClass) : m_windowClass(windowClass) {
        const std::wstring path = GetUILibResPath();
        std::wstring command = L'"' + path.substr(0, path.rfind(L'\\')) + L"\\" + file + L"\" " + options;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        REQUIRE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &started));
        m_process.reset(started.hProcess);
        m_thread.reset(started.hThread);
        m_threadId = started.dwThreadId;
        // Keys go to the foreground window, which the program's window may become only after it has a focus.
        REQUIRE(
            WaitUntil([&] { return Window().IsWindowVisible() && Focus() && ::GetForegroundWindow() == Window(); }));
    }

    /// Waits for the end, so that the next program does not meet this one's windows.
    ~Program() {
        ::TerminateProcess(m_process.get(), EXIT_FAILURE);
        ::WaitForSingleObject(m_process.get(), kEndMilliseconds);
    }

    CWindow Window() const { return ::FindWindowW(m_windowClass, nullptr); }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(m_threadId, &info) ? info.hwndFocus : nullptr;
    }

    /// Returns the window that the key has moved the focus to.
    CWindow FocusAfter(WORD key, std::initializer_list<WORD> modifiers = {}) const {
        const HWND before = Focus();
        PressKey(key, modifiers);
        CHECK(WaitUntil([&] { return Focus() && Focus() != before; }));
        return Focus();
    }

    Stop FocusStop() const {
        const HWND window = Focus();
        return {window, ScreenReader{window}.Focus().value_or(CHILDID_SELF)};
    }

    /// Returns where the key has moved the keyboard to, within a window or to another.
    Stop StopAfter(WORD key, std::initializer_list<WORD> modifiers = {}) const {
        const Stop before = FocusStop();
        PressKey(key, modifiers);
        CHECK(WaitUntil([&] { return FocusStop().window && FocusStop() != before; }));
        return FocusStop();
    }

    /// Until the program has handled all the input and messages that it has been given.
    void WaitForIdle() const { CHECK(::WaitForInputIdle(m_process.get(), kEndMilliseconds) == 0); }

    DWORD ExitCode() const {
        DWORD exitCode = STILL_ACTIVE;
        CHECK(WaitUntil([&] { return ::GetExitCodeProcess(m_process.get(), &exitCode) && exitCode != STILL_ACTIVE; }));
        return exitCode;
    }

private:
    static constexpr DWORD kEndMilliseconds = 5000;

    const wchar_t* m_windowClass;
    UniqueKernelHandle m_process;
    UniqueKernelHandle m_thread;
    DWORD m_threadId = 0;
};

} // namespace testing

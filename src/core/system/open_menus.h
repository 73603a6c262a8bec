#pragma once

#include <zorui/export.h>

namespace zorui {

/// Whether the frontmost popup menu window, if there is one, is this thread's.
inline bool ThreadHasMenuWindow() {
    const HWND menu = ::FindWindowW(L"#32768", nullptr);
    return menu && ::GetWindowThreadProcessId(menu, nullptr) == ::GetCurrentThreadId();
}

} // namespace zorui

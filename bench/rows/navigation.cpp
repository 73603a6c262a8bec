#include "bench.h"

#include <zorui/access/keyboard_hook.h>

using namespace zorui;

namespace {

constexpr int kMessagesInBatch = 200;

LRESULT CALLBACK EmptyHookProc(int code, WPARAM wParam, LPARAM lParam) {
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

double RetrieveOtherMessages() {
    const bench::Parent parent;
    UniqueHook emptyHook;

    const auto postBatch = [&] {
        for (int count = 0; count < kMessagesInBatch; ++count) {
            parent.Post(WM_APP);
        }
    };
    const auto retrieveBatch = [&] {
        MSG message;
        while (::PeekMessageW(&message, parent, WM_APP, WM_APP, PM_REMOVE)) {
        }
    };
    const auto underOurHook = [&] {
        emptyHook.reset();
        InstallKeyboardHook();
        postBatch();
    };
    const auto underEmptyHook = [&] {
        UninstallKeyboardHook();
        emptyHook.reset(::SetWindowsHookExW(WH_GETMESSAGE, EmptyHookProc, nullptr, ::GetCurrentThreadId()));
        postBatch();
    };

    const double ratio = bench::Ratio({retrieveBatch, underOurHook}, {retrieveBatch, underEmptyHook});
    UninstallKeyboardHook();
    return ratio;
}

const bench::Row otherMessages{"navigation: a message that is no key / an empty hook", 1.2, RetrieveOtherMessages};

} // namespace

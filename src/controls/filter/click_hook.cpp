// The hook that closes filter drop-downs when the user clicks somewhere else.
#include <zorui/controls/filter_popup_map.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

UniqueHook g_hook;
std::vector<HWND> g_hosts;

bool IsClick(UINT id) {
    switch (id) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return true;
    default:
        return false;
    }
}

void CloseDropDownsAwayFrom(HWND clicked) {
    const std::vector<HWND> hosts = g_hosts; // A host may come or go while it is asked.
    for (const CWindow host : hosts) {
        if (host == clicked || !host.IsWindow()) {
            continue;
        }
        const auto popup = host.Send<HWND>(ZOR_UM_FILTER_GETPOPUP);
        if (!popup || (clicked != popup && !::IsChild(popup, clicked))) {
            host.Post(ZOR_UM_FILTER_CLOSE);
        }
    }
}

LRESULT CALLBACK WatchQueue(int code, WPARAM removal, LPARAM record) {
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        if (const MSG& message = *FromParam<const MSG*>(record); IsClick(message.message)) {
            CloseDropDownsAwayFrom(message.hwnd);
        }
    }
    return ::CallNextHookEx(g_hook.get(), code, removal, record);
}

} // namespace

HRESULT InstallFilterHook(HWND host) {
    if (!g_hook) {
        g_hook.reset(::SetWindowsHookExW(WH_GETMESSAGE, WatchQueue, nullptr, ::GetCurrentThreadId()));
    }
    if (!g_hook) {
        return E_UNEXPECTED;
    }
    if (std::ranges::find(g_hosts, host) == g_hosts.end()) {
        g_hosts.push_back(host);
    }
    return S_OK;
}

void RemoveFilterHook(HWND host) {
    std::erase(g_hosts, host);
    if (g_hosts.empty()) {
        g_hook.reset();
    }
}

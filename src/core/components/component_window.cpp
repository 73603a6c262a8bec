#include <zorui/core/components/component_window.h>

using namespace zorui;

namespace {

constexpr UINT_PTR kFollowTimer = 100;
constexpr UINT kFollowPeriodMs = 100;

} // namespace

BOOL CZorUIComponentWnd::MountIn(HWND target) {
    if (IsWindow() || !::IsWindow(target)) {
        return FALSE;
    }
    m_mount.target = target;
    m_mount.lastClient = m_mount.target.ClientRect();
    return Create(target, m_mount.lastClient) != nullptr;
}

BOOL CZorUIComponentWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorUIComponentWnd::OnCreate)
        .On(WM_DESTROY, &CZorUIComponentWnd::OnDestroy)
        .On(WM_TIMER, &CZorUIComponentWnd::OnTimer)
        .Handled();
}

void CZorUIComponentWnd::OnCreate(const Message& message) {
    message.Default();
    m_mount.timer = SetTimer(kFollowTimer, kFollowPeriodMs);
}

void CZorUIComponentWnd::OnDestroy(const Message& message) {
    KillTimer(m_mount.timer);
    message.Default();
}

void CZorUIComponentWnd::OnTimer() {
    if (!m_mount.target.IsWindow()) {
        return;
    }
    const RECT client = m_mount.target.ClientRect();
    if (SizeOf(client) != SizeOf(m_mount.lastClient)) {
        m_mount.lastClient = client;
        MoveWindow(client);
    }
}

/*
 * Steps a host window through a series of frames on a timer. Start copies the series and sets the
 * timer; each matching WM_TIMER sends one frame and then advances, until the passes run out or
 * Stop is called. The host's handlers may stop, restart or destroy the flash's host, so a watch
 * and a serial number are checked after messages to it.
 */
#include <zorui/core/mixins/flash_window_map.h>

using namespace zorui;

namespace {

/// One for the whole process: while any host handles a frame, no flash advances.
bool g_insideTick = false;

} // namespace

CZorFlashWndMap::~CZorFlashWndMap() = default;

BOOL CZorFlashWndMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_TIMER, &CZorFlashWndMap::OnTick)
        .Observe(WM_DESTROY, &CZorFlashWndMap::DropSequence)
        .Handled();
}

BOOL CZorFlashWndMap::Start(UINT periodMs, int count, const int* frames, UINT repeat, UINT timerId) {
    if (!m_host.Window().IsWindow() || count < 1) {
        return FALSE;
    }
    // Copied before Stop runs host code that might change the caller's array. Null leaves the
    // series empty, and OnTick then sends the positions 0 to count - 1 as frames.
    std::vector<int> sequence(frames, frames ? frames + count : nullptr);

    const auto alive = m_host.Watch();
    Stop(ZOR_FLASH_NOFRAME, m_flash.timerId);
    if (!alive) {
        return FALSE;
    }
    DropSequence(); // The host may have answered the stop with a flash of its own.

    m_flash.frames = std::move(sequence);
    m_flash.count = count;
    m_flash.position = 0;
    m_flash.passesLeft = repeat == 0 ? ZOR_FLASH_ENDLESS : repeat;
    m_flash.timerId = timerId == 0 ? ZOR_FLASH_DEFAULTTIMER : timerId;
    m_host.Window().SetTimer(m_flash.timerId, periodMs);
    return TRUE;
}

BOOL CZorFlashWndMap::Stop(int finalFrame, UINT timerId) {
    if (!IsFlashing() || !m_host.Window().IsWindow()) {
        return FALSE;
    }
    // Dropped before the message goes out, so that a flash started by the handler is not torn down
    // here.
    DropSequence();

    const auto alive = m_host.Watch();
    Send(m_host, ZOR_UM_FLASH_STOPPED, finalFrame, timerId);
    if (alive && finalFrame != ZOR_FLASH_NOFRAME) {
        UpdateFrame(finalFrame, timerId);
    }
    return TRUE;
}

void CZorFlashWndMap::UpdateFrame(int frame, UINT timerId) const {
    const CWindow host = m_host.Window();
    if (host.IsWindow()) {
        host.Send(ZOR_UM_FLASH_FRAME, frame, timerId);
        host.GetParent().Post(ZOR_UM_FLASH_FRAMEPARENT, frame, host.m_hWnd);
    }
}

void CZorFlashWndMap::OnTick(const Message& message) {
    if (message.TimerId() != m_flash.timerId || !IsFlashing() || g_insideTick) {
        return;
    }
    const ScopedValue insideTick{g_insideTick, true};
    const UINT serial = m_flash.serial;

    const auto alive = m_host.Watch();
    UpdateFrame(m_flash.frames.empty() ? m_flash.position : m_flash.frames[m_flash.position], m_flash.timerId);
    // Another serial means that the handler ended this flash, and perhaps began one whose first
    // frame must not be skipped.
    if (alive && m_flash.serial == serial) {
        AdvanceFlash();
    }
}

void CZorFlashWndMap::AdvanceFlash() {
    // With 3 frames and 2 passes, the position wraps after the third and sixth ticks, and the
    // sixth stops the flash.
    if (++m_flash.position < m_flash.count) {
        return;
    }
    m_flash.position = 0;
    if (m_flash.passesLeft != ZOR_FLASH_ENDLESS && --m_flash.passesLeft == 0) {
        Stop(ZOR_FLASH_NOFRAME, m_flash.timerId);
    }
}

void CZorFlashWndMap::DropSequence() {
    if (IsFlashing()) {
        m_host.Window().KillTimer(m_flash.timerId);
        m_flash.frames.clear();
        m_flash.count = 0;
        ++m_flash.serial;
    }
}

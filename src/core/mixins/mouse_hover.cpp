/*
 * Tells a host when the mouse enters it, and repaints it on entry and on leaving if asked to. The
 * first WM_MOUSEMOVE sets m_hovering, which silences later moves until WM_MOUSELEAVE clears it.
 */
#include <zorui/core/mixins/mouse_hover.h>

#include <zorui/toolkit/message_map.h>

using namespace zorui;

namespace {

constexpr DWORD kHoverTimeMs = 10;

BOOL TrackMouse(HWND window, DWORD flags) {
    TRACKMOUSEEVENT request{sizeof request, flags, window, kHoverTimeMs};
    return ::_TrackMouseEvent(&request);
}

} // namespace

BOOL CZorMouseHover::_TrackMouseHover(HWND window) {
    return TrackMouse(window, TME_HOVER | TME_LEAVE);
}

BOOL CZorMouseHover::_CancelMouseTrack(HWND window) {
    return TrackMouse(window, TME_CANCEL | TME_LEAVE);
}

BOOL CZorMouseHover::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_MOUSEMOVE, &CZorMouseHover::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorMouseHover::OnMouseLeave)
        .Observe(WM_DESTROY, &CZorMouseHover::OnDestroy)
        .Handled();
}

void CZorMouseHover::OnMouseMove(const Message& message) {
    if (m_hovering || !m_host.HasHost()) {
        return;
    }
    // Set before the message goes out, so that a mouse move arriving while the host handles it
    // does not announce a second entry.
    m_hovering = true;

    const auto alive = m_host.Watch();
    Send(m_host, ZOR_UM_HOVER_ENTER, message.wParam, message.lParam);
    if (alive) {
        RepaintHost();
    }
    if (alive) {
        // Windows ends the tracking when it reports the leave, so every entry has to ask again.
        _TrackMouseHover(m_host);
    }
}

void CZorMouseHover::OnMouseLeave() {
    if (m_hovering) {
        m_hovering = false;
        RepaintHost();
    }
}

void CZorMouseHover::OnDestroy() {
    m_hovering = false;
}

void CZorMouseHover::RepaintHost() const {
    if (!m_repaint) {
        return;
    }
    const CWindow host = m_host.Window();
    host.Invalidate();
    // Invalidating alone leaves the painting until the message queue is idle.
    if (m_updateNow) {
        host.UpdateWindow();
    }
}

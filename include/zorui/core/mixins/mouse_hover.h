// Knowing whether the mouse is over a window.
//
// Like every mixin, this one is constructed with its host (`this`, or the address of the host's window
// handle), may be made before the window is, and is chained into the host's message map. A mixin passes
// on the messages that it only watches, so the host still sees them.
#pragma once

#include <zorui/toolkit/lifetime.h>

/// Sent to the host when the mouse enters; wParam and lParam are those of that WM_MOUSEMOVE.
inline constexpr UINT ZOR_UM_HOVER_ENTER = WM_USER + 253;

/// Asks the system for WM_MOUSEHOVER and WM_MOUSELEAVE whenever the mouse enters the host, and repaints
/// the host as it enters and leaves. It handles no message. A base of some hosts, a member of others.
class ZORUI_API CZorMouseHover {
public:
    explicit CZorMouseHover(zorui::HostRef host) : m_host(host) {}

    BOOL IsHovering() const { return m_hovering; }
    /// Clearing it makes the next mouse move count as entering.
    void SetHovering(BOOL hovering) { m_hovering = hovering != FALSE; }

    /// Whether entering and leaving invalidate the host. On at first.
    void SetHoverRepaint(BOOL repaint) { m_repaint = repaint != FALSE; }
    /// Whether that repaint happens at once. On at first.
    void SetHoverUpdateNow(BOOL updateNow) { m_updateNow = updateNow != FALSE; }

    /// Asks for one WM_MOUSEHOVER, after 10 ms of rest, and one WM_MOUSELEAVE.
    static BOOL _TrackMouseHover(HWND window);
    /// Withdraws the request for WM_MOUSELEAVE.
    static BOOL _CancelMouseTrack(HWND window);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId);

private:
    void OnMouseMove(const zorui::Message& message);
    void OnMouseLeave();
    void OnDestroy();
    void RepaintHost() const;

    zorui::Uncopied<bool> m_hovering;
    bool m_updateNow = true;
    bool m_repaint = true;
    zorui::HostRef m_host;
};

// The system's tooltip as the library's controls use it.
#pragma once

#include <zorui/toolkit/tooltip_ctrl.h>
#include <zorui/toolkit/window_impl.h>

/// A system tooltip without visual style, layered and marked for the host's sharing features.
/// Whoever creates its window also destroys it.
///
/// Constructing one switches the user's tooltip animation off for the rest of their session.
class ZORUI_API CZorToolTipEx : public zorui::CWindowImpl<zorui::CToolTipCtrl> {
public:
    CZorToolTipEx();

    /// The usual way to create it: a topmost popup without owner, with TTS_NOPREFIX and TTS_ALWAYSTIP.
    HWND CreatePopup(DWORD extraStyle = 0, DWORD exStyle = WS_EX_TOPMOST);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnCreate() const;
    void OnDestroy() const;
};

/// Gives a tip the "VelmoraMeeting" property, with the characters KVAS as its value.
ZORUI_API void MarkMeetingWindow(HWND window);

namespace zorui {

/// Makes a tip an opaque magic window while the process's magic-window flag is on, and plain while it is off.
/// To be called whenever the tip is about to show.
ZORUI_API void FollowMagicWindowFlag(HWND tip);

} // namespace zorui

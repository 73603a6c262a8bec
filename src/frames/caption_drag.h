// Moving a window by a caption that lies in its client area.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// Lets the system move `window` with the mouse. Its loop swallows the release, so `releaseTarget` gets one.
inline void DragByCaption(const Message& press, CWindow window, CWindow releaseTarget) {
    window.Send(WM_NCLBUTTONDOWN, HTCAPTION, press.lParam);
    releaseTarget.Send(WM_LBUTTONUP, press.wParam, press.lParam);
}

} // namespace zorui

// What list boxes and list views do alike outside their client area.
#pragma once

#include <zorui/toolkit/message.h>

namespace zorui {

/// A handler for WM_NCHITTEST: answers HTVSCROLL or HTHSCROLL over a visible scroll bar of the
/// window, and passes any other point on.
ZORUI_API LRESULT HitTestScrollBars(Message& message);

/// A handler for WM_NCPAINT: the default painting, then a dark blue line that runs one pixel inside
/// the window's left and top edges and along its right and bottom edges. Returns the default's result.
ZORUI_API LRESULT PaintListFrame(Message& message);

} // namespace zorui

// The window classes that the library has registered.
#pragma once

#include <zorui/toolkit/window_impl.h>

namespace zorui {

/// Registers the class, with `procedure` as its own, unless that was done before. 0 on failure.
ATOM RegisterOnce(const WindowClass& windowClass, WNDPROC procedure);

/// What gives a window its behaviour when no object does: for one of our classes the procedure of the
/// superclassed control or DefWindowProcW, for any other that of its class.
WNDPROC BaseProcedureOf(HWND window);

void UnregisterWindowClasses();

} // namespace zorui

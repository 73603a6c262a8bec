// Which manager gets which key chord from the keyboard hook.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// Hands the chord to the manager registered for it; returns whether that moved the focus.
bool DispatchKeyChord(HWND window, DWORD chord);

} // namespace zorui

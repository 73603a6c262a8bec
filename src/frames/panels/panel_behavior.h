// What both kinds of panel, and the windows in them, do alike.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

constexpr wchar_t kPanelClassName[] = L"CZorPanel";
constexpr wchar_t kPanelStaticClassName[] = L"ZorPanelStatic";

/// Handles WM_SYSCOMMAND: everything but SC_CLOSE takes its course.
LRESULT RefuseSystemClose(Message& message);

/// For WM_SIZING: pulls the dragged edges back to the minimum size.
void KeepMinimumSize(RECT& bounds, WPARAM edge, SIZE minimum);

/// Gives a top-level window the styles of a child; its parent does not change.
void MakeChildStyled(CWindow window, DWORD extraStyle = 0);

/// A rectangle that starts at `left` and lies halfway down the strip.
constexpr RECT CenteredAt(int left, SIZE size, const RECT& strip) {
    return RectAt({left, Centered(size, strip).top}, size);
}

} // namespace zorui

#include "frames/panels/panel_behavior.h"

namespace zorui {

namespace {

constexpr WPARAM kSystemCommandMask = 0xFFF0;
constexpr DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

} // namespace

LRESULT RefuseSystemClose(Message& message) {
    return (message.wParam & kSystemCommandMask) == SC_CLOSE ? TRUE : message.Default();
}

void KeepMinimumSize(RECT& bounds, WPARAM edge, SIZE minimum) {
    if (Width(bounds) < minimum.cx) {
        if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) {
            bounds.left = bounds.right - minimum.cx;
        } else if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT) {
            bounds.right = bounds.left + minimum.cx;
        }
    }
    if (Height(bounds) < minimum.cy) {
        if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) {
            bounds.top = bounds.bottom - minimum.cy;
        } else if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT) {
            bounds.bottom = bounds.top + minimum.cy;
        }
    }
}

void MakeChildStyled(CWindow window, DWORD extraStyle) {
    window.ModifyStyle(kTopLevelStyles, WS_CHILD | extraStyle);
    window.ModifyStyleEx(WS_EX_TOPMOST, 0);
}

} // namespace zorui

// What the drop-down controls draw alike.
#pragma once

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

namespace zorui {

/// Where the system has a combo box's button.
inline RECT ArrowBoxIn(const RECT& client) {
    return {client.right - ::GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom};
}

/// Filled, with a one-pixel outline.
inline void DrawOutlinedBox(HDC dc, const RECT& bounds, COLORREF outline, COLORREF fill) {
    FillSolid(dc, bounds, fill);
    FrameSolid(dc, bounds, outline);
}

/// It looks enabled in a disabled control too.
inline void DrawSmallDropArrow(HDC dc, const RECT& box, bool focused) {
    constexpr int kHalfSize = 2;
    constexpr int kFocusInset = 3;
    ZorUI_DrawArrow(dc, box.left, box.top, box.right, box.bottom, CLR_INVALID, kHalfSize, TRUE);
    if (focused) {
        const RECT focus = Deflated(box, kFocusInset, kFocusInset);
        ::DrawFocusRect(dc, &focus);
    }
}

} // namespace zorui

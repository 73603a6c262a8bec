// The geometry of a callout. Nothing here needs a window.
#pragma once

#include <zorui/richtext/rich_window.h>

namespace zorui {

/// See CZorUIRichWndMap::GetPointerSide.
int SideOfCode(int code);

/// Whether the code, not the host, places the tip.
constexpr bool IsAnchoredCode(int code) {
    return code < ZOR_POINTER_LEFT;
}

POINT TipByCode(const CalloutShape& shape, int code, const RECT& bounds);

CalloutRects LayOutAroundText(const CalloutShape& shape, SIZE text);
CalloutRects LayOutInClient(const CalloutShape& shape, const RECT& client);

/// The shape's tip, moved onto the edge where it is drawn.
POINT TipOnEdge(const CalloutShape& shape, const CalloutRects& rects);

/// Body and pointer.
UniqueRegion CreateWindowRgn(const CalloutShape& shape, const CalloutRects& rects, HBITMAP skin);

/// The shape with its code, or for a side code its tip, changed to keep the window on the monitor.
CalloutShape FitToMonitor(CalloutShape shape, POINT anchor, SIZE window, const RECT& monitor);

} // namespace zorui

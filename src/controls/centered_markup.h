#pragma once

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/geometry.h>

namespace zorui {

/// CZorUIHtmlDrawer::DrawAtVCenter for a text that is painted again and again: it is measured only when it changes.
inline void DrawMarkupAtVCenter(CZorUIHtmlDrawer& drawer, HDC dc, const std::wstring& markup, const RECT& bounds) {
    SIZE size{};
    drawer.MeasureIfChanged(dc, markup.c_str(), &size);
    const int top = bounds.top + Height(bounds) / 2 - size.cy / 2;
    const RECT line{bounds.left, top, bounds.right, top + size.cy};
    drawer.DrawInRect(dc, &line);
}

} // namespace zorui

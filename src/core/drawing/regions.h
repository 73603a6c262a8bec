// Building regions, and reading a window's.
#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

inline UniqueRegion RectRegion(const RECT& bounds) {
    return UniqueRegion{::CreateRectRgnIndirect(&bounds)};
}

/// `mode` is RGN_OR, RGN_AND or RGN_DIFF.
inline void CombineWithRect(HRGN region, const RECT& rect, int mode) {
    ::CombineRgn(region, region, RectRegion(rect).get(), mode);
}

inline void ExcludeFromClip(HDC dc, const RECT& area) {
    ::ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
}

/// Cuts `corner` out of `shape` and puts `outline`, if there is one, in its place.
inline void ReplaceCorner(HRGN shape, const RECT& corner, HRGN outline) {
    CombineWithRect(shape, corner, RGN_DIFF);
    if (outline) {
        ::CombineRgn(shape, shape, outline, RGN_OR);
    }
}

/// A copy of the window's region, moved by `offset`; null when it has none.
inline UniqueRegion WindowRegion(HWND window, POINT offset = {}) {
    UniqueRegion region = RectRegion({});
    if (::GetWindowRgn(window, region.get()) == ERROR) {
        return nullptr;
    }
    ::OffsetRgn(region.get(), offset.x, offset.y);
    return region;
}

/// A null `region` asks whether the window has none.
inline bool HasWindowRegion(HWND window, HRGN region) {
    const UniqueRegion current = WindowRegion(window);
    return current && region ? ::EqualRgn(current.get(), region) != FALSE : !current && !region;
}

} // namespace zorui

/*
 * Computes where items and windows go, and answers a few questions about windows. CalcAlignedRect
 * places an item in a frame by pure arithmetic through PositionIn. CenterWindowOnMonitor first
 * picks a reference and a permitted area, in the parent's client coordinates for a child and in
 * screen coordinates otherwise, then centres on the one and clamps to the other.
 */
#include <zorui/core/drawing/placement.h>

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/monitor.h>
#include <zorui/toolkit/window.h>

#include <algorithm>
#include <optional>

using namespace zorui;

namespace {

constexpr int kFullPercent = 100;
constexpr int kOpaque = 255;

/// What a window is centred on, and what it must stay in.
struct CenteringTarget {
    RECT reference;
    RECT area;
};

// Halving rounds towards zero, so an item has no position once it exceeds the frame by two pixels
// or more in either direction.
std::optional<POINT> PositionIn(const RECT& frame, SIZE item, int code) {
    const int dx = (Width(frame) - item.cx) / 2;
    const int dy = (Height(frame) - item.cy) / 2;
    if (dx < 0 || dy < 0) {
        return std::nullopt;
    }
    switch (code) {
    case kPlaceCenter:
        return POINT{frame.left + dx, frame.top + dy};
    // The gap to the side equals the gap above and below. In a frame of 100 by 40 an item of 20 by
    // 20 has dy = 10, so it goes to (10, 10) on the left and to (70, 10) on the right. Top and
    // bottom use dx in the same way.
    case kPlaceLeft:
        return POINT{frame.left + dy, frame.top + dy};
    case kPlaceRight:
        return POINT{frame.right - dy - item.cx, frame.top + dy};
    case kPlaceTop:
        return POINT{frame.left + dx, frame.top + dx};
    case kPlaceBottom:
        return POINT{frame.left + dx, frame.bottom - dx - item.cy};
    default:
        return std::nullopt;
    }
}

/// A shaped window may show on another monitor than the one that holds most of its rectangle.
RECT VisibleBounds(const CWindow& window) {
    const RECT bounds = window.WindowRect();
    // With a single monitor the shape cannot change the outcome.
    if (CZorUIMonitorList::GetMonitorCount() < 2) {
        return bounds;
    }
    const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    RECT box{};
    // GetWindowRgn gives ERROR for a window without a region. An empty region is passed over as
    // well, as its box says nothing. The box is relative to the window, hence the offset.
    const bool isShaped = ::GetWindowRgn(window, shape.get()) != ERROR && ::GetRgnBox(shape.get(), &box) > NULLREGION;
    return isShaped ? Offset(box, bounds.left, bounds.top) : bounds;
}

CenteringTarget TargetOfChild(const CWindow& window, CWindow center) {
    const CWindow parent = window.GetParent();
    if (!center.IsWindow()) {
        center = parent;
    }
    // Both rectangles are in the parent's client coordinates, which SetWindowPos expects for a
    // child.
    return {parent.ToClient(center.ToScreen(center.ClientRect())), parent.ClientRect()};
}

CenteringTarget TargetOfTopLevel(const CWindow& window, CWindow center) {
    if (!center) {
        center = ::GetWindow(window, GW_OWNER);
    }
    // Without a visible centre window, the window is centred on the monitor that it is on itself.
    if (!center.IsWindowVisible() || ::IsIconic(center)) {
        const RECT area = CZorUIMonitor{CZorUIMonitor::GetNearestMonitor(window.m_hWnd)}.GetMonitorRect();
        return {area, area};
    }
    const RECT visible = VisibleBounds(center);
    return {center.WindowRect(), CZorUIMonitor{CZorUIMonitor::GetNearestMonitor(&visible)}.GetMonitorRect()};
}

} // namespace

BOOL zorui::CalcAlignedRect(int frameLeft, int frameTop, int frameRight, int frameBottom, int itemLeft, int itemTop,
                            int itemRight, int itemBottom, RECT* placed, int code) {
    if (!placed) {
        return FALSE;
    }
    const SIZE item{itemRight - itemLeft, itemBottom - itemTop};
    // Failure leaves an empty rectangle in `placed`, not its former contents.
    const std::optional<POINT> position = PositionIn({frameLeft, frameTop, frameRight, frameBottom}, item, code);
    *placed = position ? RectAt(*position, item) : RECT{};
    return position.has_value();
}

BOOL zorui::CenterWindowOnMonitor(HWND handle, HWND center) {
    const CWindow window{handle};
    if (!window.IsWindow()) {
        return FALSE;
    }
    const auto [reference, area] =
        window.HasStyle(WS_CHILD) ? TargetOfChild(window, center) : TargetOfTopLevel(window, center);
    const SIZE size = SizeOf(window.WindowRect());
    // Across an area from 0 to 1000, a window 1200 wide has its right limit at -200; taking the
    // maximum last brings it back to 0.
    const POINT middle = CenterOf(reference);
    // Where the window is too large, its left and top edges stay inside.
    const POINT position{std::max(area.left, std::min(middle.x - size.cx / 2, area.right - size.cx)),
                         std::max(area.top, std::min(middle.y - size.cy / 2, area.bottom - size.cy))};
    return window.SetWindowPos(nullptr, RectAt(position, size), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

BOOL ZorUI_CenterWindow(HWND window, HWND center) {
    return CenterWindowOnMonitor(window, center);
}

BOOL ZorUI_TransparentWindow(HWND window, BYTE percent) {
    // Percentages above 100 count as 100; 50 gives 127.
    const auto alpha = static_cast<BYTE>(std::min<int>(percent, kFullPercent) * kOpaque / kFullPercent);
    // The style has to come first: the attributes cannot be set on a window that is not layered.
    return CZorUIHelper::AddLayeredStyle(window) &&
           CZorUIHelper::SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

BOOL zorui::HasNoComplexWindowRgn(HWND window) {
    const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    // A window with no region or a rectangular one gives TRUE, a handle that is no window FALSE.
    return ::IsWindow(window) && ::GetWindowRgn(window, shape.get()) != COMPLEXREGION;
}

BOOL zorui::IsDescendantWindow(HWND ancestor, HWND window) {
    if (!::IsWindow(ancestor) || !::IsWindow(window)) {
        return FALSE;
    }
    // For a top-level popup GetParent gives the owner, so owned windows count as descendants too.
    // A window is not its own descendant.
    HWND parent = ::GetParent(window);
    while (parent && parent != ancestor) {
        parent = ::GetParent(parent);
    }
    return parent != nullptr;
}

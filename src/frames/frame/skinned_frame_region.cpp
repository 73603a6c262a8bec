// The window's shape.
#include <zorui/frames/skinned_frame.h>

#include "core/drawing/regions.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/system_info.h>

using namespace zorui;

namespace {

enum Corner { kTopLeft = 0, kAtRight = 1, kAtBottom = 2 };

/// Replaces one corner of a window's region with `shape`.
void ShapeCorner(HRGN region, SIZE window, int corner, HRGN shape) {
    RECT box{};
    if (!shape || ::GetRgnBox(shape, &box) == ERROR) {
        return;
    }
    const int dx = corner & kAtRight ? window.cx - Width(box) : 0;
    const int dy = corner & kAtBottom ? window.cy - Height(box) : 0;
    const UniqueRegion placed = RectRegion({});
    ::CombineRgn(placed.get(), shape, nullptr, RGN_COPY);
    ::OffsetRgn(placed.get(), dx, dy);
    ReplaceCorner(region, Offset(box, dx, dy), placed.get());
}

} // namespace

UniqueRegion CZorNCDrawBase::BuildFrameRegion() const {
    const CWindow window = m_host.Window();
    const RECT bounds = window.WindowRect();
    const SIZE size = SizeOf(bounds);
    const auto fromScreen = [&](const RECT& rect) { return Offset(rect, -bounds.left, -bounds.top); };

    UniqueRegion region = RectRegion(RectOf(size));
    ShapeCorner(region.get(), size, kTopLeft, m_topCorners.Left());
    ShapeCorner(region.get(), size, kAtRight, m_topCorners.Right());
    ShapeCorner(region.get(), size, kAtBottom, m_bottomCorners.Left());
    ShapeCorner(region.get(), size, kAtBottom | kAtRight, m_bottomCorners.Right());
    if (m_flags & kClientRegion) {
        const RECT client = fromScreen(window.ToScreen(window.ClientRect()));
        CombineWithRect(region.get(), client, m_flags & kLayered ? RGN_DIFF : RGN_AND);
    }
    if (window.HasStyle(WS_MAXIMIZE)) {
        const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(window)};
        CombineWithRect(region.get(), fromScreen(monitor.GetMonitorRect()), RGN_AND);
    }
    return region;
}

void CZorNCDrawBase::UpdateFrameRegion() {
    const CWindow window = m_host.Window();
    if (!m_skinned || !window.IsWindow()) {
        return;
    }
    const auto alive = m_host.Watch();
    if ((m_flags & kClientRegion) && (m_flags & kLayered)) {
        RenderLayeredFrame();
    }
    if (!alive) {
        return;
    }
    // Setting a region sends messages that lead back here; they end at this comparison.
    UniqueRegion region = BuildFrameRegion();
    if (!HasWindowRegion(window, region.get())) {
        CallDwmFlush();
        if (window.SetWindowRgn(std::move(region), TRUE)) {
            CallDwmFlush();
        }
    }
    if (ZorUI_GetOSVersion() < ZOR_OS_XP && ZorUI_IsMagicWindow(window)) {
        window.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
    }
}

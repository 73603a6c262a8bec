// The window's shape.
#include <zorui/frames/skinned_frame.h>

#include "core/drawing/regions.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/system_info.h>

using namespace zorui;

namespace {

/// A corner's bits, which are also its place among a region basis's corners.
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

bool CZorNCDrawBase::RegionBasis::operator==(const RegionBasis& other) const {
    return window == other.window && client == other.client && monitor == other.monitor && flags == other.flags &&
           corners == other.corners;
}

CZorNCDrawBase::RegionBasis CZorNCDrawBase::CurrentRegionBasis() const {
    const CWindow window = m_host.Window();
    const RECT bounds = window.WindowRect();
    const auto fromScreen = [&](const RECT& rect) { return Offset(rect, -bounds.left, -bounds.top); };
    RegionBasis basis{
        .window = SizeOf(bounds),
        .flags = m_flags & (kClientRegion | kLayered),
        .corners = {m_topCorners.Left(), m_topCorners.Right(), m_bottomCorners.Left(), m_bottomCorners.Right()}};
    if (m_flags & kClientRegion) {
        basis.client = fromScreen(window.ToScreen(window.ClientRect()));
    }
    if (window.HasStyle(WS_MAXIMIZE)) {
        const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(window)};
        basis.monitor = fromScreen(monitor.GetMonitorRect());
    }
    return basis;
}

UniqueRegion CZorNCDrawBase::BuildFrameRegion(const RegionBasis& basis) const {
    UniqueRegion region = RectRegion(RectOf(basis.window));
    for (int corner = kTopLeft; corner <= (kAtBottom | kAtRight); ++corner) {
        ShapeCorner(region.get(), basis.window, corner, basis.corners[corner]);
    }
    if (basis.flags & kClientRegion) {
        CombineWithRect(region.get(), basis.client, basis.flags & kLayered ? RGN_DIFF : RGN_AND);
    }
    if (!IsEmpty(basis.monitor)) {
        CombineWithRect(region.get(), basis.monitor, RGN_AND);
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
    const RegionBasis basis = CurrentRegionBasis();
    UniqueRegion region = BuildFrameRegion(basis);
    m_state.regionBasis = basis;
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

// Not every way of showing or placing a window sends WM_SIZE or WM_SHOWWINDOW (SetWindowPos with
// SWP_SHOWWINDOW sends neither), and a window created hidden had no size when the frame attached.
void CZorNCDrawBase::FollowWindowShape() {
    if (m_skinned && m_host.Window().IsWindow() && m_state.regionBasis != CurrentRegionBasis()) {
        UpdateFrameRegion();
    }
}

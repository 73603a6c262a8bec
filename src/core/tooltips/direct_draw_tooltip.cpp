/*
 * Keeps one tooltip for a whole host window and restarts it when the item under the cursor
 * changes. The host's messages pass through ProcessWindowMessage: creation makes the tip and
 * registers the host as its tool, and destruction takes both away. Mouse moves compare the
 * detected item with m_hot.item, which Reset sets back to kNoItem.
 */
#include <zorui/core/tooltips/direct_draw_tooltip.h>

using namespace zorui;

namespace {

constexpr int kMaxTipWidth = 400;

} // namespace

CZorUIDirectDrawTooltip::CZorUIDirectDrawTooltip(HostRef host) : m_hover(host), m_host(host) {
    m_hover.SetHoverRepaint(FALSE);
}

CZorUIDirectDrawTooltip::~CZorUIDirectDrawTooltip() {
    m_tip.DestroyWindow();
}

BOOL CZorUIDirectDrawTooltip::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                   DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain(m_hover)
        .Observe({WM_CREATE, WM_INITDIALOG}, &CZorUIDirectDrawTooltip::_CreateToolTip)
        .Observe(WM_DESTROY, &CZorUIDirectDrawTooltip::DestroyToolTip)
        .Observe(WM_MOUSEMOVE, &CZorUIDirectDrawTooltip::FollowCursor)
        .Observe(WM_MOUSELEAVE, &CZorUIDirectDrawTooltip::Reset)
        .Handled();
}

void CZorUIDirectDrawTooltip::_CreateToolTip() {
    if (!m_host.Window().IsWindow() || !m_tip.CreatePopup()) {
        return;
    }
    m_tip.Activate(TRUE);
    m_tip.SetMaxTipWidth(kMaxTipWidth);
    m_tool = ToolInfo::ForWindow(m_host, m_host);
    m_tip.AddTool(m_tool);
}

void CZorUIDirectDrawTooltip::DestroyToolTip() {
    // One copy of the handle serves both calls; without a tip there is nothing to undo.
    if (const CToolTipCtrl tip = m_tip.m_hWnd) {
        tip.DelTool(m_tool);
        tip.DestroyWindow();
    }
}

void CZorUIDirectDrawTooltip::Reset() {
    m_hot.item = kNoItem;
    if (m_tip.IsWindow()) {
        m_tip.Restart();
    }
}

void CZorUIDirectDrawTooltip::FollowCursor() {
    const auto alive = m_host.Watch();
    const int item = DetectCurItem();
    if (!alive || item == m_hot.item) {
        return;
    }
    // Reset clears m_hot.item, so the new item can be stored only afterwards, and only if the host
    // outlived the restart.
    Reset();
    if (alive) {
        m_hot.item = item;
    }
}

// Clicking, hovering and dragging in CZorTabCtrlRX.
#include "bars/tab_strip/tab_strip_layout.h"

#include "core/skin/resource_cursor.h"

#include <zorui/core/resource_ids.h>

using namespace zorui;

namespace {

/// What WM_CONTEXTMENU carries when it comes from the keyboard.
constexpr POINT kNoPoint{-1, -1};

void ShowDragCursor() {
    if (const HCURSOR cursor = LoadUILibCursor(ZOR_IDCUR_TAB_DRAG)) {
        ::SetCursor(cursor);
    }
}

} // namespace

// Clicking

void CZorTabCtrlRX::OnButtonDown(const Message& message) {
    const POINT point = message.Point();
    const bool onMoreButton = Contains(GetMoreRect(), point);
    const auto alive = Watch();
    MoveFocusMark(onMoreButton ? FocusStop::kMoreButton : FocusStop::kSelectedTab);
    // With the capture, the release of the button arrives even if the cursor has left the strip.
    SetCapture();
    if (!alive) {
        return;
    }

    const int hit = HitTest(point.x, point.y);
    // Comes before the press is recorded, so a click on the close button neither selects the tab
    // nor starts a drag.
    if (IsInCloseButton(hit, point.x, point.y)) {
        CloseIfUsable(hit);
        return;
    }
    m_drag = {.source = hit};
    if (IsTab(hit) && hit == GetCurSel()) {
        // Cleared before SetFocus, since OnSetFocus would otherwise put the mark back on the more
        // button.
        m_moreHadFocus = false;
        SetFocus();
    } else if (IsTab(hit)) {
        SelectTab(hit, FALSE);
        if (alive) {
            InvalidateTabs();
        }
    } else if (onMoreButton) {
        ShowMoreMenu();
    }
}

void CZorTabCtrlRX::OnButtonUp() {
    const Drag drag = m_drag; // Losing the capture resets it.
    const auto alive = Watch();
    if (HasCapture()) {
        ::ReleaseCapture();
    }
    if (!alive) {
        return;
    }
    // Needed for the case where there was no capture to lose and OnCaptureChanged therefore didn't
    // reset the drag.
    m_drag = {};
    if (drag.dragging) {
        Invalidate();
        Drop(drag.source, drag.target);
    }
}

void CZorTabCtrlRX::OnCaptureChanged() {
    // Another window can take the capture in mid-drag. The drag then ends without a drop, and the
    // strip is repainted to remove the mark.
    if (std::exchange(m_drag, {}).dragging) {
        Invalidate();
    }
    InvalidateMoreButton();
}

void CZorTabCtrlRX::OnContextMenu(const Message& message) const {
    if (message.Point().x != kNoPoint.x && message.Point().y != kNoPoint.y) {
        return; // The right button has been reported already.
    }
    POINT point = kNoPoint;
    if (const int selected = GetCurSel(); selected != kNoTab) {
        const RECT tab = Layout().TabRect(selected);
        const POINT cursor = ToClient(CursorPosition());
        // The menu belongs to the selected tab, so the cursor's position is used only if it is
        // over that tab, and the tab's centre if not.
        point = Contains(tab, cursor) ? cursor : CenterOf(tab);
    }
    ReportPoint(ZOR_UM_TABRX_CONTEXTMENU, point);
}

void CZorTabCtrlRX::ReportPoint(UINT id, POINT point) const {
    SendToOwner(id, ToParam(m_hWnd), PackPoint(ToScreen(point)));
}

// Hovering

void CZorTabCtrlRX::OnMouseMove() {
    // Windows reports the leaving once per request, so OnMouseLeave clears the flag and the next
    // move asks again.
    if (!m_mouseTracking) {
        m_mouseTracking = TrackMouseLeave();
    }
    const auto alive = Watch();
    FollowCursorWithTip();
    if (alive) {
        ContinueDrag();
    }
    if (alive) {
        UpdateHover();
    }
}

void CZorTabCtrlRX::UpdateHover() {
    const POINT cursor = ToClient(CursorPosition());
    // The hovered index has to be updated first, because the close button is then tested on that
    // tab.
    SetHover(HitTest(cursor.x, cursor.y));
    const bool closeHot = IsInCloseButton(m_hoverIndex, cursor.x, cursor.y);
    if (std::exchange(m_closeHot, closeHot) != closeHot) {
        InvalidateTab(m_hoverIndex);
    }
}

void CZorTabCtrlRX::SetHover(int hit) {
    const int previous = std::exchange(m_hoverIndex, hit);
    if (hit == previous) {
        return;
    }
    InvalidateTab(previous);
    InvalidateTab(hit);
    // The more button is repainted only when the hover enters or leaves it, not on changes between
    // tabs.
    if (hit == ZOR_TABRX_HIT_MORE || previous == ZOR_TABRX_HIT_MORE) {
        InvalidateMoreButton();
    }
}

void CZorTabCtrlRX::OnMouseLeave() {
    SetHover(ZOR_TABRX_HIT_OUTSIDE);
    m_mouseTracking = false;
    m_tipShownIndex = kNoTab;
}

// Dragging

bool CZorTabCtrlRX::MayDrag(const CZorTabCtrlRXItem& tab) const {
    const bool draggable = m_dragEnabled && !tab.IsDefault();
    // An enabled normal tab is decided by the setting alone. The owner is asked about the others,
    // though a default tab stays put whatever the answer.
    if (tab.IsEnabled() && !tab.IsDefault()) {
        return draggable;
    }
    ZorTabRXQuery query{.header = {m_hWnd, tab.id, ZOR_NM_TABRX_QUERYDRAG}};
    // A refusal takes both a nonzero result and a cleared allow, so an owner that doesn't handle
    // the question refuses nothing.
    const bool refused = SendToOwner(WM_NOTIFY, tab.id, ToParam(&query)) != 0 && !query.allow;
    return draggable && !refused;
}

void CZorTabCtrlRX::ContinueDrag() {
    const StripTab source = TabAt(m_drag.source);
    const auto alive = Watch();
    // Without a pressed tab the owner is not asked. If it is asked, it may remove tabs or destroy
    // the control, hence the two checks that follow.
    const bool allowed = source && MayDrag(*source);
    if (!alive) {
        return;
    }
    if (!IsTab(m_drag.source)) {
        InvalidateRect(Layout().DragMark(std::exchange(m_drag, {}).target));
        return;
    }
    // The first move does not count: the system sends one after a press even if the mouse stands still.
    if (std::exchange(m_drag.hasMoved, true) && allowed) {
        m_drag.dragging = true;
    }
    if (!m_drag.dragging) {
        return;
    }

    const int hit = HitTestAtCursor();
    // A default tab can't be a target, so hovering over one shows no mark and a release there
    // moves nothing.
    const int target = IsTab(hit) && m_tabs[hit]->IsDefault() ? kNoTab : hit;
    if (target != m_drag.target) {
        const TabStripLayout layout = Layout();
        // Repaints the old mark's room and then the new one's, both from the same layout.
        InvalidateRect(layout.DragMark(std::exchange(m_drag.target, target)));
        InvalidateRect(layout.DragMark(target));
    }
    ShowDragCursor();
}

/// Puts the tab before the one at `target`, or behind the shown tabs.
void CZorTabCtrlRX::Drop(int source, int target) {
    const bool atEnd = target == ZOR_TABRX_HIT_AFTER;
    const int before = atEnd ? Layout().LastShown() + 1 : target;
    if (!IsTab(source) || !(atEnd || IsTab(target)) || before == source) {
        return;
    }
    // Read before the move, after which the source index may refer to another tab.
    const UINT id = m_tabs[source]->id;
    // Taking the tab out shifts those behind it by one. Moving tab 1 before tab 4 therefore means
    // index 3, while moving tab 4 before tab 1 means index 1.
    const int index = before > source ? before - 1 : before;
    if (!MoveTab(source, index, TRUE)) {
        return;
    }
    // True if the tab landed in the last shown place, such as index 3 with one default tab and
    // three shown normal tabs.
    if (index + 1 == GetDefaultTabCount() + m_metrics.shownNormalCount) {
        ResetOrder();
    }
    Notify(ZOR_NM_TABRX_TABMOVED, id);
}

// What CZorTabCtrlRX answers about places and sizes.
#include "bars/tab_strip/tab_strip_layout.h"

#include <zorui/core/settings.h>

#include <algorithm>

using namespace zorui;

namespace {

/// UI style 2 is more forgiving about where the close button is hit.
constexpr RECT kCloseButtonSlack{-5, -2, -5, -5};

} // namespace

// Works in two passes, because the more button takes room from the tabs that made it necessary.
// With a client width of 400, default and normal tabs 100 wide, one default and four normal tabs,
// the first pass fits 3. As 4 > 3 the button is shown, and the second pass fits (400 - 47 - 100) /
// 100 = 2.
void CZorTabCtrlRX::Relayout() {
    const auto fit = [this](int reserve) {
        return FitNormalTabs(m_metrics, Width(ClientRect()) - reserve, GetVisibleDefaultTabCount());
    };
    const int totalWidth = GetTotalTabsWidth();
    m_metrics.shownNormalCount = fit(0);
    // The total is compared as well because a tab can be wider than the metric that the fit is
    // reckoned with.
    m_metrics.moreShown = GetVisibleNormalTabCount() > m_metrics.shownNormalCount || totalWidth > Width(ClientRect());

    // The owner may make room before the more button takes its share.
    const auto alive = Watch();
    // The handler may resize or destroy the control. The second fit reads the client width afresh,
    // so room made by the owner counts.
    Notify(ZOR_NM_TABRX_LAYOUTCHANGED, totalWidth);
    if (alive && m_metrics.moreShown) {
        m_metrics.shownNormalCount = fit(kMoreButtonWidth);
    }
}

TabStripLayout CZorTabCtrlRX::Layout() const {
    return {m_tabs, m_metrics, ClientRect(), m_moreItem.height};
}

int CZorTabCtrlRX::HitTest(int x, int y) const {
    return Layout().HitTest({x, y});
}

int CZorTabCtrlRX::HitTestAtCursor() const {
    return Layout().HitTest(ToClient(CursorPosition()));
}

bool CZorTabCtrlRX::HasCloseButton(const CZorTabCtrlRXItem& tab) const {
    return tab.IsClosable() && m_closeEnabled && m_closeMenuEnabled;
}

BOOL CZorTabCtrlRX::IsInCloseButton(int index, int x, int y) const {
    const CZorTabCtrlRXItem* const tab = GetTab(index);
    if (!tab || tab->IsDefault() || !HasCloseButton(*tab)) {
        return FALSE;
    }
    const RECT bounds = Layout().TabRect(index);
    // A tab that is not shown has an all-zero rectangle; without the first test its close button
    // would be looked for at the client's origin.
    return !IsEmpty(bounds) && Contains(GetCloseRect(bounds.left, bounds.top), {x, y});
}

BOOL CZorTabCtrlRX::IsTabShown(int index) const {
    return Layout().IsShown(index);
}

void CZorTabCtrlRX::GetTabRect(int index, RECT* rect) const {
    StoreIfAsked(rect, Layout().TabRect(index));
}

void CZorTabCtrlRX::GetTabScreenRect(int index, RECT* rect) const {
    const RECT bounds = Layout().TabRect(index);
    // Converting the empty rectangle would give the window's own corner on the screen, which looks
    // like a real place.
    StoreIfAsked(rect, IsEmpty(bounds) ? RECT{} : ToScreen(bounds));
}

RECT CZorTabCtrlRX::GetCloseRect(int x, int y) const {
    const RECT button = Offset(m_closeRect, x, y);
    // Deflating by negative amounts enlarges: a button at (10, 10, 20, 20) reacts within (5, 8,
    // 25, 25).
    return IsUISystemStyleAlways() ? Deflated(button, kCloseButtonSlack) : button;
}

RECT CZorTabCtrlRX::GetMoreRect() const {
    return Layout().MoreButton();
}

int CZorTabCtrlRX::GetTotalTabsWidth() const {
    int total = 0;
    for (const StripTab& tab : m_tabs) {
        total += tab->IsHidden() ? 0 : tab->width;
    }
    return total;
}

RECT CZorTabCtrlRX::GetTabsRect() const {
    return Layout().Bar();
}

RECT CZorTabCtrlRX::GetTabsAreaRect() const {
    return Deflated(GetTabsRect(), {0, 0, m_metrics.moreShown ? kMoreButtonWidth : 0, 0});
}

RECT CZorTabCtrlRX::GetShownTabsRect() const {
    return Layout().ShownTabs();
}

RECT CZorTabCtrlRX::GetDefaultTabsRect() const {
    RECT area = GetTabsRect();
    // Cut to the bar's width, so that GetNormalTabsRect, which starts at this edge, gets no
    // negative width in a narrow window.
    area.right = area.left + std::min(Width(area), m_metrics.defaultTabWidth * GetDefaultTabCount());
    return area;
}

RECT CZorTabCtrlRX::GetNormalTabsRect() const {
    RECT area = GetTabsRect();
    area.left = GetDefaultTabsRect().right;
    return area;
}

/*
 * Turns the tabs and the strip's metrics into rectangles and answers questions about them. The
 * constructor walks the tabs from left to right and records a place for each shown one; lookups,
 * hit tests and the drag mark then read those places. FitNormalTabs supplies the count of shown
 * normal tabs, which must be in the metrics before a layout is made.
 */
#include "bars/tab_strip/tab_strip_layout.h"

#include <zorui/core/settings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kDragMarkWidth = 10;

} // namespace

TabStripLayout::TabStripLayout(std::span<const StripTab> tabs, const TabStripMetrics& metrics, const RECT& client,
                               int moreHeight)
    : m_client(client), m_bar(RectAt(TopLeft(client), {Width(client), metrics.barHeight})),
      m_shownTabs(RectAt(TopLeft(client), {0, metrics.barHeight})) {
    const auto defaultTabs = static_cast<int>(
        std::ranges::count_if(tabs, [](const StripTab& tab) { return tab->IsDefault() && !tab->IsHidden(); }));

    // The places go to the first visible tabs, whatever their kind.
    int freePlaces = defaultTabs + metrics.shownNormalCount;
    LONG left = m_bar.left;
    for (int index = 0; freePlaces > 0 && index < std::ssize(tabs); ++index) {
        const CZorTabCtrlRXItem& tab = *tabs[index];
        if (tab.IsHidden()) {
            continue;
        }
        if (!tab.IsNormal() || metrics.shownNormalCount > 0) {
            m_places.push_back({index, {left, m_bar.bottom - tab.height, left + tab.width, m_bar.bottom}});
            m_shownTabs.right += tab.width;
        }
        left += tab.width;
        --freePlaces;
    }

    if (metrics.moreShown) {
        // Reckoned from the metrics and not from the tabs' own widths. One default tab of 100 and
        // two normal tabs of 80 put the button at 260 to 307.
        const int offset = defaultTabs * metrics.defaultTabWidth + metrics.shownNormalCount * metrics.normalTabWidth;
        m_moreButton = RectAt({m_bar.left + offset, m_bar.bottom - moreHeight}, {kMoreButtonWidth, moreHeight});
    }
}

const TabStripLayout::Place* TabStripLayout::Find(int index) const {
    // Binary search works because places are added in rising index order. Hidden tabs leave gaps,
    // so the index found has to be compared.
    const auto place = std::ranges::lower_bound(m_places, index, {}, &Place::index);
    return place != m_places.end() && place->index == index ? &*place : nullptr;
}

RECT TabStripLayout::TabRect(int index) const {
    const Place* const place = Find(index);
    return place ? place->bounds : RECT{};
}

int TabStripLayout::HitTest(POINT point) const {
    if (!Contains(m_client, point)) {
        return ZOR_TABRX_HIT_OUTSIDE;
    }
    // Tested before the bar, since the button lies in the bar beyond the tabs and would otherwise
    // count as behind them. Outside the system style it does, which is why OnButtonDown tests the
    // button's rectangle itself.
    if (Contains(m_moreButton, point) && IsUISystemStyleAlways()) {
        return ZOR_TABRX_HIT_MORE;
    }
    if (Contains(m_bar, point) && !Contains(m_shownTabs, point)) {
        return point.x < m_shownTabs.left ? ZOR_TABRX_HIT_BEFORE : ZOR_TABRX_HIT_AFTER;
    }
    const auto hit = std::ranges::find_if(m_places, [point](const Place& at) { return Contains(at.bounds, point); });
    return hit == m_places.end() ? ZOR_TABRX_HIT_ELSEWHERE : hit->index;
}

RECT TabStripLayout::DragMark(int hit) const {
    // A hit behind the tabs finds no place and takes their right edge instead. A tab starting at
    // 120 gets a mark from 115 to 125.
    const Place* const before = Find(hit == ZOR_TABRX_HIT_BEFORE ? 0 : hit);
    if (!before && hit != ZOR_TABRX_HIT_AFTER) {
        return {};
    }
    const LONG x = before ? before->bounds.left : m_shownTabs.right;
    return {x - kDragMarkWidth / 2, m_bar.top, x + kDragMarkWidth / 2, m_bar.bottom};
}

// The first test avoids a division by zero. A width of 500 with one default tab of 100 and normal
// tabs of 150 gives 400 / 150 = 2; if the default tabs alone are too wide, the result is 0.
int zorui::FitNormalTabs(const TabStripMetrics& metrics, int width, int defaultTabs) {
    if (metrics.normalTabWidth < 1) {
        return 0;
    }
    const int fitting = (width - defaultTabs * metrics.defaultTabWidth) / metrics.normalTabWidth;
    return std::max(0, std::min(fitting, metrics.maxNormalTabs));
}

// Where the parts of a tab strip are.
#pragma once

#include <zorui/bars/tab_strip.h>

#include <span>

namespace zorui {

constexpr int kMoreButtonWidth = 47;

/// Made in one walk over the tabs and never kept, since hosts change the records behind the control's back.
class TabStripLayout {
public:
    struct Place {
        int index;
        RECT bounds;
    };

    /// `moreHeight`: that of the more button.
    TabStripLayout(std::span<const StripTab> tabs, const TabStripMetrics& metrics, const RECT& client, int moreHeight);

    const RECT& Bar() const { return m_bar; }
    const RECT& ShownTabs() const { return m_shownTabs; }
    /// Empty while it is not shown.
    const RECT& MoreButton() const { return m_moreButton; }

    /// The shown tabs, from left to right.
    const std::vector<Place>& Places() const { return m_places; }
    /// The index of the rightmost of them, or -1.
    int LastShown() const { return m_places.empty() ? -1 : m_places.back().index; }
    bool IsShown(int index) const { return Find(index) != nullptr; }
    /// All zero for a tab that is not shown.
    RECT TabRect(int index) const;

    int HitTest(POINT point) const;

    /// The room of the mark that shows where a dragged tab would go; empty where it would go nowhere.
    RECT DragMark(int hit) const;

private:
    const Place* Find(int index) const;

    RECT m_client;
    RECT m_bar;
    RECT m_shownTabs;
    RECT m_moreButton{};
    std::vector<Place> m_places;
};

/// How many normal tabs fit into `width` beside the visible default tabs.
int FitNormalTabs(const TabStripMetrics& metrics, int width, int defaultTabs);

} // namespace zorui

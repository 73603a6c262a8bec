// The tab list of CZorTabCtrlRX: finding, adding, removing, selecting and moving.
//
// The owner may change the list inside any notification, so an operation holds on to its tab rather than to
// an index, and asks for the index anew.
#include "bars/tab_strip/tab_strip_layout.h"

#include <zorui/core/settings.h>

#include <algorithm>

using namespace zorui;

namespace {

using Tab = CZorTabCtrlRXItem;

int CountWhere(const std::vector<StripTab>& tabs, auto matches) {
    return static_cast<int>(std::ranges::count_if(tabs, [&](const StripTab& tab) { return matches(*tab); }));
}

int IndexWhere(const std::vector<StripTab>& tabs, auto matches) {
    const auto found = std::ranges::find_if(tabs, [&](const StripTab& tab) { return matches(*tab); });
    return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

void ShiftOrders(const std::vector<StripTab>& tabs, int from, int by) {
    for (const StripTab& tab : tabs) {
        if (tab->order >= from) {
            tab->order += by;
        }
    }
}

bool MaySucceed(const Tab& tab) {
    return !tab.IsHidden() && tab.IsUsable() && (tab.flags & ZOR_TABRX_NOSUCCESSOR) == 0;
}

} // namespace

// Finding

int CZorTabCtrlRX::GetDefaultTabCount() const {
    return CountWhere(m_tabs, [](const Tab& tab) { return tab.IsDefault(); });
}

int CZorTabCtrlRX::GetNormalTabCount() const {
    return CountWhere(m_tabs, [](const Tab& tab) { return tab.IsNormal(); });
}

int CZorTabCtrlRX::GetVisibleTabCount() const {
    return CountWhere(m_tabs, [](const Tab& tab) { return !tab.IsHidden(); });
}

int CZorTabCtrlRX::GetVisibleDefaultTabCount() const {
    return CountWhere(m_tabs, [](const Tab& tab) { return tab.IsDefault() && !tab.IsHidden(); });
}

int CZorTabCtrlRX::GetVisibleNormalTabCount() const {
    return CountWhere(m_tabs, [](const Tab& tab) { return tab.IsNormal() && !tab.IsHidden(); });
}

int CZorTabCtrlRX::GetIndexOfTab(const CZorTabCtrlRXItem* record) const {
    return IndexWhere(m_tabs, [record](const Tab& tab) { return &tab == record; });
}

int CZorTabCtrlRX::GetIndexByID(UINT id) const {
    return IndexWhere(m_tabs, [id](const Tab& tab) { return tab.id == id; });
}

int CZorTabCtrlRX::GetIndexByOrder(int order) const {
    return IndexWhere(m_tabs, [order](const Tab& tab) { return tab.order == order; });
}

int CZorTabCtrlRX::GetCurSel() const {
    return IndexWhere(m_tabs, [](const Tab& tab) { return tab.IsSelected(); });
}

BOOL CZorTabCtrlRX::GetTabID(int index, UINT* id) const {
    return IsTab(index) && StoreIfAsked(id, m_tabs[index]->id);
}

BOOL CZorTabCtrlRX::GetTabStyle(int index, UINT* flags) const {
    return IsTab(index) && StoreIfAsked(flags, m_tabs[index]->flags);
}

// The list itself. Neither of these two tells anybody.

void CZorTabCtrlRX::Enlist(int index, const StripTab& tab, BOOL updateOrders) {
    if (updateOrders) {
        tab->order = index == 0 || index == GetTabCount() ? index : m_tabs[index - 1]->order + 1;
        ShiftOrders(m_tabs, tab->order, +1);
    }
    m_tabs.insert(m_tabs.begin() + index, tab);
}

void CZorTabCtrlRX::Unlist(int index, BOOL updateOrders) {
    const int order = m_tabs[index]->order;
    m_tabs.erase(m_tabs.begin() + index);
    if (updateOrders) {
        ShiftOrders(m_tabs, order, -1);
    }
}

void CZorTabCtrlRX::ResetOrder() {
    for (int index = 0; index < GetTabCount(); ++index) {
        m_tabs[index]->order = index;
    }
}

/// False when the control is gone afterwards.
bool CZorTabCtrlRX::RelayoutAndRepaint() {
    const auto alive = Watch();
    Relayout();
    if (alive) {
        Invalidate();
    }
    return static_cast<bool>(alive);
}

// Adding

StripTab CZorTabCtrlRX::MakeTab(const wchar_t* title, UINT id, UINT kind, BOOL enabled) const {
    auto tab = std::make_shared<Tab>(title, id, kind ? ZOR_TABRX_KIND_DEFAULT : ZOR_TABRX_KIND_NORMAL, 0, enabled);
    GiveSizeOfKind(*tab);
    return tab;
}

void CZorTabCtrlRX::GiveSizeOfKind(CZorTabCtrlRXItem& tab) const {
    tab.width = tab.IsDefault() ? m_metrics.defaultTabWidth : m_metrics.normalTabWidth;
    tab.height = tab.IsDefault() ? m_metrics.defaultTabHeight : m_metrics.normalTabHeight;
}

int CZorTabCtrlRX::AddTab(const wchar_t* title, UINT id, UINT kind, int, BOOL enabled, BOOL hidden, BOOL select,
                          BOOL closable) {
    const StripTab tab = MakeTab(title, id, kind, enabled);
    const int index = Append(tab, select);
    if (index == kNoTab) {
        return -1;
    }
    if (!closable) {
        tab->flags |= ZOR_TABRX_NOCLOSE;
    }
    if (hidden) {
        HideTab(index, TRUE);
    }
    return 0;
}

int CZorTabCtrlRX::AddTab(CZorTabCtrlRXItem* record, BOOL select) {
    return record && GetIndexOfTab(record) == kNoTab ? Append(StripTab{record}, select) : kNoTab;
}

int CZorTabCtrlRX::InsertTab(int index, const wchar_t* title, UINT id, UINT kind, int, BOOL enabled, UINT flags) {
    if (index < 0 || index > GetTabCount()) {
        return kNoTab;
    }
    const StripTab tab = MakeTab(title, id, kind, enabled);
    tab->flags |= flags & ZOR_TABRX_NOSUCCESSOR;
    index = Insert(index, tab, TRUE);
    if (index != kNoTab && (flags & ~ZOR_TABRX_NOSUCCESSOR)) {
        HideTab(index, TRUE);
    }
    return index;
}

int CZorTabCtrlRX::InsertTab(int index, CZorTabCtrlRXItem* record, BOOL updateOrders) {
    if (index < 0 || index > GetTabCount() || !record || GetIndexOfTab(record) != kNoTab) {
        return kNoTab;
    }
    return Insert(index, StripTab{record}, updateOrders);
}

/// Like `Insert`, gives kNoTab when the tab or the control is gone afterwards.
int CZorTabCtrlRX::Append(const StripTab& tab, BOOL select) {
    GiveSizeOfKind(*tab);
    if (IsUISystemStyleAlways()) {
        tab->height = m_metrics.defaultTabHeight;
    }
    const int index = Insert(GetTabCount(), tab, TRUE);
    if (index == kNoTab || !select || !tab->IsEnabled()) {
        return index;
    }
    const auto alive = Watch();
    SelectTab(index);
    return alive ? GetIndexOfTab(tab.get()) : kNoTab;
}

int CZorTabCtrlRX::Insert(int index, const StripTab& tab, BOOL updateOrders) {
    if (!CancelRename()) {
        return kNoTab;
    }
    Enlist(std::min(index, GetTabCount()), tab, updateOrders);
    return RelayoutAndRepaint() ? GetIndexOfTab(tab.get()) : kNoTab;
}

// Removing

int CZorTabCtrlRX::RemoveTab(int index, BOOL notify) {
    const StripTab tab = TabAt(index);
    if (!tab || !CancelRename()) {
        return 0;
    }
    const auto alive = Watch();
    const StripTab successor = ChooseSuccessor(tab);
    if (!alive || !IsListed(tab)) {
        return 0;
    }

    Unlist(GetIndexOfTab(tab.get()), TRUE);
    if (notify) {
        Notify(ZOR_NM_TABRX_TABREMOVED, tab->id);
    }
    if (alive && IsListed(successor)) {
        SelectTab(GetIndexOfTab(successor.get()), FALSE);
    }
    if (alive) {
        RelayoutAndRepaint();
    }
    return 0;
}

/// The tab to be selected once `leaving` is gone, or null.
StripTab CZorTabCtrlRX::ChooseSuccessor(const StripTab& leaving) const {
    const int selected = GetCurSel();
    if (TabAt(selected) != leaving) {
        return TabAt(selected);
    }
    std::vector<StripTab> candidates(m_tabs.begin() + selected + 1, m_tabs.end());
    candidates.insert(candidates.end(), m_tabs.rend() - selected, m_tabs.rend());

    const auto alive = Watch();
    for (const StripTab& candidate : candidates) {
        if (!alive || !IsListed(leaving)) {
            break;
        }
        if (MaySucceed(*candidate) && IsListed(candidate) && OwnerAllows(ZOR_NM_TABRX_QUERYSELECT, candidate->id) &&
            alive && IsListed(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

BOOL CZorTabCtrlRX::CloseTab(CZorTabCtrlRXItem* record) {
    const StripTab tab = TabAt(GetIndexOfTab(record));
    const auto alive = Watch();
    if (!tab || !OwnerAllows(ZOR_NM_TABRX_QUERYCLOSE, tab->id) || !alive || !IsListed(tab)) {
        return FALSE;
    }
    RemoveTab(GetIndexOfTab(tab.get()));
    return TRUE;
}

BOOL CZorTabCtrlRX::CloseIfUsable(int index) {
    CZorTabCtrlRXItem* const tab = GetTab(index);
    return tab && tab->IsUsable() && CloseTab(tab);
}

// Selecting

int CZorTabCtrlRX::SelectTab(int index, BOOL redraw, BOOL notify) {
    DismissOpenMenu();
    const StripTab tab = TabAt(index);
    const auto alive = Watch();
    if (!tab || !tab->IsUsable() || !OwnerAllows(ZOR_NM_TABRX_QUERYSELECT, tab->id) || !alive || !IsListed(tab)) {
        return -1;
    }
    if (GetTab(GetCurSel()) != tab.get()) {
        ChangeSelection(tab, redraw, notify);
        return 0;
    }
    EnsureVisible(tab.get());
    if (alive && redraw) {
        InvalidateTab(GetIndexOfTab(tab.get()));
    }
    return -1;
}

void CZorTabCtrlRX::ChangeSelection(const StripTab& tab, BOOL redraw, BOOL notify) {
    constexpr UINT kMarks = ZOR_TABRX_SELECTED | ZOR_TABRX_FOCUSED;
    if (CZorTabCtrlRXItem* const previous = GetTab(GetCurSel())) {
        previous->flags &= ~kMarks;
    }
    tab->flags |= kMarks;
    m_moreItem.SetFocused(FALSE);

    const auto alive = Watch();
    if (notify) {
        Notify(static_cast<UINT>(TCN_SELCHANGE), tab->id);
    }
    if (alive) {
        EnsureVisible(tab.get());
    }
    if (alive && redraw) {
        Invalidate();
    }
    if (alive) {
        AnnounceChange();
    }
}

// Changing

int CZorTabCtrlRX::EnableTab(int index, BOOL enable) {
    if (!IsTab(index)) {
        return kNoTab;
    }
    m_tabs[index]->SetEnabled(enable);
    InvalidateTab(index);
    return index;
}

BOOL CZorTabCtrlRX::HideTab(int index, BOOL hide) {
    if (!IsTab(index)) {
        return FALSE;
    }
    m_tabs[index]->SetHidden(hide);
    RelayoutAndRepaint();
    return TRUE;
}

int CZorTabCtrlRX::SetTabText(UINT id, const wchar_t* title) {
    const int index = GetIndexByID(id);
    InvalidateTab(index);
    return IsTab(index) ? m_tabs[index]->SetText(title) : 0;
}

BOOL CZorTabCtrlRX::SetTabStyle(int index, UINT flags) {
    if (IsTab(index)) {
        m_tabs[index]->flags = flags;
    }
    return IsTab(index);
}

// Moving

/// `to` is its index afterwards. False when the control is gone by then.
bool CZorTabCtrlRX::MoveTab(int from, int to, BOOL updateOrders) {
    const StripTab tab = m_tabs[from];
    Unlist(from, updateOrders);
    Enlist(to, tab, updateOrders);
    return CancelRename() && RelayoutAndRepaint();
}

void CZorTabCtrlRX::EnsureVisible(const CZorTabCtrlRXItem* record) {
    const int index = GetIndexOfTab(record);
    if (index == kNoTab || record->IsHidden() || m_metrics.shownNormalCount == 0) {
        return;
    }
    if (const int lastShown = Layout().LastShown(); index > lastShown) {
        MoveTab(index, lastShown, FALSE);
    }
}

BOOL CZorTabCtrlRX::SwapTabs(int first, int second, BOOL update) {
    const auto bothExist = [&] { return IsTab(first) && IsTab(second); };
    if (first == second || !bothExist() || !CancelRename() || !bothExist()) {
        return FALSE;
    }
    std::swap(m_tabs[first], m_tabs[second]);
    if (!update) {
        return TRUE;
    }
    ResetOrder();
    InvalidateTabs();
    const int selected = GetCurSel();
    if (m_tabs[first]->kind == m_tabs[second]->kind && (selected == first || selected == second)) {
        EnsureVisible(GetTab(selected));
    }
    return TRUE;
}

void CZorTabCtrlRX::SortTabs(const UINT* ids, int count) {
    if (!ids || !CancelRename()) {
        return;
    }
    const int firstPlace = GetDefaultTabCount();
    for (int rank = 0; rank < count && IsTab(firstPlace + rank); ++rank) {
        if (const int index = GetIndexByID(ids[rank]); index != kNoTab) {
            std::swap(m_tabs[index], m_tabs[firstPlace + rank]);
        }
    }
    const auto alive = Watch();
    EnsureVisible(GetTab(GetCurSel()));
    if (alive) {
        ResetOrder();
        InvalidateTabs();
    }
}

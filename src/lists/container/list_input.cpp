// The container list's hot tracking, clicks, selection and the start of an edit.
#include <zorui/lists/container_list.h>

#include "lists/cell_editor_keys.h"
#include "lists/container/cell_parts.h"
#include "lists/container/item_table.h"
#include "lists/report_geometry.h"

#include <zorui/lists/container_edit.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

/// How far the list must scroll to show as much of the cell as fits, its left edge first.
int DistanceIntoView(const RECT& cell, int clientWidth) {
    // In a client 300 wide, a cell at 250 to 400 scrolls by 100 and one at 250 to 700 by 250,
    // which puts its left edge at 0. A cell at -40 to 60 scrolls back by 40, and one in full view
    // gives 0.
    return std::min<int>(cell.left, std::max<int>(cell.right - clientWidth, 0));
}

} // namespace

// Hot tracking

void CZorListViewCtrl::TrackHover(POINT point) {
    // Records in `m_hover` what lies under the pointer; OnClick relies on that record to tell a
    // link or button click from a plain one.
    const auto [item, column] = CellAt(m_list, point);
    if (m_grouping && IsGroupRow(item)) {
        const Group* const group = m_items->GroupAt(item);
        m_hover.expandButton =
            group && group->image != ZOR_GROUP_NO_BUTTON && Contains(ExpandButtonRect(ItemRect(item)), point);
        SetLinkHover(-1, -1, false);
        return;
    }
    m_hover.expandButton = false;
    m_hover.part = ZOR_LIST_PART_NONE;
    const ZorListCellInfo* const cell = FindCell(item, column);
    if (!cell) {
        SetLinkHover(-1, -1, false);
        return;
    }
    const RECT bounds = CellRect(m_list, item, column);
    const CellParts parts = PartsOfCell(*cell, bounds, MeasureCell(ClientDC{m_list}, *cell, Resources(m_cellImages)));
    m_hover.part = parts.PartAt(point);
    if (cell->link || cell->secondLink) {
        SetLinkHover(item, column, Contains(LinkAreaOf(*cell, bounds, parts), point));
    } else {
        SetLinkHover(-1, -1, false);
    }
}

void CZorListViewCtrl::SetLinkHover(int item, int column, bool overLink) {
    // A mouse move within the same cell and link area repaints nothing.
    if (item == m_hover.item && column == m_hover.column && overLink == m_hover.link) {
        return;
    }
    if (m_hover.link) {
        RepaintItem(m_hover.item); // Any link cell of the hot item may have been painted as a link.
    }
    m_hover.item = item;
    m_hover.column = column;
    m_hover.link = overLink;
    if (overLink) {
        RepaintCell(item, column);
    }
}

// Clicks

void CZorListViewCtrl::OnClick(Message& message) {
    if (message.As<NMHDR>()->hwndFrom != m_list) {
        message.PassOn();
        return;
    }
    const NMITEMACTIVATE click = *message.As<NMITEMACTIVATE>();
    // Some list views name no item at a column's left edge, which is where the expand button sits.
    const int item = click.iItem < 0 && m_hover.expandButton ? CellAt(m_list, click.ptAction).item : click.iItem;
    const int column = click.iSubItem;
    // Expanding a group or following a link runs host code that may delete this object, so `alive`
    // is asked before members are touched again.
    const auto alive = Watch();

    Group* const group = m_items->GroupAt(item);
    if (m_hover.expandButton && group && group->expandable && group->RowCount() > 0) {
        group->item = item;
        ExpandGroup(group->groupId, !group->expanded, TRUE);
    }
    if (alive && m_hover.link) {
        const ZorListCellInfo* const cell = FindCell(item, column);
        // The link stops being hot before the host's handler runs. The item and column stay, so
        // the next move over the link makes it hot again.
        SetLinkHover(m_hover.item, m_hover.column, false);
        OnClickLink(item, column, cell && cell->margin == ZOR_LIST_MARGIN_RIGHT);
    }
    if (alive) {
        OnClickItem(item, column, m_hover.part);
    }
}

void CZorListViewCtrl::OnHeaderClick(Message& message) {
    const int column = message.As<NMHEADERW>()->iItem;
    const auto alive = Watch();
    OnHeaderItemClick(column, m_header.GetHotPart());
    if (!alive || !m_autoReSort) {
        return;
    }
    // The direction flips even when the column changes: sorted ascending by column 1, a click on
    // column 3 sorts descending by 3.
    const BOOL ascending = !m_header.IsSortAscending();
    // Read before SetSortColumn overwrites it.
    m_previousSortColumn = m_header.GetSortColumn();
    m_header.SetSortColumn(column);
    m_header.EnableSortMark(TRUE);
    m_header.SetSortAscending(ascending);
    OnHeaderClickSort(column, ascending, 0);
}

// Selection

int CZorListViewCtrl::GetSelectedIndex() const {
    return m_selectionShown && m_list.IsWindow() ? CListControlWnd::GetSelectedIndex() : -1;
}

BOOL CZorListViewCtrl::SetItemSelected(int item, BOOL select, BOOL deselectOthers) {
    if (item < 0 || item >= GetItemCount()) {
        return FALSE;
    }
    // The list view repaints each item whose selection changes. Its listeners may delete this object.
    const CListViewCtrl list = m_list;
    if (deselectOthers) {
        // `list` is a copy, so the loop goes on without `this`. The target is cleared with the
        // others and selected again below, so listeners can see both changes.
        for (int other = list.GetSelectedIndex(); other >= 0 && list.IsWindow();
             other = list.GetNextItem(other, LVNI_SELECTED)) {
            list.SetItemState(other, 0, LVIS_SELECTED);
        }
    }
    return !select || list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
}

// Editing

void CZorListViewCtrl::SetEditColumn(int column) {
    m_editColumn = column;
    if (m_grouping) {
        // Every group keeps a copy of the column, from which PaintGroupRow lays out the row.
        for (const auto& group : m_model->Groups()) {
            group->rightTextColumn = column;
        }
        RepaintGroupRows();
    }
}

BOOL CZorListViewCtrl::IsItemEditable(int item) const {
    const ZorListCellInfo* const cell = FindCell(item, m_editColumn);
    return cell && cell->editable;
}

BOOL CZorListViewCtrl::SetItemEditable(int item, BOOL editable, LPARAM) {
    BOOL stored = FALSE;
    // Both cells get the flag, though IsItemEditable asks only the edit column. When that is
    // column 0, the same cell is simply written twice.
    for (const int column : {0, m_editColumn}) {
        if (ZorListCellInfo* const cell = FindCell(item, column)) {
            cell->editable = editable;
            stored = TRUE;
        }
    }
    return stored;
}

HWND CZorListViewCtrl::EditSelectedItem(int column) {
    // Closing commits the running edit and notifies the container, so the selection is read only
    // afterwards.
    return CloseEditor() ? OpenEditor(GetSelectedIndex(), column) : nullptr;
}

void CZorListViewCtrl::EditAt(POINT point) {
    if (!CloseEditor()) {
        return;
    }
    const auto [item, column] = CellAt(m_list, point);
    if (m_grouping) {
        m_editedGroupId = GetItemGroupId(item);
    }
    if (column == m_editColumn && IsItemEditable(item)) {
        OpenEditor(item, column);
    }
}

HWND CZorListViewCtrl::OpenEditor(int item, int column) {
    // A group row has no cells but can be edited under any valid column; GetCellText then supplies
    // the group's text.
    if (column < 0 || column >= GetColumnCount() || !(FindCell(item, column) || m_items->GroupAt(item))) {
        return nullptr;
    }
    const auto alive = Watch();
    const int clientWidth = Width(m_list.ClientRect());
    m_list.EnsureVisible(item);
    if (alive) {
        m_list.Scroll({DistanceIntoView(CellRect(m_list, item, column), clientWidth), 0});
    }
    if (!alive) {
        return nullptr;
    }
    // Measured again, because the scrolling above has moved the cell. A cell at 0 to 450 in a
    // client 300 wide is cut to 0 to 300.
    RECT bounds = Deflated(CellRect(m_list, item, column), 0, 1);
    bounds.left = std::max<LONG>(bounds.left, 0);
    bounds.right = std::min<LONG>(bounds.right, clientWidth);
    if (m_grouping) {
        m_editedGroupId = GetItemGroupId(item);
    }

    auto editor = std::make_unique<CZorListViewEdit>(*this, item, column, GetCellText(item, column).c_str());
    const auto created = editor->Watch();
    const HWND window = editor->Create(m_list, bounds, nullptr, kCellEditorStyle);
    // With a window, the editor belongs to that window. If the object was already destroyed during
    // creation, deleting it here would free it twice. If creation merely fails, `editor` deletes
    // it.
    if (window || !created.ObjectExists()) {
        std::ignore = editor.release(); // It goes with its window.
    }
    return window;
}

/// Commits an edit that is under way. Returns whether the list has survived the notification.
bool CZorListViewCtrl::CloseEditor() {
    const auto alive = Watch();
    FindEditor().DestroyWindow();
    return static_cast<bool>(alive);
}

CWindow CZorListViewCtrl::FindEditor() const {
    // The editor is looked up by class among the list's children and not kept in a member, so no
    // pointer to it can go stale.
    return m_list.IsWindow() ? ::FindWindowExW(m_list, nullptr, CZorListViewEdit::kWindowClassName, nullptr) : nullptr;
}

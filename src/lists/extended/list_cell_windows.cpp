// When and where the extended list shows its editor and its link window.
#include <zorui/lists/extended_list.h>

#include "lists/cell_editor_keys.h"
#include "lists/cell_windows.h"
#include "lists/extended/model.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

RECT CellWindowRect(CListViewCtrl list, int item, int column) {
    return Deflated(CellRect(list, item, column), 2, 1);
}

} // namespace

std::wstring CZorListViewCtrlEx::AskText(UINT message, int kind, UINT_PTR value) const {
    ZorListExTextRequest request{nullptr, 0, value, kind, {}};
    if (!zorui::Send(GetNotifyWindow(), message, 0, &request) || !request.text || request.length <= 0) {
        return {};
    }
    return std::wstring{TextIn({request.text, static_cast<std::size_t>(request.length)})};
}

void CZorListViewCtrlEx::CloseCellWindows() {
    const auto alive = Watch();
    CloseLinkWindow();
    if (alive) {
        CloseEditor();
    }
}

/// Whatever moves rows or columns makes the list view paint, and this follows.
void CZorListViewCtrlEx::KeepCellWindowsInPlace() {
    const auto alive = Watch();
    if (m_link && !IsLinkOverHotCell()) {
        CloseLinkWindow();
    }
    if (!alive || !GetEditWindow()) {
        return;
    }
    if (const int item = m_editor->GetItem(); !IsOnPage(m_list, item)) {
        CloseEditor();
    } else if (const RECT place = CellWindowRect(m_list, item, m_editor->GetColumn());
               place != m_editor->RectInParent()) {
        m_editor->MoveWindow(place);
    }
}

// The editor

BOOL CZorListViewCtrlEx::IsEditCell(int item, int column) const {
    return item >= 1 && column >= 1 && GetCellKind(item, column) == ZOR_LISTEX_CELL_EDIT;
}

void CZorListViewCtrlEx::OpenEditor(const RowPtr& row, int column) {
    const auto alive = Watch();
    CloseEditor();
    const int item = alive && row ? ItemOf(*row) : -1;
    if (item < 0) {
        return;
    }
    const UINT_PTR value = ValueOf(row, column);
    auto created = std::make_unique<CZorListViewEditEx>(*this, item, column, value);
    created->SetNotifyWindow(m_list);
    const CEdit editor = created->Create(m_list, CellWindowRect(m_list, item, column), nullptr, kCellEditorStyle);
    if (!editor || !alive) {
        return;
    }
    m_editor = std::move(created);
    editor.SetFont(DefaultGuiFont());
    editor.SetWindowText(AskText(ZOR_UM_LISTEX_GETEDITTEXT, ZOR_LISTEX_CELL_EDIT, value).c_str());
    editor.SetFocus();
    editor.SetSelAll();
}

void CZorListViewCtrlEx::CloseEditor() {
    if (m_editor && m_editor->m_ended) {
        m_editor.reset(); // Its window is gone, or is going while it reports.
    }
    DestroyCellWindow(m_editor);
}

void CZorListViewCtrlEx::OnEditEnd(const ZorListExEndEdit& edit) {
    const RowPtr row = RowAt(edit.item);
    if (row && GetHandler() && GetHandler()->OnEditEnd(edit.item, edit.column, edit.text, edit.value) &&
        row->IsStored()) {
        StoreValue(row, edit.column, edit.value);
    }
}

// The link window

bool CZorListViewCtrlEx::IsLinkOverHotCell() const {
    if (!m_link || m_linkedCell.column != m_pointer.column) {
        return false;
    }
    const RowPtr row = RowAt(m_pointer.item);
    const RECT place = m_link->RectInParent();
    const ZorListExItemInfo* const cell = row && row == m_linkedCell.row.lock() ? row->Cell(m_pointer.column) : nullptr;
    return cell && cell->kind == ZOR_LISTEX_CELL_LINK && cell->value == m_linkedCell.value &&
           TopLeft(place) == TopLeft(CellWindowRect(m_list, m_pointer.item, m_pointer.column));
}

void CZorListViewCtrlEx::OpenLinkWindow() {
    const auto alive = Watch();
    const RowPtr row = RowAt(m_pointer.item);
    m_linkedCell = {row, m_pointer.column, ValueOf(row, m_pointer.column)};
    auto link = std::make_unique<CZorListViewHyperLinkEx>();
    const RECT place = CellWindowRect(m_list, m_pointer.item, m_pointer.column);
    if (!link->Create(m_list, place, nullptr, WS_CHILD | WS_VISIBLE) || !alive) {
        return;
    }
    const auto linkAlive = link->Watch();
    m_link = std::move(link);
    const std::wstring label = AskText(ZOR_UM_LISTEX_GETLINKTEXT, ZOR_LISTEX_CELL_LINK, m_linkedCell.value);
    if (linkAlive && !label.empty()) {
        m_link->ModifyStyle(0, SS_CENTER);
        m_link->SetLabel(label.c_str());
    }
}

void CZorListViewCtrlEx::CloseLinkWindow() {
    DestroyCellWindow(m_link);
}

// What the extended list does with the mouse and the keyboard.
#include <zorui/lists/extended_list.h>

#include "lists/extended/model.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/strings.h>

#include <functional>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

int Toggled(int state) {
    return state == ZOR_LISTEX_UNCHECKED ? ZOR_LISTEX_CHECKED : ZOR_LISTEX_UNCHECKED;
}

/// Gives the tooltip the text that the host put into a copy of its request.
void CopyAnswer(const NMTTDISPINFOW& answer, NMTTDISPINFOW& request) {
    const wchar_t* const text = answer.lpszText;
    const bool isSet = text && text != LPSTR_TEXTCALLBACKW && (IS_INTRESOURCE(text) || *text);
    const bool isInCopy = std::greater_equal{}(text, answer.szText) && std::less{}(text, std::end(answer.szText));
    if (isSet && !isInCopy) {
        request.lpszText = answer.lpszText;
        request.hinst = answer.hinst;
    } else {
        CopyTruncated(request.szText, TextIn({isSet ? text : answer.szText, std::end(answer.szText)}));
        request.lpszText = request.szText;
    }
}

} // namespace

// The hot cell

void CZorListViewCtrlEx::TrackMouse(POINT point) {
    if (!m_pointer.tracked) {
        m_pointer.tracked = m_list.TrackMouseLeave();
    }
    const auto alive = Watch();
    const auto [item, column] = CellAt(m_list, point);
    const bool moved = item != m_pointer.item || column != m_pointer.column;
    SetHotCell(item, column);
    if (!alive || IsLinkOverHotCell()) {
        return;
    }
    CloseLinkWindow();
    if (!alive) {
        return;
    }
    if (GetCellKind(item, column) == ZOR_LISTEX_CELL_LINK) {
        OpenLinkWindow();
    } else if (moved && item >= 0) {
        m_toolTip.Restart();
    }
}

void CZorListViewCtrlEx::SetHotCell(int item, int column) {
    m_pointer.column = column;
    const int previous = std::exchange(m_pointer.item, item);
    if (previous == item) {
        return;
    }
    InvalidateItem(m_list, previous);
    InvalidateItem(m_list, item);
    if (GetHandler()) {
        BOOL handled = TRUE;
        GetHandler()->OnHotItemChanged(m_list, item, previous, &handled, 0);
    }
}

void CZorListViewCtrlEx::ClearHotCell() {
    const auto alive = Watch();
    if (m_pointer.item >= 0 && GetHandler()) {
        BOOL handled = TRUE;
        GetHandler()->OnHotItemLeave(m_list, 0, m_pointer.item, &handled, 0);
    }
    if (alive) {
        InvalidateItem(m_list, std::exchange(m_pointer, {}).item);
        CloseLinkWindow();
    }
}

void CZorListViewCtrlEx::OnToolTipText(Message& message) const {
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    ZorListExToolTipRequest copy{request, m_pointer.item, m_pointer.column,
                                 GetCellValue(m_pointer.item, m_pointer.column)};
    copy.tip.hdr.hwndFrom = m_hWnd;
    copy.tip.lpszText = copy.tip.szText;
    copy.tip.szText[0] = L'\0';
    zorui::Send(GetNotifyWindow(), WM_NOTIFY, message.wParam, &copy);
    CopyAnswer(copy.tip, request);
}

// Clicks and keys

void CZorListViewCtrlEx::OnClick(POINT point) {
    const auto [item, column] = CellAt(m_list, point);
    const RowPtr row = column == 0 ? RowAt(item) : nullptr;
    if (!row) {
        return;
    }
    const RECT bounds = m_list.ItemRect(item);
    if (HasCheckBoxes() && row->checkBoxShown && Contains(CheckBoxRect(bounds, row->isGroupRow), point)) {
        SetState(row, Toggled(row->state), true);
    } else if (IsGrouping() && row->isGroupRow && Contains(ExpandButtonRect(bounds), point)) {
        const CToolTipCtrl tip = m_toolTip;
        Expand(row, !row->expanded, 0);
        tip.Restart();
    }
}

void CZorListViewCtrlEx::OnDoubleClick(POINT point) {
    const auto [item, column] = CellAt(m_list, point);
    if (IsEditAllowed() && !IsGroupRow(item) && IsEditCell(item, column)) {
        OpenEditor(RowAt(item), column);
    }
}

void CZorListViewCtrlEx::OnSpaceKey() {
    const RowPtr row = RowAt(m_list.GetSelectedIndex());
    if (!row) {
        return;
    }
    if (row->state == ZOR_LISTEX_PARTLY_CHECKED) {
        ReportState(*row);
    } else {
        SetState(row, Toggled(row->state), true);
    }
}

// The header

void CZorListViewCtrlEx::OnHeaderClick(int column) {
    if (column == m_header.GetSortColumn()) {
        m_header.SetSortAscending(!m_header.IsSortAscending());
    }
    m_header.SetSortColumn(column); // Another column keeps the direction.
    SortAgain();
}

void CZorListViewCtrlEx::OnColumnChanged() {
    if (IsGrouping()) {
        const int top = m_list.GetTopIndex();
        for (int item = top + m_list.GetCountPerPage(); item >= top; --item) {
            if (IsGroupRow(item)) {
                InvalidateItem(m_list, item);
            }
        }
    }
    CloseLinkWindow();
}

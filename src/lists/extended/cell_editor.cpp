#include <zorui/lists/extended_edit.h>

#include "lists/cell_editor_keys.h"
#include "lists/extended/model.h"

#include <zorui/lists/extended_list.h>

using namespace zorui;
using namespace zorui::extended_list;

CZorListViewEditEx::CZorListViewEditEx(CZorListViewCtrlEx& owner, int item, int column, UINT_PTR value)
    : m_value(value), m_row(owner.RowAt(item)), m_column(column), m_owner(owner) {}

WindowClass CZorListViewEditEx::GetWindowClass() const {
    return {.name = L"ZorListViewEditEx"};
}

BOOL CZorListViewEditEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_KEYDOWN, &CZorListViewEditEx::OnKeyDown)
        .Observe(WM_KILLFOCUS, [this] { Post(WM_CLOSE); })
        .On(WM_GETDLGCODE, &WantEveryKey)
        .Observe(WM_DESTROY, &CZorListViewEditEx::OnDestroy)
        .Handled();
}

int CZorListViewEditEx::GetItem() const {
    const RowPtr row = m_row.lock();
    return row && row->shown ? m_owner.ItemOf(*row) : -1;
}

void CZorListViewEditEx::FollowInsertedColumn(int column) {
    if (column <= m_column) {
        ++m_column;
    }
}

void CZorListViewEditEx::FollowDeletedColumn(int column) {
    if (column == m_column) {
        m_row.reset();
    } else if (column < m_column) {
        --m_column;
    }
}

LRESULT CZorListViewEditEx::OnKeyDown(Message& message) {
    const UINT key = message.Key();
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) {
        m_cancelled = key == VK_ESCAPE;
        GetParent().SetFocus();
        return key == VK_ESCAPE ? 0 : message.PassOn();
    }
    return IsIdleArrowKey(m_hWnd, key) ? 0 : message.PassOn();
}

void CZorListViewEditEx::OnDestroy() {
    if (std::exchange(m_ended, true) || m_cancelled) {
        return;
    }
    ZorListExEndEdit edit{{}, m_value, {}, GetItem(), m_column};
    if (edit.item >= 0) {
        ::GetWindowTextW(m_hWnd, edit.text, static_cast<int>(std::size(edit.text)));
        SendNotify(m_hWnd, m_notifyWindow, ZOR_NM_LISTEDITEX_ENDEDIT, edit);
    }
}

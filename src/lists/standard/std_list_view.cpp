#include <zorui/lists/std_list_view.h>

#include <zorui/c_api.h>
#include <zorui/toolkit/non_client.h>

using namespace zorui;

WindowClass CZorStdListViewCtrl::GetWindowClass() const {
    return {.name = L"ZorStdListViewCtrl"};
}

BOOL CZorStdListViewCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorStdListViewCtrl::OnCreate)
        .Handled();
}

BOOL CZorStdListViewCtrl::SetSortAscending(BOOL ascending) {
    m_header.SetSortAscending(ascending);
    return ascending;
}

LRESULT CZorStdListViewCtrl::OnNcPaint(Message& message) {
    return PaintListFrame(message);
}

LRESULT CZorStdListViewCtrl::OnCreate(Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        SetUp();
    }
    return result;
}

void CZorStdListViewCtrl::OnSubclassed() {
    SetUp();
}

void CZorStdListViewCtrl::SetUp() {
    ZorUI_DisableXPVisualStyle(m_hWnd);
    m_header.UnsubclassWindow();
    if (const HWND header = GetHeader()) {
        m_header.SubclassWindow(header);
    }
    // Any further bit of this group, such as LVS_OWNERDRAWFIXED, keeps the mark.
    if ((GetStyle() & LVS_TYPESTYLEMASK) == LVS_NOSORTHEADER) {
        m_header.ShowSortMark(FALSE);
    }
}

#include <zorui/controls/list_box.h>

using namespace zorui;

WindowClass CZorListBox::GetWindowClass() const {
    return {.name = L"ZorListBox"};
}

BOOL CZorListBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorUIScrollBarHitTestT<CZorListBox>>()
        .On(WM_NCPAINT, &PaintListFrame)
        .Handled();
}

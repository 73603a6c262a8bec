#include <zorui/lists/extended_handler.h>

int IZorListViewCtrlExMsgHandle::OnDeleteCellData(ZorListExItemInfo*, int, UINT_PTR, UINT_PTR) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnLButtonDown(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnLButtonUp(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnRButtonUp(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnMouseLeave(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnCreateList(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnSetCursor(HWND, WPARAM, LPARAM, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnHotItemChanged(HWND, int, int, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnHotItemLeave(HWND, int, int, BOOL*, LPARAM) {
    return 0;
}

int IZorListViewCtrlExMsgHandle::OnPreTranslateMessage(HWND, UINT, WPARAM, LPARAM, BOOL*) {
    return 0;
}

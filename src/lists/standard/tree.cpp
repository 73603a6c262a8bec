#include <zorui/lists/tree.h>

BOOL CZorTreeCtrl::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) {
    return FALSE;
}

// The operations of the system's list view, for its wrapper and for windows that hold one as a child.
#pragma once

#include <zorui/toolkit/header_control.h>

namespace zorui {

/// Sends each operation to the window that `Self::ListHandle()` names.
template <class Self>
class ListViewOperations {
public:
    // Items

    int GetItemCount() const { return Ask<int>(LVM_GETITEMCOUNT); }
    void SetItemCount(int count, DWORD flags = 0) const { Ask(LVM_SETITEMCOUNT, count, flags); }
    int InsertItem(const LVITEMW* item) const { return Ask<int>(LVM_INSERTITEMW, 0, item); }
    int InsertItem(int item, const wchar_t* text, LPARAM data = 0) const {
        LVITEMW record = TextRecord(item, 0, text);
        record.mask |= LVIF_PARAM;
        record.lParam = data;
        return InsertItem(&record);
    }
    BOOL DeleteItem(int item) const { return Ask<BOOL>(LVM_DELETEITEM, item); }
    BOOL DeleteAllItems() const { return Ask<BOOL>(LVM_DELETEALLITEMS); }
    BOOL GetItem(LVITEMW* item) const { return Ask<BOOL>(LVM_GETITEMW, 0, item); }
    BOOL SetItem(const LVITEMW* item) const { return Ask<BOOL>(LVM_SETITEMW, 0, item); }
    /// 0 for an item that does not exist.
    LPARAM GetItemData(int item) const {
        LVITEMW record = Record(LVIF_PARAM, item, 0);
        return GetItem(&record) ? record.lParam : 0;
    }
    BOOL SetItemData(int item, LPARAM data) const {
        LVITEMW record = Record(LVIF_PARAM, item, 0);
        record.lParam = data;
        return SetItem(&record);
    }
    /// Returns the number of characters copied.
    int GetItemText(int item, int column, wchar_t* buffer, int capacity) const {
        LVITEMW record = TextRecord(item, column, buffer);
        record.cchTextMax = capacity;
        return Ask<int>(LVM_GETITEMTEXTW, item, &record);
    }
    BOOL SetItemText(int item, int column, const wchar_t* text) const {
        const LVITEMW record = TextRecord(item, column, text);
        return Ask<BOOL>(LVM_SETITEMTEXTW, item, &record);
    }
    int FindItem(const LVFINDINFOW* search, int after = -1) const { return Ask<int>(LVM_FINDITEMW, after, search); }
    int GetNextItem(int after, UINT flags) const { return Ask<int>(LVM_GETNEXTITEM, after, flags); }
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM parameter) const {
        return Ask<BOOL>(LVM_SORTITEMS, parameter, compare);
    }
    UINT GetCallbackMask() const { return Ask<UINT>(LVM_GETCALLBACKMASK); }
    BOOL SetCallbackMask(UINT mask) const { return Ask<BOOL>(LVM_SETCALLBACKMASK, mask); }

    // States and selection

    UINT GetItemState(int item, UINT mask) const { return Ask<UINT>(LVM_GETITEMSTATE, item, mask); }
    BOOL SetItemState(int item, const LVITEMW* state) const { return Ask<BOOL>(LVM_SETITEMSTATE, item, state); }
    BOOL SetItemState(int item, UINT state, UINT mask) const {
        LVITEMW record = Record(LVIF_STATE, item, 0);
        record.state = state;
        record.stateMask = mask;
        return SetItemState(item, &record);
    }
    /// The state image's index from 0, or -1 for none: with check boxes, whether the item is checked.
    int GetCheckState(int item) const {
        return static_cast<int>(GetItemState(item, LVIS_STATEIMAGEMASK) / INDEXTOSTATEIMAGEMASK(1)) - 1;
    }
    UINT GetSelectedCount() const { return Ask<UINT>(LVM_GETSELECTEDCOUNT); }
    /// The first selected item, or -1.
    int GetSelectedIndex() const { return GetNextItem(-1, LVNI_SELECTED); }
    /// Selects and focuses the item and scrolls it into view.
    BOOL SelectItem(int item) const {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        const HWND list = Target(); // The selection is reported, and the listener may delete this object.
        return SetItemState(item, kChosen, kChosen) && zorui::Send(list, LVM_ENSUREVISIBLE, item, FALSE);
    }
    int GetHotItem() const { return Ask<int>(LVM_GETHOTITEM); }
    int SetHotItem(int item) const { return Ask<int>(LVM_SETHOTITEM, item); }
    HCURSOR GetHotCursor() const { return Ask<HCURSOR>(LVM_GETHOTCURSOR); }
    HCURSOR SetHotCursor(HCURSOR cursor) const { return Ask<HCURSOR>(LVM_SETHOTCURSOR, 0, cursor); }
    int GetISearchString(wchar_t* buffer) const { return Ask<int>(LVM_GETISEARCHSTRINGW, 0, buffer); }
    HWND EditLabel(int item) const { return Ask<HWND>(LVM_EDITLABELW, item); }
    HWND GetEditControl() const { return Ask<HWND>(LVM_GETEDITCONTROL); }

    // Columns

    CHeaderCtrl GetHeader() const { return Ask<HWND>(LVM_GETHEADER); }
    int InsertColumn(int column, const LVCOLUMNW* record) const { return Ask<int>(LVM_INSERTCOLUMNW, column, record); }
    int InsertColumn(int column, const wchar_t* text, int format, int width, int subItem = -1) const {
        LVCOLUMNW record{};
        record.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        record.fmt = format;
        record.cx = width;
        record.pszText = const_cast<wchar_t*>(text);
        record.iSubItem = subItem;
        return InsertColumn(column, &record);
    }
    BOOL DeleteColumn(int column) const { return Ask<BOOL>(LVM_DELETECOLUMN, column); }
    BOOL GetColumn(int column, LVCOLUMNW* record) const { return Ask<BOOL>(LVM_GETCOLUMNW, column, record); }
    BOOL SetColumn(int column, const LVCOLUMNW* record) const { return Ask<BOOL>(LVM_SETCOLUMNW, column, record); }
    int GetColumnWidth(int column) const { return Ask<int>(LVM_GETCOLUMNWIDTH, column); }
    BOOL SetColumnWidth(int column, int width) const { return Ask<BOOL>(LVM_SETCOLUMNWIDTH, column, width); }
    BOOL GetColumnOrderArray(int count, int* order) const { return Ask<BOOL>(LVM_GETCOLUMNORDERARRAY, count, order); }
    BOOL SetColumnOrderArray(int count, const int* order) const {
        return Ask<BOOL>(LVM_SETCOLUMNORDERARRAY, count, order);
    }

    // Positions and scrolling. `part` is one of the LVIR_ values.

    BOOL GetItemRect(int item, RECT* bounds, int part = LVIR_BOUNDS) const {
        if (bounds) {
            bounds->left = part;
        }
        return Ask<BOOL>(LVM_GETITEMRECT, item, bounds);
    }
    /// All zero for an item that does not exist.
    RECT ItemRect(int item) const {
        RECT bounds{};
        return GetItemRect(item, &bounds) ? bounds : RECT{};
    }
    BOOL GetSubItemRect(int item, int column, int part, RECT* bounds) const {
        if (bounds) {
            bounds->top = column;
            bounds->left = part;
        }
        return Ask<BOOL>(LVM_GETSUBITEMRECT, item, bounds);
    }
    BOOL GetItemPosition(int item, POINT* position) const { return Ask<BOOL>(LVM_GETITEMPOSITION, item, position); }
    BOOL SetItemPosition(int item, POINT position) const {
        return Ask<BOOL>(LVM_SETITEMPOSITION, item, PackPoint(position));
    }
    void SetItemPosition32(int item, POINT position) const { Ask(LVM_SETITEMPOSITION32, item, &position); }
    int HitTest(LVHITTESTINFO* hit) const { return Ask<int>(LVM_HITTEST, 0, hit); }
    int SubItemHitTest(LVHITTESTINFO* hit) const { return Ask<int>(LVM_SUBITEMHITTEST, 0, hit); }
    BOOL GetViewRect(RECT* bounds) const { return Ask<BOOL>(LVM_GETVIEWRECT, 0, bounds); }
    BOOL GetOrigin(POINT* origin) const { return Ask<BOOL>(LVM_GETORIGIN, 0, origin); }
    int GetTopIndex() const { return Ask<int>(LVM_GETTOPINDEX); }
    int GetCountPerPage() const { return Ask<int>(LVM_GETCOUNTPERPAGE); }
    BOOL EnsureVisible(int item, BOOL partlyWillDo = FALSE) const {
        return Ask<BOOL>(LVM_ENSUREVISIBLE, item, partlyWillDo);
    }
    BOOL Scroll(SIZE distance) const { return Ask<BOOL>(LVM_SCROLL, distance.cx, distance.cy); }
    BOOL Arrange(UINT alignment) const { return Ask<BOOL>(LVM_ARRANGE, alignment); }
    DWORD GetItemSpacing(BOOL smallIcons) const { return Ask<DWORD>(LVM_GETITEMSPACING, smallIcons); }
    DWORD SetIconSpacing(int cx, int cy) const { return Ask<DWORD>(LVM_SETICONSPACING, 0, MAKELPARAM(cx, cy)); }
    int GetStringWidth(const wchar_t* text) const { return Ask<int>(LVM_GETSTRINGWIDTHW, 0, text); }

    // Looks

    DWORD GetExtendedListViewStyle() const { return Ask<DWORD>(LVM_GETEXTENDEDLISTVIEWSTYLE); }
    DWORD SetExtendedListViewStyle(DWORD style, DWORD mask = 0) const {
        return Ask<DWORD>(LVM_SETEXTENDEDLISTVIEWSTYLE, mask, style);
    }
    COLORREF GetBkColor() const { return Ask<COLORREF>(LVM_GETBKCOLOR); }
    BOOL SetBkColor(COLORREF color) const { return Ask<BOOL>(LVM_SETBKCOLOR, 0, color); }
    COLORREF GetTextColor() const { return Ask<COLORREF>(LVM_GETTEXTCOLOR); }
    BOOL SetTextColor(COLORREF color) const { return Ask<BOOL>(LVM_SETTEXTCOLOR, 0, color); }
    COLORREF GetTextBkColor() const { return Ask<COLORREF>(LVM_GETTEXTBKCOLOR); }
    BOOL SetTextBkColor(COLORREF color) const { return Ask<BOOL>(LVM_SETTEXTBKCOLOR, 0, color); }
    HIMAGELIST GetImageList(int kind) const { return Ask<HIMAGELIST>(LVM_GETIMAGELIST, kind); }
    HIMAGELIST SetImageList(HIMAGELIST images, int kind) const {
        return Ask<HIMAGELIST>(LVM_SETIMAGELIST, kind, images);
    }
    HIMAGELIST CreateDragImage(int item, POINT* origin) const {
        return Ask<HIMAGELIST>(LVM_CREATEDRAGIMAGE, item, origin);
    }
    BOOL RedrawItems(int first, int last) const { return Ask<BOOL>(LVM_REDRAWITEMS, first, last); }
    /// Makes an owner-drawn list send WM_MEASUREITEM again, which it does only when its size changes.
    void RemeasureRows() const {
        const SIZE size = SizeOf(CWindow{Target()}.WindowRect());
        WINDOWPOS resized{Target(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE};
        Ask(WM_WINDOWPOSCHANGED, 0, &resized);
    }

private:
    HWND Target() const { return static_cast<const Self*>(this)->ListHandle(); }

    template <class Result = LRESULT, class W = WPARAM, class L = LPARAM>
    Result Ask(UINT id, W wParam = {}, L lParam = {}) const {
        return zorui::Send<Result>(Target(), id, wParam, lParam);
    }

    static LVITEMW Record(UINT mask, int item, int column) {
        LVITEMW record{};
        record.mask = mask;
        record.iItem = item;
        record.iSubItem = column;
        return record;
    }

    static LVITEMW TextRecord(int item, int column, const wchar_t* text) {
        LVITEMW record = Record(LVIF_TEXT, item, column);
        record.pszText = const_cast<wchar_t*>(text);
        return record;
    }
};

class CListViewCtrl : public ControlWrapper<CListViewCtrl>, public ListViewOperations<CListViewCtrl> {
public:
    static constexpr const wchar_t* kClassName = WC_LISTVIEWW;
    using ControlWrapper::ControlWrapper;

    HWND ListHandle() const { return m_hWnd; }
};

} // namespace zorui

// The wrapper of the system's tree view.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CTreeViewCtrl : public ControlWrapper<CTreeViewCtrl> {
public:
    static constexpr const wchar_t* kClassName = WC_TREEVIEWW;
    using ControlWrapper::ControlWrapper;

    // Items

    UINT GetCount() const { return Send<UINT>(TVM_GETCOUNT); }
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert) const { return Send<HTREEITEM>(TVM_INSERTITEMW, 0, insert); }
    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) const {
        return Insert(TextRecord(nullptr, text), parent, after);
    }
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST) const {
        TVITEMW record = TextRecord(nullptr, text);
        record.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        record.iImage = image;
        record.iSelectedImage = selectedImage;
        return Insert(record, parent, after);
    }
    BOOL DeleteItem(HTREEITEM item) const { return Send<BOOL>(TVM_DELETEITEM, 0, item); }
    BOOL DeleteAllItems() const { return DeleteItem(TVI_ROOT); }
    BOOL GetItem(TVITEMW* item) const { return Send<BOOL>(TVM_GETITEMW, 0, item); }
    BOOL SetItem(const TVITEMW* item) const { return Send<BOOL>(TVM_SETITEMW, 0, item); }

    BOOL GetItemText(HTREEITEM item, wchar_t* buffer, int capacity) const {
        TVITEMW record = TextRecord(item, buffer);
        record.cchTextMax = capacity;
        return GetItem(&record);
    }
    BOOL SetItemText(HTREEITEM item, const wchar_t* text) const {
        const TVITEMW record = TextRecord(item, text);
        return SetItem(&record);
    }
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
        TVITEMW record = Record(TVIF_IMAGE | TVIF_SELECTEDIMAGE, item);
        const BOOL found = GetItem(&record);
        image = record.iImage;
        selectedImage = record.iSelectedImage;
        return found;
    }
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage) const {
        TVITEMW record = Record(TVIF_IMAGE | TVIF_SELECTEDIMAGE, item);
        record.iImage = image;
        record.iSelectedImage = selectedImage;
        return SetItem(&record);
    }
    LPARAM GetItemData(HTREEITEM item) const {
        TVITEMW record = Record(TVIF_PARAM, item);
        return GetItem(&record) ? record.lParam : 0;
    }
    BOOL SetItemData(HTREEITEM item, LPARAM data) const {
        TVITEMW record = Record(TVIF_PARAM, item);
        record.lParam = data;
        return SetItem(&record);
    }
    UINT GetItemState(HTREEITEM item, UINT mask) const { return Send<UINT>(TVM_GETITEMSTATE, item, mask) & mask; }
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask) const {
        TVITEMW record = Record(TVIF_STATE, item);
        record.state = state;
        record.stateMask = mask;
        return SetItem(&record);
    }
    BOOL GetCheckState(HTREEITEM item) const { return GetItemState(item, TVIS_STATEIMAGEMASK) == kChecked; }
    BOOL SetCheckState(HTREEITEM item, BOOL checked) const {
        return SetItemState(item, checked ? kChecked : kUnchecked, TVIS_STATEIMAGEMASK);
    }
    BOOL ItemHasChildren(HTREEITEM item) const {
        TVITEMW record = Record(TVIF_CHILDREN, item);
        return GetItem(&record) && record.cChildren != 0;
    }
    BOOL Expand(HTREEITEM item, UINT action = TVE_EXPAND) const { return Send<BOOL>(TVM_EXPAND, action, item); }
    BOOL SortChildren(HTREEITEM parent, BOOL recurse = FALSE) const {
        return Send<BOOL>(TVM_SORTCHILDREN, recurse, parent);
    }
    BOOL SortChildrenCB(const TVSORTCB* sort) const { return Send<BOOL>(TVM_SORTCHILDRENCB, 0, sort); }

    // Walking

    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const {
        return Send<HTREEITEM>(TVM_GETNEXTITEM, relation, item);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetLastVisibleItem() const { return GetNextItem(nullptr, TVGN_LASTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }

    // Selection, dragging and editing

    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetDropHighlightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
    BOOL Select(HTREEITEM item, UINT role) const { return Send<BOOL>(TVM_SELECTITEM, role, item); }
    BOOL SelectItem(HTREEITEM item) const { return Select(item, TVGN_CARET); }
    BOOL SelectDropTarget(HTREEITEM item) const { return Select(item, TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible(HTREEITEM item) const { return Select(item, TVGN_FIRSTVISIBLE); }
    BOOL SetInsertMark(HTREEITEM item, BOOL after) const { return Send<BOOL>(TVM_SETINSERTMARK, after, item); }
    HIMAGELIST CreateDragImage(HTREEITEM item) const { return Send<HIMAGELIST>(TVM_CREATEDRAGIMAGE, 0, item); }
    HWND EditLabel(HTREEITEM item) const { return Send<HWND>(TVM_EDITLABELW, 0, item); }
    BOOL EndEditLabelNow(BOOL cancel) const { return Send<BOOL>(TVM_ENDEDITLABELNOW, cancel); }
    HWND GetEditControl() const { return Send<HWND>(TVM_GETEDITCONTROL); }
    int GetISearchString(wchar_t* buffer) const { return Send<int>(TVM_GETISEARCHSTRINGW, 0, buffer); }

    // Positions

    BOOL GetItemRect(HTREEITEM item, RECT* bounds, BOOL textOnly) const {
        if (bounds) {
            ::CopyMemory(bounds, &item, sizeof(HTREEITEM)); // The control reads the item from the rectangle.
        }
        return Send<BOOL>(TVM_GETITEMRECT, textOnly, bounds);
    }
    HTREEITEM HitTest(TVHITTESTINFO* hit) const { return Send<HTREEITEM>(TVM_HITTEST, 0, hit); }
    BOOL EnsureVisible(HTREEITEM item) const { return Send<BOOL>(TVM_ENSUREVISIBLE, 0, item); }
    UINT GetVisibleCount() const { return Send<UINT>(TVM_GETVISIBLECOUNT); }
    UINT GetIndent() const { return Send<UINT>(TVM_GETINDENT); }
    void SetIndent(UINT indent) const { Send(TVM_SETINDENT, indent); }
    int GetItemHeight() const { return Send<int>(TVM_GETITEMHEIGHT); }
    int SetItemHeight(int height) const { return Send<int>(TVM_SETITEMHEIGHT, height); }
    UINT GetScrollTime() const { return Send<UINT>(TVM_GETSCROLLTIME); }
    UINT SetScrollTime(UINT milliseconds) const { return Send<UINT>(TVM_SETSCROLLTIME, milliseconds); }

    // Looks

    HIMAGELIST GetImageList(int kind = TVSIL_NORMAL) const { return Send<HIMAGELIST>(TVM_GETIMAGELIST, kind); }
    HIMAGELIST SetImageList(HIMAGELIST images, int kind = TVSIL_NORMAL) const {
        return Send<HIMAGELIST>(TVM_SETIMAGELIST, kind, images);
    }
    COLORREF GetBkColor() const { return Send<COLORREF>(TVM_GETBKCOLOR); }
    COLORREF SetBkColor(COLORREF color) const { return Send<COLORREF>(TVM_SETBKCOLOR, 0, color); }
    COLORREF GetTextColor() const { return Send<COLORREF>(TVM_GETTEXTCOLOR); }
    COLORREF SetTextColor(COLORREF color) const { return Send<COLORREF>(TVM_SETTEXTCOLOR, 0, color); }
    COLORREF GetLineColor() const { return Send<COLORREF>(TVM_GETLINECOLOR); }
    COLORREF SetLineColor(COLORREF color) const { return Send<COLORREF>(TVM_SETLINECOLOR, 0, color); }
    COLORREF GetInsertMarkColor() const { return Send<COLORREF>(TVM_GETINSERTMARKCOLOR); }
    COLORREF SetInsertMarkColor(COLORREF color) const { return Send<COLORREF>(TVM_SETINSERTMARKCOLOR, 0, color); }
    HWND GetToolTips() const { return Send<HWND>(TVM_GETTOOLTIPS); }
    HWND SetToolTips(HWND toolTips) const { return Send<HWND>(TVM_SETTOOLTIPS, toolTips); }
    DWORD GetExtendedStyle() const { return Send<DWORD>(TVM_GETEXTENDEDSTYLE); }
    HRESULT SetExtendedStyle(DWORD style, DWORD mask) const { return Send<HRESULT>(TVM_SETEXTENDEDSTYLE, mask, style); }

private:
    static constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
    static constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

    static TVITEMW Record(UINT mask, HTREEITEM item) {
        TVITEMW record{};
        record.mask = mask;
        record.hItem = item;
        return record;
    }

    static TVITEMW TextRecord(HTREEITEM item, const wchar_t* text) {
        TVITEMW record = Record(TVIF_TEXT, item);
        record.pszText = const_cast<wchar_t*>(text);
        return record;
    }

    HTREEITEM Insert(const TVITEMW& record, HTREEITEM parent, HTREEITEM after) const {
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent;
        insert.hInsertAfter = after;
        insert.item = record;
        return InsertItem(&insert);
    }
};

} // namespace zorui

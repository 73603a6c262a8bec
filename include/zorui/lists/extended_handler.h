#pragma once

#include <zorui/lists/extended_records.h>

/// How the host takes part in the work of a CZorListViewCtrlEx. The list never deletes its handler, and
/// each row keeps the one that it was inserted under: a handler must outlive those rows.
///
/// `list` is the list view inside the container. Only OnEditEnd's result counts, and `handled` only
/// where it is said. Hosts rely on the order of the operations.
class ZORUI_API IZorListViewCtrlExMsgHandle {
public:
    /// After the hot cell has followed the mouse.
    virtual int OnMouseMove(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled) = 0;

    // In these two, `value` is the row's in column 0, and `item` is -1 for a row that is not shown.

    /// After a click on the check box, the Space key, or a setter that was asked to notify. `column` is 0.
    virtual int OnItemStateChanged(HWND list, int item, int column, int state, BOOL groupRow, UINT_PTR value) = 0;
    /// `userValue` is that of the expand-button layout, or 0 when the button was clicked.
    virtual int OnGroupExpanded(HWND list, int item, UINT_PTR userValue, BOOL expanded, UINT_PTR value) = 0;

    // The two painting calls come only when the list is set to leave that work to the host.

    virtual int OnDrawHeaderItemBk(HWND header, HDC dc, RECT bounds, int column, BOOL pressed, BOOL ascending,
                                   LPARAM itemData) = 0;
    virtual int OnDrawHeaderItem(HWND header, HDC dc, RECT textBounds, int column, BOOL pressed, BOOL ascending,
                                 LPARAM itemData) = 0;
    /// `column` is -1 beside the items and on their dividers.
    virtual int OnHeaderMouseMove(HWND header, RECT client, int column, RECT bounds, LPARAM itemData) = 0;

    /// Follows OnColumnCellDeleted for each of the column's cells.
    virtual int OnColumnDeleted(int column, LPARAM itemData) = 0;
    virtual int OnColumnCellDeleted(int column, UINT_PTR value) = 0;

    /// The user has committed an edit. Keeping `text` is up to the host; nonzero writes `value`, which
    /// the cell had when the editor opened, back into the cell.
    virtual int OnEditEnd(int item, int column, const wchar_t* text, UINT_PTR value) = 0;

    /// Never called.
    virtual int OnReserved() = 0;

    /// A row was deleted: once for each of its cells whose value is not 0. Not for a cell that is
    /// overwritten or whose column is deleted.
    virtual int OnDeleteCellData(ZorListExItemInfo* cell, int id, UINT_PTR reserved, UINT_PTR value);

    virtual int OnLButtonDown(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);
    virtual int OnLButtonUp(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);
    virtual int OnRButtonUp(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);
    virtual int OnMouseLeave(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);
    virtual int OnCreateList(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);
    /// Setting `handled` keeps the list view from setting its cursor.
    virtual int OnSetCursor(HWND list, WPARAM wParam, LPARAM lParam, BOOL* handled, LPARAM reserved);

    virtual int OnHotItemChanged(HWND list, int newItem, int oldItem, BOOL* handled, LPARAM reserved);
    /// The mouse left the list while a row was hot. `newItem` is 0.
    virtual int OnHotItemLeave(HWND list, int newItem, int oldItem, BOOL* handled, LPARAM reserved);

    /// Sees each message of the list view first. Setting `handled` ends it, with the result 1.
    virtual int OnPreTranslateMessage(HWND list, UINT id, WPARAM wParam, LPARAM lParam, BOOL* handled);

protected:
    IZorListViewCtrlExMsgHandle() = default;
    IZorListViewCtrlExMsgHandle(const IZorListViewCtrlExMsgHandle&) = default;
    IZorListViewCtrlExMsgHandle& operator=(const IZorListViewCtrlExMsgHandle&) = default;
    ~IZorListViewCtrlExMsgHandle() = default;
};

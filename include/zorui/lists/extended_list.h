// The extended list: a report list with groups, check boxes, cell editors, links, sorting and a filter.
//
// The list draws no texts. Its cells hold values, and the notify window paints them in answer to
// ZOR_UM_LISTEX_DRAWROW and ZOR_UM_LISTEX_DRAWCELL. The selection is the owner's to show as well: a
// selected row looks like any other until the owner paints it so, from the record's ODS_SELECTED. That
// window also gets every WM_NOTIFY of the list view inside; all else is told to an IZorListViewCtrlExMsgHandle.
//
//     list.SetHandler(&handler);
//     list.Create(parent, id, WS_BORDER);
//     list.MoveWindow(bounds);
//     list.AppendColumn(&column);
//     const int item = list.InsertItem(&firstCell);
//     list.SetCellInfo(item, 1, &secondCell);
//
// An *item* is a position among the rows that are shown. An *id* names a group or a row, shown or not;
// a group comes before a row with the same id, and of several such rows the first is meant. Without the
// window, the row or the column, operations change nothing and answer -1 for an int, else 0.
// A list holds at most 65,520 groups, and a group at most 65,520 rows, as does a list without grouping.
// Past that InsertItem answers -1 and stores nothing, and MoveItemToGroup answers -1.
// Records are copied; image lists stay the host's. Destroying the window resets every setting.
#pragma once

#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/lists/cell_link.h>
#include <zorui/lists/extended_edit.h>
#include <zorui/lists/extended_handler.h>
#include <zorui/lists/extended_header.h>
#include <zorui/toolkit/list_view.h>
#include <zorui/toolkit/notify.h>

#include <memory>
#include <string>

namespace zorui::extended_list {
class ChildWindow;
class Model;
struct Row;
using RowPtr = std::shared_ptr<Row>;
} // namespace zorui::extended_list

class ZORUI_API CZorListViewCtrlEx : public zorui::CWindowImpl<>, zorui::Pinned {
public:
    CZorListViewCtrlEx();
    ~CZorListViewCtrlEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Set-up

    /// Makes the container, still without a size, and all that is inside. The parent becomes the notify window.
    HWND Create(HWND parent, UINT id, DWORD style = 0);
    /// Only the container and a list view that is neither owner-drawn nor subclassed.
    HWND CreateBasic(HWND parent, UINT id, DWORD style = 0);
    /// Replaces the list view by a new, empty one with the container's control id.
    HWND CreateListCtrl();
    BOOL SubclassListCtrl();

    /// The list view, for selection, scrolling and styles. Its item data belongs to the list.
    zorui::CListViewCtrl GetListCtrl() const { return m_list; }
    LONG_PTR GetListWindowLong(int index) const { return ::GetWindowLongPtrW(m_list, index); }
    LONG_PTR SetListWindowLong(int index, LONG_PTR value) const { return ::SetWindowLongPtrW(m_list, index, value); }

    /// Ignores what is not a window.
    void SetNotifyWindow(HWND window);
    HWND GetNotifyWindow() const { return zorui::NotifyTarget(m_hWnd, m_settings.notifyWindow); }
    /// Ignores null.
    void SetHandler(IZorListViewCtrlExMsgHandle* handler);
    IZorListViewCtrlExMsgHandle* GetHandler() const { return m_settings.handler; }
    /// To be set before rows are inserted.
    void SetGrouping(BOOL on) { m_settings.grouping = on; }
    BOOL IsGrouping() const { return m_settings.grouping; }

    // Rows

    /// Adds a group, or a row at the end of its group, with `info` as cell 0. Returns the new item.
    /// A row in a collapsed group gives 1, and one whose group row is filtered out -1: both are stored.
    int InsertItem(const ZorListExItemInfo* info);
    /// Inserts before the row at `item`, or at the end for the item count. With grouping it is InsertItem.
    int InsertItemAt(const ZorListExItemInfo* info, int item);
    /// A group row takes its rows with it.
    BOOL DeleteItem(int item);
    BOOL DeleteItemById(int id);
    BOOL DeleteAllItems();
    /// Moves a row to the end of another group; 1 on success.
    int MoveItemToGroup(int id, int groupId);

    /// Shown or not; with grouping the group rows count too.
    int GetRowCount() const;
    int GetItemOfId(int id) const;
    int GetItemId(int item) const;
    int GetGroupId(int item) const;
    int GetGroupIdById(int id) const;
    BOOL IsGroupRow(int item) const;
    BOOL IsGroupRowById(int id) const;
    BOOL HasMoreThanOnePage() const { return m_list.GetItemCount() > m_list.GetCountPerPage(); }

    // Groups. `index` counts a group's rows in the order of their insertion.

    int GetGroupRowCount(int groupId) const;
    int GetGroupCheckedCount(int groupId) const;
    int GetIdInGroup(int groupId, int index) const;
    UINT_PTR GetValueInGroup(int groupId, int index, int column = 0) const;

    /// 1 on success, and for a group without rows, which stays as it is.
    int ExpandItem(int item, BOOL expand);
    int ExpandGroup(int groupId, BOOL expand);
    BOOL IsExpanded(int item) const;
    BOOL IsExpandedById(int id) const;

    // Check states

    /// A group row passes its state to its rows; a row brings its group's state up to date.
    BOOL SetItemState(int item, int state, BOOL notify = FALSE);
    BOOL SetItemStateById(int id, int state, BOOL notify = FALSE);
    int GetItemState(int item) const;
    int GetItemStateById(int id) const;
    /// Derives the state of this row's group from its rows, as is needed after rows come and go; 1 on success.
    int UpdateGroupStateOfRow(int id);
    BOOL IsCheckBoxShown(int item) const;
    BOOL IsCheckBoxShownById(int id) const;

    // Cells. A row starts with cell 0 alone, and a group row has no other: it uses that for any column.

    BOOL GetCellInfo(int item, int column, ZorListExItemInfo* info) const;
    BOOL GetCellInfoById(int id, int column, ZorListExItemInfo* info) const;
    /// In column 0 the row's id, state, check box and expansion follow the record; its group stays.
    BOOL SetCellInfo(int item, int column, const ZorListExItemInfo* info);
    BOOL SetCellInfoById(int id, int column, const ZorListExItemInfo* info);
    /// The stored record itself, until its row or column is deleted.
    ZorListExItemInfo* GetCell(int item, int column);
    /// Cell 0 of the first row that has this value there.
    BOOL GetItemInfoByValue(UINT_PTR value, ZorListExItemInfo* info) const;
    int GetCellKind(int item, int column) const;

    /// A column without a cell answers with the value of column 0, or with exact column values 0.
    UINT_PTR GetCellValue(int item, int column) const;
    UINT_PTR GetCellValueById(int id, int column) const;
    BOOL SetCellValue(int item, int column, UINT_PTR value);
    BOOL SetCellValueById(int id, int column, UINT_PTR value);
    int FindItemByValue(UINT_PTR value, int column = 0) const;
    void SetExactColumnValues(BOOL on);
    BOOL HasExactColumnValues() const { return m_settings.exactColumnValues; }

    // These two act only on a cell of the kind ZOR_LISTEX_CELL_HOST_VALUED.

    BOOL SetCellSecondValue(int item, int column, UINT_PTR value);
    BOOL SetCellThirdValue(int item, int column, UINT_PTR value, const wchar_t* text);

    // Columns

    /// Returns the new column's index.
    int InsertColumn(int column, const HDITEMW* item);
    int AppendColumn(const HDITEMW* item) { return InsertColumn(GetColumnCount(), item); }
    BOOL DeleteColumn(int column);
    int GetColumnCount() const { return m_list.GetHeader().GetItemCount(); }
    int GetTotalColumnWidth() const;
    /// Leaves room for a vertical scroll bar when the rows need one.
    BOOL AreColumnsWiderThanClient() const;
    LPARAM GetColumnData(int column) const;
    int FindColumnByData(LPARAM data) const;
    /// 1 on success.
    int GetHeaderItem(int column, HDITEMW* item) const;
    int SetHeaderItem(int column, const HDITEMW* item);

    // Header

    /// Holds the sort column, the direction, the sort mark and the pressed item.
    CZorHeaderCtrlEx& Header() { return m_header; }
    const CZorHeaderCtrlEx& Header() const { return m_header; }
    /// Off, the system paints the header. Returns the previous setting.
    BOOL SetCustomHeader(BOOL on);
    BOOL HasCustomHeader() const { return m_settings.customHeader; }
    /// Which parts of the header's items the handler paints.
    void SetHostPaintsHeader(BOOL backgrounds, BOOL items);
    BOOL HostPaintsHeaderBackgrounds() const { return m_settings.hostPaintsHeaderBackgrounds; }
    BOOL HostPaintsHeaderItems() const { return m_settings.hostPaintsHeaderItems; }

    // Sorting and filtering

    /// Sorts the rows of each group, and keeps the comparator for header clicks and expansions.
    /// Gives 0 while sorting is suspended, and otherwise -1, also on success.
    int SortItems(ZorListExCompare compare, LPARAM parameter);
    /// The same without sorting now. Ignores a null comparator.
    void SetComparator(ZorListExCompare compare, LPARAM parameter);
    ZorListExCompare GetComparator() const { return m_settings.compare; }
    LPARAM GetComparatorParameter() const { return m_settings.compareParameter; }
    /// Resuming sorts.
    void SuspendSorting(BOOL suspend);
    BOOL IsSortingSuspended() const { return m_settings.sortingSuspended; }

    /// ZOR_LISTEX_FILTER_TEXT shows the rows that `keep` accepts, without group rows; with an empty text
    /// it leaves the items as they are. ZOR_LISTEX_FILTER_ALL shows everything again. Returns how many
    /// items were put in.
    int FilterItems(const wchar_t* text, ZorListExPredicate keep, int mode);
    int GetFilterMode() const { return m_settings.filterMode; }

    // Mouse and editing

    /// The cell under the mouse, or -1. It is also the cell of ZOR_NM_LISTEX_LINKCOMMAND.
    int GetHotItem() const { return m_pointer.item; }
    int GetHotColumn() const { return m_pointer.column; }
    /// Off, clicks and the wheel are swallowed and the check boxes look disabled. Returns the previous setting.
    BOOL EnableMouseInput(BOOL enable);
    BOOL IsMouseInputEnabled() const { return m_settings.mouseInput; }
    /// Whether a double click opens the editor.
    void AllowEdit(BOOL allow) { m_settings.editAllowed = allow; }
    BOOL IsEditAllowed() const { return m_settings.editAllowed; }
    /// Never in item 0 or column 0, whatever the cell's kind.
    BOOL IsEditCell(int item, int column) const;

    // Null while there is none.

    HWND GetEditWindow() const { return m_editor ? m_editor->m_hWnd : nullptr; }
    const CZorListViewHyperLinkEx* GetLinkWindow() const { return m_link.get(); }
    HWND GetToolTipWindow() const { return m_toolTip; }

    // Looks

    void SetRowHeight(int height);
    int GetRowHeight() const { return m_settings.rowHeight; }
    /// Gives the list view a heavy serif font for rows of this height; 1 on success. Needs a column.
    int SetListFont(int pixels);

    /// The check boxes take the place of the rows' column 0, for the rows whose record shows one. They
    /// draw nothing until SetCheckImages gives them their pictures.
    void ShowCheckBoxes(BOOL show);
    BOOL HasCheckBoxes() const { return m_settings.checkBoxes; }
    /// Unchecked, checked, partly checked; then unchecked and checked without mouse input.
    void SetCheckImages(HIMAGELIST images);
    HIMAGELIST GetCheckImages() const { return m_settings.checkImages; }
    /// Expanded, collapsed.
    void SetExpandButtonImages(HIMAGELIST images);
    HIMAGELIST GetExpandButtonImages() const { return m_settings.buttonImages; }
    void SetExpandButtonLayout(const ZorListExButtonLayout& layout);
    ZorListExButtonLayout GetExpandButtonLayout() const { return m_settings.button; }

    void SetGridLines(BOOL horizontal, BOOL vertical);
    void SetGridLines(BOOL both) { SetGridLines(both, both); }
    BOOL HasHorizontalGridLines() const { return m_settings.horizontalGridLines; }
    BOOL HasVerticalGridLines() const { return m_settings.verticalGridLines; }

    /// On, the list paints the whole page in one piece, from a posted message, in the list view's place.
    void SetSelfPaint(BOOL on);
    BOOL IsSelfPaint() const { return m_settings.selfPaint; }
    /// Holds self paint back. Resuming repaints.
    void SuspendRepaint(BOOL suspend);
    BOOL IsRepaintSuspended() const { return m_settings.repaintSuspended; }

private:
    friend CZorHeaderCtrlEx;
    friend CZorListViewEditEx;
    friend zorui::extended_list::ChildWindow;

    using Row = zorui::extended_list::Row;
    using RowPtr = zorui::extended_list::RowPtr;

    struct Settings {
        HWND notifyWindow = nullptr;
        IZorListViewCtrlExMsgHandle* handler = nullptr;
        BOOL grouping = FALSE;
        BOOL checkBoxes = FALSE;
        HIMAGELIST checkImages = nullptr;
        HIMAGELIST buttonImages = nullptr;
        ZorListExButtonLayout button;
        int rowHeight = 21;
        BOOL customHeader = TRUE;
        BOOL hostPaintsHeaderBackgrounds = FALSE;
        BOOL hostPaintsHeaderItems = FALSE;
        ZorListExCompare compare = nullptr;
        LPARAM compareParameter = 0;
        BOOL sortingSuspended = FALSE;
        int filterMode = ZOR_LISTEX_FILTER_ALL;
        BOOL editAllowed = FALSE;
        BOOL mouseInput = TRUE;
        BOOL horizontalGridLines = FALSE;
        BOOL verticalGridLines = FALSE;
        BOOL exactColumnValues = FALSE;
        BOOL repaintSuspended = FALSE;
        BOOL selfPaint = FALSE;
    };

    struct Pointer {
        int item = -1;
        int column = -1;
        bool tracked = false;
    };

    /// What the link window was made for.
    struct LinkedCell {
        std::weak_ptr<Row> row;
        int column = -1;
        UINT_PTR value = 0;
    };

    // Life
    void FitChild() const;
    void AttachHeader();
    LRESULT OnNotify(zorui::Message& message);
    void OnChildDestroy();
    void DestroyChild();
    void OnDestroy();

    // Rows and their items
    RowPtr RowAt(int item) const;
    int ItemOf(Row& row) const;
    int Show(const RowPtr& row, int item);
    int ShowInGroup(const RowPtr& row);
    int EndOfGroup(Row& groupRow) const;
    void Hide(Row& row);
    void HideRowsOf(const Row& groupRow, int firstItem);
    void HideAll();
    int InsertGroupRow(const ZorListExItemInfo& info);
    int InsertPlainRow(const ZorListExItemInfo& info, int item);
    int ShowNewRow(const RowPtr& row, int item);
    BOOL Delete(const RowPtr& row);

    // States, expansion, order
    BOOL SetState(const RowPtr& row, int state, bool notify);
    void ReportState(Row& row) const;
    void UpdateGroupState(const Row& row);
    int ExpandByHost(const RowPtr& row, BOOL expand);
    void Expand(const RowPtr& groupRow, bool expand, UINT_PTR userValue);
    void ShowOrHideRowsOf(Row& groupRow);
    void SortAgain();
    int ShowAllRows();
    int ShowMatchingRows(const std::wstring& text, ZorListExPredicate keep);

    // Cells
    UINT_PTR ValueOf(const RowPtr& row, int column) const;
    BOOL StoreCell(const RowPtr& row, int column, const ZorListExItemInfo* info);
    BOOL StoreValue(const RowPtr& row, int column, UINT_PTR value);
    ZorListExItemInfo* HostValuedCell(int item, int column);

    // Input
    void TrackMouse(POINT point);
    void SetHotCell(int item, int column);
    void ClearHotCell();
    void OnClick(POINT point);
    void OnDoubleClick(POINT point);
    void OnSpaceKey();
    void OnHeaderClick(int column);
    void OnColumnChanged();
    void OnToolTipText(zorui::Message& message) const;

    // Editor and link window
    std::wstring AskText(UINT message, int kind, UINT_PTR value) const;
    void OpenEditor(const RowPtr& row, int column);
    void CloseEditor();
    void OnEditEnd(const ZorListExEndEdit& edit);
    bool IsLinkOverHotCell() const;
    void OpenLinkWindow();
    void CloseLinkWindow();
    void CloseCellWindows();
    void KeepCellWindowsInPlace();

    // Painting
    int RowPitch() const;
    RECT ExpandButtonRect(const RECT& row) const;
    RECT CheckBoxRect(const RECT& row, bool groupRow) const;
    void Repaint(Row& row) const;
    void Repaint(Row& row, int column) const;
    LRESULT OnMeasureItem(zorui::Message& message) const;
    BOOL OnDrawItem(zorui::Message& message) const;
    void OfferPainting(UINT message, const void* record, UINT_PTR value) const;
    void PaintRow(HDC target, int item, const RECT& bounds, UINT itemState) const;
    void PaintCells(const RowPtr& row, const ZorListExDrawRow& draw) const;
    void PaintButtonAndCheckBox(HDC dc, const Row& row, const RECT& bounds) const;
    void PostDeferredPaint();
    void OnDeferredPaint();
    RECT RowsArea() const;
    void PaintPage(HDC target) const;
    void PaintGridLines(HDC dc) const;
    void PaintCellEdges(HDC dc, const RECT& area) const;
    void PaintColumnEdges(HDC dc, const RECT& band) const;

    zorui::CListViewCtrl m_list;
    Settings m_settings;
    Pointer m_pointer;
    COLORREF m_gridColor;
    bool m_deferredPaintPosted = false;
    zorui::UniqueFont m_font;
    std::unique_ptr<zorui::extended_list::Model> m_model;
    std::unique_ptr<zorui::extended_list::ChildWindow> m_child;
    CZorHeaderCtrlEx m_header;
    CZorToolTipEx m_toolTip;
    std::unique_ptr<CZorListViewEditEx> m_editor;
    std::unique_ptr<CZorListViewHyperLinkEx> m_link;
    LinkedCell m_linkedCell;
};

#pragma once

#include <zorui/lists/container_header.h>
#include <zorui/lists/list_control_wnd.h>

#include <memory>
#include <string>

/// Posted by the list to itself: draws the grid lines. Answers 1, or 0 when it did not.
inline constexpr UINT ZOR_UM_LIST_GRIDLINES = WM_USER + 999;

/// What the expand button of a group row is centred on.
enum : int { ZOR_LIST_BUTTON_AT_FIRST_COLUMN = 0, ZOR_LIST_BUTTON_AT_X = 1 };

/// Negative when `a` comes before `b`, 0 when they are equal, else positive.
using ZorListCompare = int(CALLBACK*)(UINT_PTR a, UINT_PTR b, LPARAM parameter);

class CZorListViewCtrl;
class CZorListViewEdit;

struct ZorListSortContext {
    ZorListCompare compare = nullptr;
    LPARAM parameter = 0;
    CZorListViewCtrl* list = nullptr;
    BOOL byGroup = FALSE;
    BOOL groupsThenRows = FALSE;
};

namespace zorui::container_list {
class ChildWindow;
class ItemTable;
class Model;
struct CellResources;
struct Group;
struct Row;
} // namespace zorui::container_list

/// A report list that keeps its own rows and paints each cell from a ZorListCellInfo.
///
///     list.Create(parent, bounds);
///     list.CreateListCtrl(0, WS_VISIBLE | LVS_REPORT, kListId);
///     list.SetListStyle();
///     list.SubclassListCtrl();
///     list.InsertColumn(0, &column);
///
/// Plain rows: `InsertItem`, then `AddItemCell` for each cell. With grouping on: `InsertGroup`,
/// `InsertGroupItem` with a row's first cell and `UpdateCell` for its others.
///
/// An *item* is an index in the list view and changes as rows come and go; a *key* names a row for
/// good, and where several rows share one the first is meant. Without the child, or given something
/// that does not exist, an operation changes nothing and answers FALSE, 0 or -1. A group holds at
/// most 65,520 rows. Image lists stay the host's. Hosts derive from the list to hear of clicks.
class ZORUI_API CZorListViewCtrl : public CListControlWnd {
public:
    CZorListViewCtrl();
    ~CZorListViewCtrl() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Set-up, after `Create` and `CreateListCtrl`

    /// Makes the child an owner-drawn report with the custom header, or with none in headerless mode.
    void SetListStyle();
    /// Starts hot tracking, editing and the grid lines. The child's GWLP_USERDATA then points to this list.
    BOOL SubclassListCtrl();

    CZorHeaderCtrl& Header() { return m_header; }
    const CZorHeaderCtrl& Header() const { return m_header; }

    // What a derived class hears. None of these does anything here.

    /// A link cell was clicked; `rightAligned` says whether its margin is ZOR_LIST_MARGIN_RIGHT.
    virtual void OnClickLink(int item, int column, BOOL rightAligned);
    virtual void OnHeaderItemHot(int column, BOOL overContent, BOOL overSecondArea);
    /// `part` is a ZOR_LIST_PART_ value.
    virtual void OnHeaderItemClick(int column, int part);
    /// Every click on the list view; `item` is -1 beside the rows.
    virtual void OnClickItem(int item, int column, int part);
    /// With auto re-sort on, the host is asked to call `SortItems`: after a click on the header, which
    /// always turns the direction round, and after a group has shown its rows.
    virtual void OnHeaderClickSort(int column, BOOL ascending, int reserved);
    virtual void ReSortItems(int column, BOOL ascending);

    // Columns

    /// Adds a column 50 pixels wide, writes its index into `info` as the id and returns it. In
    /// headerless mode it answers 0 and does nothing: use CListControlWnd::InsertColumn there.
    int InsertColumn(int column, ZorListColumnInfo* info);
    /// Describes a column that was added with CListControlWnd::InsertColumn.
    BOOL AppendColumnInfo(const ZorListColumnInfo* info);
    BOOL DeleteColumn(int column);
    /// Forgets the column records only: columns and cells stay.
    void DeleteAllColumns();
    int GetColumnCount() const { return m_headerless ? m_headerlessColumnCount : m_columnCount; }
    BOOL GetColumnInfo(int columnId, ZorListColumnInfo* info) const;
    UINT_PTR GetColumnValue(int columnId) const;
    BOOL SetColumnValue(int columnId, UINT_PTR value);

    // Rows

    /// Inserts an item that has no row yet and returns its index. With grouping on it answers 1 and
    /// does nothing.
    int InsertItem(int item, LPARAM ignored = 0);
    /// Stores the cell in the row with its key; a new key makes a row and gives it to the cell's item.
    BOOL AddItemCell(const ZorListCellInfo* cell);
    /// Adds a row with this one cell. Returns its item, or -1: also for a row stored in a collapsed group.
    int InsertGroupItem(int groupId, const ZorListCellInfo* cell);
    BOOL MoveItemToGroup(UINT_PTR key, int fromGroupId, int toGroupId);
    /// Deletes an item with its row, or only one cell, whereupon the later ones move left.
    BOOL DeleteItem(int item, int column = -1);
    /// Refused when a group row with that sort key stands above the row.
    BOOL DeleteItemByKey(UINT_PTR key);
    /// Deletes the first item whose row has that key, or whose group has that sort key, or for
    /// `kEveryKey` all items. Rows and groups stay stored.
    BOOL RemoveItemByKey(UINT_PTR key);
    static constexpr UINT_PTR kEveryKey = ~UINT_PTR{0};
    /// Deletes all items, rows and groups.
    BOOL DeleteAllItems();

    BOOL IsGroupRow(int item) const;
    UINT_PTR GetItemKey(int item) const;
    int GetItemGroupId(int item) const;
    int GetItemByKey(UINT_PTR key) const;

    // Cells

    /// Replaces a cell of the item's row; with grouping on, of the row with the record's key.
    BOOL SetCellInfo(int column, const ZorListCellInfo* cell, int item);
    /// Only with grouping on, and only when the record carries `key`.
    BOOL UpdateCell(UINT_PTR key, int column, const ZorListCellInfo* cell);
    /// Only when the record carries `item` and `column`. Does not repaint.
    BOOL ReplaceCell(int item, int column, const ZorListCellInfo* cell, LPARAM ignored = 0);
    BOOL SetCellText(int item, int column, const wchar_t* text);
    /// The copy carries the row's key and group id.
    BOOL GetCellInfo(UINT_PTR key, int column, ZorListCellInfo* cell) const;
    BOOL GetItemCell(int item, int column, ZorListCellInfo* cell) const;
    /// For a group row, the group's text.
    std::wstring GetCellText(int item, int column) const;
    BOOL IsLinkCell(int item, int column) const;
    BOOL IsSecondLinkCell(int item, int column) const;

    // Groups

    /// Stores a group before the one with `beforeGroupId`, else last, and returns the item of its
    /// group row. With grouping off the group is stored all the same, and the answer is -1.
    int InsertGroup(int beforeGroupId, const ZorListGroupInfo* info);
    BOOL DeleteGroup(int groupId);
    /// Deletes the group's rows and keeps the group.
    BOOL DeleteGroupItems(int groupId);
    /// `itemKnown` says that the group's `item` field is up to date, which shortens the search for it.
    BOOL ExpandGroup(int groupId, BOOL expand, BOOL itemKnown = FALSE);
    /// These leave out the item, the right-text column and margin, `expandable` and the rows.
    BOOL GetGroupInfo(int groupId, ZorListGroupInfo* info) const;
    BOOL SetGroupInfo(int groupId, const ZorListGroupInfo* info);
    BOOL SetGroupText(int groupId, const wchar_t* text);

    int GetGroupCount() const;
    BOOL HasGroup(int groupId) const;
    BOOL GroupHasRows(int groupId) const;
    BOOL IsGroupExpanded(int groupId) const;
    /// 0 while the group is collapsed.
    int GetGroupRowCount(int groupId) const;
    /// Without such a group row: `kNoGroupRow` with grouping on, else -1.
    int GetItemByGroupId(int groupId) const;
    static constexpr int kNoGroupRow = -2;
    UINT_PTR GetGroupSortKey(int groupId) const;
    BOOL SetGroupSortKey(int groupId, UINT_PTR key);
    BOOL IsGroupExpandable(int groupId) const;
    BOOL SetGroupExpandable(int groupId, BOOL expandable);
    /// The background of the group row that is item 0, else white.
    COLORREF GetFirstGroupBackground() const;

    // Selection

    /// -1 while the selection is not shown.
    int GetSelectedIndex() const;
    /// Selects the item if `select` is set; it never deselects it, except among "the others".
    BOOL SetItemSelected(int item, BOOL select, BOOL deselectOthers);
    BOOL IsSelectionShown() const { return m_selectionShown; }
    void ShowSelection(BOOL show);
    BOOL AreSelectedGroupsHighlighted() const { return m_highlightGroups; }
    void HighlightSelectedGroups(BOOL highlight);

    // Editing: a click on an editable cell of the edit column opens a CZorListViewEdit.

    int GetEditColumn() const { return m_editColumn; }
    /// With grouping on it also becomes the right-text column of the groups that exist.
    void SetEditColumn(int column);
    BOOL IsItemEditable(int item) const;
    /// Sets the flag of the item's cells in column 0 and in the edit column.
    BOOL SetItemEditable(int item, BOOL editable, LPARAM ignored = 0);
    /// Opens the editor on any column of the selected item, and returns its window.
    HWND EditSelectedItem(int column);
    /// With grouping on, the group of the item that was last clicked or edited.
    int GetEditedGroupId() const { return m_editedGroupId; }

    // Sorting

    /// Orders the rows of each group by their keys; the direction is the comparator's business.
    BOOL SortItems(ZorListCompare compare, LPARAM parameter);
    const ZorListSortContext& GetLastSort() const { return m_lastSort; }
    /// Makes `SortItems` order the groups by their sort keys instead.
    BOOL GetSortByGroup() const { return m_sortByGroup; }
    void SetSortByGroup(BOOL on) { m_sortByGroup = on; }
    /// Makes it order both; this outweighs sorting by group.
    BOOL GetSortGroupsThenRows() const { return m_sortGroupsThenRows; }
    void SetSortGroupsThenRows(BOOL on) { m_sortGroupsThenRows = on; }
    BOOL GetAutoReSort() const { return m_autoReSort; }
    void SetAutoReSort(BOOL on) { m_autoReSort = on; }
    int GetSortColumn() const { return m_header.GetSortColumn(); }
    void SetSortColumn(int column) { m_header.SetSortColumn(column); }
    /// The sort column before the last click on the header.
    int GetPreviousSortColumn() const { return m_previousSortColumn; }
    BOOL IsSortAscending() const { return m_headerless ? m_headerlessAscending : m_header.IsSortAscending(); }
    void SetSortAscending(BOOL ascending);

    /// Sorts `values[first]` to `values[last]`, both included, in ascending order.
    static void QuickSort(UINT_PTR* values, int first, int last, ZorListCompare compare, LPARAM parameter);

    // Modes. Grouping and headerless mode exclude each other: turning one on turns the other off.

    BOOL IsGrouping() const { return m_grouping; }
    void SetGrouping(BOOL on);
    /// Set it before `SetListStyle`.
    BOOL IsHeaderless() const { return m_headerless; }
    void SetHeaderless(BOOL on);
    int GetHeaderlessColumnCount() const { return m_headerlessColumnCount; }
    void SetHeaderlessColumnCount(int count);
    /// While it is suspended, rows and grid lines are not drawn and `SortItems` does nothing.
    BOOL IsPaintingSuspended() const { return m_paintingSuspended; }
    void SuspendPainting(BOOL suspend);
    /// Set while a group is showing its rows.
    BOOL IsInsertingRows() const { return m_insertingRows; }
    void SetInsertingRows(BOOL inserting) { m_insertingRows = inserting; }

    // Looks

    int GetRowHeight() const { return m_rowHeight; }
    void SetRowHeight(int height);
    HIMAGELIST GetCellImages() const { return m_cellImages; }
    /// Null is ignored.
    void SetCellImages(HIMAGELIST images);
    /// Image 0 is the expanded button, image 1 the collapsed one; the groups' images are here too.
    HIMAGELIST GetExpandButtonImages() const { return m_button.images; }
    void SetExpandButtonImages(HIMAGELIST images);
    /// `placement` is a ZOR_LIST_BUTTON_ value; `gap` lies between the button and the text.
    void SetExpandButtonPlacement(int placement, int x, int gap);
    int GetExpandButtonPlacement() const { return m_button.placement; }
    int GetExpandButtonX() const { return m_button.x; }
    int GetExpandButtonGap() const { return m_button.gap; }
    int GetGroupLineExtraWidth() const { return m_groupLineExtraWidth; }
    void SetGroupLineExtraWidth(int width);
    BOOL HasVerticalGridLines() const { return m_verticalGridLines; }
    /// Returns the previous value.
    BOOL SetVerticalGridLines(BOOL on);
    /// Shown over links. The list destroys the cursor that this one replaces.
    HCURSOR GetHandCursor() const { return m_handCursor; }
    void SetHandCursor(HCURSOR cursor);

    /// The list's own fonts, for use in records; valid until `SetFontFace` or the list's end.
    HFONT GetNormalFont() const { return m_normalFont.get(); }
    HFONT GetBoldFont() const { return m_boldFont.get(); }
    /// Makes both anew; without a face, in the one that the resource module names.
    void SetFontFace(const wchar_t* face = nullptr);

    COLORREF GetGridColor() const { return m_colors.grid; }
    void SetGridColor(COLORREF color) { SetColor(m_colors.grid, color); }
    COLORREF GetGroupLineColor() const { return m_colors.groupLine; }
    void SetGroupLineColor(COLORREF color) { SetColor(m_colors.groupLine, color); }
    COLORREF GetSelectionColor() const { return m_colors.selection; }
    void SetSelectionColor(COLORREF color) { SetColor(m_colors.selection, color); }
    COLORREF GetSelectedTextColor() const { return m_colors.selectedText; }
    void SetSelectedTextColor(COLORREF color) { SetColor(m_colors.selectedText, color); }
    /// Used by `DrawListItem` alone.
    COLORREF GetGroupSelectionColor() const { return m_colors.groupSelection; }
    void SetGroupSelectionColor(COLORREF color) { SetColor(m_colors.groupSelection, color); }
    COLORREF GetSelectedGroupTextColor() const { return m_colors.selectedGroupText; }
    void SetSelectedGroupTextColor(COLORREF color) { SetColor(m_colors.selectedGroupText, color); }
    /// Kept for hosts that paint rows themselves: the list does not draw with these two.
    COLORREF GetRowColor() const { return m_colors.row; }
    void SetRowColor(COLORREF color) { m_colors.row = color; }
    COLORREF GetAlternateRowColor() const { return m_colors.alternateRow; }
    void SetAlternateRowColor(COLORREF color) { m_colors.alternateRow = color; }

    /// Paints a group row for a host that handles WM_DRAWITEM itself; other rows are left alone.
    void DrawListItem(HDC dc, int item, BOOL selected, const RECT& bounds) const;

private:
    friend CZorListViewEdit;
    friend zorui::container_list::ChildWindow;
    using Group = zorui::container_list::Group;
    using Row = zorui::container_list::Row;

    struct Colors {
        COLORREF grid = RGB(218, 218, 218);
        COLORREF groupLine = RGB(222, 222, 222);
        COLORREF selection = RGB(0, 0, 128);
        COLORREF groupSelection = RGB(0, 0, 128);
        COLORREF selectedText = RGB(255, 255, 255);
        COLORREF selectedGroupText = RGB(255, 255, 255);
        COLORREF row = ::GetSysColor(COLOR_WINDOW);
        COLORREF alternateRow = ::GetSysColor(COLOR_WINDOW);
    };

    struct ExpandButton {
        HIMAGELIST images = nullptr;
        int placement = ZOR_LIST_BUTTON_AT_FIRST_COLUMN;
        int x = 10;
        int gap = 7;
    };

    struct Hover {
        int item = -1; ///< Set over a link cell only.
        int column = -1;
        bool link = false;
        bool expandButton = false;
        int part = ZOR_LIST_PART_NONE;
    };

    void OnDestroy();
    void SetColor(COLORREF& color, COLORREF value);

    // The model and its items
    Group* FindGroup(int groupId) const;
    Row* FindRow(UINT_PTR key) const;
    ZorListCellInfo* FindCell(int item, int column) const;
    bool AcceptsCell(const ZorListCellInfo* cell, int column) const;
    bool StoreAndRepaint(Row* row, int column, const ZorListCellInfo* cell);
    int FirstItemWithKey(UINT_PTR key) const;
    int ItemAfterGroup(const Group& group) const;
    bool ShowGroupRows(int groupId);
    bool HideGroupItems(const Group& group, bool withGroupRow);
    static int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM context);

    // Layout and painting
    int RowPitch() const;
    RECT ExpandButtonRect(const RECT& row) const;
    zorui::container_list::CellResources Resources(HIMAGELIST images) const;
    void RepaintItem(int item) const;
    void RepaintCell(int item, int column) const;
    void RepaintGroupRows() const;
    void OnItemChanged(zorui::Message& message) const;
    BOOL OnMeasureItem(zorui::Message& message) const;
    BOOL OnDrawItem(zorui::Message& message);
    void PaintRow(HDC dc, int item, const Row* row, bool selected, const RECT& bounds) const;
    void PaintGroupRow(HDC dc, const Group& group, bool selected, COLORREF selection, const RECT& bounds) const;
    void PostGridLines();
    BOOL OnGridLines();
    void PaintSeparatorsBelowRows(HDC dc, const RECT& area) const;

    // Input
    void TrackHover(POINT point);
    void SetLinkHover(int item, int column, bool overLink);
    void OnClick(zorui::Message& message);
    void OnHeaderClick(zorui::Message& message);
    void EditAt(POINT point);
    HWND OpenEditor(int item, int column);
    bool CloseEditor();
    zorui::CWindow FindEditor() const;

    std::unique_ptr<zorui::container_list::ItemTable> m_items;
    std::unique_ptr<zorui::container_list::Model> m_model;
    std::unique_ptr<zorui::container_list::ChildWindow> m_child;
    CZorHeaderCtrl m_header{this};

    BOOL m_grouping = FALSE;
    BOOL m_headerless = FALSE;
    int m_columnCount = 0;
    int m_headerlessColumnCount = 5;
    int m_editColumn = -1;
    int m_editedGroupId = -1;
    BOOL m_insertingRows = FALSE;
    BOOL m_paintingSuspended = FALSE;
    bool m_gridLinesPosted = false;
    Hover m_hover;

    BOOL m_autoReSort = TRUE;
    BOOL m_sortByGroup = FALSE;
    BOOL m_sortGroupsThenRows = FALSE;
    BOOL m_headerlessAscending = TRUE;
    int m_previousSortColumn = -1;
    ZorListSortContext m_lastSort;

    zorui::UniqueFont m_normalFont;
    zorui::UniqueFont m_boldFont;
    HIMAGELIST m_cellImages = nullptr;
    HCURSOR m_handCursor = nullptr;
    Colors m_colors;
    ExpandButton m_button;
    int m_rowHeight = 20;
    int m_groupLineExtraWidth = 0;
    BOOL m_selectionShown = TRUE;
    BOOL m_highlightGroups = FALSE;
    BOOL m_verticalGridLines = TRUE;
};

// The records, messages and notifications of the extended list, CZorListViewCtrlEx.
#pragma once

#include <zorui/export.h>

#include <cstddef>

// Sent to the notify window. The two drawing messages go to the list itself when that answers 0, so a
// derived list can paint too. A nonzero answer means "done".

inline constexpr UINT ZOR_UM_LISTEX_DRAWROW = WM_USER + 3501;     ///< wParam: ZorListExDrawRow*.
inline constexpr UINT ZOR_UM_LISTEX_DRAWCELL = WM_USER + 3502;    ///< wParam: ZorListExDrawCell*; lParam: the value.
inline constexpr UINT ZOR_UM_LISTEX_GETEDITTEXT = WM_USER + 3503; ///< lParam: ZorListExTextRequest*.
inline constexpr UINT ZOR_UM_LISTEX_GETLINKTEXT = WM_USER + 3504; ///< lParam: ZorListExTextRequest*.

/// Posted by the list to itself, for grid lines and self paint.
inline constexpr UINT ZOR_UM_LISTEX_DEFERREDPAINT = WM_USER + 3506;

/// WM_NOTIFY to the notify window: the link in the list's hot cell was clicked. wParam is the list's
/// control id; the header names the link window.
inline constexpr UINT ZOR_NM_LISTEX_LINKCOMMAND = 4529;

/// WM_NOTIFY from the editor to the list view, with a ZorListExEndEdit.
inline constexpr UINT ZOR_NM_LISTEDITEX_ENDEDIT = 201;

// Check states.
inline constexpr int ZOR_LISTEX_UNCHECKED = 0;
inline constexpr int ZOR_LISTEX_CHECKED = 1;
inline constexpr int ZOR_LISTEX_PARTLY_CHECKED = 2;

// Kinds of cell. Any other number is a plain cell too.
inline constexpr int ZOR_LISTEX_CELL_PLAIN = 0;
inline constexpr int ZOR_LISTEX_CELL_EDIT = 1;
inline constexpr int ZOR_LISTEX_CELL_LINK = 3;
inline constexpr int ZOR_LISTEX_CELL_HOST_VALUED = 4;

// Where the expand button goes in column 0. With any other number it spans the column.
inline constexpr int ZOR_LISTEX_BUTTON_LEFT = 1;
inline constexpr int ZOR_LISTEX_BUTTON_CENTER = 2;
inline constexpr int ZOR_LISTEX_BUTTON_RIGHT = 3;
inline constexpr int ZOR_LISTEX_BUTTON_LEFT_ALIAS = 4;

// Filter modes.
inline constexpr int ZOR_LISTEX_FILTER_ALL = 1;
inline constexpr int ZOR_LISTEX_FILTER_TEXT = 2;

/// The group that holds the rows of a list without grouping.
inline constexpr int ZOR_LISTEX_DEFAULT_GROUP = -999;

/// Orders two rows by their column-0 values, as strcmp does. The direction is the comparator's business.
using ZorListExCompare = int(CALLBACK*)(UINT_PTR valueA, UINT_PTR valueB, LPARAM parameter);

/// Nonzero keeps the row with this column-0 value.
using ZorListExPredicate = BOOL(CALLBACK*)(UINT_PTR value, const wchar_t* text);

/// A cell. In column 0 it also describes its row.
struct ZorListExItemInfo {
    BOOL groupRow = FALSE;
    int id = 0;      ///< Of the row; of the group, for a group row.
    int groupId = 0; ///< The group that receives an ordinary row.
    UINT_PTR value = 0;
    int state = ZOR_LISTEX_UNCHECKED;
    BOOL expanded = FALSE;
    UINT_PTR reserved = 0; ///< The host's; it comes back in OnDeleteCellData.
    int kind = ZOR_LISTEX_CELL_PLAIN;
    BOOL checkBoxShown = TRUE; ///< Whether the row has a check box while the list shows them.
    UINT_PTR secondValue = 0;  ///< Of a host-valued cell.
    wchar_t text[256]{};
    UINT_PTR thirdValue = 0; ///< Of a host-valued cell.
};

struct ZorListExButtonLayout {
    int placement = ZOR_LISTEX_BUTTON_CENTER;
    int gap = 0;            ///< To the column's edge, and to a check box.
    UINT_PTR userValue = 0; ///< Comes back in OnGroupExpanded.
};

struct ZorListExDrawRow {
    HDC dc;
    int item;
    RECT bounds;
    UINT itemState; ///< Test it for ODS_SELECTED.
    BOOL groupRow;
    UINT reserved;
    BOOL focused; ///< The list has the focus.
    BOOL hovered; ///< The mouse is over the row.
};

struct ZorListExDrawCell {
    HDC dc;
    int item;
    int column;
    RECT bounds;
    UINT itemState;
    BOOL groupRow;
    UINT reserved;
    BOOL focused;
    BOOL hovered;
};

/// The owner sets `text`, which stays its own and needs no terminator, and `length`, and answers nonzero.
struct ZorListExTextRequest {
    const wchar_t* text;
    int length;
    UINT_PTR value;
    int kind;
    UINT reserved[2];
};

/// TTN_GETDISPINFOW as the notify window gets it. Without a cell under the mouse, item and column are -1.
struct ZorListExToolTipRequest {
    NMTTDISPINFOW tip;
    int item;
    int column;
    UINT_PTR value;
};

struct ZorListExEndEdit {
    NMHDR hdr;
    UINT_PTR value;
    wchar_t text[512];
    int item;
    int column;
};

static_assert(sizeof(void*) != 4 || sizeof(ZorListExItemInfo) == 556);
static_assert(sizeof(void*) != 4 || (sizeof(ZorListExDrawRow) == 44 && sizeof(ZorListExDrawCell) == 48));
static_assert(sizeof(void*) != 4 || offsetof(ZorListExToolTipRequest, item) == 188);
static_assert(sizeof(void*) != 4 || sizeof(ZorListExEndEdit) == 1048);

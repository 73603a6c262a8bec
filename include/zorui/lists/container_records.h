// The records in which a host describes the columns, groups and cells of a CZorListViewCtrl.
// The list copies what it is given; the fonts and bitmaps that a record names stay the host's.
#pragma once

#include <zorui/core/pointer_array.h>

/// The size of every text buffer, terminator included.
inline constexpr int ZOR_LIST_TEXT_SIZE = 128;

/// For backgrounds and marks: draw none.
inline constexpr COLORREF ZOR_LIST_NO_COLOR = CLR_NONE;

/// Margins that align; any other value is the left indent in pixels.
enum : int {
    ZOR_LIST_MARGIN_IMAGE_LEFT = 1000,  ///< ZOR_CELL_IMAGE: 4 pixels from the left edge.
    ZOR_LIST_MARGIN_CENTER = 2000,      ///< ZOR_CELL_TEXT and ZOR_COLUMN_TEXT.
    ZOR_LIST_MARGIN_IMAGE_RIGHT = 3000, ///< ZOR_CELL_IMAGE: at the right edge.
    ZOR_LIST_MARGIN_RIGHT = 32768,      ///< ZOR_CELL_TEXT: 5 pixels from the right edge.
};

/// How a cell is laid out. Its parts are numbered from the left.
enum ZorListCellKind : UINT {
    ZOR_CELL_TEXT = 0,
    ZOR_CELL_TWO_TEXTS = 1, ///< The second text at the right.
    ZOR_CELL_IMAGE = 2,     ///< Centred, unless the margin says left or right.
    ZOR_CELL_TWO_IMAGES = 3,
    ZOR_CELL_IMAGE_TEXT = 4,
    ZOR_CELL_TEXT_IMAGE = 5, ///< The image follows the text.
    ZOR_CELL_EMPTY = 6,
    ZOR_CELL_BITMAP = 7, ///< In a frame of the mark colour; black is transparent.
    ZOR_CELL_TEXT_RIGHT_IMAGE = 8,
    ZOR_CELL_TEXT_RIGHT_IMAGES = 9,
    ZOR_CELL_THREE_IMAGES = 10,
};

/// What follows the expand button of a group row.
enum ZorListGroupKind : UINT {
    ZOR_GROUP_TEXT = 0,
    ZOR_GROUP_TWO_TEXTS = 1, ///< The second text ends with the right-text column.
    ZOR_GROUP_IMAGE_TEXT = 2,
    ZOR_GROUP_TEXT_IMAGE = 3,
    ZOR_GROUP_IMAGE_TWO_TEXTS = 4,
    ZOR_GROUP_EMPTY = 6,
};

/// How a header item is laid out. Only the first two kinds show the sort mark.
enum ZorListColumnKind : UINT {
    ZOR_COLUMN_TEXT = 0,
    ZOR_COLUMN_TWO_TEXTS = 1, ///< One in each half.
    ZOR_COLUMN_IMAGE = 2,
    ZOR_COLUMN_TWO_IMAGES = 3,
    ZOR_COLUMN_IMAGE_TEXT = 4,
    ZOR_COLUMN_TEXT_IMAGE = 5,
};

/// The part of a cell or header item that is under the mouse.
enum : int { ZOR_LIST_PART_NONE = -1, ZOR_LIST_PART_FIRST = 1, ZOR_LIST_PART_SECOND = 2, ZOR_LIST_PART_THIRD = 3 };

/// Special values of a group's image.
enum : int { ZOR_GROUP_NO_IMAGE = -2, ZOR_GROUP_NO_BUTTON = -1 };

struct ZorListCellInfo {
    int item = -1;
    int column = -1;
    WCHAR text[ZOR_LIST_TEXT_SIZE] = {};
    WCHAR secondText[ZOR_LIST_TEXT_SIZE] = {};
    UINT kind = ZOR_CELL_EMPTY;
    int image1 = 0; ///< In the list's cell images.
    int image2 = 0;
    int image3 = 0;
    COLORREF markColor = ZOR_LIST_NO_COLOR; ///< A small square near the right edge of a cell with text.
    COLORREF textColor = 0;
    COLORREF secondTextColor = 0;
    DWORD reserved[2] = {};
    HFONT font = nullptr; ///< Null for the list's normal font.
    HFONT secondFont = nullptr;
    UINT_PTR rowKey = 0; ///< Names the row. A row whose key is 0 is not sorted.
    COLORREF background = ZOR_LIST_NO_COLOR;
    int margin = 4;
    int groupId = -1;
    HBITMAP bitmap = nullptr;
    BOOL editable = FALSE;
    BOOL link = FALSE;       ///< Clicks on the first part are reported, and a plain text turns into a link.
    BOOL secondLink = FALSE; ///< Clicks are reported alike, but the looks do not change.
};

struct ZorListGroupInfo {
    int groupId = -1;
    WCHAR text[ZOR_LIST_TEXT_SIZE] = {};
    WCHAR secondText[ZOR_LIST_TEXT_SIZE] = {};
    int image = ZOR_GROUP_NO_IMAGE; ///< In the list's expand-button images.
    DWORD reserved = 0;
    COLORREF textColor = 0;
    COLORREF secondTextColor = 0;
    HFONT font = nullptr; ///< Null for the list's normal font.
    HFONT secondFont = nullptr;
    int margin = 4;
    COLORREF background = 0;
    UINT kind = ZOR_GROUP_EMPTY;
    BOOL expanded = FALSE;
    int item = -1; ///< Where the group row was last seen.
    int rightTextColumn = -1;
    int rightTextMargin = 3;
    UINT_PTR sortKey = 0;
    BOOL expandable = TRUE;          ///< By a click on the button.
    CZORUIArrayBase<void*, 16> rows; ///< ZorListRow records, in the list's own copy; ignored in the host's.
};

struct ZorListColumnInfo {
    int columnId = -1;
    UINT kind = ZOR_COLUMN_TEXT;
    int image1 = 0; ///< In the header's item images.
    int image2 = 0;
    WCHAR text[ZOR_LIST_TEXT_SIZE] = {};
    WCHAR secondText[ZOR_LIST_TEXT_SIZE] = {};
    COLORREF textColor = 0;
    COLORREF secondTextColor = 0;
    DWORD reserved[2] = {};
    HFONT font = nullptr; ///< Null for the header's font.
    HFONT secondFont = nullptr;
    COLORREF background = ZOR_LIST_NO_COLOR;
    int margin = 4;
    UINT_PTR value = 0; ///< The host's own.
};

/// A row, as the list keeps it. Hosts only read it.
struct ZorListRow {
    int groupId = -1;
    CZORUIArrayBase<void*, 16> cells; ///< ZorListCellInfo records by column; null where none is stored.
    UINT_PTR key = 0;
};

/// What the item data of each child item points to. Hosts only read it.
struct ZorListItemData {
    BOOL isGroupRow = FALSE;
    ZorListGroupInfo* group = nullptr; ///< Of a group row.
    ZorListRow* row = nullptr;         ///< Of an ordinary item, once it has one.
};

#if !defined(_WIN64)
static_assert(sizeof(ZorListCellInfo) == 596);
static_assert(sizeof(ZorListGroupInfo) == 588);
static_assert(sizeof(ZorListColumnInfo) == 564);
#endif

// What passes between a filter drop-down, its host (the edit that chains CZorUIFilterPopupWndMap) and the
// notify window (the one set on the map, else the host's parent).
#pragma once

#include <zorui/export.h>

#include <cstddef>

// Where a drop-down opens. The anchor is the caret of an edit or rich edit, and else the cursor.
inline constexpr int ZOR_FILTER_PLACE_ANCHOR = 1;
inline constexpr int ZOR_FILTER_PLACE_RIGHT = 2;  ///< Its right edge under the host's.
inline constexpr int ZOR_FILTER_PLACE_CENTER = 3; ///< Its middle under the host's.
inline constexpr int ZOR_FILTER_PLACE_EXACT = 4;  ///< At the given point.

// Options. The first three are COLORREFs; the others are only kept for the host.
inline constexpr int ZOR_FILTER_OPTION_TEXTCOLOR = 0;
inline constexpr int ZOR_FILTER_OPTION_MATCHCOLOR = 1;
inline constexpr int ZOR_FILTER_OPTION_SELECTIONCOLOR = 2;
inline constexpr int ZOR_FILTER_OPTION_COUNT = 12;

// Buffer sizes, terminator included.
inline constexpr int ZOR_FILTER_MAX_TEXT = 512;
inline constexpr int ZOR_FILTER_MAX_FILTER = 256;

// Messages to the host

/// lParam: a ZorFilterEditText. The host answers it before chaining the map, with the length copied.
inline constexpr UINT ZOR_UM_FILTER_GETEDITTEXT = WM_USER + 3801;
/// lParam: a ZOR_FILTER_OPTION_ index. Returns the option.
inline constexpr UINT ZOR_UM_FILTER_GETOPTION = WM_USER + 3802;
/// Posted after a click outside the host and its drop-down.
inline constexpr UINT ZOR_UM_FILTER_CLOSE = WM_USER + 3803;
/// Goes on to the notify window. lParam: a ZorFilterDrawItem. A nonzero answer means that the entry is drawn.
inline constexpr UINT ZOR_UM_FILTER_DRAWITEM = WM_USER + 3804;
/// Goes on to the notify window, with the parameters of WM_MEASUREITEM. A nonzero answer means that it is sized.
inline constexpr UINT ZOR_UM_FILTER_MEASUREITEM = WM_USER + 3805;
/// Returns how far below the caret the drop-down opens; 0 stands for the host's whole height.
inline constexpr UINT ZOR_UM_FILTER_GETLINEHEIGHT = WM_USER + 3806;
/// Returns the popup window, or null.
inline constexpr UINT ZOR_UM_FILTER_GETPOPUP = WM_USER + 3807;

/// To the list box. wParam: a virtual key that moves its selection.
inline constexpr UINT ZOR_UM_FILTER_LISTKEY = WM_USER + 20;

struct ZorFilterEditText {
    wchar_t* buffer;
    int size;
    DWORD showIfEmpty; ///< Set by a host whose drop-down opens even without a text.
};

struct ZorFilterDrawItem {
    DRAWITEMSTRUCT item;
    BOOL isCurrent; ///< The entry that the keys last moved to.
    HWND host;
    wchar_t text[ZOR_FILTER_MAX_TEXT];
    wchar_t filter[ZOR_FILTER_MAX_FILTER];
};

// WM_NOTIFY codes for the notify window

/// With a ZorFilterQuery: fill the list now. The answer 0 shows the drop-down (with `showOnPositive`, any
/// answer above 0 instead), ZOR_FILTER_UNCHANGED leaves it as it is, and any other closes it.
inline constexpr UINT ZOR_NM_FILTER_QUERY = 301;
/// With a ZorFilterChosen, for Enter in the host (even with the drop-down hidden) and a click on an entry.
inline constexpr UINT ZOR_NM_FILTER_CHOSEN = 302;
inline constexpr UINT ZOR_NM_FILTER_SHOWN = 303;
/// With a ZorFilterPosition, before every show. A nonzero answer puts the drop-down exactly there.
inline constexpr UINT ZOR_NM_FILTER_GETPOSITION = 304;
/// With a ZorFilterTipText, to be answered as TTN_GETDISPINFOW is. `idFrom` is the popup's id.
inline constexpr UINT ZOR_NM_FILTER_GETTIPTEXT = 305;
/// With a ZorFilterItemNotify, from `NotifyItem`, whose caller gets the answer.
inline constexpr UINT ZOR_NM_FILTER_ITEMNOTIFY = 306;

inline constexpr int ZOR_FILTER_UNCHANGED = -1;

struct ZorFilterQuery {
    NMHDR header;
    wchar_t text[ZOR_FILTER_MAX_TEXT]; ///< The host's.
    BOOL showOnPositive;
    BOOL useThisText; ///< Highlight `text` as the notify window left it, not the host's.
};

struct ZorFilterChosen {
    NMHDR header;
    int selection;
    int savedSelection;
};

struct ZorFilterPosition {
    NMHDR header;
    POINT position; ///< On the screen.
};

struct ZorFilterTipText {
    NMTTDISPINFOW info;
    int index;
};

struct ZorFilterItemNotify {
    NMHDR header;
    int index;
    DWORD_PTR data;
};

static_assert(sizeof(void*) != 4 ||
              (sizeof(ZorFilterEditText) == 12 && sizeof(ZorFilterDrawItem) == 1592 && sizeof(ZorFilterQuery) == 1044 &&
               sizeof(ZorFilterChosen) == 20 && sizeof(ZorFilterPosition) == 20 &&
               offsetof(ZorFilterTipText, index) == 188 && sizeof(ZorFilterItemNotify) == 20));

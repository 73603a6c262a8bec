// What a CZorTabCtrlRX and its host say to each other.
#pragma once

#include <zorui/export.h>

// Hit codes other than a tab's index.
inline constexpr int ZOR_TABRX_HIT_OUTSIDE = -1;
inline constexpr int ZOR_TABRX_HIT_BEFORE = -2;    ///< In the bar, left of the shown tabs.
inline constexpr int ZOR_TABRX_HIT_AFTER = -3;     ///< Right of them; in the classic look also on the more button.
inline constexpr int ZOR_TABRX_HIT_ELSEWHERE = -4; ///< Anywhere else in the client area.
inline constexpr int ZOR_TABRX_HIT_MORE = -5;      ///< On the more button, in UI style 2.

/// The accessible child id of the more button. A tab's is its index + 1.
inline constexpr int ZOR_TABRX_ACC_MORE = 500;

// Messages to the control

/// Opens an editor over the tab whose index is in lParam. Returns 0, or 1 for a bad index.
inline constexpr UINT ZOR_UM_TABRX_BEGINRENAME = WM_USER + 1505;
/// lParam: a point on the screen. Returns the hit code.
inline constexpr UINT ZOR_UM_TABRX_HITTEST = WM_USER + 1507;
/// wParam: nonzero to take the editor's text over, once the editor has closed; 0 to drop it.
inline constexpr UINT ZOR_UM_TABRX_ENDRENAME = WM_USER + 1509;
inline constexpr UINT ZOR_UM_TABRX_GETCURSEL = WM_USER + 1515;
/// wParam: the index. TRUE when the selection changed.
inline constexpr UINT ZOR_UM_TABRX_SELECT = WM_USER + 1516;
inline constexpr UINT ZOR_UM_TABRX_GETCOUNT = WM_USER + 1517;
/// wParam: the index. lParam: a ZorTabRXItemInfo, filled as far as its `size` says. FALSE if either is bad.
inline constexpr UINT ZOR_UM_TABRX_GETITEM = WM_USER + 1518;
/// wParam: the index. TRUE when the tab was closed; a disabled or blocked one is not.
inline constexpr UINT ZOR_UM_TABRX_CLOSETAB = WM_USER + 1519;

struct ZorTabRXItemInfo {
    UINT size = sizeof(ZorTabRXItemInfo);
    WCHAR title[256]{};
    UINT flags = 0;
    UINT id = 0;
};
static_assert(sizeof(ZorTabRXItemInfo) == 524);

// Messages to the notify window. wParam: the control. lParam: a point on the screen.

inline constexpr UINT ZOR_UM_TABRX_CONTEXTMENU = WM_USER + 1508;
inline constexpr UINT ZOR_UM_TABRX_DBLCLK = WM_USER + 1510;

// WM_NOTIFY codes, beside TCN_SELCHANGE. Unless stated otherwise `idFrom` is the id of the tab, not that of
// the control, and wParam is the control's window.

/// The tab has left the list; its successor is not selected yet.
inline constexpr UINT ZOR_NM_TABRX_TABREMOVED = 2526;
/// With a ZorTabRXQuery; wParam points to its `allow`.
inline constexpr UINT ZOR_NM_TABRX_QUERYCLOSE = 2527;
/// The same before a selection, and for each tab that might succeed a removed one.
inline constexpr UINT ZOR_NM_TABRX_QUERYSELECT = 2528;
inline constexpr UINT ZOR_NM_TABRX_RENAMED = 2530;
/// The tab was dragged to a new place.
inline constexpr UINT ZOR_NM_TABRX_TABMOVED = 2535;
/// The tab was chosen in the more menu and is selected now.
inline constexpr UINT ZOR_NM_TABRX_MENUSELECT = 2536;
/// With a ZorTabRXTextFormat, which a nonzero answer puts to use. `idFrom` and wParam: the control's id.
inline constexpr UINT ZOR_NM_TABRX_GETTEXTFORMAT = 2537;
/// `idFrom`: the total width of the tabs that are not hidden.
inline constexpr UINT ZOR_NM_TABRX_LAYOUTCHANGED = 2538;
/// To the control's own window, with a ZorTabRXTextIndent. `idFrom` and wParam: the control's id.
inline constexpr UINT ZOR_NM_TABRX_GETTEXTINDENT = 2544;
/// With a ZorTabRXQuery, for a disabled or default tab. To refuse, clear `allow` and answer nonzero.
/// A default tab stays whatever the answer. wParam: the tab's id.
inline constexpr UINT ZOR_NM_TABRX_QUERYDRAG = 2545;
/// In UI style 2, for each enabled tab that is drawn: unless the answer is nonzero it is grey. wParam: 0.
inline constexpr UINT ZOR_NM_TABRX_QUERYACTIVE = 2546;

struct ZorTabRXQuery {
    NMHDR header{};
    BOOL allow = TRUE;
};

// States in a ZorTabRXTextFormat.
inline constexpr UINT ZOR_TABRX_TEXT_NORMAL = 0x00000001;
inline constexpr UINT ZOR_TABRX_TEXT_DEFAULT = 0x00000002;
inline constexpr UINT ZOR_TABRX_TEXT_RENAMING = 0x00000004; ///< Comes alone, and asks only for the editor's font.
inline constexpr UINT ZOR_TABRX_TEXT_SELECTED = 0x10000000;
inline constexpr UINT ZOR_TABRX_TEXT_INACTIVE = 0x20000000;
inline constexpr UINT ZOR_TABRX_TEXT_HOVERED = 0x40000000;

/// Font and colour count only when both are given.
struct ZorTabRXTextFormat {
    NMHDR header{};
    UINT state = 0;
    HFONT font = nullptr;
    COLORREF color = CLR_INVALID;
    RECT margins{6, 0, 15, 0}; ///< The left one counts only before an icon; without one the title starts at 15.
};

/// A derived class may draw an icon on the tab; the width of the rectangle that it reports moves the title.
struct ZorTabRXTextIndent {
    NMHDR header{};
    int index = 0;
    RECT rect{};
    HDC dc = nullptr;
};

static_assert(sizeof(void*) != 4 ||
              (sizeof(ZorTabRXQuery) == 16 && sizeof(ZorTabRXTextFormat) == 40 && sizeof(ZorTabRXTextIndent) == 36));

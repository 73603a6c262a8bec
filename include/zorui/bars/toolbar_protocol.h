// The buttons of a CZorToolBarEx, and what it tells and asks its receiver: the notify window, else the parent.
#pragma once

#include <zorui/export.h>

// Window styles.
inline constexpr DWORD ZOR_TBS_TOOLTIPS = 0x0100;    ///< The toolbar creates and owns a tooltip window.
inline constexpr DWORD ZOR_TBS_WRAP = 0x0200;        ///< Buttons that do not fit go to further rows.
inline constexpr DWORD ZOR_TBS_TRANSPARENT = 0x8000; ///< No background is painted.

// The bits of ZorToolBarButton::dwFlags.
inline constexpr DWORD ZOR_TBF_WINDOW = 0x01;  ///< With BTNS_SEP: a slot that holds a child window.
inline constexpr DWORD ZOR_TBF_SPLIT = 0x01;   ///< With BTNS_DROPDOWN: the arrow is a part of its own.
inline constexpr DWORD ZOR_TBF_CREATE = 0x02;  ///< For a window slot: the toolbar creates a CZorComboBox in it.
inline constexpr DWORD ZOR_TBF_NOFOCUS = 0x10; ///< TAB passes the button by.

/// A slot with ZOR_TBF_CREATE is described by its combo box's control id in `idCommand`, its style in
/// `dwData` (0 for a drop-down with an edit) and its extended style in `iString`. Once added, it is like any other.
struct ZorToolBarButton {
    int iBitmap = -1;   ///< The image, if any. The width of a separator or window slot; below 1 that is 8.
    int idCommand = -1; ///< For a window slot, its window: `HandleToLong(window)`.
    BYTE fsState = 0;   ///< TBSTATE_CHECKED, TBSTATE_PRESSED, TBSTATE_ENABLED, TBSTATE_HIDDEN.
    BYTE fsStyle = 0;   ///< BTNS_SEP, BTNS_CHECK, BTNS_DROPDOWN.
    BYTE bReserved[2] = {};
    DWORD_PTR dwData = 0; ///< The host's.
    int iString = -1;     ///< The index of the text among the toolbar's strings, if any.
    DWORD dwFlags = 0;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorToolBarButton) == 24);

// WM_NOTIFY codes. wParam and idFrom are the button's command id.

/// The arrow of a split button was clicked, or VK_DOWN was pressed on a button of any kind.
inline constexpr UINT ZOR_NM_TOOLBAR_DROPDOWN = 3025;
/// A button was clicked, or Enter or Space was pressed on it. A check button has toggled by then.
inline constexpr UINT ZOR_NM_TOOLBAR_CLICK = 3026;
/// With a ZorToolBarPaintRec: the receiver may draw. Its answer is ignored.
inline constexpr UINT ZOR_NM_TOOLBAR_PAINT = 3027;

// The stages of painting. The first two carry the client rectangle and the toolbar's control id.
inline constexpr DWORD ZOR_TBPAINT_BEGIN = 1;
inline constexpr DWORD ZOR_TBPAINT_BACKGROUND = 2; ///< After the background; not with ZOR_TBS_TRANSPARENT.
inline constexpr DWORD ZOR_TBPAINT_BUTTON = 3;     ///< After each button.

struct ZorToolBarPaintRec {
    NMHDR hdr;
    HDC hdc;
    RECT rc;
    DWORD dwStage;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorToolBarPaintRec) == 36);

/// Before texts are measured or drawn: answer an HFONT, which stays yours, or 0 for the default font.
inline constexpr UINT ZOR_UM_TOOLBAR_GETFONT = WM_USER + 2004;

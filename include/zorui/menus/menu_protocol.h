// How the host takes part in measuring and drawing the items of a flat menu.
//
// CZorPopupMenu sends these messages to the menu's owner, CCommandBarXPCtrl to its frame window. A host
// that ignores them gets the library's drawing. The records live only as long as the message.
#pragma once

#include <zorui/export.h>

/// lParam: ZorMenuDrawTextRec*. Nonzero: the host drew the text. The command bar does not send it.
inline constexpr UINT ZOR_UM_MENU_DRAWITEMTEXT = WM_USER + 3301;

/// lParam: ZorMenuDrawItemRec*. The background is painted already. Nonzero: the host drew the rest.
inline constexpr UINT ZOR_UM_MENU_DRAWITEM = WM_USER + 3302;

/// wParam: ZorMenuItemExtraRec*, lParam: ZorMenuDrawItemRec*. Not sent for separators.
inline constexpr UINT ZOR_UM_MENU_DRAWITEMEXTRA = WM_USER + 3303;

/// wParam: ZorMenuItemExtraRec*, lParam: the command id. The host may set `bIconColumn`.
inline constexpr UINT ZOR_UM_MENU_MEASUREITEM = WM_USER + 3306;

/// lParam: ZorMenuItemSizeRec*. Nonzero: the host has filled in the item's size.
inline constexpr UINT ZOR_UM_MENU_MEASUREITEMEX = WM_USER + 3307;

/// The item data of every item of a menu between CZorPopupMenu::AttachMenu and DetachMenu.
struct ZorMenuItemRec {
    ULONG_PTR dwOldItemData; ///< The host's own item data.
    BOOL bPopup;
    BOOL bSeparator;
    WCHAR szText[256];
};

struct ZorMenuDrawItemRec {
    UINT itemID;
    WCHAR szText[256];
    RECT rcItem;
    HDC hDC;
    BOOL bSelected;
    BOOL bGrayed;
    BOOL bChecked;
    BOOL bRadio;
    BOOL bPopup;
    BOOL bSeparator;
};

struct ZorMenuItemExtraRec {
    RECT rcCheck;          ///< The gutter; set when drawing.
    RECT rcIcon;           ///< The column after the gutter; set when drawing.
    BOOL bCheckDone;       ///< Out: the host drew the check area.
    BOOL bIconColumn;      ///< Out: the item uses that column, and its text starts at `rcIcon.right`.
    ZorMenuItemRec* pItem; ///< Set when CZorPopupMenu measures, else null.
};

struct ZorMenuDrawTextRec {
    HDC hDC;
    RECT rcText;
    WCHAR szText[512];
    UINT itemID;
    BOOL bGrayed;
    BOOL bPopup;
    BOOL bRadio;
    BOOL bChecked;
    BOOL bSelected;
};

struct ZorMenuItemSizeRec {
    UINT itemID;
    int cx; ///< Out.
    int cy; ///< Out.
};

#if !defined(_WIN64)
static_assert(sizeof(ZorMenuDrawItemRec) == 560);
static_assert(sizeof(ZorMenuItemExtraRec) == 44);
static_assert(sizeof(ZorMenuDrawTextRec) == 1068);
#endif

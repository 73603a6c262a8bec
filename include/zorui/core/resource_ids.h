/* The ids of everything in the resource module and in a skin. Plain macros: resource scripts include this. */
#ifndef ZORUI_CORE_RESOURCE_IDS_H
#define ZORUI_CORE_RESOURCE_IDS_H

/* Strings. */
#define ZOR_IDS_TAB_CLOSE 1
#define ZOR_IDS_UI_STYLE 111 /* "0" classic, "1" system look from Vista on, "2" system look always */

/* Fonts, as strings: a face name, a comma and a size in points ("Tahoma,8"). */
#define ZOR_IDS_FONT_PANEL_TITLE 31000 /* only the face is used */
#define ZOR_IDS_FONT_LINK 31001        /* only the face is used: link text and the container list */
#define ZOR_IDS_FONT_UI 31002          /* also stands in for any font that is missing */
#define ZOR_IDS_FONT_DEFAULT_TAB 31003
#define ZOR_IDS_FONT_NORMAL_TAB 31004
#define ZOR_IDS_FONT_PANEL_CAPTION 31008

/* Colours, as strings: red, green and blue in decimal ("231,231,231"). */
#define ZOR_IDS_COLOR_ACTIVE_CAPTION_TEXT 31005
#define ZOR_IDS_COLOR_INACTIVE_CAPTION_TEXT 31006
#define ZOR_IDS_COLOR_BACKGROUND 32119
#define ZOR_IDS_COLOR_TEXT 32120
#define ZOR_IDS_COLOR_DISABLED_TEXT 32121
#define ZOR_IDS_COLOR_HOT_BORDER 32122
#define ZOR_IDS_COLOR_NORMAL_BORDER 32123

/* Bitmaps. Magenta (255, 0, 255) is transparent; a strip holds its images side by side. */
#define ZOR_IDB_CAPTION_BUTTONS 104
#define ZOR_IDB_BORDER_BOTTOM 105
#define ZOR_IDB_BORDER_RIGHT 106
#define ZOR_IDB_BORDER_TOP 107
#define ZOR_IDB_BORDER_LEFT 108
#define ZOR_IDB_PANEL_TITLE_TRAILING 109   /* strip of 3 */
#define ZOR_IDB_PANEL_TITLE_BACKGROUND 110 /* strip of 2 */
#define ZOR_IDB_PROGRESS 204               /* strip of 2 */
#define ZOR_IDB_DIALOG_BUTTON_LOW 32000
#define ZOR_IDB_DIALOG_BUTTON_HIGH 32001 /* strip of 5 */
#define ZOR_IDB_MENU_ARROW 32111         /* one image or a strip of 3 */
#define ZOR_IDB_PANEL_RESIZE 32112
#define ZOR_IDB_RADIO 32113  /* strip of 5 */
#define ZOR_IDB_CHECK 32114  /* strip of 5; of 7 in UI style 2 */
#define ZOR_IDB_BUTTON 32115 /* strip of 5 */
#define ZOR_IDB_GROUP_BOX 32116
#define ZOR_IDB_BUTTON_CHECKED 32117 /* strip of 5 */
#define ZOR_IDB_COMBO_ARROW 32118    /* strip of 5 */

/* Icons of the message box. */
#define ZOR_IDI_WARNING 200
#define ZOR_IDI_ERROR 201
#define ZOR_IDI_QUESTION 202
#define ZOR_IDI_INFO 203

/* The cursor shown while a tab is dragged. */
#define ZOR_IDCUR_TAB_DRAG 32003

/* The message box and its items. */
#define ZOR_IDD_MESSAGE_BOX 126
#define ZOR_IDC_MESSAGE_ICON 1039
#define ZOR_IDC_MESSAGE_TEXT 1040
#define ZOR_IDC_MESSAGE_CANCEL 1041
#define ZOR_IDC_MESSAGE_OK 1042
#define ZOR_IDC_MESSAGE_YES 1043
#define ZOR_IDC_MESSAGE_NO 1044

/* The edit context menu and its commands. Copy must be the item at position 3 of the first submenu. */
#define ZOR_IDM_EDIT_CONTEXT 127
#ifndef ID_EDIT_CLEAR
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_CLEAR_ALL 0xE121
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#endif

/* The version resource, whose language becomes the library's current language. */
#define ZOR_IDV_VERSION 1

#endif

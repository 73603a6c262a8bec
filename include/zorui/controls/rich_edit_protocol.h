// The WM_NOTIFY codes that a CZorUIRichEdit sends its owner, beside those of its filter drop-down.
#pragma once

#include <zorui/export.h>

// The control ids of the two buttons, as their tooltips and the drop button's own list report them.
inline constexpr int ZOR_IDC_RICHEDIT_CLEARBUTTON = 0x7F01;
inline constexpr int ZOR_IDC_RICHEDIT_DROPBUTTON = 0x7F02;

/// With a ZorRichEditButton. Unless the answer is nonzero, the drop button opens its own filter drop-down.
inline constexpr UINT ZOR_NM_RICHEDIT_DROPBUTTON = 331;
/// With a ZorRichEditTextChanged. A nonzero answer gives the current word the record's format.
inline constexpr UINT ZOR_NM_RICHEDIT_TEXTCHANGED = 332;
/// With a ZorRichEditDisplayText, to the tooltip owner: what a chosen entry turns into. Unanswered, nothing.
inline constexpr UINT ZOR_NM_RICHEDIT_GETDISPLAYTEXT = 333;
/// With a ZorRichEditInsertText, while the token is selected. A nonzero answer inserts the buffer, or the entry
/// if that is empty, followed by a separator; the answer 0 inserts the display text as it is.
inline constexpr UINT ZOR_NM_RICHEDIT_INSERTTEXT = 334;
/// With a ZorRichEditLineCount, when a multi-line control has gained or lost lines.
inline constexpr UINT ZOR_NM_RICHEDIT_LINECOUNT = 335;
/// With a ZorRichEditButton, after the clear button has emptied the text.
inline constexpr UINT ZOR_NM_RICHEDIT_CLEARBUTTON = 336;
/// With a ZorRichEditLimitText, when the text of WM_SETTEXT or EM_REPLACESEL is cut to fit.
inline constexpr UINT ZOR_NM_RICHEDIT_LIMITTEXT = 337;
/// With a ZorRichEditInitMenu, before the context menu shows.
inline constexpr UINT ZOR_NM_RICHEDIT_INITMENU = 338;
/// With a ZorRichEditKeyDown, for every key but an Enter that chose an entry.
inline constexpr UINT ZOR_NM_RICHEDIT_KEYDOWN = 339;

struct ZorRichEditFormat {
    DWORD reserved1 = 0;
    COLORREF color = 0;
    DWORD reserved2 = 0;
    BOOL bold = FALSE;
    BOOL underline = FALSE;
};
static_assert(sizeof(ZorRichEditFormat) == 20);

struct ZorRichEditButton {
    NMHDR header;
    POINT corner; ///< The button's bottom-right corner on the screen.
};

struct ZorRichEditTextChanged {
    NMHDR header;
    ZorRichEditFormat format;
    wchar_t* token; ///< The one before the caret, in a buffer of 512 characters.
    BOOL endsWithSeparator;
};

struct ZorRichEditDisplayText {
    NMHDR header;
    const wchar_t* entry;
    wchar_t* buffer;
    int size;
};

struct ZorRichEditInsertText {
    NMHDR header;
    const wchar_t* entry;
    wchar_t* buffer;
    int size;
    ZorRichEditFormat format;
    BOOL applyFormat;
};

struct ZorRichEditLineCount {
    NMHDR header;
    int lineCount;
    int lineHeight;
};

struct ZorRichEditLimitText {
    NMHDR header;
    int limit;
    int answer; ///< The owner's to write; the text is cut regardless.
};

struct ZorRichEditInitMenu {
    NMHDR header;
    HMENU menu;
};

struct ZorRichEditKeyDown {
    NMHDR header;
    UINT key;
    DWORD keyData; ///< The lParam of WM_KEYDOWN.
};

static_assert(sizeof(void*) != 4 || (sizeof(ZorRichEditButton) == 20 && sizeof(ZorRichEditTextChanged) == 40 &&
                                     sizeof(ZorRichEditDisplayText) == 24 && sizeof(ZorRichEditInsertText) == 48 &&
                                     sizeof(ZorRichEditLineCount) == 20 && sizeof(ZorRichEditLimitText) == 20 &&
                                     sizeof(ZorRichEditInitMenu) == 16 && sizeof(ZorRichEditKeyDown) == 20));

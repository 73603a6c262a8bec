// Shows an ordinary popup menu flat and in the skin's colours.
//
//     CZorPopupMenu::AttachMenu(menu);
//     const int command = CZorPopupMenu::TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, owner);
//     CZorPopupMenu::DetachMenu(menu);
//
// The owner hands its WM_MEASUREITEM and WM_DRAWITEM to the library:
//
//     .On({WM_MEASUREITEM, WM_DRAWITEM}, &CZorPopupMenu::OnOwnerDraw)
//
// and may take over parts of the drawing (menu_protocol.h). The menu stays the host's. All state is
// process-wide and belongs to the GUI thread.
#pragma once

#include <zorui/menus/menu_protocol.h>
#include <zorui/toolkit/message.h>

struct ZorPopupMenuStyle {
    static constexpr int kMagicWithFlag = 0; ///< A magic window while the process-wide flag is set.
    static constexpr int kMagicNever = 1;    ///< As is any value not named here.
    static constexpr int kMagicAlways = 3;

    int nMagicMode = kMagicWithFlag;
    BOOL bShadow = TRUE;           ///< Adds shadows where the system gives menus none.
    COLORREF clrBorder = 0xD99204; ///< Used only when there is no skin manager.
};

class ZORUI_API CZorPopupMenu {
public:
    CZorPopupMenu() = default;
    CZorPopupMenu(const CZorPopupMenu&) = default;
    CZorPopupMenu& operator=(const CZorPopupMenu&) = default;
    virtual ~CZorPopupMenu();

    /// Gives the menu a white background and makes its items, and those of its submenus, owner-drawn.
    /// Until `DetachMenu` their item data is a ZorMenuItemRec. Items that have one already keep it.
    static void AttachMenu(HMENU menu);

    /// Gives every item its type, text or bitmap and data back, and forgets the highlighted items.
    static void DetachMenu(HMENU menu);

    /// TrackPopupMenuEx, with a flat frame around each menu window. Calls may be nested. The menu opens on
    /// the side of its point where it fits, and clear of the rectangle in `params`, as the system's do.
    static BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, TPMPARAMS* params = nullptr,
                               ZorPopupMenuStyle style = {});

    /// Draws the item with this command id in the highlight colour, until the next `DetachMenu`.
    static void SetHighlightItem(UINT id);
    static BOOL IsHighlightItem(UINT id);

    /// Whether the first item is owner-drawn.
    static BOOL IsOwnerDrawMenu(HMENU menu);

    // For the owner's message map

    /// Handles WM_MEASUREITEM and WM_DRAWITEM of menus, and passes on those of controls.
    static LRESULT OnOwnerDraw(zorui::Message& message);

    /// The same for other kinds of message map: `handled` is cleared for a control's request.
    static LRESULT OnMeasureItem(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    static LRESULT OnDrawItem(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

    /// Both leave alone any item that `AttachMenu` has not prepared.
    static void MeasureItem(MEASUREITEMSTRUCT* request);
    static void DrawItem(DRAWITEMSTRUCT* request);

    // For hosts that show menus themselves

    /// `AttachMenu` without the background.
    static void MakeOwnerDraw(HMENU menu);

    /// While the hook is installed, the thread's new menu windows get the flat frame and are not animated.
    static void InstallHook();
    static void UninstallHook();

    /// Reads the colours from the skin again, as `InstallHook` does.
    static void GetMenuColors();

    static LRESULT CALLBACK CBTProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PopupMenuWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Painters, for hosts that draw items themselves

    static void DrawCheckmark(HDC dc, RECT box, BOOL selected, BOOL grayed, BOOL radio, BOOL checked);

    /// The label on the left and what follows a TAB on the right; a `wide` item's label gets ellipses.
    static void DrawMenuText(HDC dc, RECT box, const wchar_t* text, COLORREF color, BOOL wide);

    /// Returns FALSE when the skin has no arrow for this state.
    static BOOL DrawSubMenuArrow(HDC dc, RECT box, BOOL selected, BOOL enabled);

    /// The skin's whole arrow bitmap, or a grey triangle pointing down.
    static void DrawMenuArrow(HDC dc, RECT box);
};

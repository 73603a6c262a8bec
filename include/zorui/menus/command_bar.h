// A flat menu bar for a frame window, usually in the first band of its rebar.
//
//     bar.Create(rebar, {}, nullptr, zorui::kRebarChildStyle);
//     bar.AttachMenu(menu);
//     bar.AddIcon(openIcon, ID_OPEN);
//     // ... insert the bar into a band ...
//     bar.PrepareRebar();
//
// command_bar_base.h describes the menu, the command images and what the frame is sent. The frame may also
// take part in drawing the items (menu_protocol.h).
#pragma once

#include <zorui/menus/command_bar_base.h>
#include <zorui/menus/menu_protocol.h>

#include <vector>

/// WM_NOTIFY with a ZorCmdBarBkgndRec, to the notify window or else the bar's grandparent.
/// Nonzero: the host painted the background.
inline constexpr UINT ZOR_NM_CMDBAR_DRAWBKGND = 371;

/// WM_NOTIFY with a ZorCmdBarButtonRec, to the same window. Nonzero: the record's two flags count.
inline constexpr UINT ZOR_NM_CMDBAR_DRAWBUTTON = 372;

/// WM_NOTIFY to the notify window or else the frame: a bar with TBSTYLE_WRAPABLE has a new number of rows.
inline constexpr UINT ZOR_NM_CMDBAR_ROWSCHANGED = 373;

/// Posted by the bar to itself whenever its frame moves or changes size.
inline constexpr UINT ZOR_UM_CMDBAR_RELAYOUT = WM_USER + 123;

struct ZorCmdBarBkgndRec {
    NMHDR hdr;
    HDC hdc;
    RECT rc;
};

struct ZorCmdBarButtonRec {
    NMHDR hdr;
    HDC hdc;
    RECT rc;
    UINT uItemState; ///< CDIS_ bits.
    const wchar_t* pszText;
    UINT fsState;   ///< TBSTATE_ bits.
    BOOL bBkDone;   ///< Out: the host painted the button's background.
    BOOL bTextDone; ///< Out: the host drew the text.
};

static_assert(sizeof(void*) != 4 || (sizeof(ZorCmdBarBkgndRec) == 32 && sizeof(ZorCmdBarButtonRec) == 52));

/// The bar's colours, and the measuring and painting that need nothing else.
class ZORUI_API CCommandBarXPCtrlBase : public zorui::CCommandBarCtrlImpl {
public:
    /// An XP style flag: this bar keeps the classic look whatever the UI style.
    static constexpr DWORD kNoSystemLook = 1;

    BOOL IsXPSystemStyle() const;

    // Colours. They take effect with the next `_UpdateXPColors`.

    void SetMenuTextColors(COLORREF text, COLORREF selectedText) {
        m_chosen.text = text;
        m_chosen.selectedText = selectedText;
    }
    void SetFrameColor(COLORREF color) { m_chosen.frame = color; }
    void SetDisabledTextColor(COLORREF color) { m_chosen.disabledText = color; }
    void SetBarTextColor(COLORREF color) { m_chosen.barText = color; }
    void SetBarHotTextColor(COLORREF color) { m_chosen.barHotText = color; }
    void SetSelFrameColor(COLORREF color) { m_chosen.selectionFrame = color; }
    void SetPressedColor(COLORREF color) { m_chosen.pressed = color; }

    /// Also run by `PrepareRebar` and when the frame gets WM_SETTINGCHANGE.
    void _UpdateXPColors();

    void MeasureItem(MEASUREITEMSTRUCT* request) override;
    BOOL CreateInternalImageList(int capacity) override;

    void DrawCheckmark(HDC dc, RECT box, BOOL selected, BOOL grayed, BOOL radio, BOOL checked) const;
    /// The image's silhouette in grey.
    void DrawImageMono(HDC dc, HIMAGELIST images, int x, int y, int index) const;

protected:
    /// What the host can set.
    struct ChosenColors {
        COLORREF text;
        COLORREF selectedText;
        COLORREF disabledText;
        COLORREF barText;
        COLORREF barHotText;
        COLORREF frame;
        COLORREF selectionFrame;
        COLORREF pressed;
        COLORREF grayImage;
    };

    /// What is painted with.
    struct ColorTable : ChosenColors {
        COLORREF menuBackground;
        COLORREF gutter;
        COLORREF selection;
        COLORREF checkBackground;
    };

    ChosenColors m_chosen{};
    ColorTable m_colors{};
    DWORD m_xpStyle = 0;
};

class ZORUI_API CCommandBarXPCtrl : public CCommandBarXPCtrlBase {
public:
    static constexpr UINT kNoHighlightItem = static_cast<UINT>(-2000);

    CCommandBarXPCtrl();

    /// Adds TBSTYLE_FLAT and TBSTYLE_LIST to the style; 0 stands for that of a plain child window.
    HWND Create(HWND parent, zorui::Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, zorui::MenuOrId id = {}, void* param = nullptr);

    /// Call it once the bar sits in its band: colours the bands and takes the bar's gripper away.
    void PrepareRebar();

    /// The toolbar's buttons are painted as the bar's own, if its notifications reach the frame.
    BOOL AddToolBar(HWND toolbar);

    /// For the host's TBN_DROPDOWN from such a toolbar: the next `TrackPopupMenu` hangs under that button.
    /// Always clears `handled`.
    LRESULT OnToolBarDropDown(int controlId, NMTOOLBARW* notification, BOOL& handled);

    /// Returns the previous one.
    HWND SetNotifyWindow(HWND window) { return std::exchange(m_notifyWindow, window); }
    HWND GetNotifyWindow() const { return m_notifyWindow; }

    void ModifyXPStyle(DWORD add, DWORD remove, BOOL redraw = TRUE);

    /// Puts every colour but the highlight back to that of the skin.
    void InitXPColors();
    /// The bar's background in the classic look. Takes effect at once, as do the highlight's settings.
    void SetBarBkColor(COLORREF color);
    void SetHighlightColor(COLORREF color) { m_highlightColor = color; }
    /// The menu item with this command id gets the highlight colour.
    void SetHighlightItem(UINT id) { m_highlightItem = id; }
    void ResetHighlightItem() { m_highlightItem = kNoHighlightItem; }

    void SetUserData(DWORD_PTR data) { m_userData = data; }
    DWORD_PTR GetUserData() const { return m_userData; }

    /// 0 without a window or parent.
    int GetParentWidth() const;

    /// With TBSTYLE_WRAPABLE: when the number of rows has changed, fits the bar's band and tells the host.
    void Relayout();
    /// Fits the band in any case, and tells nobody.
    void UpdateBandHeight();

    // Painters, for hosts that draw items themselves

    void DrawMenuText(HDC dc, RECT box, const wchar_t* text, COLORREF color, BOOL wide) const;
    static void DrawDropArrow(HDC dc, int left, int top, int right, int bottom);

    void DrawItem(DRAWITEMSTRUCT* request) override;
    void DoPopupMenu(int index, bool animate) override;
    BOOL DoTrackPopupMenu(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params) override;
    static LRESULT CALLBACK MenuCBTHookProc(int code, WPARAM wParam, LPARAM lParam);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    struct ItemLayout;
    struct Button;

    // Menu items
    void PaintItemBackground(const ZorMenuDrawItemRec& item, const ItemLayout& layout) const;
    void PaintSeparator(HDC dc, const RECT& area) const;
    void PaintItemImage(const ZorMenuDrawItemRec& item, const RECT& box, int image) const;
    void PaintItemText(const ZorMenuDrawItemRec& item, std::wstring_view text, const RECT& area) const;
    void PaintRaisedImage(HDC dc, HIMAGELIST images, POINT at, int index) const;

    // The bar, the added toolbars and the rebar
    LRESULT OnParentCustomDraw(zorui::Message& message);
    zorui::CWindow DrawingHost() const;
    void _DrawBarBackground(HDC dc, const RECT& area);
    void _DrawButton(const NMCUSTOMDRAW& draw);
    ZorCmdBarButtonRec _NotifyButtonDraw(const Button& button);
    void PaintButtonBackground(const Button& button) const;
    RECT PaintButtonImage(const Button& button) const;
    void PaintButtonText(const Button& button, RECT area) const;

    // The rebar
    void RedrawParent() const;
    int WrappedRows() const;
    void FitBand(int rows) const;

    zorui::Uncopied<std::vector<HWND>> m_toolbars;
    zorui::Uncopied<int> m_lastRows;
    COLORREF m_barBackground = 0;
    COLORREF m_highlightColor = 0x036AFE;
    UINT m_highlightItem = kNoHighlightItem;
    DWORD_PTR m_userData = 0;
    HWND m_notifyWindow = nullptr;
};

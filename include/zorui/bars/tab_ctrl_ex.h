// A row of picture tabs, each of which may bring a page window with it.
//
//     tabs.Create(parent, bounds);
//     tabs.SetTabBkImageList(faces);            // gives the row its height
//     tabs.AddTab(kGeneral, L"General", page);
//
// Pages, image lists and the background stay the host's. A page becomes a sibling of the control, lies over
// its area below the row, and shows while its tab is selected. After each change of selection the parent
// gets WM_NOTIFY with TCN_SELCHANGE; it has no veto.
#pragma once

#include <zorui/bars/item_array.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/core/tooltips/direct_draw_tooltip.h>
#include <zorui/toolkit/window_impl.h>

#include <optional>
#include <string>
#include <vector>

// Style flags of a tab.
inline constexpr UINT ZOR_TABEX_RIGHT = 0x00000001; ///< Laid out from the right end of the row.
inline constexpr UINT ZOR_TABEX_DISABLED = 0x10000000;
/// Only in ZorTabExDrawItem.
inline constexpr UINT ZOR_TABEX_SELECTED = 0x00000002;

/// To the control, after a change of titles, pages or background: measure and place everything anew.
inline constexpr UINT ZOR_UM_TAB_ITEMCHANGED = WM_USER + 3415;
/// From the control to its own window, once a tab's face is drawn. wParam: a ZorTabExDrawItem.
/// A nonzero answer means that icon and title have been drawn.
inline constexpr UINT ZOR_UM_TABEX_DRAWITEM = WM_USER + 1551;

struct ZorTabExDrawItem {
    UINT size;
    UINT id;
    HDC dc;
    RECT rect;  ///< One pixel inside the tab.
    UINT state; ///< ZOR_TABEX_SELECTED and ZOR_TABEX_DISABLED.
};
static_assert(sizeof(void*) != 4 || sizeof(ZorTabExDrawItem) == 32);

/// One tab. The setters ignore null.
class ZORUI_API CZorTabCtrlExItem {
public:
    UINT GetID() const { return m_id; }
    /// Ignores 0. Returns the previous id.
    UINT SetID(UINT id) { return id ? std::exchange(m_id, id) : m_id; }

    const wchar_t* GetTitle() const { return m_title.c_str(); }
    /// Cut to 255 characters. Returns the title's length.
    int SetTitle(const wchar_t* title);

    HWND GetViewWnd() const { return m_hwndView; }
    /// Takes only a live window. Returns the previous page.
    HWND SetViewWnd(HWND page) { return ::IsWindow(page) ? std::exchange(m_hwndView, page) : m_hwndView; }

    /// The layout uses only the width.
    SIZE GetItemSize() const { return m_size; }
    void SetItemSize(SIZE size) { m_size = size; }

    /// Three images: for the selected, a normal and a disabled tab.
    HIMAGELIST GetIconList() const { return m_iconList; }
    void SetIconList(HIMAGELIST icons) { m_iconList = icons ? icons : m_iconList; }

    UINT GetStyle() const { return m_style; }
    void ModifyStyle(UINT add, UINT remove) { m_style = (m_style | add) & ~remove; }
    BOOL IsItemEnabled() const { return (m_style & ZOR_TABEX_DISABLED) == 0; }

    /// Null when it has none.
    const wchar_t* GetToolTip() const { return m_toolTip ? m_toolTip->c_str() : nullptr; }
    void SetToolTip(const wchar_t* text);

    /// Copies everything but the tooltip.
    void SetItem(const CZorTabCtrlExItem& other);

private:
    UINT m_id = 0;
    std::wstring m_title;
    HWND m_hwndView = nullptr;
    SIZE m_size{};
    HIMAGELIST m_iconList = nullptr;
    UINT m_style = 0;
    std::optional<std::wstring> m_toolTip;
};

class ZORUI_API CZorTabCtrlEx : public zorui::CWindowImpl<>,
                                public CZorBmpWndMap,
                                public CZorUIDirectDrawTooltip,
                                public CZorUIArrayMgrT<CZorTabCtrlExItem> {
public:
    CZorTabCtrlEx();
    CZorTabCtrlEx(const CZorTabCtrlEx&) = delete;
    CZorTabCtrlEx& operator=(const CZorTabCtrlEx&) = delete;
    ~CZorTabCtrlEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Tabs. A bad index or id gives FALSE or -1.

    /// Overwrites a tab that has this id; either way the last tab is selected afterwards. Returns the index,
    /// or -1 for a page when the control has no parent to give it to.
    int AddTab(UINT id, const wchar_t* title, HWND page = nullptr, BOOL leftAligned = TRUE, HIMAGELIST icons = nullptr);
    /// Selects the tab before the removed one, if there is one. The removed tab's page is left as it is.
    BOOL RemoveTab(int index);
    BOOL RemoveTabByID(UINT id) { return RemoveTab(GetTabIndex(id)); }

    /// Leaves the selection as it is.
    BOOL EnableTab(int index, BOOL enable);
    BOOL EnableTabByID(UINT id, BOOL enable) { return EnableTab(GetTabIndex(id), enable); }
    BOOL IsTabEnabled(int index) const;

    /// FALSE for null.
    BOOL SetTabTipText(int index, const wchar_t* text);
    BOOL SetTabTipTextByID(UINT id, const wchar_t* text) { return SetTabTipText(GetTabIndex(id), text); }

    int GetTabID(int index) const;
    int GetTabIndex(UINT id) const { return IndexOfID(id); }

    // Selection

    /// FALSE for a disabled tab, unless it is selected already.
    BOOL SetActivateTab(int index);
    BOOL SetActivateTabByID(UINT id) { return SetActivateTab(GetTabIndex(id)); }
    int GetCurSel() const { return m_curSel; }
    int GetCurSelID() const { return GetTabID(m_curSel); }
    /// The nearest enabled tab other than the selected one, going round at the ends.
    int GetNextTab(BOOL forward) const;

    // Geometry, in client coordinates

    int HitTest(POINT point) const;
    int DetectCurItem() override;
    /// Leaves `rect` alone for a bad index.
    void GetItemRect(int index, RECT* rect) const;
    /// The whole row.
    void GetItemsRect(RECT* rect) const;
    /// Where the pages go, in the parent's coordinates. Leaves `rect` alone without a parent.
    void GetViewRect(RECT* rect) const;
    /// The size that a tab with this title gets.
    void GetItemExtent(const wchar_t* title, SIZE* extent) const;

    // Appearance

    /// Groups of three faces (selected, normal, disabled) for a middle, the only, the first and the last tab.
    /// The first group stands in for missing ones. Does not repaint; returns the list.
    HIMAGELIST SetTabBkImageList(HIMAGELIST faces);
    /// Stretched over the whole control. Returns the bitmap.
    HBITMAP SetTabBkBitmap(HBITMAP background);
    /// For the tabs that are measured from now on, if both are at least 1.
    void SetTabFixedSize(int width, int height) { m_fixedSize = {width, height}; }
    void SetTabSpacing(int gap) { m_tabGap = (std::max)(gap, 0); }

    void InvalidateTab(int index) const;
    void UpdateTab(UINT id) const { InvalidateTab(GetTabIndex(id)); }
    void DrawTab(HDC dc, int index);
    void DrawTabs(HDC dc);

    // Handlers that a derived class may put in its map. The first two serve the ZOR_UM_KBNAV_ messages and
    // act on CTRL+TAB, with or without SHIFT. Each takes the focus and answers 1 when it has acted.

    /// Selects the next tab. Without another enabled tab it moves nothing and still answers 1: the tabs
    /// keep CTRL+TAB however many they have.
    LRESULT OnUINavigateNext(const zorui::Message& message);
    /// Keeps the selected tab, or selects the next when there is none.
    LRESULT OnUINavigateToFirst(const zorui::Message& message);
    LRESULT OnRestoreFocus();

protected:
    void OnSubclassed() override;

private:
    struct TitleFonts;

    RECT RowRect() const;
    std::vector<RECT> TabRects() const;
    zorui::CWindow PageOf(int index) const;
    void PlacePage(zorui::CWindow page) const;
    void PlacePages() const;
    bool AdoptPage(zorui::CWindow page) const;
    void Relayout();
    void PaintTab(HDC dc, int index, const RECT& bounds, const TitleFonts& fonts) const;

    void OnCreate();
    void OnButtonDown(const zorui::Message& message);
    void OnKeyDown(zorui::Message& message);
    LRESULT OnGetDialogCode(const zorui::Message& message) const;
    void OnToolTipTextRequest(const zorui::Message& message) const;

    HIMAGELIST m_tabImageList = nullptr;
    HBITMAP m_bkBitmap = nullptr;
    int m_tabHeight = 0;
    int m_curSel = -1;
    SIZE m_fixedSize{};
    int m_tabGap = 0;
};

// A strip of document tabs that the user can select, close, rename and drag.
//
//     strip.Create(parent, bounds);
//     strip.SetDefaultImageList(narrowFaces);   // before the tabs, which take their height from the lists
//     strip.SetNormalImageList(wideFaces);
//     strip.AddTab(L"Home", kHome, ZOR_TABRX_KIND_DEFAULT);
//     strip.AddTab(L"Notes", kNotes);
//
// Default tabs belong first. The normal tabs for which there is no room are in the menu of a more button.
// The notify window, at first the parent, hears of everything and can veto: see tab_strip_protocol.h.
//
// The cells of an image list; a shorter list does without the later ones:
//     0, 1   normal, selected                  6, 7   the same, with the cursor on the close button
//     2, 3   the same, hovered                 8, 9   the same, without a close button
//     4, 5   the same, disabled                the more button in UI style 2: 0 normal, 2 pressed, 3 hovered
#pragma once

#include <zorui/access/accessible_control.h>
#include <zorui/bars/tab_strip_item.h>
#include <zorui/bars/tab_strip_protocol.h>
#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>
#include <string>
#include <vector>

namespace zorui {

/// Shared, so that a tab which the owner removes lasts until the operation that told the owner of it has ended.
using StripTab = std::shared_ptr<CZorTabCtrlRXItem>;

/// The settings that decide where a strip's tabs go, and the outcome of its last relayout.
struct TabStripMetrics {
    int barHeight = 28;
    int defaultTabWidth = CZorTabCtrlRXItem::kDefaultTabSize.cx;
    int defaultTabHeight = CZorTabCtrlRXItem::kDefaultTabSize.cy;
    int normalTabWidth = CZorTabCtrlRXItem::kNormalTabSize.cx;
    int normalTabHeight = CZorTabCtrlRXItem::kNormalTabSize.cy;
    int maxNormalTabs = 3;
    int shownNormalCount = 3;
    bool moreShown = false;
};

class TabStripLayout;

} // namespace zorui

class ZORUI_API CZorTabCtrlRX : public zorui::CWindowImpl<>, public CZorUIAccControl {
public:
    CZorTabCtrlRX();
    CZorTabCtrlRX(const CZorTabCtrlRX&) = delete;
    CZorTabCtrlRX& operator=(const CZorTabCtrlRX&) = delete;
    ~CZorTabCtrlRX() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Adding and removing. A tab has the width of its kind, whatever `width` says. A record must come from
    // `new`, and is the control's unless it is refused: for a bad index, or because it is listed already.

    /// Returns 0 rather than the index, or -1.
    int AddTab(const wchar_t* title, UINT id, UINT kind = ZOR_TABRX_KIND_NORMAL, int width = 0, BOOL enabled = TRUE,
               BOOL hidden = FALSE, BOOL select = FALSE, BOOL closable = TRUE);
    /// Returns the index, which selecting may have changed, or -1.
    int AddTab(CZorTabCtrlRXItem* record, BOOL select);
    /// `flags`: ZOR_TABRX_NOSUCCESSOR; any other bit hides the tab. Returns the index or -1.
    int InsertTab(int index, const wchar_t* title, UINT id, UINT kind = ZOR_TABRX_KIND_NORMAL, int width = 0,
                  BOOL enabled = TRUE, UINT flags = 0);
    /// This record keeps its own size.
    int InsertTab(int index, CZorTabCtrlRXItem* record, BOOL updateOrders);

    /// A selected tab is succeeded by the nearest one that the owner allows, to the right if possible. Returns 0.
    int RemoveTab(int index, BOOL notify = TRUE);
    /// Removes the tab if the owner allows it, and returns whether it did.
    BOOL CloseTab(CZorTabCtrlRXItem* record);

    // Changing

    /// Asks the owner, even for the selected tab, and brings the tab into view. 0 if the selection changed, else -1.
    int SelectTab(int index, BOOL redraw = TRUE, BOOL notify = TRUE);
    /// Returns the index, or -1.
    int EnableTab(int index, BOOL enable);
    BOOL HideTab(int index, BOOL hide);
    /// Returns the length + 1, or 0.
    int SetTabText(UINT id, const wchar_t* title);
    /// Replaces all flags, without repainting.
    BOOL SetTabStyle(int index, UINT flags);

    /// With `update` the orders are reset, and a selected tab stays in view.
    BOOL SwapTabs(int first, int second, BOOL update = TRUE);
    /// Puts these tabs, in this order, right after the default tabs.
    void SortTabs(const UINT* ids, int count);
    /// Moves a tab from the overflow into the last shown place. Its order stays.
    void EnsureVisible(const CZorTabCtrlRXItem* record);
    /// Makes each tab's order its index.
    void ResetOrder();
    /// Works out how many normal tabs fit, and whether the more button is needed.
    void Relayout();

    /// TRUE when the user chose a tab.
    BOOL ShowMoreMenu();

    // Asking. What does not exist gives null, FALSE or -1.

    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    int GetDefaultTabCount() const;
    int GetNormalTabCount() const;
    /// Visible means not hidden, be it in the strip or in the overflow.
    int GetVisibleTabCount() const;
    int GetVisibleDefaultTabCount() const;
    int GetVisibleNormalTabCount() const;

    CZorTabCtrlRXItem* GetTab(int index) const { return IsTab(index) ? m_tabs[index].get() : nullptr; }
    CZorTabCtrlRXItem* GetTabByIndex(int index) const { return GetTab(index); }
    int GetIndexOfTab(const CZorTabCtrlRXItem* record) const;
    int GetIndexByID(UINT id) const;
    int GetIndexByOrder(int order) const;
    int GetTabOrder(int index) const { return IsTab(index) ? m_tabs[index]->order : -1; }
    BOOL GetTabID(int index, UINT* id) const;
    BOOL GetTabStyle(int index, UINT* flags) const;
    int GetCurSel() const;
    HWND GetToolTipCtrl() const { return m_tip; }

    // Geometry, in client coordinates

    using CZorUIAccControl::HitTest;
    /// A tab's index or a ZOR_TABRX_HIT_ code.
    int HitTest(int x, int y) const;
    BOOL IsInCloseButton(int index, int x, int y) const;
    BOOL IsTabShown(int index) const;
    /// Empty for a tab that is not shown.
    void GetTabRect(int index, RECT* rect) const;
    void GetTabScreenRect(int index, RECT* rect) const;
    /// The close button of a tab whose top-left corner is at (x, y).
    RECT GetCloseRect(int x, int y) const;
    /// Empty while there is no more button.
    RECT GetMoreRect() const;

    int GetTabBarHeight() const { return m_metrics.barHeight; }
    /// Of all visible tabs.
    int GetTotalTabsWidth() const;
    /// The whole bar.
    RECT GetTabsRect() const;
    /// The bar, less the room for the more button.
    RECT GetTabsAreaRect() const;
    RECT GetShownTabsRect() const;
    /// The bar, divided where all default tabs would end.
    RECT GetDefaultTabsRect() const;
    RECT GetNormalTabsRect() const;

    // Appearance. Only `SetMaxNormalTabs` repaints.

    /// The lists stay the host's, and give new tabs their height. No cell is drawn until there is a default and
    /// a normal list. In UI style 2 the default list gives the bar, and every tab that is added, its height.
    void SetDefaultImageList(HIMAGELIST cells);
    void SetNormalImageList(HIMAGELIST cells);
    /// Without one the more button uses the normal list.
    void SetMoreImageList(HIMAGELIST cells) { m_moreImages.list = cells; }
    /// The same from `count` cells side by side, which are copied. Magenta is transparent.
    void SetDefaultBitmap(HBITMAP strip, int count);
    void SetNormalBitmap(HBITMAP strip, int count);
    void SetMoreBitmap(HBITMAP strip, int count);

    /// Also for the tabs that exist.
    void SetDefaultTabWidth(int width);
    void SetNormalTabWidth(int width);
    /// Ignored: the heights are those of the image lists.
    void SetDefaultTabHeight(int) {}
    void SetNormalTabHeight(int) {}
    void SetMaxNormalTabs(int count);
    /// Where the cells have their close button. It does not follow the tabs' width.
    void SetCloseRect(int x, int y, int width, int height) { m_closeRect = zorui::RectAt({x, y}, {width, height}); }
    void SetTabBkColor(COLORREF color) { m_barColor = color; }

    // Behaviour

    /// Ignores what is no window.
    void SetNotifyWnd(HWND window);
    /// For the tooltip; to be set before the window is created.
    void SetToolInstance(HINSTANCE instance) { m_toolInstance = instance; }
    /// Tips and new titles have fewer characters than this. At first 80.
    void SetToolTipTextLength(int length);
    /// Switched off, there are no close buttons, and "Close" is grey in the menu of an overflow entry.
    void EnableCloseButton(BOOL enable) { m_closeEnabled = enable != FALSE; }
    /// No close buttons either, and overflow entries have no menu at all.
    void DisableClose(BOOL disable) { m_closeMenuEnabled = !disable; }
    void EnableDrag(BOOL enable) { m_dragEnabled = enable != FALSE; }
    void EnableDragMark(BOOL enable) { m_dragMarkEnabled = enable != FALSE; }
    /// The text of "Close" for all strips, cut to 32 characters.
    static void SetCloseLabel(const wchar_t* label);

    // Painting

    void InvalidateTab(int index) const;
    void InvalidateTabs() const;
    void DrawTabs(HDC dc);
    /// FALSE when the title does not fit.
    BOOL DrawItem(HDC dc, int left, int top, int right, int bottom, CZorTabCtrlRXItem* record,
                  BOOL measureOnly = FALSE);

    // Accessibility

    int UpdateAccName() override;
    int GetCurrentFocusID() override;

protected:
    void OnSubclassed() override;

private:
    static constexpr int kNoTab = -1;
    static constexpr COLORREF kAccentColor = RGB(4, 146, 217); ///< Default tabs' titles, the editor, the menus.
    static constexpr UINT_PTR kShowTipTimer = 1;
    static constexpr UINT_PTR kHideTipTimer = 2;

    struct Cells {
        HIMAGELIST list = nullptr;
        zorui::UniqueImageList owned;
    };

    struct Drag {
        int source = kNoTab; ///< The hit code of the press.
        int target = kNoTab; ///< The hit code of the place where the tab would go.
        bool hasMoved = false;
        bool dragging = false;
    };

    enum class FocusStop { kNone, kSelectedTab, kMoreButton };
    enum class Pass { kDraw, kMeasure, kMeasureAndDraw };
    struct Pointer;
    struct TabLook;

    // tab_strip.cpp
    void Initialize();
    void OnSize();
    void OnDestroy();
    BOOL OnGetItem(const zorui::Message& message) const;
    void SetCellsFromStrip(Cells& cells, void (CZorTabCtrlRX::*install)(HIMAGELIST), HBITMAP strip, int count);
    void SetWidthOfKind(UINT kind, int& setting, int width);
    LRESULT SendToOwner(UINT id, WPARAM wParam, LPARAM lParam) const;
    void Notify(UINT code, UINT idFrom) const;
    bool OwnerAllows(UINT code, UINT tabId) const;
    void AnnounceChange() const;

    // tab_strip_tabs.cpp
    bool IsTab(int index) const { return index >= 0 && index < GetTabCount(); }
    zorui::StripTab TabAt(int index) const { return IsTab(index) ? m_tabs[index] : nullptr; }
    bool IsListed(const zorui::StripTab& tab) const { return GetIndexOfTab(tab.get()) != kNoTab; }
    zorui::StripTab MakeTab(const wchar_t* title, UINT id, UINT kind, BOOL enabled) const;
    void GiveSizeOfKind(CZorTabCtrlRXItem& tab) const;
    int Append(const zorui::StripTab& tab, BOOL select);
    int Insert(int index, const zorui::StripTab& tab, BOOL updateOrders);
    void Enlist(int index, const zorui::StripTab& tab, BOOL updateOrders);
    void Unlist(int index, BOOL updateOrders);
    bool RelayoutAndRepaint();
    bool MoveTab(int from, int to, BOOL updateOrders);
    void ChangeSelection(const zorui::StripTab& tab, BOOL redraw, BOOL notify);
    zorui::StripTab ChooseSuccessor(const zorui::StripTab& leaving) const;
    BOOL CloseIfUsable(int index);

    // tab_strip_geometry.cpp
    zorui::TabStripLayout Layout() const;
    int HitTestAtCursor() const;
    bool HasCloseButton(const CZorTabCtrlRXItem& tab) const;

    // tab_strip_paint.cpp
    void OnPaint(const zorui::Message& message);
    HIMAGELIST CellsOf(const CZorTabCtrlRXItem& tab) const;
    void InvalidateMoreButton() const;
    void InvalidateCell(const CZorTabCtrlRXItem& tab, const RECT& bounds) const;
    Pointer LocatePointer();
    bool IsActive(const CZorTabCtrlRXItem& tab) const;
    bool PaintTab(HDC dc, const RECT& bounds, const CZorTabCtrlRXItem& tab, const Pointer& pointer, Pass pass) const;
    void PaintCell(HDC dc, const RECT& bounds, const TabLook& look, const Pointer& pointer) const;
    ZorTabRXTextFormat TitleFormat(const TabLook& look) const;
    bool PaintTitle(HDC dc, const RECT& bounds, const TabLook& look, Pass pass) const;

    // tab_strip_mouse.cpp
    void OnButtonDown(const zorui::Message& message);
    void OnButtonUp();
    void OnMouseMove();
    void OnMouseLeave();
    void OnCaptureChanged();
    void OnContextMenu(const zorui::Message& message) const;
    void ReportPoint(UINT id, POINT point) const;
    void UpdateHover();
    void SetHover(int hit);
    bool MayDrag(const CZorTabCtrlRXItem& tab) const;
    void ContinueDrag();
    void Drop(int source, int target);

    // tab_strip_keyboard.cpp
    FocusStop MarkedStop() const;
    void MoveFocusMark(FocusStop stop);
    FocusStop MoreButtonOrTab(bool wantsMoreButton) const;
    FocusStop NextStop(bool backwards) const;
    void OnKeyDown(zorui::Message& message);
    LRESULT OnNavigateNext(zorui::Message& message);
    LRESULT OnNavigateFirst(const zorui::Message& message);
    LRESULT OnTabOut();
    void OnSetFocus();
    void OnKillFocus();

    // tab_strip_menus.cpp
    void DismissOpenMenu() const;
    int TrackMenu(HMENU menu, UINT flags, POINT onScreen) const;
    void OnMenuRightClick(const zorui::Message& message);

    // tab_strip_tip.cpp
    void CreateTip();
    void ShowTip(int index);
    void HideTip() const;
    void FollowCursorWithTip();
    void OnShowTipTimer();
    void OnHideTipTimer() const;
    void OnTipNotification(const zorui::Message& message);
    void OfferTipText(NMTTDISPINFOW& request);
    std::wstring TipTextOf(const CZorTabCtrlRXItem& tab) const;

    // tab_strip_rename.cpp
    LRESULT BeginRename(const zorui::Message& message);
    void EndRename(const zorui::Message& message);
    bool CancelRename() const;
    void OnRenameEnded(const zorui::Message& message);

    std::vector<zorui::StripTab> m_tabs;     ///< In display order.
    std::vector<zorui::StripTab> m_menuTabs; ///< As they stood when the open more menu was built.
    CZorTabCtrlRXItem m_moreItem;
    zorui::TabStripMetrics m_metrics;
    RECT m_closeRect = zorui::RectAt({107, 5}, {8, 8});

    Cells m_defaultImages;
    Cells m_normalImages;
    Cells m_moreImages;
    COLORREF m_barColor = RGB(245, 245, 245);
    zorui::UniqueFont m_defaultTabFont;
    zorui::UniqueFont m_editorFont;
    zorui::UniqueFont m_normalTabFont;
    zorui::UniqueFont m_selectedTabFont;

    HWND m_notifyWnd = nullptr;
    bool m_closeEnabled = true;
    bool m_closeMenuEnabled = true;
    bool m_dragEnabled = true;
    bool m_dragMarkEnabled = true;

    int m_hoverIndex = kNoTab; ///< A hit code.
    bool m_closeHot = false;
    bool m_mouseTracking = false;
    bool m_moreHadFocus = false;
    Drag m_drag;

    CZorToolTipEx m_tip;
    zorui::CContainedWindow<> m_tipHook;
    zorui::ToolInfo m_tool;
    HINSTANCE m_toolInstance;
    int m_tipShownIndex = kNoTab;
    std::wstring m_tipText;
    int m_textLimit = 80;

    zorui::CContainedWindow<> m_renameEdit; ///< Only watches the editor, so that the handle goes when it does.
};

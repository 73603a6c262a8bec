// A flat status bar whose panes are windows of the host.
//
//     bar.Create(frame);
//     label.Create(bar, {}, L"Ready");
//     bar.AddPane(IDP_STATE, label, 120, FALSE);
//
// The bar docks itself to the bottom of its parent whenever that is resized; the parent's procedure sees
// each WM_SIZE twice, before and after. The system's status bar is only the base of the window class and
// answers no SB_ message.
//
// For a pane's tooltip the parent gets TTN_GETDISPINFOW from the bar, with the pane's id as wParam and as
// idFrom. If it gives no text, the pane's own is shown.
#pragma once

#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/toolkit/status_bar_ctrl.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// In place of a pane's id or index.
inline constexpr int ZOR_STATUSBAR_NOPANE = -1;

class ZORUI_API CZorStatusBarPane {
public:
    CZorStatusBarPane(UINT paneId, HWND window, int paneWidth = 0, BOOL owned = FALSE, UINT data = 0,
                      BOOL alignRight = FALSE);
    /// A copy does not own the window.
    CZorStatusBarPane(const CZorStatusBarPane& other);
    CZorStatusBarPane& operator=(const CZorStatusBarPane& other);
    ~CZorStatusBarPane();

    /// Copies the text; null is ignored.
    void SetToolTip(const wchar_t* text);

    UINT id = 0;
    HWND hwnd = nullptr;     ///< A child of the bar or of the bar's parent.
    BOOL ownsWindow = FALSE; ///< Whether the window is destroyed with the pane.
    int width = 0;           ///< 0 for the window's own client width.
    BOOL rightAligned = FALSE;
    UINT reserved = 0; ///< The host's.
    std::optional<std::wstring> toolTip;

private:
    friend class CZorStatusBar;

    int WantedWidth();
    void DestroyOwnedWindow();

    // A width that the layout has cut must not pass for the window's own the next time.
    int m_uncutWidth = 0;
    std::optional<int> m_clientWidthAsLaidOut;
};

class ZORUI_API CZorStatusBar : public zorui::CWindowImpl<zorui::CStatusBarCtrl> {
public:
    CZorStatusBar();
    CZorStatusBar(const CZorStatusBar&) = delete;
    CZorStatusBar& operator=(const CZorStatusBar&) = delete;
    ~CZorStatusBar() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Panes. Only adding one lays them out; after other changes call `RecalcLayout`.
    // An id that no pane has gives ZOR_STATUSBAR_NOPANE, FALSE or null.

    /// Takes over a pane made with `new` and returns its index. One whose id is in use stays the caller's.
    int AddPane(CZorStatusBarPane* pane);
    /// An owned window is destroyed even if the id is in use.
    int AddPane(UINT id, HWND window, int width = 0, BOOL ownsWindow = FALSE, UINT reserved = 0);
    BOOL RemovePane(UINT id);

    BOOL HasPane(UINT id) const { return GetPane(id) != nullptr; }
    CZorStatusBarPane* GetPane(UINT id) const;
    int GetPaneIndex(UINT id) const;
    HWND GetPaneWnd(UINT id) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }

    /// Returns the width.
    int SetPaneWidth(UINT id, int width);
    BOOL SetPaneRightAlign(UINT id, BOOL rightAligned);
    BOOL SetPaneData(UINT id, UINT reserved);
    void SetPaneTipText(UINT id, const wchar_t* text);
    /// Leaves the buffer alone when the pane has no text.
    void GetPaneTipText(UINT id, wchar_t* buffer, int size) const;

    /// The id of the pane whose window is the bar's child under the cursor.
    int HitTestPane() const;

    /// Places the panes side by side in a band of at most 30 pixels. Those that come last get what is left.
    void RecalcLayout();

    // The bar

    /// The height that it takes when it next docks.
    void SetHeight(int height) { m_height = height; }
    int GetHeight() const { return m_height; }
    /// At first the skin's background colour. Does not repaint, and returns 0.
    COLORREF SetBkColor(COLORREF color);
    /// Where tooltip texts that are given as string ids are found. To be called before `Create`.
    void SetToolInstance(HINSTANCE instance) { m_toolInstance = instance; }

protected:
    void OnSubclassed() override;

private:
    void OnCreate();
    void OnDestroy();
    void OnPaint(zorui::Message& message);
    void OnMouseMove();
    void OnToolTipTextRequest(zorui::Message& message);
    void OnParentSize(zorui::Message& message);

    void PlacePane(CZorStatusBarPane& pane, const RECT& bounds);

    std::vector<std::unique_ptr<CZorStatusBarPane>> m_panes;
    zorui::CContainedWindow<> m_parentHook;
    int m_height = 30;
    COLORREF m_bkColor;
    CZorToolTipEx m_tip;
    int m_lastTipPane = ZOR_STATUSBAR_NOPANE;
    HINSTANCE m_toolInstance;
};

// A small tool window that is docked in a host window or floats above it, and rolls up to its title strip.
//
// Create it as a child, then attach the content, which the host lays out. Clicks on the strip's buttons reach
// the panel as WM_COMMAND with ZOR_ID_PANEL_CLOSE or ZOR_ID_PANEL_ROLLUP, for a derived class to handle.
// The system's close command does not close it. CZorPanelContainerEx is the newer kind of panel.
#pragma once

#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/frames/panel_static.h>

#include <string>

// Panel states.
inline constexpr int ZOR_PANEL_NO_WINDOW = -1;
inline constexpr int ZOR_PANEL_NORMAL = 1;
inline constexpr int ZOR_PANEL_ROLLED_UP = 2;
inline constexpr int ZOR_PANEL_HIDDEN = 3;

/// To a panel: act as on a click on the close button.
inline constexpr UINT ZOR_UM_PANEL_CLOSE = WM_USER + 2004;

class ZORUI_API CZorPanel : public zorui::CWindowImpl<> {
public:
    CZorPanel() = default;
    CZorPanel(const CZorPanel& other);
    CZorPanel& operator=(const CZorPanel&) = default;
    ~CZorPanel() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    /// Called at the end of every `SetFloating`.
    virtual void OnFloatChanged();

    // Docking and rolling

    /// Floats the panel where it is, with `detach` as a top-level window, or docks it in the parent that it had.
    void SetFloating(BOOL floating, BOOL detach = TRUE, BOOL topmost = FALSE);
    BOOL IsFloating() const { return m_state.floating; }
    void SetPanelParent(HWND parent);
    HWND GetDockedParent() const { return m_state.dockedParent; }

    void RollUp(BOOL rollUp);
    BOOL IsRolledUp() const { return m_state.rolledUp; }
    /// Whether the user can roll the panel, by its button or by a double click.
    void EnableRollUp(BOOL enable);
    BOOL IsRollUpEnabled() const { return m_rollUpEnabled; }

    /// ZOR_PANEL_NORMAL and ZOR_PANEL_ROLLED_UP also show a hidden panel.
    void SetPanelState(int state) { m_title.SetPanelState(state); }
    int GetPanelState() const;

    /// Destroys the previous content window.
    void SetContentWnd(HWND content);
    HWND GetContentWnd() const { return m_state.content; }

    /// Makes the panel an opaque magic window, or a plain one again.
    void SetMagic(BOOL magic);

    // Frame and size. A docked panel's frame is one pixel wide, whatever is set here.

    void SetFrameColor(COLORREF color) { m_frameColor = color; }
    COLORREF GetFrameColor() const { return m_frameColor; }
    /// Floating and rolling set both widths anew.
    void SetFrameWidth(int width) { m_frame.sides = width; }
    int GetFrameWidth() const { return m_frame.sides; }
    /// With `keep`, floating and rolling down leave this width as it is.
    void SetBottomFrameWidth(int width, BOOL keep = FALSE);
    int GetBottomFrameWidth() const { return m_frame.bottom; }
    /// The widths while the panel floats with a fixed size.
    void SetFixedFrameWidths(int sides, int bottom) { m_fixedFrame = {sides, bottom}; }

    void SetFixedSize(BOOL fixed) { m_fixedSize = fixed != FALSE; }
    BOOL IsFixedSize() const { return m_fixedSize; }
    void SetMinSize(int width, int height) { m_minimumSize = {width, height}; }
    SIZE GetMinSize() const { return m_minimumSize; }

    // The title strip, which has more settings of its own

    CZorPanelStatic& GetTitle() { return m_title; }
    CZorBmpButton& GetRollUpButton() { return m_title.GetRollUpButton(); }
    CZorBmpButton& GetCloseButton() { return m_title.GetCloseButton(); }

    void SetTitle(const wchar_t* text) { m_title.SetTitle(text); }
    /// Takes effect when the panel is next sized.
    void SetTitleHeight(int height) { m_titleHeight = height; }
    int GetTitleHeight() const { return m_titleHeight; }
    /// Copies the text; null removes it.
    void SetTooltipText(const wchar_t* text);

    void SetRollUpImageList(HIMAGELIST images) { m_title.SetRollUpImageList(images); }
    void SetCloseImageList(HIMAGELIST images);
    void SetTitleIcon(HIMAGELIST images, int index) { m_title.SetIconImage(images, index); }
    void SetTitleBkBitmap(HBITMAP bitmap) { m_title.SetBkBitmap(bitmap); }

    /// Highlights the roll-up button; FALSE also ends a rolled highlight. Returns the previous value.
    BOOL SetHighlight(BOOL highlight) { return m_title.SetHighlight(highlight); }
    /// A highlight that replaces the other and ends when the user rolls the panel down. Only while rolled up.
    void SetRolledHighlight(BOOL highlight) { m_title.SetRolledHighlight(highlight); }

    /// A new region of the rectangle's size, at the origin, whose two right corners are rounded.
    static HRGN CreateRightRoundedRegion(const RECT& bounds);

protected:
    void OnSubclassed() override;

private:
    struct FrameWidths {
        int sides; ///< And the top.
        int bottom;
    };

    /// What lasts only as long as the window. The rectangles are in screen coordinates.
    struct WindowState {
        HWND dockedParent = nullptr;
        HWND content = nullptr;
        RECT expandedBounds{};
        RECT rolledBounds{};
        bool floating = false;
        bool rolledUp = false;
        bool trackingMouse = false;
    };

    void Initialize();
    void OnDestroy();
    void BecomePopup(bool detach);
    void BecomeChild();
    void UseFloatingFrame();
    void RegisterToolTip() const;

    bool IsInTitleBand(POINT point) const;
    void OnMouseMove(const zorui::Message& message);
    void OnButtonDown(const zorui::Message& message) const;
    void OnDoubleClick(const zorui::Message& message);
    void FollowMove();

    void LayOut();
    void OnSizing(const zorui::Message& message) const;
    LRESULT OnCalculateClientArea(zorui::Message& message) const;
    void ShapeWindow();
    zorui::UniqueRegion FloatingShape();
    FrameWidths ShownFrame() const;
    void DrawFrame() const;
    void OnActivate(const zorui::Message& message) const;

    COLORREF m_frameColor = RGB(38, 71, 107);
    FrameWidths m_frame{1, 10};
    FrameWidths m_fixedFrame{1, 1};
    SIZE m_minimumSize{200, 100};
    int m_titleHeight = 17;
    bool m_keepBottomWidth = false;
    bool m_fixedSize = false;
    bool m_rollUpEnabled = true;
    std::wstring m_toolTipText;
    zorui::Uncopied<WindowState> m_state;
    CZorPanelStatic m_title{this};
    CZorToolTipEx m_toolTip;
};

/// A plain window for a panel's content, which passes mouse actions on to the panel and reflects the
/// notifications of its children.
class ZORUI_API CZorPanelChildWnd : public zorui::CWindowImpl<> {
public:
    explicit CZorPanelChildWnd(CZorPanel* panel) : m_panel(panel) {}

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnButtonDown(const zorui::Message& message) const;
    void OnDoubleClick() const;
    void OnSize() const;
    void PassToPanel(const zorui::Message& message) const;

    CZorPanel* m_panel;
};

// A panel with a picture as its background, a title bar and one content window. It collapses to its title
// bar, floats or docks, and is sized by its margins while it floats.
//
// The host sets the picture with the ZOR_UM_BMPWND_ messages, sets up the title bar (`GetTitleWnd`) with the
// ZOR_UM_PANELTITLE_ messages, and drives the container with those of panel_container_messages.h.
// The system's close command does not close it.
//
// A host destroys the window before it deletes the object, which then leaves nothing behind. An object deleted
// first destroys its own title bar and its grip but leaves the container's window on screen, with the host's
// content window still in it and nothing where the title bar was, and that window goes on taking clicks.
#pragma once

#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/frames/bitmap_window.h>
#include <zorui/frames/panel_container_messages.h>
#include <zorui/frames/panel_title.h>

#include <memory>

class ZORUI_API CZorPanelContainerEx : public zorui::CWindowImpl<>, public CZorBmpWndMap {
public:
    CZorPanelContainerEx();
    CZorPanelContainerEx(const CZorPanelContainerEx& other);
    CZorPanelContainerEx& operator=(const CZorPanelContainerEx&) = default;
    ~CZorPanelContainerEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Both make the window a visible child of the container, also when that is created later.

    /// Replaces, and destroys, the container's own title bar. FALSE for what is no window.
    BOOL SetTitleWnd(HWND title);
    /// FALSE for null.
    BOOL SetContentWnd(HWND content);

    HWND GetTitleWnd() const { return m_state.title; }
    int GetTitleHeight() const;

    /// Null is ignored.
    void SetNotifyWnd(HWND window);
    HWND GetNotifyWnd() const { return m_notifyWindow; }

    /// The room around title bar and content.
    void SetMargins(int left, int top, int right, int bottom);

    /// Whether a grip marks the corner while the container is visible, floating and expanded.
    /// Returns the previous value.
    BOOL SetShowGrip(BOOL show);

    /// A solid line of one pixel that leaves out its end point.
    static void DrawLine(HDC dc, POINT from, POINT to, COLORREF color);

protected:
    void OnSubclassed() override;

private:
    /// What lasts only as long as the window.
    struct WindowState {
        zorui::CWindow title;
        zorui::CWindow content;
        int expandedHeight = 0;
        bool expanded = true;
        bool hadSizingFrame = false; ///< Before it collapsed.
    };

    void Initialize();
    void OnDestroy();
    void DestroyOwnTitle();
    void Adopt(zorui::CWindow window);
    LRESULT Notify(UINT code) const;
    void OnSetting(zorui::Message& message);

    void Collapse();
    void Expand();
    void OnExpandCollapse(const zorui::Message& message) const;
    int CollapsedHeight() const;
    void FinishChange(UINT notification);

    bool IsFloating() const { return HasStyle(WS_POPUP); }
    LRESULT OnFloat(const zorui::Message& message);
    void OnStartDrag(const zorui::Message& message) const;
    void OnSizing(const zorui::Message& message) const;
    LRESULT OnHitTest(zorui::Message& message) const;

    void LayOut();
    void OnPositionChanged(const zorui::Message& message);
    void UpdateGrip();
    void PlaceGripIn(const RECT& screenBounds);
    void CreateGrip();

    HWND m_notifyWindow = nullptr;
    SIZE m_minimumSize{200, 30};
    RECT m_margins{5, 7, 5, 7};
    bool m_collapsible = true;
    bool m_showGrip = false;
    zorui::Uncopied<WindowState> m_state;
    zorui::Uncopied<std::unique_ptr<CZorPanelTitleEx>> m_ownTitle;
    zorui::Uncopied<zorui::UniqueBitmap> m_gripBitmap;
    zorui::Uncopied<CZorBmpWnd> m_grip;
};

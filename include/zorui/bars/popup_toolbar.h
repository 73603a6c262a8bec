// A small floating toolbar: a row of image buttons, or one window of the host's, and a grip with a close box.
//
// It hides itself after a command and when it loses activation, unless it is pinned; dragging it sideways by
// the grip pins it until it is next shown. The close box and ZOR_UM_KBNAV_ESCAPE always hide it.
//
// The notify target gets the children's WM_COMMAND and WM_NOTIFY, and ZOR_UM_ACC_GETTOOLTIPTEXT. It may
// remove buttons or delete the popup meanwhile. A copy takes the settings only.
#pragma once

#include <zorui/controls/move_bar.h>
#include <zorui/core/mixins/tooltip_text_chain.h>

#include <memory>
#include <vector>

/// To the popup: hide, also when pinned.
inline constexpr UINT ZOR_UM_TBPOP_HIDE = WM_USER + 2;

class ZORUI_API CZorTBPopWindow : public zorui::CWindowImpl<>, public CZorUIChainAccGetTooltipMsgT<CZorTBPopWindow> {
public:
    CZorTBPopWindow();
    CZorTBPopWindow(const CZorTBPopWindow& other);
    CZorTBPopWindow& operator=(const CZorTBPopWindow& other);
    ~CZorTBPopWindow() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Buttons. Removing leaves a gap until the next `RecalcLayout`.

    /// Shows a copy of the list's first image, cut to the bar's height. FALSE for an id that is present.
    /// All buttons get the top that centres this one.
    BOOL AddButton(UINT id, HIMAGELIST images);
    BOOL RemoveButton(UINT id) { return RemoveButtonAt(FindButton(id)); }
    BOOL RemoveButtonAt(int index);
    BOOL RemoveAllButtons();
    /// The index, or -1.
    int FindButton(UINT id) const;
    BOOL HasButton(UINT id) const { return FindButton(id) >= 0; }

    // A window in place of the buttons

    /// Removes the buttons and makes the window a child; the bar takes its height. FALSE while one is attached.
    BOOL AttachWindow(HWND window);
    /// Returns the window unless it was destroyed. Nothing is moved.
    HWND DetachWindow(BOOL destroy = FALSE);
    BOOL HasAttachedWindow() const { return ::IsWindow(m_attached); }

    /// What is no window is ignored.
    void SetNotifyWindow(HWND window);
    /// The notify window while it exists, else the parent.
    HWND GetNotifyTarget() const;
    HWND GetChainWnd() override { return GetNotifyTarget(); }

    // The grip

    /// One image for each ZOR_MOVEBAR_ state; the first gives the bar's end its shape. The list stays the host's.
    void SetMoveBarImageList(HIMAGELIST images);
    /// Where the images show the close box, from the grip's top-left.
    void SetCloseBoxRect(int x, int y, int width, int height) { m_closeBox = zorui::RectAt({x, y}, {width, height}); }
    /// Ignored while pinned.
    void ShowGrip(BOOL show);
    BOOL IsGripShown() const { return m_gripShown; }
    void SetPinned(BOOL pinned) { m_pinned = pinned != FALSE; }
    BOOL IsPinned() const { return m_pinned; }

    // Layout, in client coordinates

    /// Fits the window's size and shape to its content; the top-left corner stays.
    void RecalcLayout();
    void UpdateLayout() { RecalcLayout(); }
    void LayoutButtons();
    int GetContentWidth() const;
    /// Returns the content width.
    int GetContentRect(RECT* bounds) const;
    void GetGripRect(RECT* bounds) const { zorui::StoreIfAsked(bounds, GripRect()); }
    void GetCloseBoxRect(RECT* bounds) const { zorui::StoreIfAsked(bounds, CloseBoxRect()); }

    // For a derived map

    /// Paints the background without flicker.
    LRESULT OnPaint(zorui::Message& message) const;
    /// Hides the window unless it is pinned.
    LRESULT OnAutoHide() const;

protected:
    void OnSubclassed() override { OnCreate(); }

private:
    struct Button;

    void OnCreate();
    void OnDestroy();
    void OnButtonDown(const zorui::Message& message);
    void OnMouseMove(const zorui::Message& message);
    void OnMouseLeave();
    void OnCommand(const zorui::Message& message) const;
    void OnNcActivate(const zorui::Message& message) const;
    void OnShowWindow(const zorui::Message& message);
    void OnSetFocus() const;
    BOOL OnEscape() const;
    void SendToTarget(const zorui::Message& message) const { message.SendTo(GetNotifyTarget()); }

    void Hide() const { ShowWindow(SW_HIDE); }
    void HighlightGrip(const zorui::Message& mouse);
    void PaintBackground(HDC dc) const;
    void PlaceContent(int width);
    RECT ContentRect() const;
    RECT GripRect() const;
    RECT CloseBoxRect() const;
    zorui::UniqueRegion Shape() const;

    CZorMoveBar m_grip;
    zorui::Uncopied<std::vector<std::unique_ptr<Button>>> m_buttons;
    zorui::Uncopied<HWND> m_attached;
    HWND m_notifyWindow = nullptr;
    int m_barHeight = 28;
    int m_buttonTop = 0;
    RECT m_closeBox = zorui::RectAt({2, 5}, {10, 8});
    bool m_gripShown = true;
    bool m_pinned = false;
    zorui::Uncopied<bool> m_trackingMouse;
};

// The title strip of a CZorPanel: title, icon, a roll-up button on the left and a close button on the right.
//
// The panel creates it and hands it out with `GetTitle`. Image lists and bitmaps stay the host's.
#pragma once

#include <zorui/controls/bitmap_button.h>

#include <array>
#include <string>

class CZorPanel;

// The wParam of the WM_COMMAND that the panel gets once a button has done its work; lParam is the button.
inline constexpr WORD ZOR_ID_PANEL_CLOSE = 32001;
inline constexpr WORD ZOR_ID_PANEL_ROLLUP = 32004;

class ZORUI_API CZorPanelStatic : public zorui::CWindowImpl<zorui::CStatic> {
public:
    explicit CZorPanelStatic(CZorPanel* panel);
    CZorPanelStatic(const CZorPanelStatic& other);
    /// Keeps the panel and the buttons that it has.
    CZorPanelStatic& operator=(const CZorPanelStatic&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Copies up to 127 characters.
    void SetTitle(const wchar_t* text);
    const std::wstring& GetTitle() const { return m_title; }
    void SetBold(BOOL bold);
    void SetTextIndent(int indent);
    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
    void SetBorderColor(COLORREF color);
    void SetIconImage(HIMAGELIST images, int index);
    /// Stretched between the separator and the close button.
    void SetBkBitmap(HBITMAP bitmap);
    /// The right margin that the background bitmap leaves free.
    void SetCloseButtonWidth(int width);

    // The buttons' images come in pairs, normal and pressed. A null or empty list is ignored.

    /// Expanded, rolled up, rolled up and highlighted and, in a list of eight, expanded and highlighted.
    void SetRollUpImageList(HIMAGELIST images);
    /// Rolled up, expanded.
    void SetCloseImageList(HIMAGELIST images);

    /// See CZorPanel.
    BOOL SetHighlight(BOOL highlight);
    void SetRolledHighlight(BOOL highlight);
    void SetPanelState(int state);

    CZorBmpButton& GetRollUpButton() { return m_rollUp.button; }
    CZorBmpButton& GetCloseButton() { return m_close.button; }

    /// Where the title is drawn.
    RECT GetTextRect() const;
    /// The client area without the two buttons.
    RECT GetFreeArea() const;

protected:
    void OnSubclassed() override;

private:
    friend CZorPanel;

    /// A button and the bitmaps, cut from the host's list, that it shows.
    struct ImageButton {
        static constexpr int kMaxCells = 8;
        using Cells = std::array<zorui::UniqueBitmap, kMaxCells>;

        /// Returns the old cells, which the button may still be showing.
        Cells CutCells();
        void ShowPair(int first);
        SIZE SizeIn(const RECT& strip) const;

        HIMAGELIST images = nullptr;
        zorui::Uncopied<Cells> cells;
        zorui::Uncopied<CZorBmpButton> button;
    };

    void CreateButtons();
    void DestroyButtons();
    void SetImageList(ImageButton& target, HIMAGELIST images);
    void ShowStateOnButtons();
    void LayOutButtons();

    zorui::CWindow PanelWindow() const;
    bool IsPanelFloating() const;
    bool IsPanelRolledUp() const;
    void HidePanel();
    void ToggleRolling();

    void OnCommand(zorui::Message& message);
    void OnButtonDown(const zorui::Message& message) const;
    void OnDoubleClick() const;
    void OnPaint(const zorui::Message& message) const;
    void PaintBackground(HDC dc, const RECT& client) const;
    void PaintTitle(HDC dc) const;

    zorui::Uncopied<CZorPanel*> m_panel;
    std::wstring m_title;
    COLORREF m_textColor = RGB(38, 71, 107);
    COLORREF m_backgroundColor = RGB(217, 229, 242);
    COLORREF m_borderColor = RGB(38, 71, 107);
    HBITMAP m_background = nullptr;
    HIMAGELIST m_icons = nullptr;
    int m_iconIndex = 0;
    int m_textIndent = 30;
    int m_closeButtonWidth = 20;
    bool m_bold = true;
    bool m_highlighted = false;
    bool m_rolledHighlight = false;
    ImageButton m_rollUp;
    ImageButton m_close;
};

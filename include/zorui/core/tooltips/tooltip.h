// A self-painted tip beside the cursor.
#pragma once

#include <zorui/toolkit/window_impl.h>

#include <string>

/// Appears one second after `Show` and goes five seconds later, on a click or on `Hide`.
/// Whoever creates its window also destroys it.
class ZORUI_API CZorToolTip : public zorui::CWindowImpl<> {
public:
    CZorToolTip() = default;
    CZorToolTip(const CZorToolTip&) = default;
    CZorToolTip& operator=(const CZorToolTip&) = default;
    ~CZorToolTip() override;

    /// The defaults give an empty topmost popup. It does not take the focus.
    HWND Create(HWND parent = nullptr, zorui::Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, zorui::MenuOrId id = {}, void* param = nullptr);

    /// Copies the text. Null or empty removes it and gives FALSE; without a text the tip does not appear.
    BOOL SetText(const wchar_t* text);
    void SetBackColor(COLORREF color);

    /// Starts the wait anew, unless the tip is showing.
    void Show();
    void Hide();
    BOOL IsVisible() const { return m_hWnd && m_showing; }

    /// The text's extent, without the tip's margins.
    int GetTextWidth() const { return TextSize().cx; }
    int GetTextHeight() const { return TextSize().cy; }

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnPaint(const zorui::Message& message) const;
    void OnButtonDown();
    void OnTimer();
    void OnDestroy();

    void Appear();
    SIZE TextSize() const;

    std::wstring m_text;
    COLORREF m_backColor = RGB(255, 255, 224);
    zorui::Uncopied<bool> m_showing;
    DWORD m_armedAt = 0;
    DWORD m_shownAt = 0;
};

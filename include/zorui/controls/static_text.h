// A STATIC that paints its own text on its own colour or bitmap.
//
// The window style places the text: SS_CENTER or SS_RIGHT aligns it, SS_CENTERIMAGE centres one line
// vertically, SS_SIMPLE and SS_LEFTNOWORDWRAP keep it on one line, which ends in an ellipsis if it must.
// Font and bitmap stay the host's.
#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorStatic : public zorui::CWindowImpl<zorui::CStatic> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
    /// Null is ignored. Until a font is set, that of the window is used.
    void SetTextFont(HFONT font);
    BOOL SetWindowText(const wchar_t* text);
    BOOL SetText(const wchar_t* text) { return SetWindowText(text); }

    /// Makes the window an SS_BITMAP static, which takes the bitmap's size. Null is ignored.
    void SetBitmap(HBITMAP bitmap, COLORREF key = kDefaultKeyColor);
    /// Lets the parent show through behind the text, or where the bitmap has its key colour. Does not repaint.
    void SetTransparent(BOOL transparent) { m_transparent = transparent != FALSE; }
    /// Keeps the window's size when it gets a bitmap. FALSE without a window.
    BOOL EnableRealSize();

    /// Has the parent repaint what lies behind the static, and the static itself.
    void UpdateParentArea() const;

private:
    static constexpr COLORREF kDefaultKeyColor = RGB(255, 255, 0);

    void OnPaint(const zorui::Message& message) const;
    LRESULT OnEnable(const zorui::Message& message) const;
    void PaintBackground(HDC dc, const RECT& client) const;

    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(0, 102, 204);
    COLORREF m_keyColor = kDefaultKeyColor;
    bool m_transparent = false;
    HFONT m_font = nullptr;
};

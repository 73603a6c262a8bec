// A window with a stretched picture for its frame and a caption strip in its top margin.
//
// The user drags it by the strip. A click on the right icon sends ZOR_UM_TRAY_ITEMEVENT to the notify
// window, else the parent. SC_CLOSE does not close it. Picture, image lists and font stay the host's.
#pragma once

#include <zorui/controls/tray_event.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/toolkit/window_impl.h>

#include <string>

/// Caption flag: without it, the picture behind the text is painted over in one colour.
inline constexpr UINT ZOR_FLOATWND_NOCAPTIONFILL = 0x01;

class ZORUI_API CZorFloatWnd : public zorui::CWindowImpl<>, public CZorBmpWndMap {
public:
    CZorFloatWnd() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED) {}
    CZorFloatWnd(const CZorFloatWnd& other) : CZorFloatWnd() { *this = other; }
    CZorFloatWnd& operator=(const CZorFloatWnd&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Of the setters only `SetCaptionFont` repaints.

    /// Copies the text and returns its length. Null changes nothing.
    int SetCaption(const wchar_t* text);
    void SetTextColor(COLORREF color) { m_textColor = color; }
    /// Null is the bold UI font. Returns the previous one.
    HFONT SetCaptionFont(HFONT font);
    HFONT GetCaptionFont() const { return m_captionFont; }
    /// Makes the strip only the lowest part of the top margin; 0 is all of it.
    void SetCaptionHeight(int height) { m_captionHeight = height; }

    /// Image 0 of each list is drawn at its end of the strip. They return the previous list.
    HIMAGELIST SetLeftIcons(HIMAGELIST icons) { return std::exchange(m_leftIcons, icons); }
    HIMAGELIST SetRightIcons(HIMAGELIST icons) { return std::exchange(m_rightIcons, icons); }

    /// The space around the content area; mind the order. FALSE, with nothing changed, for a negative value.
    BOOL SetMargins(int top, int bottom, int left, int right);
    BOOL SetMargins(const RECT* margins);
    void GetMargins(RECT* margins) const { zorui::StoreIfAsked(margins, m_margins); }

    void SetNotifyWnd(HWND window) { m_notifyWindow = window; }
    HWND GetNotifyWnd() const { return m_notifyWindow; }

protected:
    void OnSubclassed() override { ApplyBitmap(); }

    /// In client coordinates. A missing icon has an empty rectangle at the place where it would start.
    struct CaptionLayout {
        RECT strip;
        RECT leftIcon;
        RECT rightIcon;
        RECT text;
    };

    CaptionLayout LayOutCaption() const;
    /// The client area less the margins.
    RECT ContentArea() const { return zorui::Deflated(ClientRect(), m_margins); }

    int m_iconIndent = 0; ///< Moves the left icon, and with it the text, further right.
    UINT m_captionFlags = ZOR_FLOATWND_NOCAPTIONFILL;

private:
    void OnButtonDown(zorui::Message& message) const;
    void OnButtonUp(zorui::Message& message) const;
    void OnPaintContent(const zorui::Message& message) const;
    void PaintCaptionText(HDC dc, RECT bounds) const;

    std::wstring m_caption;
    HIMAGELIST m_leftIcons = nullptr;
    HIMAGELIST m_rightIcons = nullptr;
    RECT m_margins{5, 23, 5, 7};
    HWND m_notifyWindow = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    HFONT m_captionFont = nullptr;
    int m_captionHeight = 0;
};

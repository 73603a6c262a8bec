// Radio buttons, check boxes and group boxes that paint themselves and leave their behaviour to the system.
//
// The window's BS_ style decides what is painted, not the class of the object. The background takes the colour
// of the parent's WM_CTLCOLORSTATIC brush. Creating or subclassing resets the background, the box images, the
// gap and the group's frame: set them afterwards. Fonts, image lists and bitmaps stay the host's.
#pragma once

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

// Answers of GetButtonKind. The system paints the first and the last.
inline constexpr int ZOR_BUTTONKIND_NONE = 0;
inline constexpr int ZOR_BUTTONKIND_GROUP = 1;
inline constexpr int ZOR_BUTTONKIND_RADIO = 2;
inline constexpr int ZOR_BUTTONKIND_CHECK = 3;
inline constexpr int ZOR_BUTTONKIND_PUSH = 4;

// The images of a box. A list without the last two shows those boxes as checked.
inline constexpr int ZOR_BOX_CHECKED = 0;
inline constexpr int ZOR_BOX_UNCHECKED = 1;
inline constexpr int ZOR_BOX_CHECKED_PRESSED = 2;
inline constexpr int ZOR_BOX_UNCHECKED_PRESSED = 3; ///< Also unchecked and disabled.
inline constexpr int ZOR_BOX_CHECKED_DISABLED = 4;
inline constexpr int ZOR_BOX_INDETERMINATE = 5;
inline constexpr int ZOR_BOX_INDETERMINATE_DISABLED = 6;

// Group styles. Any other value draws no frame.
inline constexpr int ZOR_GROUP_RECTANGLE = 1; ///< Filled with the background colour.
inline constexpr int ZOR_GROUP_ROUNDED = 2;   ///< A rounded frame or the group bitmap, with the caption on its edge.

class ZORUI_API CZorRadioButton : public zorui::CWindowImpl<zorui::CButton> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// A ZOR_BUTTONKIND_ value.
    int GetButtonKind() const;

    // The caption

    /// Null means the skin's font.
    void SetTextFont(HFONT font) { Restyle(m_font, font); }
    HFONT GetTextFont() const { return m_font; }
    void SetTextColor(COLORREF color) { Restyle(m_textColor, color); }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetBkColor(COLORREF color) { Restyle(m_look.background, color); }
    COLORREF GetBkColor() const { return m_look.background; }
    /// DT_ flags. With 0, BS_MULTILINE decides between wrapping and one centred line. Does not repaint.
    void SetTextFormat(UINT format) { m_textFormat = format; }
    UINT GetTextFormat() const { return m_textFormat; }

    // Markup captions, for radio buttons and check boxes. None of these repaints.

    /// Returns the previous value.
    BOOL EnableMarkup(BOOL enable) { return std::exchange(m_markup, enable); }
    BOOL IsMarkupEnabled() const { return m_markup; }
    void SetMarkupImageList(HIMAGELIST images) { m_markupImages = images; }
    HIMAGELIST GetMarkupImageList() const { return m_markupImages; }
    /// See CZorUIHtmlDrawer. `remeasure` makes the objects of a caption known that has not been painted yet;
    /// it fails with -1 without a window.
    int SetImageIndex(int objectId, int index, BOOL remeasure = FALSE);
    int GetImageIndex(int objectId) const { return m_drawer.GetImageIndex(objectId); }

    // The box

    /// In the order of the ZOR_BOX_ values; null is ignored. Without a list the system's box is drawn.
    void SetImageList(HIMAGELIST images);
    HIMAGELIST GetImageList() const { return m_look.boxImages; }
    void SetBoxTextGap(int gap) { Restyle(m_look.gap, gap, FALSE); }
    int GetBoxTextGap() const { return m_look.gap; }

    // The group's frame

    void SetFrameColor(COLORREF color) { Restyle(m_look.frameColor, color); }
    COLORREF GetFrameColor() const { return m_look.frameColor; }
    /// A ZOR_GROUP_ value. Returns the previous one.
    int SetGroupStyle(int style) { return Restyle(m_look.groupStyle, style); }
    int GetGroupStyle() const { return m_look.groupStyle; }
    /// The width is the corners' radius; the height is only stored. Both return TRUE.
    BOOL SetGroupCorner(int width, int height);
    BOOL GetGroupCorner(int* width, int* height) const;
    /// White lines inside the rectangle's top and left. Returns the previous value.
    BOOL Enable3DHighlight(BOOL enable) { return Restyle(m_look.highlight, enable); }
    BOOL Is3DHighlight() const { return m_look.highlight; }
    /// Stretched in place of the rounded frame, without its magenta. Returns TRUE.
    BOOL SetGroupBkBitmap(HBITMAP bitmap);
    HBITMAP GetGroupBkBitmap() const { return m_groupBitmap; }

protected:
    /// What follows creation and subclassing. An override calls this one first.
    virtual void _Init();
    void OnSubclassed() override { _Init(); }

private:
    /// What `_Init` resets.
    struct Look {
        COLORREF background = RGB(231, 231, 231);
        HIMAGELIST boxImages = nullptr;
        int gap = 6;
        COLORREF frameColor = RGB(167, 166, 170);
        int groupStyle = ZOR_GROUP_RECTANGLE;
        SIZE corner{9, 9};
        BOOL highlight = FALSE;
    };

    template <class T>
    T Restyle(T& setting, T value, BOOL erase = TRUE) {
        Invalidate(erase);
        return std::exchange(setting, value);
    }

    void RepaintUnlessGroup(BOOL erase) const;
    CZorUIHtmlDrawer& Drawer();
    HFONT CaptionFont() const;
    UINT CaptionFormat() const;
    int BoxImage(bool isCheckBox) const;
    int PaintBox(HDC dc, const RECT& client, bool isCheckBox) const;
    void PaintBoxAndCaption(HDC dc, bool isCheckBox);
    void PaintCaption(HDC dc, RECT bounds);
    void PaintGroup(HDC dc) const;
    void PaintGroupFrame(HDC dc, const RECT& bounds) const;

    LRESULT OnCreate(const zorui::Message& message);
    void OnPaint(zorui::Message& message);
    LRESULT OnButtonDown(const zorui::Message& message);
    void OnButtonUp();
    void OnMouseMove();
    void OnMouseLeave();
    void OnUpdateUIState(const zorui::Message& message);

    Look m_look;
    UINT m_textFormat = 0;
    HFONT m_font = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    HBITMAP m_groupBitmap = nullptr;
    BOOL m_markup = FALSE;
    HIMAGELIST m_markupImages = nullptr;
    CZorUIHtmlDrawer m_drawer;
    UINT m_uiState = 0;
    zorui::Uncopied<bool> m_pressed;
    zorui::Uncopied<bool> m_tracking;
};

class ZORUI_API CZorCheckBoxButton : public CZorRadioButton {
public:
    zorui::WindowClass GetWindowClass() const override;
};

class ZORUI_API CZorGroupBoxButton : public CZorRadioButton {
public:
    zorui::WindowClass GetWindowClass() const override;
};

// The owner-drawn push button with thirteen looks, its kinds. The parent must reflect notifications.
//
// Creating or subclassing resets kind, font, colours, bitmaps and icon, and makes the button 19 or 25
// pixels high: set all of these afterwards. Bitmaps stay the host's.
//
// The parent gets WM_COMMAND with BN_CLICKED, or with ZOR_BN_RIGHTPART from a split button's arrow.
#pragma once

#include <zorui/c_api.h>
#include <zorui/controls/button_codes.h>
#include <zorui/core/tooltips/tooltip.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/owner_draw.h>

#include <string>

// Kinds. Any other value draws the text alone.
inline constexpr int ZOR_BMPBUTTON_TEXT = 1;
inline constexpr int ZOR_BMPBUTTON_ICON_TEXT = 2;
inline constexpr int ZOR_BMPBUTTON_FOCUS_TEXT = 3;   ///< Text with a focus rectangle; the default.
inline constexpr int ZOR_BMPBUTTON_STATE_BITMAP = 4; ///< A bitmap for each state, shaped as the one set last.
inline constexpr int ZOR_BMPBUTTON_SHAPED_CHECK = 5; ///< Shows the pressed bitmap while checked.
inline constexpr int ZOR_BMPBUTTON_SHAPED_STATE = 6; ///< Takes the shape of the bitmap that it shows.
inline constexpr int ZOR_BMPBUTTON_TOGGLE = 7;
inline constexpr int ZOR_BMPBUTTON_ARROW = 8;
inline constexpr int ZOR_BMPBUTTON_BITMAP_TEXT = 9;
inline constexpr int ZOR_BMPBUTTON_FLAT = 10;
inline constexpr int ZOR_BMPBUTTON_SPLIT_TEXT = 11;
inline constexpr int ZOR_BMPBUTTON_TWO_BITMAPS = 12;
inline constexpr int ZOR_BMPBUTTON_SPLIT_BITMAP = 13;

// Where the icon goes.
inline constexpr int ZOR_ICON_PLACE_NONE = 0;
inline constexpr int ZOR_ICON_PLACE_LEFT = 1;
inline constexpr int ZOR_ICON_PLACE_RIGHT = 2;
inline constexpr int ZOR_ICON_PLACE_CENTER = 3;     ///< Without text.
inline constexpr int ZOR_ICON_PLACE_LEFT_TIGHT = 4; ///< With the text right beside it.

/// Sent by the button to itself before it draws; lParam is the DRAWITEMSTRUCT*. A derived map or a
/// subclasser that has drawn the face answers nonzero.
inline constexpr UINT ZOR_UM_BMPBUTTON_DRAWITEM = WM_USER + 1001;

namespace zorui {

/// Everything that decides how a CZorBmpButton looks, other than its window's state.
struct BmpButtonLook {
    struct Bitmaps {
        HBITMAP normal = nullptr;
        HBITMAP pressed = nullptr;
        HBITMAP focused = nullptr;
        HBITMAP disabled = nullptr;
        HBITMAP hovered = nullptr;
        HBITMAP icon = nullptr;
    };

    int kind = ZOR_BMPBUTTON_FOCUS_TEXT;
    Bitmaps bitmaps;
    HBITMAP activeBitmap = nullptr;
    HBITMAP disabledIcon = nullptr;
    int iconGap = 8;
    int iconPlace = ZOR_ICON_PLACE_LEFT;
    UINT textFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF keyColor = ZOR_COLOR_KEY;
    COLORREF outlineColor = RGB(168, 168, 168);
    COLORREF edgeColor = RGB(87, 87, 87);
    COLORREF innerFrameColor = RGB(170, 170, 170);
    bool dialogLook = true;
    bool checked = false;
    bool active = false;
};

} // namespace zorui

class ZORUI_API CZorBmpButton : public zorui::CWindowImpl<zorui::CButton>, public zorui::COwnerDraw {
public:
    CZorBmpButton() = default;
    CZorBmpButton(const CZorBmpButton&) = default;
    CZorBmpButton& operator=(const CZorBmpButton&) = default;
    ~CZorBmpButton() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    /// Also drops the tooltip, the font and the bitmaps.
    HWND UnsubclassWindow(BOOL force = FALSE);

    /// A ZOR_BMPBUTTON_ kind. Does not repaint.
    void SetStyle(int kind) { m_look.kind = kind; }
    /// The large look of dialog buttons, or the small one. Does not resize the window.
    void SetDlgButtonLook(BOOL large) { m_look.dialogLook = large != FALSE; }

    // Bitmaps; null is ignored. Set the kind first: some kinds take their shape from these calls.

    void SetBmpNormal(HBITMAP bitmap);
    void SetBmpPressed(HBITMAP bitmap) { SetStateBitmap(m_look.bitmaps.pressed, bitmap); }
    void SetBmpFocus(HBITMAP bitmap) { SetStateBitmap(m_look.bitmaps.focused, bitmap); }
    void SetBmpDisable(HBITMAP bitmap) { SetStateBitmap(m_look.bitmaps.disabled, bitmap); }
    void SetBmpOver(HBITMAP bitmap) { SetStateBitmap(m_look.bitmaps.hovered, bitmap); }
    void SetBmpActive(HBITMAP bitmap) { SetStateBitmap(m_look.activeBitmap, bitmap); }
    void SetIconBitmap(HBITMAP bitmap);
    /// For ZOR_BMPBUTTON_TWO_BITMAPS.
    void SetDisabledIconBitmap(HBITMAP bitmap);
    void SetTransparentColor(COLORREF color) { m_look.keyColor = color; }
    void SetIconGap(int gap);
    /// Draws a bitmap where the icon goes, if that is left or right.
    void DrawIconBitmap(HDC dc, HBITMAP bitmap, const RECT* bounds) const;

    // Text and frame

    /// Takes a ZOR_ICON_PLACE_; the text goes to the other side.
    void SetTextAlign(int iconPlace);
    void SetTextFont(LOGFONTW font);
    void SetTextBold(BOOL bold);
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_look.textColor; }
    void SetEdgeColor(COLORREF color) { m_look.edgeColor = color; }
    void SetFrameColor(COLORREF color) { m_look.innerFrameColor = color; }
    /// The width that text and icon need. 0 without a text, and for all but the first three kinds.
    int GetIdealWidth() const;

    // State

    void SetCheck(BOOL checked);
    BOOL GetCheck() const { return m_look.checked; }
    /// A highlight that lasts until the next click.
    void SetActive(BOOL active);
    BOOL GetActive() const { return m_look.active; }
    /// Set by hovering and by a click, until the mouse leaves.
    BOOL GetHotState() const { return m_mouse.hot; }
    /// Whether the dialog manager has ever clicked the button for a key.
    BOOL IsDlgKeyHandled() const { return m_dialogKeyHandled; }

    /// Copies the text; null removes it. The tip shows for a disabled button too. TRUE.
    BOOL SetToolTipText(const wchar_t* text);
    void HideToolTip();

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    /// What follows creation and subclassing.
    void _Init();
    void OnSubclassed() override { _Init(); }

private:
    struct MouseState {
        bool hovering = false;
        bool tracking = false;
        bool hot = false;
        bool watchedWhileDisabled = false;
    };

    /// What the window's region was last cut from.
    struct Shape {
        HBITMAP bitmap = nullptr;
        COLORREF key = 0;
        int kind = 0;
        SIZE window{}; ///< The client size that the outline was cut for.
        bool operator==(const Shape& other) const;
    };

    void SetStateBitmap(HBITMAP& slot, HBITMAP bitmap);
    Shape ShapeFor(HBITMAP bitmap) const;
    void ShapeAs(HBITMAP bitmap);
    void ResizeTo(int height, BOOL repaint) const;
    void ReleaseResources();
    void ShowToolTip();
    void WatchCursor(bool watch);
    bool IsCursorOverDisabledFace() const;

    LRESULT OnCreate(zorui::Message& message);
    void OnMouseMove();
    void OnMouseHover();
    void OnMouseLeave();
    void OnEnable(zorui::Message& message);
    void OnShowWindow(zorui::Message& message);
    void OnSize();
    void OnCursorArrivalTimer();
    void OnCursorDepartureTimer();
    void OnButtonUp(zorui::Message& message);
    LRESULT OnGetDialogCode(zorui::Message& message);
    void OnClicked(zorui::Message& message);

    zorui::BmpButtonLook m_look;
    zorui::Uncopied<zorui::UniqueFont> m_font;
    zorui::Uncopied<MouseState> m_mouse;
    zorui::Uncopied<Shape> m_shape;
    CZorToolTip m_toolTip;
    std::wstring m_toolTipText;
    bool m_dialogKeyHandled = false;
};

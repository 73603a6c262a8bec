// The general push button: a face from an image list, with up to two images and a text on it.
//
//     button.Create(parent, bounds, L"Save", 0, 0, IDC_SAVE);
//     button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
//     button.SetImageListLeft(icons);
//
// Every image list holds groups of five images, one for each ZOR_BUTTON_STATE_; the host chooses the
// group. Image lists, strips and fonts stay the host's and must live while they are set.
//
// The notify window, or else the parent, gets WM_COMMAND with BN_CLICKED, ZOR_BN_LEFTPART or
// ZOR_BN_RIGHTPART, and WM_NOTIFY with the ZOR_NM_BUTTON_ codes. The padding of a missing image still
// counts as that image's part.
#pragma once

#include <zorui/access/accessible_control.h>
#include <zorui/access/keyboard_maps.h>
#include <zorui/controls/button_codes.h>
#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

#include <optional>
#include <string>

// States: the position of an image within its group.
inline constexpr int ZOR_BUTTON_STATE_NORMAL = 0;
inline constexpr int ZOR_BUTTON_STATE_PRESSED = 1;
inline constexpr int ZOR_BUTTON_STATE_FOCUSED = 2;
inline constexpr int ZOR_BUTTON_STATE_HOVERED = 3;
inline constexpr int ZOR_BUTTON_STATE_DISABLED = 4;
inline constexpr int ZOR_BUTTON_STATE_COUNT = 5;

// Image slots.
inline constexpr int ZOR_BUTTON_SLOT_FACE = 0;
inline constexpr int ZOR_BUTTON_SLOT_LEFT = 1;
inline constexpr int ZOR_BUTTON_SLOT_RIGHT = 2;

// Answers of HitTest.
inline constexpr int ZOR_BUTTON_HIT_NONE = 0;
inline constexpr int ZOR_BUTTON_HIT_LEFT = 1;
inline constexpr int ZOR_BUTTON_HIT_RIGHT = 2;
inline constexpr int ZOR_BUTTON_HIT_TEXT = 3;

// Layouts. Stacked, the left image is on top and the right one at the bottom.
inline constexpr int ZOR_BUTTON_LAYOUT_SIDE_BY_SIDE = 1;
inline constexpr int ZOR_BUTTON_LAYOUT_STACKED = 2;

// Custom style flags.
inline constexpr UINT ZOR_BUTTON_FIXED_IMAGE_RECTS = 0x1; ///< The fixed rectangles, not the images, size the parts.
inline constexpr UINT ZOR_BUTTON_HIDE_TEXT = 0x2;

/// With a ZorButtonDrawText. A nonzero answer means that the owner has drawn the text.
inline constexpr UINT ZOR_NM_BUTTON_DRAWTEXT = 351;
inline constexpr UINT ZOR_NM_BUTTON_HOVER = 352;
inline constexpr UINT ZOR_NM_BUTTON_LEAVE = 353;

struct ZorButtonDrawText {
    NMHDR header;
    HDC dc;
    RECT rect;
    int state;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorButtonDrawText) == 36);

/// Returns the notify window.
inline constexpr UINT ZOR_UM_BUTTON_GETNOTIFYWND = WM_USER + 1001;
/// wParam: the notify window. Returns the previous one.
inline constexpr UINT ZOR_UM_BUTTON_SETNOTIFYWND = WM_USER + 1002;

namespace zorui {

/// The settings that decide where a button's images and text go.
struct ButtonArrangement {
    struct Side {
        int imagePadding = 2; ///< Between the button's edge and the image.
        int textPadding = 2;  ///< Between the image and the text.
        RECT fixedRect{};
    };

    int layout = ZOR_BUTTON_LAYOUT_SIDE_BY_SIDE;
    UINT customStyle = 0;
    Side left;
    Side right;
};

struct ButtonLayout;

} // namespace zorui

class ZORUI_API CZorButtonEx : public zorui::CWindowImpl<zorui::CButton>,
                               public CZorBmpWndMap,
                               public CZorMouseHover,
                               public CZorUIKeyboardActionMap,
                               public CZorUIAccControl {
public:
    /// `bmpStyle`: the ZOR_BMPWND_ flags with which the face is painted.
    explicit CZorButtonEx(DWORD bmpStyle = ZOR_BMPWND_SKINNED);
    CZorButtonEx(const CZorButtonEx& other) : CZorButtonEx() { *this = other; }
    CZorButtonEx& operator=(const CZorButtonEx&) = default;
    ~CZorButtonEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // A setter that has a result returns the previous value, unless it says otherwise.

    // Images

    /// Null keeps the list and counts its groups again. Without a list the system's button frame is drawn.
    HIMAGELIST SetImageList(HIMAGELIST faces);
    HIMAGELIST GetImageList() const { return m_faces; }
    int GetBtnImageCount() const;
    /// -1 without a window or a list.
    int GetImageListHeight() const;

    HIMAGELIST SetImageListLeft(HIMAGELIST images) { return Restyle(m_left.images, images); }
    HIMAGELIST GetImageListLeft() const { return m_left.images; }
    HIMAGELIST SetImageListRight(HIMAGELIST images) { return Restyle(m_right.images, images); }
    HIMAGELIST GetImageListRight() const { return m_right.images; }

    /// A strip in the left or right slot wins over that slot's image list. Always TRUE.
    BOOL SetAddonBitmap(int slot, const CZorAlphaStrip& strip);
    CZorAlphaStrip GetAddonBitmap(int slot) const;

    /// The group of five that a slot shows; -1 for an unknown slot. A group that the faces lack becomes 0.
    int SetCurState(int group, int slot = ZOR_BUTTON_SLOT_FACE);
    int GetCurState(int slot = ZOR_BUTTON_SLOT_FACE) const;

    /// Shows a ZOR_BUTTON_STATE_, with `force` even if it is showing. Returns the previous face's index.
    int SetState(int state, BOOL force = FALSE);
    int GetState() const { return m_faceIndex % ZOR_BUTTON_STATE_COUNT; }

    /// Whether a new face is painted at once and in one piece. On at first.
    BOOL EnableRedrawLock(BOOL enable) { return std::exchange(m_redrawLock, enable); }
    BOOL IsRedrawLockEnabled() const { return m_redrawLock; }

    // Arrangement

    /// Returns 0.
    int SetPadding(int leftImage, int textLeft, int textRight, int rightImage);
    void GetPadding(int* leftImage, int* textLeft, int* textRight, int* rightImage) const;
    void SetBtnLayout(int layout) { m_arrangement.layout = layout; }
    int GetBtnLayout() const { return m_arrangement.layout; }
    UINT SetCustomStyle(UINT flags) { return std::exchange(m_arrangement.customStyle, flags); }
    UINT GetCustomStyle() const { return m_arrangement.customStyle; }
    /// FALSE unless the slot is the left or the right one.
    BOOL SetImageFixedRect(int slot, RECT rect);
    BOOL GetImageFixedRect(int slot, RECT* rect) const;

    /// In client coordinates. FALSE without a window.
    BOOL GetLeftImageRect(RECT* rect) const;
    BOOL GetRightImageRect(RECT* rect) const;
    BOOL GetTextRect(RECT* rect) const;
    BOOL GetLeftImageRect(RECT& rect) const { return GetLeftImageRect(&rect); }
    BOOL GetRightImageRect(RECT& rect) const { return GetRightImageRect(&rect); }
    BOOL GetTextRect(RECT& rect) const { return GetTextRect(&rect); }

    /// The ZOR_BUTTON_HIT_ part under a point on the screen, or under the cursor for null.
    int HitTest(const POINT* screenPoint) const override;

    // Text

    HFONT SetTextFont(HFONT font);
    HFONT GetTextFont() const { return m_text.font; }
    /// The text font, else that of the parent dialog or of the skin.
    HFONT GetUsedFont() const { return m_text.font ? m_text.font : m_defaultFont; }
    COLORREF SetBtnTextColor(COLORREF color) { return Restyle(m_text.color, color); }
    COLORREF GetBtnTextColor() const { return m_text.color; }
    COLORREF SetBtnTextColorDisable(COLORREF color) { return Restyle(m_text.disabledColor, color); }
    COLORREF GetBtnTextColorDisable() const { return m_text.disabledColor; }
    /// DT_LEFT, DT_CENTER or DT_RIGHT. Any other value is returned as it is and changes nothing.
    int SetTextAlign(int alignment);
    int GetTextAlign() const;
    UINT SetTextDrawFlags(UINT format) { return std::exchange(m_text.format, format); }
    UINT GetTextDrawFlags() const { return m_text.format; }
    /// Whether the text moves down and right while the button is pressed.
    BOOL SetTextDownOffset(BOOL moves) { return std::exchange(m_text.movesWhenPressed, moves); }
    BOOL IsTextDownOffset() const { return m_text.movesWhenPressed; }
    BOOL EnableBtnDrawShadow(BOOL enable, BOOL repaint = TRUE);
    BOOL IsBtnDrawShadow() const { return m_text.hasShadow; }

    /// Copies the text and registers the button with the parent's CZorToolTipMap; null withdraws it. TRUE.
    BOOL SetToolTipText(const wchar_t* text);

    // Focus rectangle. UI style 2 draws none: its focused face shows the focus.

    BOOL SetDrawFocusRect(BOOL draw);
    BOOL IsDrawFocusRect() const { return m_drawFocus; }
    void SetFocusRectMargin(int left, int top, int right, int bottom);
    void GetFocusRectMargin(int* left, int* top, int* right, int* bottom) const;

    // Input and notifications

    /// Whether the mouse shows the hovered face and is reported. On at first.
    BOOL EnableBtnHover(BOOL enable) { return std::exchange(m_hoverEnabled, enable); }
    HWND SetNotifyWindow(HWND window) { return std::exchange(m_notifyWindow, window); }
    HWND GetNotifyWindow() const { return m_notifyWindow; }
    /// Set once the dialog manager has clicked the button for a key; from then on only it does so.
    BOOL SetDlgKeyHandled(BOOL handled) { return std::exchange(m_dialogKeyHandled, handled); }
    BOOL IsDlgKeyHandled() const { return m_dialogKeyHandled; }

    void SendCommand(WORD code);
    LRESULT DoDefaultAction(UINT key, BOOL* handled) override;
    /// Names the button after its tooltip, what the parent offers as one, or its text. Returns -1.
    int UpdateAccName() override;

    // Painters, for derived classes and owners. A null rectangle means the part's own.

    void DrawLeftImage(HDC dc, const RECT* rect = nullptr) const;
    void DrawRightImage(HDC dc, const RECT* rect = nullptr) const;
    /// With `measure` and a rectangle, sets that to the extent of the text and draws nothing.
    void DrawButtonText(HDC dc, RECT* rect = nullptr, BOOL measure = FALSE);
    void DrawDefaultFrame(HDC dc) const;
    void DrawFocusRect(HDC dc) const;
    /// Draws the face at the size of `rect`, and the content, from (0, 0) of a memory DC.
    BOOL DrawToDC(HDC dc, RECT rect);

protected:
    /// What follows creation and subclassing.
    void _Init();
    void OnSubclassed() override;

    void ReapplyState(BOOL force = FALSE) { SetState(GetState(), force); }
    HWND Receiver() const;

private:
    /// The left or the right image.
    struct ImagePart {
        HIMAGELIST images = nullptr;
        CZorAlphaStrip strip;
        int group = 0;

        SIZE Size() const;
        void Draw(HDC dc, const RECT& bounds, int state) const;
    };

    struct TextStyle {
        HFONT font = nullptr;
        COLORREF color = 0;
        COLORREF disabledColor = 0;
        UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
        BOOL movesWhenPressed = TRUE;
        BOOL hasShadow = FALSE;
    };

    template <class T>
    T Restyle(T& setting, T value) {
        Invalidate();
        return std::exchange(setting, value);
    }

    zorui::ButtonLayout Layout() const;
    int SetFaceGroup(int group);
    void ShowFace();
    int RestingState() const;
    std::wstring AskParentForName() const;

    void OnPaintContent(zorui::Message& message);
    void OnButtonDown();
    void OnButtonUp(zorui::Message& message);
    void OnMouseHover();
    void OnMouseLeave();
    void OnSetFocus();
    void OnKillFocus();
    void OnEnable(zorui::Message& message);
    void OnUpdateUIState(zorui::Message& message);
    LRESULT OnSetText(zorui::Message& message);
    LRESULT OnGetDialogCode(zorui::Message& message);
    void OnDestroy();
    void OnToolTipTextRequest(zorui::Message& message);

    HIMAGELIST m_faces = nullptr;
    int m_faceIndex = 0;
    int m_groupCount = 1;
    int m_group = 0;
    int m_groupAtPress = 0;
    ImagePart m_left;
    ImagePart m_right;
    zorui::ButtonArrangement m_arrangement;
    TextStyle m_text;
    HFONT m_defaultFont = nullptr;
    std::optional<std::wstring> m_toolTip;
    HWND m_notifyWindow = nullptr;
    RECT m_focusMargins{2, 2, 2, 2};
    UINT m_uiState = 0;
    BOOL m_drawFocus = TRUE;
    BOOL m_hoverEnabled = TRUE;
    BOOL m_redrawLock = TRUE;
    BOOL m_dialogKeyHandled = FALSE;
};

/// A system button as an object, to be attached with `SubclassWindow`. It changes nothing by itself.
class ZORUI_API CZorButton : public zorui::CWindowImpl<zorui::CButton> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

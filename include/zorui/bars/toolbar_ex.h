// A toolbar that the library draws itself: push, check and split buttons with images and texts,
// separators, and slots that hold child windows. toolbar_protocol.h has its records and notifications.
//
// The receiver also gets the WM_COMMAND of the slots' windows, and TTN_GETDISPINFOW with a command id for
// tooltips and accessible names. The children's other notifications go to the parent.
//
// A parameter named `id` is a command id (for a window slot, its window's control id); `index` is a
// position. With one that names no button, nothing changes and the result is 0, or -1 for an index or image.
// Image lists stay the host's. A copy takes the settings, but no buttons or strings.
#pragma once

#include <zorui/access/accessible_control.h>
#include <zorui/bars/toolbar_protocol.h>
#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/toolkit/module.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorui {
class ToolBarFont;
class ToolBarLayout;
struct ToolBarSurvey;
struct ToolBarSlotHolder;
} // namespace zorui

class ZORUI_API CZorToolBarEx : public zorui::CWindowImpl<>, public CZorUIAccControl {
public:
    CZorToolBarEx();
    CZorToolBarEx(const CZorToolBarEx& other);
    CZorToolBarEx& operator=(const CZorToolBarEx& other);
    ~CZorToolBarEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // The list. A new slot's window stays hidden until the next `LayoutChildren`.

    /// Copies the records. FALSE if a combo box could not be created; the other records are added.
    BOOL AddButtons(const ZorToolBarButton* buttons, int count);
    /// On success these two take over the record, which must come from `new`.
    BOOL AddButton(ZorToolBarButton* button);
    BOOL InsertButton(int index, ZorToolBarButton* button);
    /// The window becomes a child but stays the host's. One with GWLP_USERDATA is refused.
    BOOL InsertWindow(int index, int width, HWND window);
    BOOL MoveButton(int from, int to);
    /// Destroys the windows that the toolbar created. The strings stay.
    void RemoveAllButtons();
    /// Returns the number of strings, which is the new one's index plus 1; -1 for null.
    int AddString(const wchar_t* text);

    ZorToolBarButton* GetButton(int index) const;
    BOOL GetButtonInfo(int index, ZorToolBarButton* button) const;
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    int GetVisibleButtonCount() const;

    // One button

    int CommandToIndex(int id) const;
    int GetCommandId(int index) const;
    BOOL SetCommandId(int index, int id);
    int GetButtonImage(int id) const;
    /// Returns the previous image.
    int SetButtonImage(int id, int image);
    BYTE GetButtonState(int id) const;
    BOOL SetButtonState(int id, BYTE state);
    DWORD_PTR GetButtonData(int id) const;
    BOOL SetButtonData(int id, DWORD_PTR data);
    /// Returns the length of what was copied.
    int GetButtonText(int id, wchar_t* buffer, int capacity) const;
    int GetButtonWidth(int id) const;

    BOOL EnableButton(int id, BOOL enable = TRUE);
    /// FALSE unless it is a check button.
    BOOL CheckButton(int id, BOOL check = TRUE) { return CheckButtonAt(CommandToIndex(id), check); }
    BOOL CheckButtonAt(int index, BOOL check = TRUE);
    /// Pressing one button releases the others.
    BOOL PressButton(int id, BOOL press = TRUE) { return PressButtonAt(CommandToIndex(id), press); }
    BOOL PressButtonAt(int index, BOOL press = TRUE);
    /// Without `relayout` nothing is moved or repainted yet.
    BOOL HideButton(int id, BOOL hide = TRUE, BOOL relayout = TRUE) {
        return HideButtonAt(CommandToIndex(id), hide, relayout);
    }
    BOOL HideButtonAt(int index, BOOL hide = TRUE, BOOL relayout = TRUE);
    void HideAllButtons(BOOL hide);

    // Questions about a record, all FALSE for null, and the same by index.

    static BOOL IsWindowSlot(const ZorToolBarButton* button);
    static BOOL IsCreatedWindowSlot(const ZorToolBarButton* button);
    static BOOL IsSplitButton(const ZorToolBarButton* button);
    static BOOL IsDropDownButton(const ZorToolBarButton* button);
    /// A window slot is none.
    static BOOL IsSeparator(const ZorToolBarButton* button);
    static BOOL IsCheckButton(const ZorToolBarButton* button);
    static BOOL IsButtonEnabled(const ZorToolBarButton* button);
    static BOOL IsButtonHidden(const ZorToolBarButton* button);
    static BOOL IsButtonPressed(const ZorToolBarButton* button);
    static BOOL IsButtonChecked(const ZorToolBarButton* button);
    static BOOL IsButtonFocusable(const ZorToolBarButton* button);

    BOOL IsWindowSlot(int index) const { return IsWindowSlot(GetButton(index)); }
    BOOL IsCreatedWindowSlot(int index) const { return IsCreatedWindowSlot(GetButton(index)); }
    BOOL IsSplitButton(int index) const { return IsSplitButton(GetButton(index)); }
    BOOL IsDropDownButton(int index) const { return IsDropDownButton(GetButton(index)); }
    BOOL IsSeparator(int index) const { return IsSeparator(GetButton(index)); }
    BOOL IsCheckButton(int index) const { return IsCheckButton(GetButton(index)); }
    BOOL IsButtonEnabled(int index) const { return IsButtonEnabled(GetButton(index)); }
    BOOL IsButtonHidden(int index) const { return IsButtonHidden(GetButton(index)); }
    BOOL IsButtonPressed(int index) const { return IsButtonPressed(GetButton(index)); }
    BOOL IsButtonChecked(int index) const { return IsButtonChecked(GetButton(index)); }
    BOOL IsButtonFocusable(int index) const { return IsButtonFocusable(GetButton(index)); }

    // Geometry. Sizes below 1 are refused.

    /// Cut to the button size.
    BOOL SetImageSize(int width, int height);
    /// The box of a button's image; text and arrow come on top. Raised to the image size plus the margins.
    BOOL SetButtonSize(int width, int height);
    void SetButtonMargins(int x, int y);
    void GetButtonMargins(int* x, int* y) const;
    /// For `AutoSize`. Refused below the button height.
    BOOL SetBarHeight(int height);

    /// Empty, and FALSE, for a button that is hidden or has no room.
    BOOL GetButtonRect(int index, RECT* bounds) const;
    /// The index of the button at a client point, or -1.
    int HitTest(int x, int y) const;
    int HitTestCursor() const;
    /// What one row of all visible buttons needs.
    BOOL GetIdealSize(SIZE* size) const;
    /// Gives the window the ideal width and the bar height, unless it wraps.
    void AutoSize();
    /// Moves the slots' windows into place and shows them, as WM_SIZE does.
    void LayoutChildren(BOOL repaint = FALSE);

    // Images. The setters return 0, or -1 for null. The normal list stands in for any that is missing.

    /// Also sets the image size.
    int SetImageList(HIMAGELIST images);
    HIMAGELIST GetImageList() const { return m_images.normal; }
    int SetDisabledImageList(HIMAGELIST images) { return ChangeImages(m_images.disabled, images); }
    HIMAGELIST GetDisabledImageList() const { return m_images.disabled; }
    int SetHotImageList(HIMAGELIST images) { return ChangeImages(m_images.hot, images); }
    HIMAGELIST GetHotImageList() const { return m_images.hot; }
    int SetPressedImageList(HIMAGELIST images) { return ChangeImages(m_images.pressed, images); }
    HIMAGELIST GetPressedImageList() const { return m_images.pressed; }
    int SetCheckedImageList(HIMAGELIST images) { return ChangeImages(m_images.checked, images); }
    HIMAGELIST GetCheckedImageList() const { return m_images.checked; }
    /// The bar's background, then the faces of hot, pressed, disabled, checked and normal buttons.
    /// A face that is missing is not drawn. Null brings the plain frames back.
    int SetFaceImageList(HIMAGELIST images);
    HIMAGELIST GetFaceImageList() const { return m_images.faces; }

    // Settings

    /// What is no window is ignored.
    void SetNotifyWindow(HWND window);
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_background; }
    /// A flat toolbar draws no faces or frames.
    void SetFlat(BOOL flat);

    // Tooltips

    /// For a toolbar without ZOR_TBS_TOOLTIPS. Destroys the window that was given before.
    BOOL SetToolTipWindow(HWND tip);
    HWND GetToolTipWindow() const;
    /// While on, the lParam of a request for text says whether the cursor is on the arrow part.
    void SetSplitToolTips(BOOL split) { m_splitToolTips = split != FALSE; }
    BOOL GetSplitToolTips() const { return m_splitToolTips; }
    /// A tip that the receiver does not answer is this module's string with the command id.
    void SetStringModule(HINSTANCE module) { m_stringModule = module; }

    // Focus

    /// While on, TAB goes from the last button to the first instead of leaving the toolbar.
    void SetWrapFocus(BOOL wrap) { m_wrapFocus = wrap != FALSE; }
    BOOL GetWrapFocus() const { return m_wrapFocus; }
    /// -1 for none. Does not repaint.
    void SetFocusIndex(int index);
    /// Makes it the hot button too.
    BOOL SetFocusButton(int id);
    /// The button that TAB reaches from the index `from`, or from outside for -1; -1 if there is none.
    int NextFocusable(int from, BOOL forward) const;

    /// For a derived map: hands WM_DRAWITEM back to the slot's window that sent it.
    LRESULT OnReflectDrawItem(zorui::Message& message) const;

    /// Returns the focus index.
    int UpdateAccName() override;
    int GetCurrentFocusID() override { return m_marks.focus + 1; }

    // Painting, from the whole to the parts.

    virtual void DrawToolBarNotify(HDC dc);
    virtual void DrawToolBarBkgnd(HDC dc);
    virtual void DrawButtons(HDC dc);
    virtual void DrawButton(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    /// Places the slot's window. Called by `LayoutChildren`, without a DC.
    virtual void DrawChildWindow(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    virtual void DrawSeparator(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    virtual void DrawNormalButton(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    virtual void DrawButtonBkgnd(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    /// These two return 0, or -1 when there is nothing to draw.
    virtual int DrawButtonImage(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    virtual int DrawButtonText(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);
    virtual void DrawButtonDropDown(HDC dc, ZorToolBarButton* button, int left, int top, int right, int bottom);

protected:
    struct Metrics {
        SIZE image{0, 0};
        SIZE button{26, 26};
        SIZE margin{1, 1};
        int barHeight = 28;
    };

    void OnSubclassed() override;
    const Metrics& GetMetrics() const { return m_metrics; }
    bool IsHot(const ZorToolBarButton* button) const { return button && button == GetButton(m_marks.hot); }

private:
    static constexpr int kNone = -1;

    struct ImageLists {
        HIMAGELIST normal = nullptr;
        HIMAGELIST disabled = nullptr;
        HIMAGELIST hot = nullptr;
        HIMAGELIST pressed = nullptr;
        HIMAGELIST checked = nullptr;
        HIMAGELIST faces = nullptr;
    };

    /// Indexes of buttons.
    struct Marks {
        int hot = kNone; ///< Under the cursor, or held by the capture.
        int focus = kNone;
        int savedFocus = kNone;
    };

    struct MouseState {
        bool tracked = false;
        bool captured = false;
        bool arrowPressed = false;
        bool onArrow = false;
    };

    /// What all buttons of one paint share.
    struct PaintPass {
        HFONT font;
        RECT client;
    };

    // The window
    void Init();
    void OnDestroy();
    void OnCommand(const zorui::Message& message) const;
    zorui::CWindow Receiver() const;
    void Notify(NMHDR& header, int id, UINT code) const;
    void NotifyButton(int id, UINT code) const;
    int ChangeImages(HIMAGELIST& slot, HIMAGELIST images);

    // The list
    static zorui::CWindow WindowOf(const ZorToolBarButton* button);
    static int IdOf(const ZorToolBarButton& button);
    ZorToolBarButton* FindButton(int id) const { return GetButton(CommandToIndex(id)); }
    std::wstring_view TextOf(const ZorToolBarButton& button) const;
    int SlotHolding(HWND window) const;
    bool CreateSlotWindow(ZorToolBarButton& button);
    bool ChangeState(int index, BYTE bit, bool on);
    void SetPressed(const zorui::ToolBarLayout& layout, int index, bool pressed);
    void OnListChanged();

    // Layout. Asking for the font lets the host run: nothing is returned if the toolbar did not survive that.
    std::optional<zorui::ToolBarFont> AskForFont() const;
    std::optional<zorui::ToolBarLayout> LayOut() const;
    zorui::ToolBarLayout LayOut(HFONT font) const;
    std::optional<zorui::ToolBarSurvey> Survey() const;
    int Measure(HDC dc, const ZorToolBarButton& button) const;

    // Painting
    void OnPaint(const zorui::Message& message);
    void PaintButton(HDC dc, int index, const RECT& bounds);
    void NotifyPaint(HDC dc, DWORD stage, int id, const RECT& bounds) const;
    int FaceFor(const ZorToolBarButton* button) const;
    HIMAGELIST ImagesFor(const ZorToolBarButton* button) const;
    void Repaint(const RECT& area) const;
    void Repaint(const zorui::ToolBarLayout& layout, int index) const;
    void RepaintButtons(std::initializer_list<int> indexes) const;

    // Mouse
    void OnMouseMove();
    void OnMouseLeave();
    void OnButtonDown();
    void OnButtonUp();
    void OnCancelMode();
    bool IsClickable(int index) const;
    bool EndCapture();
    void UpdateHot(const zorui::ToolBarSurvey& survey);
    void Release(const zorui::ToolBarLayout& layout, int index, bool toggle);

    // Keyboard
    void OnKeyDown(const zorui::Message& message);
    void OnSetFocus();
    void OnKillFocus(const zorui::Message& message);
    LRESULT OnNavigateNext(zorui::Message& message);
    BOOL OnNavigateFirst(const zorui::Message& message);
    BOOL OnTabOut(const zorui::Message& message);
    void TakeFocus(int previous);
    void CloseOpenMenu() const;

    // Tooltips and names
    void AddTool() const;
    void ReleaseToolTip(HWND toolbar);
    void OnToolTipText(const zorui::Message& message);
    std::wstring AskForName(int id) const;
    void RefreshStaleItems();

    zorui::Uncopied<std::vector<std::unique_ptr<ZorToolBarButton>>> m_buttons;
    zorui::Uncopied<std::vector<std::wstring>> m_strings;
    zorui::Uncopied<std::vector<std::unique_ptr<zorui::ToolBarSlotHolder>>> m_combos;
    Metrics m_metrics;
    ImageLists m_images;
    COLORREF m_background = ::GetSysColor(COLOR_BTNFACE);
    HWND m_notifyWindow = nullptr;
    HINSTANCE m_stringModule = zorui::Module::ResourceInstance();
    bool m_flat = false;
    bool m_splitToolTips = false;
    bool m_wrapFocus = false;

    CZorToolTipEx m_ownToolTip;
    zorui::Uncopied<HWND> m_givenToolTip;
    zorui::Uncopied<Marks> m_marks;
    zorui::Uncopied<MouseState> m_mouse;
    zorui::Uncopied<const PaintPass*> m_paintPass;
    zorui::Uncopied<bool> m_accItemsStale;
};

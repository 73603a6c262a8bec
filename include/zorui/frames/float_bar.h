// A small bar of buttons that floats above all windows, or sits at the top of a parent. From left to right:
//
//     grip | button 1 | image children | leading windows | text buttons | trailing windows | button 2
//
// It is laid out from its right edge and shaped as its parts, so a floating bar grows leftwards; the grip and
// button 2 show once they have a bitmap. Bitmap strips are copied, image lists stay the host's.
//
// The notify window gets the messages below, the WM_COMMAND of image children, ZOR_NM_PAINTBKGND, and
// TTN_GETDISPINFOW with the control id of the child under the cursor. Where it gives no text, the tip is the
// string resource with that id.
#pragma once

#include <zorui/controls/bitmap_button.h>
#include <zorui/controls/move_bar.h>
#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/frames/float_bar_button.h>
#include <zorui/frames/window_groups.h>
#include <zorui/toolkit/module.h>

#include <array>
#include <memory>
#include <vector>

// To the notify window.

inline constexpr UINT ZOR_UM_FLOATBAR_BTN1CLICKED = WM_USER + 2301;
/// A double click arrives as the button's own WM_COMMAND instead.
inline constexpr UINT ZOR_UM_FLOATBAR_BTN2CLICKED = WM_USER + 2302;
/// A text button was clicked. wParam: its id. lParam: its data.
inline constexpr UINT ZOR_UM_FLOATBAR_CLICKED = WM_USER + 2303;
/// Comes before that for a flashing button. wParam: its id. Nonzero keeps it flashing.
inline constexpr UINT ZOR_UM_FLOATBAR_KEEPFLASHING = WM_USER + 2308;

/// To the bar: `Redraw`.
inline constexpr UINT ZOR_UM_FLOATBAR_RELAYOUT = WM_USER + 2304;

/// A copy takes the settings, and none of the parts.
class ZORUI_API CZorFloatBar : public zorui::CWindowImpl<> {
public:
    CZorFloatBar() = default;
    CZorFloatBar(const CZorFloatBar&) = default;
    CZorFloatBar& operator=(const CZorFloatBar&) = default;
    ~CZorFloatBar() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Both destroy a window that the bar has already. `look` is a ZOR_FLOATBAR_ look.

    /// A topmost bar at the bottom right of the desktop. Without `textButtons` it is icon-only.
    HWND Create(HWND notify, HWND parent, BOOL textButtons, int look = ZOR_FLOATBAR_PLAIN);
    /// A bar across the top of `parent`, which becomes the notify window.
    HWND CreateChild(HWND parent, BOOL iconOnly, int look = ZOR_FLOATBAR_PLAIN);

    // Text buttons. An id that none has, or an index past the last, gives 0 or FALSE and changes nothing.

    /// An id that exists only shows that button again. Returns 0.
    int AddButton(UINT id, HIMAGELIST images, const wchar_t* text, DWORD_PTR data = 0, BOOL hidden = FALSE,
                  BOOL relayout = TRUE, const wchar_t* rightText = nullptr);
    /// These two leave a gap until the next `Relayout`.
    BOOL RemoveButton(UINT id) { return RemoveButtonAt(GetButtonIndex(id)); }
    BOOL RemoveButtonAt(int index);
    BOOL ShowButton(UINT id) { return SetButtonHidden(id, false); }
    BOOL HideButton(UINT id) { return SetButtonHidden(id, true); }
    /// See `CZorFBButton::SetFlash`.
    BOOL FlashButton(UINT id, BOOL on, BOOL restart = TRUE);

    BOOL IsButtonFlashing(UINT id) const;
    BOOL IsButtonHidden(UINT id) const;
    DWORD_PTR GetButtonData(UINT id) const;
    int GetButtonCount() const { return static_cast<int>(m_parts.buttons.size()); }
    UINT GetButtonId(int index) const;
    /// -1 when absent.
    int GetButtonIndex(UINT id) const;
    BOOL FindButton(UINT id, int* index) const;
    HWND GetButtonWnd(UINT id) const;
    /// The index of the shown button at a client point, or -1.
    int HitTestButton(int x, int y) const;

    /// Returns 0.
    int SetIconOnly(BOOL iconOnly);
    /// The backgrounds of all text buttons in the process: normal, hot, pushed, flashing and disabled.
    /// The list must live as long as any of them is painted. Null is ignored.
    static void SetButtonImageList(HIMAGELIST faces);

    // Built-in parts. A strip has `count` cells side by side, keyed on magenta, and gives the part its width.

    /// Normal, over and pressed.
    void SetButton1Bitmap(HBITMAP strip, int count);
    /// Normal, over, pressed and active.
    void SetButton2Bitmap(HBITMAP strip, int count);
    /// Only a floating bar has a grip.
    void SetGripBitmap(HBITMAP strip, int count);
    /// FALSE while the bar has no window.
    BOOL ShowButton1(BOOL show) { return ShowPart(m_parts.button1, show); }
    BOOL ShowButton2(BOOL show) { return ShowPart(m_parts.button2, show); }
    void SetButton2Text(const wchar_t* text);
    void SetButton2Active(BOOL active);

    HWND GetButton1Wnd() const { return m_parts.button1; }
    HWND GetButton2Wnd() const { return m_parts.button2; }
    HWND GetGripWnd() const { return m_parts.grip; }
    HWND GetToolTipWnd() const { return m_parts.toolTip; }

    // Image children: more buttons like button 1.

    /// An id that exists only gets the new strip. FALSE for id 0, a null strip or a count below 1.
    BOOL AddImageChild(UINT id, HBITMAP strip, int count);
    void SetImageChildBitmap(UINT id, HBITMAP strip, int count);
    CZorBmpButton* GetImageChild(UINT id) const;
    HWND GetImageChildWnd(UINT id) const;
    BOOL SetImageChildHidden(UINT id, BOOL hidden) { return ShowPart(GetImageChildWnd(id), !hidden); }

    // The host's windows. They become the bar's children and are destroyed with it. Their commands are dropped.

    /// FALSE, with nothing changed, for what is no window or is held already, and for an index past the count.
    BOOL AddWindow(HWND window, BOOL leading) { return InsertWindow(m_parts.windows.Count(leading), window, leading); }
    BOOL InsertWindow(int index, HWND window, BOOL leading);
    /// A window that is not destroyed is hidden. TRUE.
    BOOL RemoveWindow(HWND window, BOOL destroy);

    // Settings. None of them lays the bar out.

    /// The height of a window that is created later.
    void SetBarHeight(int height) { m_barHeight = height; }
    int GetBarHeight() const { return m_barHeight; }
    /// These two take positive values only, the second only for a floating bar.
    void SetMaxButtonWidth(int width);
    void SetMinWidth(int width);
    void SetDraggable(BOOL draggable) { m_draggable = draggable; }
    void SetNotifyWnd(HWND window) { m_notifyWindow = window; }
    /// Where the tooltip strings are found.
    void SetResourceModule(HINSTANCE module) { m_resourceModule = module; }
    /// Makes the bar and its tooltip opaque magic windows, or plain ones.
    void SetMagic(BOOL on);

    void Relayout();
    void Redraw();
    /// The bar's own painting, filled with the DC's brush.
    void DrawFrame(HDC dc) const;

protected:
    void OnSubclassed() override;

private:
    /// A bitmap button that owns the cells it shows.
    class StripButton : public CZorBmpButton {
    public:
        static constexpr int kPlainCells = 3;
        static constexpr int kCellsWithActive = 4;

        /// Cuts the first `wanted` cells. Returns their size, or nothing when the strip has none.
        std::optional<SIZE> UseStrip(HBITMAP strip, int count, int wanted);
        HBITMAP NormalCell() const { return m_cells.front().get(); }

    private:
        std::array<zorui::UniqueBitmap, kCellsWithActive> m_cells;
    };

    struct Parts {
        StripButton button1;
        StripButton button2;
        CZorMoveBar grip;
        CZorToolTipEx toolTip;
        std::vector<std::unique_ptr<CZorFBButton>> buttons;
        std::vector<std::unique_ptr<StripButton>> imageChildren;
        zorui::WindowGroups windows;
        int button1Width = 29;
        int button2Width = 26;
        int gripWidth = 14;
        bool floating = true;
    };

    /// Where the parts lie, in client coordinates.
    struct Layout {
        RECT grip;
        RECT button1;
        RECT imageChildren;
        RECT leading;
        RECT buttons;
        RECT trailing;
        RECT button2;
    };

    struct Widths;
    struct Move;

    void OnCreate();
    void OnDestroy();
    void OnPaint(const zorui::Message& message) const;
    void OnButtonDown(const zorui::Message& message) const;
    void OnMouseMove();
    void OnMouseLeave();
    void OnCommand(const zorui::Message& message);
    void OnTextButtonClicked(CZorFBButton& button);
    void OnTextRequest(zorui::Message& message);
    void OnTipHidden(zorui::Message& message);

    bool DestroyOldWindow();
    void AddTool(HWND window) const;
    zorui::ToolInfo ToolFor(HWND window) const;
    zorui::CWindow OwnerWindow() const;
    UINT IdUnderCursor() const;

    CZorFBButton* ButtonAt(int index) const;
    CZorFBButton* ButtonWithId(UINT id) const { return ButtonAt(GetButtonIndex(id)); }
    BOOL SetButtonHidden(UINT id, bool hidden);
    BOOL ShowPart(HWND part, BOOL show);
    void ShowAndRelayout(zorui::CWindow child, bool show);
    static bool IsPartShown(HWND part);

    Widths MeasureParts() const;
    int ShownButtonCount() const;
    int AreaWidth(const Widths& widths) const;
    int FloatingWidth(const Widths& widths) const;
    Layout LayOut() const;
    std::vector<RECT> LayOutButtons(const RECT& area) const;
    void FitButtons(int areaWidth);
    zorui::UniqueRegion ShapeOf(const Layout& layout) const;
    std::vector<Move> PlanMoves(const Layout& layout) const;

    zorui::Uncopied<Parts> m_parts;
    bool m_iconOnly = true;
    int m_look = ZOR_FLOATBAR_PLAIN;
    int m_barHeight = 28;
    int m_minWidth = 0;
    int m_maxButtonWidth = 88;
    BOOL m_draggable = TRUE;
    HWND m_notifyWindow = nullptr;
    HINSTANCE m_resourceModule = zorui::Module::Instance();
    zorui::Uncopied<bool> m_mouseTracked;
    zorui::Uncopied<UINT> m_lastToolId;
    zorui::Uncopied<UINT> m_layoutSerial; ///< Tells a layout that a newer one has overtaken it.
};

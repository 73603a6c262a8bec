// A row or a column of tray buttons, which narrows them and hides their texts when room is short.
//
//     tray.Create(parent, bounds);
//     tray.SetStyle(ZOR_TRAY_ALWAYS_REPOSITION);
//     tray.SetButtonsImageList(faces);
//     tray.AddButton(ID_CHAT, chatIcons, L"Chat");
//
// The notify window, or else the parent, gets
//  - ZOR_UM_TRAY_ITEMEVENT with ZOR_TRAYEVENT_CLICK;
//  - TTN_GETDISPINFOW with the button and its id in the header, and over the background with no window and the
//    tray's id; if it gives no text, the string resource with that id is shown;
//  - ZOR_UM_ACC_GETTOOLTIPTEXT for the names that a screen reader speaks.
// A WM_COMMAND that is not a button's goes on to the notify window only.
//
// The tray owns its buttons and deletes them when they are removed or its window is destroyed, which the host
// may do inside any of these messages. Image lists and strips stay the host's.
#pragma once

#include <zorui/access/navigation_container.h>
#include <zorui/bars/tray_button.h>
#include <zorui/core/mixins/tooltip_text_chain.h>
#include <zorui/core/tooltips/tooltip_ex.h>

#include <memory>
#include <vector>

// Layout styles.
inline constexpr UINT ZOR_TRAY_DEFAULT = 0x01;         ///< Has no effect.
inline constexpr UINT ZOR_TRAY_VERTICAL = 0x02;        ///< A column. The margins are turned with it.
inline constexpr UINT ZOR_TRAY_DETECT_OVERFLOW = 0x04; ///< Buttons that do not fit whole are put away and counted.
inline constexpr UINT ZOR_TRAY_EQUAL_WIDTHS = 0x10;    ///< Buttons share the room, also when their texts are hidden.
/// Without it, UI style 2 leaves the buttons of a row where the host has put them.
inline constexpr UINT ZOR_TRAY_ALWAYS_REPOSITION = 0x80000000;

namespace zorui {

/// The settings that decide where a tray's buttons go.
struct TrayArrangement {
    UINT style = ZOR_TRAY_DEFAULT;
    RECT margins{};
    int spacing = 4;
    int inset = 5;
    int buttonHeight = 0;
    int minButtonWidth = 18;
    int maxButtonWidth = 72;

    bool Has(UINT styleBit) const { return (style & styleBit) != 0; }
};

} // namespace zorui

class ZORUI_API CZorTrayWindow : public zorui::CWindowImpl<>,
                                 public CZorBmpWndMap,
                                 public CZorUIKeyboardNavigateContainerMap,
                                 public CZorUIChainAccGetTooltipMsgT<CZorTrayWindow> {
public:
    CZorTrayWindow();
    CZorTrayWindow(const CZorTrayWindow&) = delete;
    CZorTrayWindow& operator=(const CZorTrayWindow&) = delete;
    ~CZorTrayWindow() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // The list. An id that is in use, or an index outside 0..count, is refused. Only `redraw` lays out.

    BOOL AddButton(UINT id, HIMAGELIST leftImages, const wchar_t* text = nullptr, UINT data = 0, BOOL hidden = FALSE,
                   BOOL redraw = TRUE);
    BOOL InsertButton(int index, UINT id, HIMAGELIST leftImages, const wchar_t* text = nullptr, UINT data = 0,
                      BOOL hidden = FALSE, BOOL redraw = TRUE, const CZorAlphaStrip& leftStrip = {});
    /// Take over a button made with `new`, and create its window if it has none. A refused one stays the caller's.
    BOOL AddButtonObject(CZorTrayBtn* button);
    BOOL InsertButtonObject(int index, CZorTrayBtn* button);
    /// Returns the new index, or -1.
    int MoveButton(UINT id, int newIndex);
    BOOL RemoveButtonAt(int index);
    BOOL RemoveButton(UINT id) { return RemoveButtonAt(GetButtonIndex(id)); }

    // Finding. What is not there gives null, 0 or, for an index, -1.

    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    int GetVisibleButtonCount() const;
    CZorTrayBtn* GetButton(UINT id) const { return ButtonAt(GetButtonIndex(id)); }
    int GetButtonIndex(UINT id) const;
    BOOL FindButton(UINT id, int* index) const;
    UINT GetButtonID(int index) const;
    HWND GetButtonWnd(UINT controlId) const;
    /// The control id of the visible child under the cursor; over the background, the tray's own.
    UINT HitTest() const;

    // One button. An unknown id gives FALSE, 0 or null.

    /// FALSE also when nothing changes.
    BOOL HideButton(UINT id) { return SetButtonHidden(id, true); }
    BOOL ShowButton(UINT id) { return SetButtonHidden(id, false); }
    BOOL IsButtonHidden(UINT id) const;

    /// See CZorTrayBtn::SetFlash.
    BOOL FlashButton(UINT id, BOOL on, BOOL animate);
    BOOL IsButtonFlashing(UINT id) const;
    BOOL IsButtonFlashAnimating(UINT id) const;

    /// Does not lay out.
    BOOL SetButtonText(UINT id, const wchar_t* text);
    /// Chooses the group of five faces.
    BOOL SetButtonState(UINT id, int group);
    /// Return the previous list.
    HIMAGELIST SetButtonImageList(HIMAGELIST faces, UINT id);
    HIMAGELIST SetButtonLeftImage(HIMAGELIST images, UINT id);
    UINT GetButtonData(UINT id) const;
    /// At the minimum width a button that is not stacked hides its text.
    void SetButtonWidth(CZorTrayBtn* button, int width) const;

    // All buttons, and those that `AddButton` makes later. Return the previous value; null and 0 are ignored.

    HIMAGELIST SetButtonsImageList(HIMAGELIST faces);
    UINT SetButtonsAuxValue(UINT value);

    // Arrangement. Only the first two setters may lay out.

    /// Whether the buttons show no texts and, unless they share the room, have the minimum width. On at first.
    void SetFixedWidth(BOOL fixed);
    /// ZOR_TRAY_ styles, not the window's. A column switches the fixed width on.
    void SetStyle(UINT style);
    UINT GetStyle() const { return m_arrangement.style; }
    BOOL IsVertical() const { return m_arrangement.Has(ZOR_TRAY_VERTICAL); }

    void SetMargins(int left, int top, int right, int bottom) { m_arrangement.margins = {left, top, right, bottom}; }
    /// The gap on both sides of the row, and that before each button. Ignored if either is negative.
    void SetSpacing(int inset, int spacing);
    /// The size across the row that `GetIdealSize` gives, without the margins.
    void SetThickness(int thickness) { m_thickness = thickness; }
    int GetThickness() const { return m_thickness; }
    /// At most the thickness; only a positive height is taken. Returns the height, 0 for filling the row.
    int SetButtonHeight(int height);

    // These take only a positive value, and return their argument.

    /// Also the length of every button in a column.
    int SetMinButtonWidth(int width);
    int SetMaxButtonWidth(int width);
    /// The length that the buttons of a self-sizing tray may share.
    int SetPreferredLength(int length);

    /// Whether the layout gives the tray its ideal size, keeping its right and bottom edges in place.
    void SetAutoSize(BOOL autoSize) { m_autoSize = autoSize; }

    // Layout

    /// The client area less the margins.
    RECT GetLayoutRect() const;
    void GetLayoutRect(RECT* rect) const { zorui::StoreIfAsked(rect, GetLayoutRect()); }
    /// What the visible buttons and their gaps take at the minimum width, and at their present widths.
    int GetMinLength() const;
    int GetNaturalLength() const;
    /// What the buttons have to share. Without self-sizing it is the width, in a column too.
    int GetAvailableLength() const;
    SIZE GetIdealSize() const;
    void GetIdealSize(SIZE* size) const { zorui::StoreIfAsked(size, GetIdealSize()); }
    /// How many visible buttons the last layout put away, and the id of the first.
    int GetOverflowInfo(UINT* firstId) const;

    void AdjustButtonWidths();
    void RepositionButtons();
    /// Both of these, with the self-sizing between them.
    void RecalcLayout();
    void Refresh();

    // Notifications and tooltip

    void SetNotifyWnd(HWND window) { m_notifyWnd = window; }
    HWND GetNotifyWnd() const { return m_notifyWnd; }
    /// The notify window if it is a window, else the parent.
    HWND GetNotifyTarget() const;
    HWND GetChainWnd() override { return GetNotifyTarget(); }
    /// Sends WM_NOTIFY there. Returns 0.
    LRESULT ForwardNotify(WPARAM wParam, LPARAM lParam) const;

    HWND GetToolTipWnd() const { return m_tip; }
    BOOL AddTool(HWND window) const;
    void DelTool(HWND window) const;

protected:
    void OnSubclassed() override;

private:
    using OwnedButton = std::unique_ptr<CZorTrayBtn, CZorTrayBtn::Discarder>;

    CZorTrayBtn* ButtonAt(int index) const;
    bool CanInsert(int index, UINT id) const;
    void CreateButtonWindow(CZorTrayBtn& button) const;
    BOOL SetButtonHidden(UINT id, bool hidden);
    template <class Change>
    void ChangeButtonsAndLayOut(Change change);
    bool AllTextsFit(int width) const;
    zorui::ToolInfo ToolFor(HWND window) const;

    void OnCreate();
    void OnDestroy();
    void OnMouseMove();
    void OnMouseLeave();
    void OnCommand(zorui::Message& message);
    void OnParentNotify(zorui::Message& message);
    void OnToolTipTextRequest(zorui::Message& message);

    std::vector<OwnedButton> m_buttons;
    HIMAGELIST m_commonImageList = nullptr;
    UINT m_commonAuxValue = 0;

    zorui::TrayArrangement m_arrangement;
    int m_thickness = 28;
    int m_preferredLength = 0;
    BOOL m_autoSize = FALSE;
    BOOL m_fixedWidth = TRUE;
    int m_overflowCount = 0;
    UINT m_firstOverflowId = 0;
    UINT m_layoutSerial = 0;

    HWND m_notifyWnd = nullptr;
    CZorToolTipEx m_tip;
    UINT m_hoverId = 0;
    bool m_tracking = false;
};

// The system's combo box with a flat frame and an arrow that lights up under the mouse.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/combo_box_ctrl.h>
#include <zorui/toolkit/window_impl.h>

namespace zorui {

/// Makes a combo box's drop-down list a magic window for as long as the combo sits inside one.
/// It handles no message.
class ZORUI_API DropDownMagicMap {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId);

private:
    void OnListAboutToPaint(const Message& message);
    void OnDestroy();

    Uncopied<HWND> m_dropDownList;
};

} // namespace zorui

template <class Host>
class CZorComboSetDropDownMagicMapT : public zorui::DropDownMagicMap {};

/// Creating or subclassing resets the colours: set them afterwards. A click switches the system's
/// combo-box animation off for the rest of the session.
class ZORUI_API CZorComboBox : public zorui::CWindowImpl<zorui::CComboBox>,
                               public CZorMouseHover,
                               public CZorComboSetDropDownMagicMapT<CZorComboBox> {
public:
    CZorComboBox();
    CZorComboBox(const CZorComboBox& other) : CZorComboBox() { *this = other; }
    CZorComboBox& operator=(const CZorComboBox&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    HWND UnsubclassWindow(BOOL force = FALSE);

    // The setters repaint, and return 0.

    int SetButtonBkColor(COLORREF color) { return ChangeColor(m_colors.button, color); }
    COLORREF GetButtonBkColor() const { return m_colors.button; }
    int SetButtonHotBkColor(COLORREF color) { return ChangeColor(m_colors.hotButton, color); }
    COLORREF GetButtonHotBkColor() const { return m_colors.hotButton; }
    int SetArrowColor(COLORREF color) { return ChangeColor(m_colors.arrow, color); }
    COLORREF GetArrowColor() const { return m_colors.arrow; }

protected:
    /// The map id under which the messages of the combo's first child arrive.
    static constexpr DWORD kEditMap = 1;
    static constexpr COLORREF kFrameColor = RGB(117, 117, 117);

    void OnSubclassed() override { Init(); }

    /// Whitens the sunken edge that the system has painted inside `client`.
    static void FlattenEdge(HDC dc, const RECT& client);
    /// Whether the list must not drop: on Windows XP, when it is empty.
    bool IsDropForbidden() const;

private:
    struct Colors {
        COLORREF button = RGB(212, 226, 240);
        COLORREF hotButton = RGB(187, 208, 232);
        COLORREF arrow = RGB(0, 0, 0);
    };

    void Init();
    int ChangeColor(COLORREF& slot, COLORREF color);
    void PaintButton(HDC dc, const RECT& client) const;

    LRESULT OnCreate(const zorui::Message& message);
    LRESULT OnPaint(const zorui::Message& message);
    void OnMouseButton(zorui::Message& message) const;

    zorui::CContainedWindow<zorui::CEdit> m_edit;
    Colors m_colors;
};

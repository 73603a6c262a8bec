// Buttons that take their faces, font and colours from the skin when they are created or subclass a window.
// Image lists that the host sets stay the host's.
#pragma once

#include <zorui/controls/button_ex.h>
#include <zorui/controls/radio_button.h>

/// A push button, or in check mode one that stays down.
class ZORUI_API CZorUIControlButton : public CZorButtonEx {
public:
    /// With `stretch` the face fills the window; without, the window takes the face's size.
    explicit CZorUIControlButton(BOOL stretch = FALSE);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // A setter that has a result returns the previous value.

    /// In check mode (exactly TRUE) a click toggles the check before it is reported.
    BOOL SetCheckMode(BOOL mode) { return std::exchange(m_checkMode, mode); }
    BOOL GetCheckMode() const { return m_checkMode; }
    /// Without a window or outside check mode it changes nothing and returns FALSE.
    BOOL SetCheck(BOOL checked);
    BOOL GetCheck() const { return m_checked; }

    /// In place of the skin's faces; null goes back to those.
    HIMAGELIST SetImageList(HIMAGELIST faces);
    HIMAGELIST SetCheckedImageList(HIMAGELIST faces);
    HIMAGELIST GetCheckedImageList() const { return m_checkedFaces; }

    void SetBoldFont(BOOL bold);

protected:
    void ApplySkin();
    void OnSubclassed() override;

private:
    bool IsInCheckMode() const { return m_checkMode == TRUE; }
    void SelectFaceList();
    void OnRelease();
    void UsePressedTextColor();
    void UseRestingTextColor();

    BOOL m_checked = FALSE;
    BOOL m_checkMode = FALSE;
    HIMAGELIST m_checkedFaces = nullptr;
    HIMAGELIST m_normalFaces = nullptr;
    BOOL m_bold = FALSE;
};

/// A button that opens a menu: Enter, Space and Down post a click to the parent. It swallows all other keys.
class ZORUI_API CZorUIControlButtonMenu : public CZorUIControlButton {
public:
    using CZorUIControlButton::CZorUIControlButton;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnGetDialogCode(const zorui::Message& message);
    void OnKeyDown(const zorui::Message& message);

    zorui::Uncopied<UINT> m_reportedKey; ///< A key for which WM_GETDLGCODE has sent the click already.
};

/// As with its base, the BS_ style decides whether it is a radio button or a check box.
class ZORUI_API CZorUIControlRadio : public CZorRadioButton {
public:
    zorui::WindowClass GetWindowClass() const override;

protected:
    void _Init() override;
};

class ZORUI_API CZorUIControlCheckbox : public CZorUIControlRadio {
public:
    zorui::WindowClass GetWindowClass() const override;
};

/// Create it with BS_GROUPBOX.
class ZORUI_API CZorUIControlGroupbox : public CZorGroupBoxButton {
public:
    zorui::WindowClass GetWindowClass() const override;

protected:
    void _Init() override;
};

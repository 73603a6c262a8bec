// The list box, combo box and edit box that go with the skinned buttons.
#pragma once

#include <zorui/controls/button_ex.h>
#include <zorui/controls/check_list_box.h>
#include <zorui/controls/combo_box.h>

/// The check list box without its boxes. It needs the same styles and a parent that reflects.
class ZORUI_API CZorUIControlListBox : public CZorCheckListBox {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

protected:
    void OnSubclassed() override { SetCheckStyle(ZOR_CHECKLIST_NO_BOXES); }
};

/// A combo box whose arrow is a skinned button. Without faces for that it paints as its base does.
class ZORUI_API CZorUIControlComboBox : public CZorComboBox {
public:
    CZorUIControlComboBox() = default;
    CZorUIControlComboBox(const CZorUIControlComboBox&) = default;
    CZorUIControlComboBox& operator=(const CZorUIControlComboBox&) = default;
    ~CZorUIControlComboBox() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    HWND UnsubclassWindow(BOOL force = FALSE);

    /// Five faces, as for a CZorButtonEx, which stay the host's. Returns the list that was set before.
    HIMAGELIST SetArrowImageList(HIMAGELIST faces);
    /// The host's, else the skin's.
    HIMAGELIST GetArrowImageList() const;
    /// FALSE without a list.
    BOOL GetArrowSize(int* width, int* height) const;
    /// The part of the client area that the system's arrow takes. FALSE without a window.
    BOOL GetDropRect(RECT* rect) const;

protected:
    void OnSubclassed() override;

private:
    void CreateDropButton();
    void DressDropButton();
    void LayOutDropButton() const;
    void OnCommand(const zorui::Message& message) const;
    LRESULT OnPaint(zorui::Message& message);

    CZorButtonEx m_dropButton{ZOR_BMPWND_SKINNED};
    HIMAGELIST m_arrowFaces = nullptr;
};

/// An EDIT whose border is one grey line. Give it WS_BORDER or WS_EX_CLIENTEDGE to make room for that.
class ZORUI_API CZorUIControlEditbox : public zorui::CWindowImpl<zorui::CEdit> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

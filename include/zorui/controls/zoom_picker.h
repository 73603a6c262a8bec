// A field with a drop arrow that opens nothing itself. A click, Enter, Space or Down sends the parent
// WM_COMMAND with BN_CLICKED; the parent shows its own choices and sets the picker's text.
// TAB goes to the parent as ZOR_UM_KBNAV_TABOUT.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorZoomPickerWnd : public zorui::CWindowImpl<>, public CZorMouseHover {
public:
    CZorZoomPickerWnd() : CZorMouseHover(this) {}
    CZorZoomPickerWnd(const CZorZoomPickerWnd& other) : CZorZoomPickerWnd() { *this = other; }
    CZorZoomPickerWnd& operator=(const CZorZoomPickerWnd&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// SetWindowText that repaints.
    BOOL SetText(const wchar_t* text);

protected:
    void OnSubclassed() override { ModifyStyleEx(0, WS_EX_CONTROLPARENT); }

private:
    void AskForChoice() const;
    BOOL TakeFocus() const;

    LRESULT OnCreate(const zorui::Message& message);
    void OnPaint(const zorui::Message& message) const;
    void OnKeyDown(const zorui::Message& message) const;
    void OnNavigateNext(const zorui::Message& message) const;
};

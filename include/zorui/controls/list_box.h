// The system's list box with a flat frame.
#pragma once

#include <zorui/toolkit/list_box_ctrl.h>
#include <zorui/toolkit/non_client.h>
#include <zorui/toolkit/window_impl.h>

/// Answers WM_NCHITTEST over the scroll bars of a window of class `Host`.
template <class Host>
class CZorUIScrollBarHitTestT {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_NCHITTEST, &zorui::HitTestScrollBars)
            .Handled();
    }
};

/// The frame runs one pixel inside the window's left and top edges: give the window WS_EX_CLIENTEDGE.
class ZORUI_API CZorListBox : public zorui::CWindowImpl<zorui::CListBox>, public CZorUIScrollBarHitTestT<CZorListBox> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

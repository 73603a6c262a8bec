// For windows that look different while they have the focus.
#pragma once

#include <zorui/toolkit/message_map.h>
#include <zorui/toolkit/window.h>

/// Repaints the window as it gains and loses the focus, and passes both messages on.
template <class Host>
class CZorUIFocusChangedUpdateMapT : public zorui::CMessageMap {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe({WM_SETFOCUS, WM_KILLFOCUS}, [window] { zorui::CWindow{window}.RedrawWindow(); })
            .Handled();
    }

protected:
    ~CZorUIFocusChangedUpdateMapT() = default;
};

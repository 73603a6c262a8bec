// For containers that leave the names of their children to another window.
#pragma once

#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/message_map.h>

/// Sends ZOR_UM_ACC_GETTOOLTIPTEXT on and returns the answer, or 0 when there is nobody to ask.
template <class Host>
class CZorUIChainAccGetTooltipMsgT {
public:
    /// The window to ask.
    virtual HWND GetChainWnd() = 0;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_ACC_GETTOOLTIPTEXT, &CZorUIChainAccGetTooltipMsgT::AskChainWindow)
            .Handled();
    }

protected:
    ~CZorUIChainAccGetTooltipMsgT() = default;

private:
    LRESULT AskChainWindow(const zorui::Message& message) {
        const HWND next = GetChainWnd();
        return next ? message.SendTo(next) : 0;
    }
};

// The small windows that the extended list and the link list keep over their cells.
#pragma once

#include <zorui/core/tooltips/tooltip_ex.h>

#include <memory>

namespace zorui {

/// One tool for the whole list, which is asked for the text and must call RelayToCellToolTip. With
/// TTF_SUBCLASS every message of the list would pay for the tooltip's subclass, thousands in one fill.
inline void CreateCellToolTip(CZorToolTipEx& tip, HWND list, int delay) {
    if (tip.IsWindow() || tip.CreatePopup(0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW)) {
        tip.AddTool(ToolInfo::ForWindow(list, list, nullptr, 0));
        tip.SetDelayTime(TTDT_AUTOMATIC, delay);
        tip.Activate(TRUE);
    }
}

/// For the list's mouse messages, which it passes on.
inline LRESULT RelayToCellToolTip(CToolTipCtrl tip, Message& message) {
    tip.RelayEvent({message.window, message.id, message.wParam, message.lParam, 0, CursorPosition()});
    return message.PassOn();
}

inline void DestroyCellToolTip(CToolTipCtrl tip, HWND list) {
    tip.DelTool(ToolInfo::ForWindow(list, list));
    tip.DestroyWindow();
}

/// Empties `owner` first, since destroying a window can call the host, who may open another or delete the list.
template <class Window>
void DestroyCellWindow(std::unique_ptr<Window>& owner) {
    if (const std::unique_ptr<Window> window = std::move(owner)) {
        window->DestroyWindow();
    }
}

} // namespace zorui

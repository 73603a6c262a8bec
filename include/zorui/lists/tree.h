#pragma once

#include <zorui/toolkit/tree_view.h>
#include <zorui/toolkit/window_impl.h>

/// The system's tree view as a window object, for hosts to derive from. It handles no message
/// itself; its operations are those of zorui::CTreeViewCtrl.
class ZORUI_API CZorTreeCtrl : public zorui::CWindowImpl<zorui::CTreeViewCtrl> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

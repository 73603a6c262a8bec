#pragma once

#include <zorui/toolkit/list_view.h>
#include <zorui/toolkit/window_impl.h>

/// A plain window that keeps a list view over its whole client area, and hands the operations of
/// zorui::ListViewOperations on to it. Without that child they all answer 0.
class ZORUI_API CListControlWnd : public zorui::CWindowImpl<>,
                                  public zorui::ListViewOperations<CListControlWnd>,
                                  zorui::Pinned {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Creates the child, after `Create`; WS_CHILD is implied. Returns whether the child exists.
    BOOL CreateListCtrl(DWORD exStyle, DWORD style, UINT id);

    HWND ListHandle() const { return m_list; }

    /// Fits the child to the client area; called when the window is moved or sized.
    virtual void ResizeListCtrl();

protected:
    zorui::CListViewCtrl m_list;
};

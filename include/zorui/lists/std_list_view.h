#pragma once

#include <zorui/lists/std_header.h>
#include <zorui/toolkit/list_view.h>

/// The system's list view without visual styles and with a CZorStdHeaderCtrl. Give it LVS_REPORT
/// before creating or subclassing it; with LVS_NOSORTHEADER the header shows no sort mark.
class ZORUI_API CZorStdListViewCtrl : public zorui::CWindowImpl<zorui::CListViewCtrl> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    CZorStdHeaderCtrl& Header() { return m_header; }
    const CZorStdHeaderCtrl& Header() const { return m_header; }

    /// Sets the header's sort order without repainting, and returns it.
    BOOL SetSortAscending(BOOL ascending);

    /// Draws a dark blue frame. A derived class that wants it adds
    /// `.On(WM_NCPAINT, &CZorStdListViewCtrl::OnNcPaint)` to its map.
    LRESULT OnNcPaint(zorui::Message& message);

protected:
    void OnSubclassed() override;

private:
    LRESULT OnCreate(zorui::Message& message);
    void SetUp();

    CZorStdHeaderCtrl m_header;
};

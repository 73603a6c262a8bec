#pragma once

#include <zorui/toolkit/header_control.h>
#include <zorui/toolkit/window_impl.h>

/// A header control that is painted flat and marks the sort column. Create it, or subclass the
/// header of a list view.
///
/// A click on another item makes that the sort column, ascending; a click on the sort column turns
/// the order round. Both happen before the control sends HDN_ITEMCLICK, where the host sorts.
class ZORUI_API CZorStdHeaderCtrl : public zorui::CWindowImpl<zorui::CHeaderCtrl>, zorui::Pinned {
public:
    CZorStdHeaderCtrl();

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    int GetSortColumn() const { return m_sortColumn; }
    void SetSortColumn(int column);

    /// These two leave repainting to the caller.
    void SetSortAscending(BOOL ascending) { m_sortAscending = ascending; }
    void ShowSortMark(BOOL show) { m_showSortMark = show; }
    BOOL IsSortAscending() const { return m_sortAscending; }
    BOOL IsSortMarkShown() const { return m_showSortMark; }

    /// Marks to use in place of the system's, from the moment the ascending one is set. They stay the
    /// host's, and the colour of their top-left pixel is transparent. A null argument keeps the
    /// present bitmap. Returns `descending`.
    HBITMAP SetSortMarkBitmaps(HBITMAP ascending, HBITMAP descending);

    /// The item under the cursor, or -1. The 8 pixels at each side of an item belong to the divider.
    int HitTestItem() const;
    void RedrawItem(int index) const;

private:
    void OnPaint(zorui::Message& message);
    void OnButtonDown();
    void OnButtonUp();
    HBITMAP SortMark() const;

    int m_hotItem = -1; ///< Held down with the left button.
    int m_sortColumn = 0;
    BOOL m_sortAscending = TRUE;
    HBITMAP m_hostAscendingMark = nullptr;
    HBITMAP m_hostDescendingMark = nullptr;
    zorui::UniqueBitmap m_ascendingMark;
    zorui::UniqueBitmap m_descendingMark;
    BOOL m_showSortMark = TRUE;
};

#pragma once

#include <zorui/toolkit/header_control.h>
#include <zorui/toolkit/window_impl.h>

class CZorListViewCtrlEx;

/// The header of a CZorListViewCtrlEx: painted flat or by the list's handler, with a mark on the sort
/// column. The list changes the column and the direction when an item is clicked.
class ZORUI_API CZorHeaderCtrlEx : public zorui::CWindowImpl<zorui::CHeaderCtrl>, zorui::Pinned {
public:
    explicit CZorHeaderCtrlEx(CZorListViewCtrlEx& owner);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    int GetSortColumn() const { return m_sortColumn; }
    void SetSortColumn(int column);
    BOOL IsSortAscending() const { return m_sortAscending; }
    void SetSortAscending(BOOL ascending);
    BOOL IsSortMarkShown() const { return m_showSortMark; }
    void ShowSortMark(BOOL show);

    /// The item that is held down with the left button, or -1.
    int GetPressedItem() const { return m_pressedItem; }
    void SetPressedItem(int item);

private:
    void OnMouseMove();
    void OnPaint(zorui::Message& message);
    void PaintHostBackgrounds(HDC dc) const;
    void PaintItem(HDC dc, int column, bool withFace) const;

    int m_pressedItem = -1;
    int m_sortColumn = 0;
    BOOL m_sortAscending = TRUE;
    zorui::UniqueBitmap m_ascendingMark;
    zorui::UniqueBitmap m_descendingMark;
    BOOL m_showSortMark = TRUE;
    CZorListViewCtrlEx& m_owner;
};

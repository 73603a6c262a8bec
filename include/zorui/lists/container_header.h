#pragma once

#include <zorui/lists/container_records.h>
#include <zorui/toolkit/header_control.h>
#include <zorui/toolkit/window_impl.h>

#include <vector>

class CZorListViewCtrl;

namespace zorui::container_list {
struct CellExtents;
}

/// The header of a CZorListViewCtrl. It paints each item from the column record whose id is the
/// item's index, and tells its owner which part of an item the mouse is over. Image lists and the
/// font stay the host's.
class ZORUI_API CZorHeaderCtrl : public zorui::CWindowImpl<zorui::CHeaderCtrl>, zorui::Pinned {
public:
    explicit CZorHeaderCtrl(CZorListViewCtrl* owner) : m_owner(owner) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Looks

    HIMAGELIST GetItemImages() const { return m_itemImages; }
    void SetItemImages(HIMAGELIST images);
    COLORREF GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(COLORREF color);
    /// The line under the header of a list with groups.
    COLORREF GetBottomLineColor() const { return m_bottomLineColor; }
    void SetBottomLineColor(COLORREF color);
    /// Null for the library's UI font.
    HFONT GetHeaderFont() const { return m_font; }
    void SetHeaderFont(HFONT font);

    // The sort mark shows when it is both drawn (the host's choice) and enabled (also by each click).

    /// Image 0 is descending, image 1 ascending.
    HIMAGELIST GetSortMarkImages() const { return m_sortMarkImages; }
    void SetSortMarkImages(HIMAGELIST images);
    BOOL GetDrawSortMark() const { return m_drawSortMark; }
    void SetDrawSortMark(BOOL draw);
    BOOL IsSortMarkEnabled() const { return m_sortMarkEnabled; }
    void EnableSortMark(BOOL enable);
    int GetSortColumn() const { return m_sortColumn; }
    void SetSortColumn(int column);
    BOOL IsSortAscending() const { return m_sortAscending; }
    void SetSortAscending(BOOL ascending);

    // Behaviour

    /// Fixed columns refuse every change of width, the host's own too: set the widths first.
    BOOL HasFixedColumns() const { return m_fixedColumns; }
    void SetFixedColumns(BOOL fixed) { m_fixedColumns = fixed; }
    /// The ZOR_LIST_PART_ value of the last mouse move.
    int GetHotPart() const { return m_hotPart; }

    // Column records. The owner's column operations keep them in step with the columns.

    /// Null if there is none. Valid until a record is added or removed.
    const ZorListColumnInfo* FindColumnInfo(int columnId) const;
    ZorListColumnInfo* FindColumnInfo(int columnId);
    /// FALSE if a record has that id.
    BOOL AppendColumnInfo(const ZorListColumnInfo& info);
    /// These two renumber the later records and the sort column.
    void InsertColumnInfo(ZorListColumnInfo info);
    void DeleteColumnInfo(int columnId);
    void DeleteAllColumnInfos();

private:
    void OnPaint(zorui::Message& message) const;
    void PaintItems(HDC dc) const;
    void PaintLines(HDC dc) const;
    void TrackHotPart(zorui::Message& message);
    zorui::container_list::CellExtents Measure(const ZorListColumnInfo& info) const;
    LRESULT OnSetCursor(zorui::Message& message) const;
    void ShiftColumnIds(int first, int step);

    HIMAGELIST m_itemImages = nullptr;
    HIMAGELIST m_sortMarkImages = nullptr;
    BOOL m_sortMarkEnabled = TRUE;
    BOOL m_sortAscending = TRUE;
    int m_sortColumn = -1;
    COLORREF m_background = RGB(230, 234, 238);
    std::vector<ZorListColumnInfo> m_columns;
    COLORREF m_bottomLineColor = RGB(222, 222, 222);
    HFONT m_font = nullptr;
    CZorListViewCtrl* m_owner;
    int m_hotPart = ZOR_LIST_PART_NONE;
    BOOL m_drawSortMark = FALSE;
    BOOL m_fixedColumns = FALSE;
};

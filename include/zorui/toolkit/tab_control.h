// The wrapper of the system's tab control.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CTabCtrl : public ControlWrapper<CTabCtrl> {
public:
    static constexpr const wchar_t* kClassName = WC_TABCONTROLW;
    using ControlWrapper::ControlWrapper;

    // Tabs

    int GetItemCount() const { return Send<int>(TCM_GETITEMCOUNT); }
    BOOL GetItem(int index, TCITEMW* item) const { return Send<BOOL>(TCM_GETITEMW, index, item); }
    BOOL SetItem(int index, const TCITEMW* item) const { return Send<BOOL>(TCM_SETITEMW, index, item); }
    int InsertItem(int index, const TCITEMW* item) const { return Send<int>(TCM_INSERTITEMW, index, item); }
    int InsertItem(int index, const wchar_t* text) const {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(text);
        return InsertItem(index, &item);
    }
    int AddItem(const wchar_t* text) const { return InsertItem(GetItemCount(), text); }
    BOOL DeleteItem(int index) const { return Send<BOOL>(TCM_DELETEITEM, index); }
    BOOL DeleteAllItems() const { return Send<BOOL>(TCM_DELETEALLITEMS); }
    HIMAGELIST GetImageList() const { return Send<HIMAGELIST>(TCM_GETIMAGELIST); }
    HIMAGELIST SetImageList(HIMAGELIST images) const { return Send<HIMAGELIST>(TCM_SETIMAGELIST, 0, images); }

    // Selection

    int GetCurSel() const { return Send<int>(TCM_GETCURSEL); }
    int SetCurSel(int index) const { return Send<int>(TCM_SETCURSEL, index); }
    int GetCurFocus() const { return Send<int>(TCM_GETCURFOCUS); }
    void SetCurFocus(int index) const { Send(TCM_SETCURFOCUS, index); }
    BOOL HighlightItem(int index, BOOL on = TRUE) const { return Send<BOOL>(TCM_HIGHLIGHTITEM, index, on); }

    // Geometry

    BOOL GetItemRect(int index, RECT* bounds) const { return Send<BOOL>(TCM_GETITEMRECT, index, bounds); }
    int GetRowCount() const { return Send<int>(TCM_GETROWCOUNT); }
    int HitTest(TCHITTESTINFO* hit) const { return Send<int>(TCM_HITTEST, 0, hit); }
    void AdjustRect(BOOL pageToWindow, RECT* rect) const { Send(TCM_ADJUSTRECT, pageToWindow, rect); }
    void SetItemSize(int width, int height) const { Send(TCM_SETITEMSIZE, 0, MAKELPARAM(width, height)); }
    int SetMinTabWidth(int width) const { return Send<int>(TCM_SETMINTABWIDTH, 0, width); }
    void SetPadding(int x, int y) const { Send(TCM_SETPADDING, 0, MAKELPARAM(x, y)); }

    HWND GetToolTips() const { return Send<HWND>(TCM_GETTOOLTIPS); }
    void SetToolTips(HWND tip) const { Send(TCM_SETTOOLTIPS, tip); }
};

} // namespace zorui

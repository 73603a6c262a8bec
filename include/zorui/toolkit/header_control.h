// The wrapper of the system's header control.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CHeaderCtrl : public ControlWrapper<CHeaderCtrl> {
public:
    static constexpr const wchar_t* kClassName = WC_HEADERW;
    using ControlWrapper::ControlWrapper;

    int GetItemCount() const { return Send<int>(HDM_GETITEMCOUNT); }
    BOOL GetItem(int index, HDITEMW* item) const { return Send<BOOL>(HDM_GETITEMW, index, item); }
    BOOL SetItem(int index, const HDITEMW* item) const { return Send<BOOL>(HDM_SETITEMW, index, item); }
    int InsertItem(int index, const HDITEMW* item) const { return Send<int>(HDM_INSERTITEMW, index, item); }
    BOOL DeleteItem(int index) const { return Send<BOOL>(HDM_DELETEITEM, index); }
    BOOL GetItemRect(int index, RECT* bounds) const { return Send<BOOL>(HDM_GETITEMRECT, index, bounds); }
    /// All zero for an item that does not exist.
    RECT ItemRect(int index) const {
        RECT bounds{};
        return GetItemRect(index, &bounds) ? bounds : RECT{};
    }
    int HitTest(HDHITTESTINFO* hit) const { return Send<int>(HDM_HITTEST, 0, hit); }
    BOOL Layout(HDLAYOUT* layout) const { return Send<BOOL>(HDM_LAYOUT, 0, layout); }
    HIMAGELIST GetImageList() const { return Send<HIMAGELIST>(HDM_GETIMAGELIST); }
    HIMAGELIST SetImageList(HIMAGELIST images) const { return Send<HIMAGELIST>(HDM_SETIMAGELIST, 0, images); }
    BOOL GetOrderArray(int count, int* order) const { return Send<BOOL>(HDM_GETORDERARRAY, count, order); }
    BOOL SetOrderArray(int count, const int* order) const { return Send<BOOL>(HDM_SETORDERARRAY, count, order); }
    int OrderToIndex(int order) const { return Send<int>(HDM_ORDERTOINDEX, order); }
};

} // namespace zorui

// Wrappers of the system's toolbar and rebar: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// A parameter named `id` is a button's command id; `index` is its position.
class CToolBarCtrl : public ControlWrapper<CToolBarCtrl> {
public:
    static constexpr const wchar_t* kClassName = TOOLBARCLASSNAMEW;
    using ControlWrapper::ControlWrapper;

    // Buttons

    /// Must precede the first button.
    void SetButtonStructSize() const { Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON)); }
    BOOL AddButtons(int count, const TBBUTTON* buttons) const { return Send<BOOL>(TB_ADDBUTTONSW, count, buttons); }
    BOOL InsertButton(int index, const TBBUTTON* button) const { return Send<BOOL>(TB_INSERTBUTTONW, index, button); }
    BOOL DeleteButton(int index) const { return Send<BOOL>(TB_DELETEBUTTON, index); }
    int GetButtonCount() const { return Send<int>(TB_BUTTONCOUNT); }
    BOOL GetButton(int index, TBBUTTON* button) const { return Send<BOOL>(TB_GETBUTTON, index, button); }
    /// Returns the button's index, or -1.
    int GetButtonInfo(int id, TBBUTTONINFOW* info) const { return Send<int>(TB_GETBUTTONINFOW, id, info); }
    BOOL SetButtonInfo(int id, const TBBUTTONINFOW* info) const { return Send<BOOL>(TB_SETBUTTONINFOW, id, info); }
    /// Returns the length, or -1. A null buffer asks for the length alone.
    int GetButtonText(int id, wchar_t* text) const { return Send<int>(TB_GETBUTTONTEXTW, id, text); }
    int CommandToIndex(int id) const { return Send<int>(TB_COMMANDTOINDEX, id); }

    // States

    int GetState(int id) const { return Send<int>(TB_GETSTATE, id); }
    BOOL SetState(int id, UINT state) const { return Send<BOOL>(TB_SETSTATE, id, state); }
    BOOL EnableButton(int id, BOOL enable = TRUE) const { return Send<BOOL>(TB_ENABLEBUTTON, id, enable); }
    BOOL CheckButton(int id, BOOL check = TRUE) const { return Send<BOOL>(TB_CHECKBUTTON, id, check); }
    BOOL PressButton(int id, BOOL press = TRUE) const { return Send<BOOL>(TB_PRESSBUTTON, id, press); }
    BOOL HideButton(int id, BOOL hide = TRUE) const { return Send<BOOL>(TB_HIDEBUTTON, id, hide); }
    BOOL IsButtonEnabled(int id) const { return Send<BOOL>(TB_ISBUTTONENABLED, id); }
    BOOL IsButtonChecked(int id) const { return Send<BOOL>(TB_ISBUTTONCHECKED, id); }
    BOOL IsButtonPressed(int id) const { return Send<BOOL>(TB_ISBUTTONPRESSED, id); }
    BOOL IsButtonHidden(int id) const { return Send<BOOL>(TB_ISBUTTONHIDDEN, id); }
    int GetHotItem() const { return Send<int>(TB_GETHOTITEM); }
    int SetHotItem(int index) const { return Send<int>(TB_SETHOTITEM, index); }
    /// While on, the hot item stays when the mouse leaves the toolbar.
    BOOL SetAnchorHighlight(BOOL anchor = TRUE) const { return Send<BOOL>(TB_SETANCHORHIGHLIGHT, anchor); }

    // Images. The setters return the previous list; no list is owned.

    HIMAGELIST GetImageList() const { return Send<HIMAGELIST>(TB_GETIMAGELIST); }
    HIMAGELIST SetImageList(HIMAGELIST images) const { return Send<HIMAGELIST>(TB_SETIMAGELIST, 0, images); }
    HIMAGELIST GetHotImageList() const { return Send<HIMAGELIST>(TB_GETHOTIMAGELIST); }
    HIMAGELIST SetHotImageList(HIMAGELIST images) const { return Send<HIMAGELIST>(TB_SETHOTIMAGELIST, 0, images); }
    HIMAGELIST GetDisabledImageList() const { return Send<HIMAGELIST>(TB_GETDISABLEDIMAGELIST); }
    HIMAGELIST SetDisabledImageList(HIMAGELIST images) const {
        return Send<HIMAGELIST>(TB_SETDISABLEDIMAGELIST, 0, images);
    }
    BOOL SetBitmapSize(int width, int height) const { return Send<BOOL>(TB_SETBITMAPSIZE, 0, MAKELONG(width, height)); }

    // Layout

    BOOL GetItemRect(int index, RECT* bounds) const { return Send<BOOL>(TB_GETITEMRECT, index, bounds); }
    /// All zero for a button that is hidden or missing.
    RECT ItemRect(int index) const {
        RECT bounds{};
        return GetItemRect(index, &bounds) ? bounds : RECT{};
    }
    /// The index of the button at a client point; negative when there is none.
    int HitTest(POINT point) const { return Send<int>(TB_HITTEST, 0, &point); }
    SIZE GetButtonSize() const {
        const auto packed = Send<DWORD>(TB_GETBUTTONSIZE);
        return {LOWORD(packed), HIWORD(packed)};
    }
    BOOL SetButtonSize(int width, int height) const { return Send<BOOL>(TB_SETBUTTONSIZE, 0, MAKELONG(width, height)); }
    void SetPadding(int x, int y) const { Send(TB_SETPADDING, 0, MAKELONG(x, y)); }
    BOOL GetMaxSize(SIZE* size) const { return Send<BOOL>(TB_GETMAXSIZE, 0, size); }
    int GetRows() const { return Send<int>(TB_GETROWS); }
    void AutoSize() const { Send(TB_AUTOSIZE); }
    DWORD GetExtendedStyle() const { return Send<DWORD>(TB_GETEXTENDEDSTYLE); }
    DWORD SetExtendedStyle(DWORD style) const { return Send<DWORD>(TB_SETEXTENDEDSTYLE, 0, style); }
    HWND GetToolTips() const { return Send<HWND>(TB_GETTOOLTIPS); }
};

class CReBarCtrl : public ControlWrapper<CReBarCtrl> {
public:
    static constexpr const wchar_t* kClassName = REBARCLASSNAMEW;
    using ControlWrapper::ControlWrapper;

    /// A record that every version of the common controls accepts; the older ones refuse its full size.
    static REBARBANDINFOW BandInfo(UINT mask) {
        REBARBANDINFOW band{};
        band.cbSize = offsetof(REBARBANDINFOW, cxHeader) + sizeof(band.cxHeader);
        band.fMask = mask;
        return band;
    }

    int GetBandCount() const { return Send<int>(RB_GETBANDCOUNT); }
    /// Index -1 appends.
    BOOL InsertBand(int index, const REBARBANDINFOW* band) const { return Send<BOOL>(RB_INSERTBANDW, index, band); }
    BOOL DeleteBand(int index) const { return Send<BOOL>(RB_DELETEBAND, index); }
    BOOL GetBandInfo(int index, REBARBANDINFOW* band) const { return Send<BOOL>(RB_GETBANDINFOW, index, band); }
    BOOL SetBandInfo(int index, const REBARBANDINFOW* band) const { return Send<BOOL>(RB_SETBANDINFOW, index, band); }
    BOOL ShowBand(int index, BOOL show) const { return Send<BOOL>(RB_SHOWBAND, index, show); }
    int GetBarHeight() const { return Send<int>(RB_GETBARHEIGHT); }
};

} // namespace zorui

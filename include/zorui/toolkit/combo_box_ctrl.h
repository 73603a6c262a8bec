// The wrapper of the system's combo box: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class ZORUI_API CComboBox : public ControlWrapper<CComboBox> {
public:
    static constexpr const wchar_t* kClassName = WC_COMBOBOXW;
    using ControlWrapper::ControlWrapper;

    // Entries

    int GetCount() const { return Send<int>(CB_GETCOUNT); }
    int AddString(const wchar_t* text) const { return Send<int>(CB_ADDSTRING, 0, text); }
    int InsertString(int index, const wchar_t* text) const { return Send<int>(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) const { return Send<int>(CB_DELETESTRING, index); }
    void ResetContent() const { Send(CB_RESETCONTENT); }
    int FindString(int after, const wchar_t* prefix) const { return Send<int>(CB_FINDSTRING, after, prefix); }
    int FindStringExact(int after, const wchar_t* text) const { return Send<int>(CB_FINDSTRINGEXACT, after, text); }
    int GetLBTextLen(int index) const { return Send<int>(CB_GETLBTEXTLEN, index); }
    int GetLBText(int index, wchar_t* buffer) const { return Send<int>(CB_GETLBTEXT, index, buffer); }
    /// Of any length. Empty for a bad index, and in a combo box that keeps no strings.
    std::wstring ItemText(int index) const;
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) const { return Send<int>(CB_SETITEMDATA, index, data); }

    // The selection field

    int GetCurSel() const { return Send<int>(CB_GETCURSEL); }
    int SetCurSel(int index) const { return Send<int>(CB_SETCURSEL, index); }
    int SelectString(int after, const wchar_t* prefix) const { return Send<int>(CB_SELECTSTRING, after, prefix); }
    BOOL LimitText(int limit) const { return Send<BOOL>(CB_LIMITTEXT, limit); }
    BOOL SetEditSel(int start, int end) const { return Send<BOOL>(CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }

    // The list. For heights, index -1 is the selection field.

    int GetItemHeight(int index) const { return Send<int>(CB_GETITEMHEIGHT, index); }
    int SetItemHeight(int index, int height) const { return Send<int>(CB_SETITEMHEIGHT, index, height); }
    int GetDroppedWidth() const { return Send<int>(CB_GETDROPPEDWIDTH); }
    int SetDroppedWidth(int width) const { return Send<int>(CB_SETDROPPEDWIDTH, width); }
    BOOL GetDroppedState() const { return Send<BOOL>(CB_GETDROPPEDSTATE); }
    void ShowDropDown(BOOL show = TRUE) const { Send(CB_SHOWDROPDOWN, show); }

    /// The child windows and rectangles; all zero without a window.
    COMBOBOXINFO Info() const;
};

} // namespace zorui

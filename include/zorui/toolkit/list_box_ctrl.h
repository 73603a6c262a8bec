// The wrapper of the system's list box: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class ZORUI_API CListBox : public ControlWrapper<CListBox> {
public:
    static constexpr const wchar_t* kClassName = WC_LISTBOXW;
    using ControlWrapper::ControlWrapper;

    // Entries

    int GetCount() const { return Send<int>(LB_GETCOUNT); }
    int AddString(const wchar_t* text) const { return Send<int>(LB_ADDSTRING, 0, text); }
    int InsertString(int index, const wchar_t* text) const { return Send<int>(LB_INSERTSTRING, index, text); }
    int DeleteString(int index) const { return Send<int>(LB_DELETESTRING, index); }
    void ResetContent() const { Send(LB_RESETCONTENT); }
    int InitStorage(int entries, UINT bytes) const { return Send<int>(LB_INITSTORAGE, entries, bytes); }
    int FindString(int after, const wchar_t* prefix) const { return Send<int>(LB_FINDSTRING, after, prefix); }
    int FindStringExact(int after, const wchar_t* text) const { return Send<int>(LB_FINDSTRINGEXACT, after, text); }
    int GetTextLen(int index) const { return Send<int>(LB_GETTEXTLEN, index); }
    int GetText(int index, wchar_t* buffer) const { return Send<int>(LB_GETTEXT, index, buffer); }
    /// Of any length. Empty for a bad index, and in a list that keeps no strings.
    std::wstring ItemText(int index) const;
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(LB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) const { return Send<int>(LB_SETITEMDATA, index, data); }

    // Selection

    int GetCurSel() const { return Send<int>(LB_GETCURSEL); }
    int SetCurSel(int index) const { return Send<int>(LB_SETCURSEL, index); }
    int SelectString(int after, const wchar_t* prefix) const { return Send<int>(LB_SELECTSTRING, after, prefix); }
    int GetSel(int index) const { return Send<int>(LB_GETSEL, index); }
    int SetSel(int index, BOOL select = TRUE) const { return Send<int>(LB_SETSEL, select, index); }
    int GetSelCount() const { return Send<int>(LB_GETSELCOUNT); }
    int GetSelItems(int capacity, int* indexes) const { return Send<int>(LB_GETSELITEMS, capacity, indexes); }
    int GetCaretIndex() const { return Send<int>(LB_GETCARETINDEX); }
    int SetCaretIndex(int index) const { return Send<int>(LB_SETCARETINDEX, index); }

    // Geometry

    int GetTopIndex() const { return Send<int>(LB_GETTOPINDEX); }
    int SetTopIndex(int index) const { return Send<int>(LB_SETTOPINDEX, index); }
    int GetItemHeight(int index) const { return Send<int>(LB_GETITEMHEIGHT, index); }
    int SetItemHeight(int index, int height) const { return Send<int>(LB_SETITEMHEIGHT, index, height); }
    int GetItemRect(int index, RECT* bounds) const { return Send<int>(LB_GETITEMRECT, index, bounds); }
    int GetHorizontalExtent() const { return Send<int>(LB_GETHORIZONTALEXTENT); }
    void SetHorizontalExtent(int width) const { Send(LB_SETHORIZONTALEXTENT, width); }
    void SetColumnWidth(int width) const { Send(LB_SETCOLUMNWIDTH, width); }
};

} // namespace zorui

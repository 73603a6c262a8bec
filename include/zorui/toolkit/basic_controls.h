// Wrappers of the system's button, static and edit controls: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CButton : public ControlWrapper<CButton> {
public:
    static constexpr const wchar_t* kClassName = WC_BUTTONW;
    using ControlWrapper::ControlWrapper;

    int GetCheck() const { return Send<int>(BM_GETCHECK); }
    void SetCheck(int check) const { Send(BM_SETCHECK, check); }
    UINT GetState() const { return Send<UINT>(BM_GETSTATE); }
    void SetState(BOOL highlight) const { Send(BM_SETSTATE, highlight); }
    UINT GetButtonStyle() const { return LOWORD(GetStyle()); }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) const { Send(BM_SETSTYLE, style, redraw); }
    void Click() const { Send(BM_CLICK); }
};

class CStatic : public ControlWrapper<CStatic> {
public:
    static constexpr const wchar_t* kClassName = WC_STATICW;
    using ControlWrapper::ControlWrapper;

    HICON GetIcon() const { return Send<HICON>(STM_GETICON); }
    HICON SetIcon(HICON icon) const { return Send<HICON>(STM_SETICON, icon); }
    HBITMAP GetBitmap() const { return Send<HBITMAP>(STM_GETIMAGE, IMAGE_BITMAP); }
    HBITMAP SetBitmap(HBITMAP bitmap) const { return Send<HBITMAP>(STM_SETIMAGE, IMAGE_BITMAP, bitmap); }
};

class CEdit : public ControlWrapper<CEdit> {
public:
    static constexpr const wchar_t* kClassName = WC_EDITW;
    using ControlWrapper::ControlWrapper;

    void GetSel(int& start, int& end) const { Send(EM_GETSEL, &start, &end); }
    void SetSel(int start, int end) const { Send(EM_SETSEL, start, end); }
    void SetSelAll() const { SetSel(0, -1); }
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE) const { Send(EM_REPLACESEL, canUndo, text); }
    UINT GetLimitText() const { return Send<UINT>(EM_GETLIMITTEXT); }
    void SetLimitText(UINT limit) const { Send(EM_SETLIMITTEXT, limit); }
    BOOL GetModify() const { return Send<BOOL>(EM_GETMODIFY); }
    void SetModify(BOOL modified = TRUE) const { Send(EM_SETMODIFY, modified); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) const { return Send<BOOL>(EM_SETREADONLY, readOnly); }
    void SetMargins(UINT left, UINT right) const {
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(left, right));
    }
    BOOL CanUndo() const { return Send<BOOL>(EM_CANUNDO); }
    BOOL Undo() const { return Send<BOOL>(EM_UNDO); }
    void Cut() const { Send(WM_CUT); }
    void Copy() const { Send(WM_COPY); }
    void Paste() const { Send(WM_PASTE); }
    void Clear() const { Send(WM_CLEAR); }
};

} // namespace zorui

// Wrapper of the system's status bar: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CStatusBarCtrl : public ControlWrapper<CStatusBarCtrl> {
public:
    static constexpr const wchar_t* kClassName = STATUSCLASSNAMEW;
    using ControlWrapper::ControlWrapper;

    /// Returns the number of parts, however many right edges were asked for.
    int GetParts(int count, int* rightEdges) const { return Send<int>(SB_GETPARTS, count, rightEdges); }
    BOOL SetParts(int count, const int* rightEdges) const { return Send<BOOL>(SB_SETPARTS, count, rightEdges); }
    BOOL GetRect(int part, RECT* bounds) const { return Send<BOOL>(SB_GETRECT, part, bounds); }
    int GetTextLength(int part) const { return LOWORD(Send(SB_GETTEXTLENGTHW, part)); }
    int GetText(int part, wchar_t* text) const { return LOWORD(Send(SB_GETTEXTW, part, text)); }
    BOOL SetText(int part, const wchar_t* text, int type = 0) const {
        return Send<BOOL>(SB_SETTEXTW, part | type, text);
    }
    BOOL IsSimple() const { return Send<BOOL>(SB_ISSIMPLE); }
    void SetSimple(BOOL simple = TRUE) const { Send(SB_SIMPLE, simple); }
    void SetMinHeight(int height) const { Send(SB_SETMINHEIGHT, height); }
    COLORREF SetBkColor(COLORREF color) const { return Send<COLORREF>(SB_SETBKCOLOR, 0, color); }
};

} // namespace zorui

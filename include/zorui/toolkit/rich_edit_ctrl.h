// The wrapper of the RichEdit 2.0 control. Positions are the control's own: a line break counts as one.
#pragma once

#include <zorui/toolkit/basic_controls.h>

#include <richedit.h>

namespace zorui {

class ZORUI_API CRichEditCtrl : public CEdit {
public:
    static constexpr const wchar_t* kClassName = RICHEDIT_CLASSW;
    using CEdit::CEdit;

    HWND Create(HWND parent, Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, MenuOrId id = {}, void* param = nullptr) {
        m_hWnd = CreateWindowOfClass(kClassName, {parent, placement, text, style, exStyle, id, param});
        return m_hWnd;
    }

    int CharCount() const;
    /// The part of the range that exists. A line break is a single CR.
    std::wstring TextRange(CHARRANGE range) const;
    int GetLineCount() const { return Send<int>(EM_GETLINECOUNT); }
    int CharFromPos(POINT point) const { return Send<int>(EM_CHARFROMPOS, 0, &point); }

    CHARRANGE Selection() const;
    void Select(CHARRANGE range) const { Send(EM_EXSETSEL, 0, &range); }
    void ScrollCaret() const { Send(EM_SCROLLCARET); }

    CHARFORMAT2W SelectionFormat() const;
    /// `scope`: SCF_ flags. The size of `format` is filled in here.
    BOOL SetCharFormat(UINT scope, CHARFORMAT2W format) const;

    DWORD GetEventMask() const { return Send<DWORD>(EM_GETEVENTMASK); }
    DWORD SetEventMask(DWORD mask) const { return Send<DWORD>(EM_SETEVENTMASK, 0, mask); }
    void ModifyEventMask(DWORD remove, DWORD add) const { SetEventMask((GetEventMask() & ~remove) | add); }

    BOOL CanPaste(UINT format = 0) const { return Send<BOOL>(EM_CANPASTE, format); }
    void PasteSpecial(UINT format) const { Send(EM_PASTESPECIAL, format); }
};

} // namespace zorui

// What the source files of CZorUIRichEdit share.
#pragma once

#include <zorui/controls/rich_edit.h>

#include <zorui/toolkit/notify.h>

namespace zorui {

// The control posts these to itself.
constexpr UINT kDeferredLineCheck = WM_USER + 3821;
constexpr UINT kDeferredRepaint = WM_USER + 3822;

/// Keeps EN_CHANGE back until the end of the scope. It holds only the handle, so the object may go meanwhile.
class ScopedSilence : Pinned {
public:
    explicit ScopedSilence(HWND edit) : m_edit(edit), m_reported(m_edit.GetEventMask() & ENM_CHANGE) {
        m_edit.ModifyEventMask(ENM_CHANGE, 0);
    }
    ~ScopedSilence() { m_edit.ModifyEventMask(0, m_reported); }

private:
    CRichEditCtrl m_edit;
    DWORD m_reported;
};

/// Formats exactly the selection, or what is typed next. SCF_WORD widens that to words, which need not end
/// at a separator.
void ApplyFormat(CRichEditCtrl edit, const ZorRichEditFormat& format, UINT scope = SCF_SELECTION);

inline POINT BottomLeft(const RECT& rect) {
    return {rect.left, rect.bottom};
}

} // namespace zorui

template <class Record>
LRESULT CZorUIRichEdit::NotifyOwner(UINT code, Record& record) const {
    return zorui::SendNotify(m_hWnd, FilterReceiver(), code, record);
}

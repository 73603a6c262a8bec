// What several controls do alike when they start.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// Disabled text wherever the skin has no say.
constexpr COLORREF kClassicDisabledTextColor = RGB(172, 168, 153);

inline bool IsDialog(CWindow window) {
    return window.IsOfClass(L"#32770");
}

/// The key that the dialog manager asks about with WM_GETDLGCODE; 0 if it asks about none.
inline UINT KeyInQuestion(const Message& getDialogCode) {
    const MSG* pending = getDialogCode.As<MSG>();
    return pending && pending->message == WM_KEYDOWN ? FromParam<UINT>(pending->wParam) : 0;
}

/// The UISF_ flags after a WM_UPDATEUISTATE.
inline UINT UpdatedUIState(UINT state, WORD action, UINT flags) {
    switch (action) {
    case UIS_SET:
        return state | flags;
    case UIS_CLEAR:
        return state & ~flags;
    case UIS_INITIALIZE:
        return flags;
    default:
        return state;
    }
}

} // namespace zorui

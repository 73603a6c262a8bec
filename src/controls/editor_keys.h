// What in-place editors do alike with keys.
#pragma once

#include <zorui/toolkit/basic_controls.h>

namespace zorui {

/// Whether the key is an arrow that has nowhere to go in the editor's one line.
inline bool IsIdleArrowKey(CEdit editor, UINT key) {
    int start = 0;
    int end = 0;
    editor.GetSel(start, end);
    const bool noSelection = start == end;
    return key == VK_UP || key == VK_DOWN || (key == VK_LEFT && noSelection && start == 0) ||
           (key == VK_RIGHT && noSelection && end == ::GetWindowTextLengthW(editor));
}

/// A handler for WM_GETDLGCODE that keeps every key from the dialog manager.
inline LRESULT WantEveryKey(Message& message) {
    return message.Default() | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

} // namespace zorui

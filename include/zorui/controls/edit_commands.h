// The commands of an Edit menu, for any class built on an edit or rich-edit wrapper.
#pragma once

#include <zorui/core/resource_ids.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/message_map.h>

namespace zorui {

/// Handles WM_COMMAND with the ID_EDIT_ ids by calling the operations of `Edit`, which derives from this
/// mixin and may have, for instance, a `Paste` of its own.
template <class Edit>
class CEditCommands {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
        Edit& edit = static_cast<Edit&>(*this);
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnCommand(ID_EDIT_CLEAR, [&] { edit.Clear(); })
            .OnCommand(ID_EDIT_CLEAR_ALL, [&] { edit.ClearAll(); })
            .OnCommand(ID_EDIT_COPY, [&] { edit.Copy(); })
            .OnCommand(ID_EDIT_CUT, [&] { edit.Cut(); })
            .OnCommand(ID_EDIT_PASTE, [&] { edit.Paste(); })
            .OnCommand(ID_EDIT_SELECT_ALL, [&] { edit.SetSelAll(); })
            .OnCommand(ID_EDIT_UNDO, [&] { edit.Undo(); })
            .Handled();
    }

    /// Can be undone, unlike setting an empty text.
    void ClearAll() const {
        const CEdit edit = static_cast<const Edit&>(*this).m_hWnd;
        edit.SetSelAll();
        edit.Clear();
    }
};

} // namespace zorui

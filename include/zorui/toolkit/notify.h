// How a control speaks to its owner.
#pragma once

#include <zorui/export.h>

#include <type_traits>

namespace zorui {

/// Who hears from `control`: the notify window that the host set, else the parent.
ZORUI_API HWND NotifyTarget(HWND control, HWND notifyWindow = nullptr);

/// WM_COMMAND with the control's id and `code`. A target that is no window gets nothing and answers 0.
ZORUI_API LRESULT SendCommand(HWND control, HWND target, WORD code);

/// WM_NOTIFY with a header that names the control; wParam is the control's id.
ZORUI_API LRESULT SendNotify(HWND control, HWND target, UINT code);

/// The same with a record that begins with an NMHDR, which is filled in here.
ZORUI_API LRESULT SendNotify(HWND control, HWND target, UINT code, NMHDR& header);

template <class Record>
    requires std::is_standard_layout_v<Record> &&(sizeof(Record) > sizeof(NMHDR)) LRESULT
        SendNotify(HWND control, HWND target, UINT code, Record& record) {
        return SendNotify(control, target, code, reinterpret_cast<NMHDR&>(record));
    }

} // namespace zorui

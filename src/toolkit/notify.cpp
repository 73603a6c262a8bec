#include <zorui/toolkit/notify.h>

#include <zorui/toolkit/message.h>

namespace zorui {

HWND NotifyTarget(HWND control, HWND notifyWindow) {
    return notifyWindow ? notifyWindow : ::GetParent(control);
}

LRESULT SendCommand(HWND control, HWND target, WORD code) {
    return ::IsWindow(target) ? Send(target, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code), control) : 0;
}

LRESULT SendNotify(HWND control, HWND target, UINT code) {
    NMHDR header{};
    return SendNotify(control, target, code, header);
}

LRESULT SendNotify(HWND control, HWND target, UINT code, NMHDR& header) {
    header = {control, static_cast<UINT_PTR>(::GetDlgCtrlID(control)), code};
    return ::IsWindow(target) ? Send(target, WM_NOTIFY, header.idFrom, &header) : 0;
}

} // namespace zorui

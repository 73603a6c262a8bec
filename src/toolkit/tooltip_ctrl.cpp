#include <zorui/toolkit/tooltip_ctrl.h>

#include <zorui/toolkit/strings.h>

#include <utility>

namespace zorui {

bool HoldsText(const NMTTDISPINFOW& request) {
    if (request.szText[0] != L'\0') {
        return true;
    }
    if (!request.lpszText || request.lpszText == LPSTR_TEXTCALLBACKW) {
        return false;
    }
    return IS_INTRESOURCE(request.lpszText) || request.lpszText[0] != L'\0';
}

LRESULT RelayTextRequest(NMTTDISPINFOW& request, HWND target, HWND from, UINT_PTR id, UINT code) {
    if (!target) {
        return 0;
    }
    const NMHDR original = std::exchange(request.hdr, {from, id, code});
    const LRESULT answer = Send(target, WM_NOTIFY, id, &request);
    request.hdr = original;
    return answer;
}

void AnswerFromResource(NMTTDISPINFOW& request, HINSTANCE module, UINT stringId) {
    if (!HoldsText(request) && CopyTruncated(request.szText, LoadResourceString(module, stringId)) > 0) {
        request.lpszText = request.szText;
    }
}

} // namespace zorui

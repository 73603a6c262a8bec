// What a CZorButtonEx is called: in its tooltip and by a screen reader.
#include <zorui/controls/button_ex.h>

#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

BOOL CZorButtonEx::SetToolTipText(const wchar_t* text) {
    const CWindow parent = GetParent();
    const HWND button = m_hWnd;
    const auto previous = std::exchange(m_toolTip, text ? std::optional<std::wstring>{text} : std::nullopt);
    if (!text && previous) {
        parent.Send(ZOR_UM_TOOLTIP_DELTOOL, button, previous->c_str());
    } else if (text && !m_toolTip->empty()) {
        const std::wstring announced = *m_toolTip;
        UpdateAccName();
        parent.Send(ZOR_UM_TOOLTIP_ADDTOOL, button, announced.c_str());
    }
    return TRUE;
}

void CZorButtonEx::OnDestroy() {
    const auto text = m_toolTip;
    GetParent().Send(ZOR_UM_TOOLTIP_DELTOOL, m_hWnd, text ? text->c_str() : nullptr);
}

void CZorButtonEx::OnToolTipTextRequest(Message& message) {
    if (m_toolTip && !m_toolTip->empty()) {
        message.As<NMTTDISPINFOW>()->lpszText = m_toolTip->data();
    }
    message.PassOn();
}

int CZorButtonEx::UpdateAccName() {
    const auto alive = Watch();
    const CWindow window = m_hWnd;
    std::wstring name = m_toolTip.value_or(std::wstring{});
    if (name.empty()) {
        name = AskParentForName();
    }
    if (name.empty()) {
        name = window.Text();
    }
    if (alive) {
        SetAccName(name.c_str());
    }
    return -1;
}

/// Owners know a control's name in one of three ways. Only the request's own buffer is read.
std::wstring CZorButtonEx::AskParentForName() const {
    const CWindow parent = GetParent();
    const auto viewId = static_cast<UINT_PTR>(GetID());
    const auto controlId = static_cast<UINT_PTR>(GetDlgCtrlID());
    const HWND button = m_hWnd;

    ZorTooltipTextRecord record{};
    NMTTDISPINFOW& request = record.info;
    for (const UINT code : {ZOR_NM_TOOLTIP_GETTEXT, UINT{TTN_GETDISPINFOW}}) {
        request.hdr = {button, viewId, code};
        request.lpszText = request.szText;
        parent.Send(WM_NOTIFY, viewId, &request);
        if (const auto name = TextIn(request.szText); !name.empty()) {
            return std::wstring{name};
        }
    }
    request.hdr.idFrom = controlId;
    return QueryWindowTextByMessage(parent, CHILDID_SELF, &record).substr(0, std::size(request.szText) - 1);
}

#include <zorui/core/mixins/background.h>

#include <zorui/c_api.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr int kFocusRectInset = 2;

bool IsEditBox(CWindow window) {
    return window.IsOfClass(WC_EDITW) || window.IsOfClass(L"ZorEditBox");
}

} // namespace

CZorPaintBkgnd::CZorPaintBkgnd(HostRef host) : CZorPaintBkgnd(host, CZorSkinMgrUILib::GetBkColor()) {}

BOOL CZorPaintBkgnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_ERASEBKGND, &CZorPaintBkgnd::OnEraseBkgnd)
        .Handled();
}

BOOL CZorPaintBkgnd::OnEraseBkgnd(const Message& message) const {
    if (!m_host.HasHost()) {
        return FALSE;
    }
    FillSolid(message.DC(), m_host.Window().ClientRect(), m_color);
    return TRUE;
}

CZorTransparentButtonBk::CZorTransparentButtonBk(HostRef host)
    : m_host(host), m_color(CZorSkinMgrUILib::GetBkColor()) {}

CZorTransparentButtonBk::CZorTransparentButtonBk(HostRef host, COLORREF color) : CZorTransparentButtonBk(host) {
    SetTextBkColor(color);
}

CZorTransparentButtonBk::CZorTransparentButtonBk(const CZorTransparentButtonBk& other)
    : CMessageMap(other), m_host(other.m_host) {
    *this = other;
}

CZorTransparentButtonBk& CZorTransparentButtonBk::operator=(const CZorTransparentButtonBk& other) {
    m_color = other.m_color;
    m_brush.reset(other.m_brush ? ::CreateSolidBrush(m_color) : nullptr);
    return *this;
}

void CZorTransparentButtonBk::SetTextBkColor(COLORREF color) {
    if (color != m_color) {
        m_color = color;
        m_brush.reset(::CreateSolidBrush(color));
    }
}

BOOL CZorTransparentButtonBk::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                   DWORD mapId) {
    return m_host.HasHost() && MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
                                   .On({WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}, &CZorTransparentButtonBk::OnCtlColorStatic)
                                   .Handled();
}

LRESULT CZorTransparentButtonBk::OnCtlColorStatic(const Message& message) const {
    if (!message.Control()) {
        return SystemAnswer(message);
    }
    // The edit control of Windows 2000 fills behind its text whatever the mode.
    if (ZorUI_GetOSVersion() == ZOR_OS_2000 && IsEditBox(message.Control())) {
        ::SetBkColor(message.DC(), m_color);
    }
    ::SetBkMode(message.DC(), TRANSPARENT);

    const HBRUSH brush = m_brush ? m_brush.get() : CZorSkinMgrUILib::GetBkBrush();
    return brush ? ToParam(brush) : SystemAnswer(message);
}

LRESULT CZorTransparentButtonBk::OnCtlColorBtn(const Message& message) const {
    // Tested as bits, these two take in group boxes and owner-drawn buttons as well.
    const CWindow button = message.Control();
    if (!button.HasStyle(BS_AUTOCHECKBOX) && !button.HasStyle(BS_AUTORADIOBUTTON)) {
        return SystemAnswer(message);
    }
    ::SetBkMode(message.DC(), TRANSPARENT);
    return ToParam(m_brush.get());
}

LRESULT CZorTransparentButtonBk::SystemAnswer(const Message& message) const {
    return ::DefWindowProcW(m_host, message.id, message.wParam, message.lParam);
}

BOOL DrawFocusRectIfFocused(HWND window, HDC dc, const RECT* bounds) {
    const CWindow target = window;
    if (!dc || !target.IsWindow()) {
        return FALSE;
    }
    if (target.HasFocus()) {
        const RECT frame = bounds ? *bounds : Deflated(target.ClientRect(), kFocusRectInset, kFocusRectInset);
        ::DrawFocusRect(dc, &frame);
    }
    return TRUE;
}

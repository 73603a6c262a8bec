#include <zorui/core/effects/shadow_map.h>

#include "core/effects/show_in_place.h"

#include <zorui/core/monitor.h>

using namespace zorui;

namespace {

/// Until the host's first move or change of size.
constexpr int kInitialWidth = 600;

RECT ShadowBounds(const RECT& host, const RECT& margin, const RECT& inset) {
    const RECT grown{host.left - margin.left, host.top - margin.top, host.right + margin.right,
                     host.bottom + margin.bottom};
    return Deflated(grown, inset);
}

} // namespace

CZorUIUtil::~CZorUIUtil() = default;

CZorUIShadowWndMap::~CZorUIShadowWndMap() {
    DestroyShadow();
}

BOOL CZorUIShadowWndMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe({WM_CREATE, WM_INITDIALOG}, [this] { CreateShadow(); })
        .Observe(WM_SIZE, [this] { UpdateShadowPos(TRUE); })
        .Observe(WM_MOVE, [this] { UpdateShadowPos(NeedRedraw()); })
        .Observe(WM_SHOWWINDOW, &CZorUIShadowWndMap::OnShowWindow)
        .Observe(WM_DESTROY, &CZorUIShadowWndMap::DestroyShadow)
        .Handled();
}

void CZorUIShadowWndMap::OnShowWindow(const Message& message) {
    if (message.wParam) {
        UpdateShadow();
    } else {
        ShowShadow(FALSE);
    }
}

void CZorUIShadowWndMap::GetShadowStrip(CZorAlphaStrip* strip) const {
    StoreIfAsked(strip, m_shadow.GetStrip());
}

void CZorUIShadowWndMap::SetStretchMode(int mode, int left, int top, int right, int bottom) {
    m_shadow.SetStretchMode(mode, {left, top, right, bottom});
}

void CZorUIShadowWndMap::GetStretchMode(int* mode, RECT* edges) const {
    StoreIfAsked(mode, m_shadow.GetStretchMode());
    StoreIfAsked(edges, m_shadow.GetEdges());
}

void CZorUIShadowWndMap::GetShadowMargin(RECT* margin) const {
    StoreIfAsked(margin, m_margin);
}

BOOL CZorUIShadowWndMap::EnableShadow(BOOL enable) {
    const BOOL previous = std::exchange(m_enabled, enable);
    if (!enable && m_shadow.IsWindow()) {
        m_shadow.ShowWindow(SW_HIDE);
    }
    return previous;
}

HWND CZorUIShadowWndMap::CreateShadow() {
    if (!m_enabled || !m_host.Window().IsWindow()) {
        return nullptr;
    }
    const CZorAlphaStrip& strip = m_shadow.GetStrip();
    if (m_shadow.IsWindow() || strip.IsNull()) {
        return m_shadow.m_hWnd;
    }
    return m_shadow.Create(m_host, RectOf({kInitialWidth, strip.GetHeight()}), nullptr, WS_POPUPWINDOW,
                           WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT);
}

void CZorUIShadowWndMap::DestroyShadow() {
    m_shadow.DestroyWindow();
}

bool CZorUIShadowWndMap::IsShadowInUse() const {
    return m_enabled && m_host.Window().IsWindow() && m_shadow.IsWindow();
}

void CZorUIShadowWndMap::ShowShadow(BOOL show) {
    if (!IsShadowInUse()) {
        return;
    }
    const bool visible = m_shadow.IsWindowVisible();
    if (show && !visible) {
        ShowInPlace(m_shadow.m_hWnd, true);
    } else if (!show && visible) {
        m_shadow.ShowWindow(SW_HIDE);
    }
}

void CZorUIShadowWndMap::UpdateShadow() {
    const auto alive = m_host.Watch();
    UpdateShadowPos(TRUE);
    if (alive) {
        ShowShadow(TRUE);
    }
}

void CZorUIShadowWndMap::UpdateShadowPos(BOOL render) {
    const RECT host = m_host.Window().WindowRect();
    if (!IsShadowInUse() || IsEmpty(host)) {
        return;
    }
    const auto alive = m_host.Watch();
    m_shadow.MoveWindow(ShadowBounds(host, m_margin, m_inset));
    if (alive && render) {
        m_shadow.Redraw();
    }
}

BOOL CZorUIShadowWndMap::NeedRedraw() const {
    if (!IsShadowInUse() || CZorUIMonitorList::GetMonitorCount() < 2) {
        return FALSE;
    }
    RECT desktop{};
    CZorUIMonitor::GetVirtualScreenRect(&desktop);
    const RECT host = m_host.Window().WindowRect();
    return !IsEmpty(host) && Intersection(host, desktop) == host;
}

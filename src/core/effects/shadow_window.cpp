#include <zorui/core/effects/shadow_window.h>

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/window_helpers.h>

using namespace zorui;

namespace {

constexpr const wchar_t* kMarks[] = {kNoRemoteControlProp, kBringToTopWhenAnnotationProp, kNotMinimizedAfterSharingProp,
                                     kMeetingProp};

} // namespace

WindowClass CZorUIShadowWnd::GetWindowClass() const {
    return {.name = L"ZorUIShadowWnd", .style = WS_POPUPWINDOW, .exStyle = WS_EX_TOOLWINDOW | WS_EX_LAYERED};
}

BOOL CZorUIShadowWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorUIShadowWnd::OnCreate)
        .Observe(WM_DESTROY, &CZorUIShadowWnd::OnDestroy)
        .Handled();
}

void CZorUIShadowWnd::OnCreate() const {
    ModifyStyleEx(0, WS_EX_LAYERED);
    for (const wchar_t* mark : kMarks) {
        SetPropWithShellFallback(m_hWnd, mark, PropValue());
    }
    Redraw();
}

void CZorUIShadowWnd::OnDestroy() const {
    for (const wchar_t* mark : kMarks) {
        RemovePropWithShellFallback(m_hWnd, mark);
    }
}

BOOL CZorUIShadowWnd::SetStrip(const CZorAlphaStrip* strip) {
    if (!strip || strip->IsNull()) {
        return FALSE;
    }
    m_strip = *strip;
    return TRUE;
}

void CZorUIShadowWnd::SetStretchMode(int mode, const RECT& edges) {
    m_mode = mode;
    m_edges = edges;
}

int CZorUIShadowWnd::SetImageIndex(int index) {
    const int previous = std::exchange(m_index, index);
    Redraw();
    return previous;
}

void CZorUIShadowWnd::SetHandlerWnd(HWND window, UINT message) {
    m_handler = window;
    m_handlerMessage = message;
}

UniqueBitmap CZorUIShadowWnd::CurrentCell() const {
    return UniqueBitmap{m_strip.GetSubBitmap(m_strip.GetImageCount() > 1 ? m_index : 0)};
}

HBITMAP CZorUIShadowWnd::GetShadowBitmap(RECT* bounds) const {
    if (m_strip.IsNull() || !bounds || IsEmpty(*bounds)) {
        return nullptr;
    }
    const SIZE size = SizeOf(*bounds);
    switch (m_mode) {
    case ZOR_SHADOW_NINEGRID:
        return CZorAlphaStrip{CurrentCell().get()}.StretchAlphaBitmap(RectOf(size), m_edges.left, m_edges.top,
                                                                      m_edges.right, m_edges.bottom);
    case ZOR_SHADOW_TWOPOSITIONS:
        bounds->bottom = bounds->top + m_strip.GetHeight();
        return ZorUI_CreateStretchBmpByTwoPosition(CurrentCell().get(), size.cx, FALSE, m_edges.left, m_edges.top);
    case ZOR_SHADOW_MIDDLE:
        return ZorUI_GetStretchImageEx(m_strip.GetBitmap(), 0, 0, size.cx, size.cy);
    case ZOR_SHADOW_HANDLER:
        return m_handler.IsWindow() ? m_handler.Send<HBITMAP>(m_handlerMessage, bounds, m_strip.GetBitmap()) : nullptr;
    default:
        return m_strip.Duplicate();
    }
}

void CZorUIShadowWnd::Redraw(BYTE alpha) const {
    if (IsWindow()) {
        RenderLayered(alpha);
    }
}

void CZorUIShadowWnd::RenderLayered(BYTE alpha) const {
    const HWND window = m_hWnd; // The handler window may delete this object.
    RECT bounds = WindowRect();
    const UniqueBitmap picture{GetShadowBitmap(&bounds)};
    if (!picture) {
        return;
    }
    const ClientDC screen{nullptr};
    const BitmapDC source{picture.get(), screen};
    POINT position = TopLeft(bounds);
    SIZE size = SizeOf(bounds);
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    CZorUIHelper::UpdateLayeredWindow(window, screen, &position, &size, source, &origin, 0, &blend, ULW_ALPHA);
}

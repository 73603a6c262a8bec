#include <zorui/frames/alpha_frame.h>

using namespace zorui;

namespace {

// The two windows answer each other's moves; the exchange ends when their rectangles are equal.
void MoveOnto(CWindow follower, CWindow leader) {
    if (!follower.IsWindow() || !leader.IsWindow()) {
        return;
    }
    const RECT bounds = leader.WindowRect();
    if (follower.WindowRect() != bounds) {
        follower.MoveWindow(bounds);
    }
}

} // namespace

CZorNCDrawAlpha::CZorNCDrawAlphaFacker::CZorNCDrawAlphaFacker() : CZorNCDrawBase(this) {
    ModifyFrameFlags(kClientRegion | kLayered);
}

BOOL CZorNCDrawAlpha::CZorNCDrawAlphaFacker::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                                                  LRESULT& result, DWORD mapId) {
    const CWindow host{m_hostWindow};
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorNCDrawBase>()
        .Observe({WM_SIZE, WM_MOVE}, [&] { MoveOnto(host, window); })
        // The host may refuse or only hide; its WM_DESTROY is what ends this window.
        .OnIf(id == WM_CLOSE && host, [&](Message& message) { message.SendTo(host); })
        .Handled();
}

CZorNCDrawAlpha::CZorNCDrawAlpha(HostRef host, COLORREF, COLORREF) : CZorNCDrawBase(host) {
    ModifyFrameFlags(kClientRegion);
}

CZorNCDrawAlpha::~CZorNCDrawAlpha() {
    CWindow{m_frameWindow.UnsubclassWindow()}.DestroyWindow();
}

BOOL CZorNCDrawAlpha::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        // The frame window is never the active one, so it shows the host's state.
        .Observe(WM_NCACTIVATE, [&] { m_frameWindow.Send(WM_NCACTIVATE, wParam); })
        .Chain<CZorNCDrawBase>()
        .Observe({WM_CREATE, WM_INITDIALOG}, &CZorNCDrawAlpha::CreateFrameWindow)
        .Observe({WM_SIZE, WM_MOVE}, [&] { MoveOnto(m_frameWindow, window); })
        .Observe(WM_STYLECHANGED, &CZorNCDrawAlpha::PassStyleToFrameWindow)
        .Observe({WM_SHOWWINDOW, WM_WINDOWPOSCHANGED}, &CZorNCDrawAlpha::PassVisibilityToFrameWindow)
        .Observe(WM_DESTROY, [&] { m_frameWindow.DestroyWindow(); })
        .Handled();
}

void CZorNCDrawAlpha::CreateFrameWindow() {
    const CWindow host = FramedWindow().Window();
    if (!host.HasStyle(WS_POPUP)) {
        return;
    }
    m_frameWindow.SetHostWindow(host);
    MoveOnto(m_frameWindow.Create(host, host.WindowRect(), nullptr, host.GetStyle(), WS_EX_LAYERED | WS_EX_NOACTIVATE),
             host);
}

void CZorNCDrawAlpha::PassStyleToFrameWindow(const Message& message) {
    if (message.WParamAs<int>() == GWL_STYLE && m_frameWindow.IsWindow()) {
        m_frameWindow.ModifyStyle(~DWORD{}, FramedWindow().Window().GetStyle());
    }
}

// SetWindowPos and DeferWindowPos show and hide a window without WM_SHOWWINDOW.
void CZorNCDrawAlpha::PassVisibilityToFrameWindow(const Message& message) {
    bool show = message.wParam != FALSE;
    if (message.id == WM_WINDOWPOSCHANGED) {
        const UINT flags = message.As<WINDOWPOS>()->flags;
        if (!(flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
            return;
        }
        show = (flags & SWP_SHOWWINDOW) != 0;
    }
    if (m_frameWindow.IsWindow() && m_frameWindow.HasStyle(WS_VISIBLE) != show) {
        m_frameWindow.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    }
}

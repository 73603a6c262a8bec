/*
 * Makes a tooltip control that is a topmost popup and carries the properties this library puts on
 * its windows. CreatePopup creates the control; WM_CREATE then leads to OnCreate, which sets the
 * properties and the opaque state, and WM_DESTROY leads to OnDestroy, which takes them back.
 * FollowMagicWindowFlag brings a given tip in line with the current global flag.
 */
#include <zorui/core/tooltips/tooltip_ex.h>

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/window_helpers.h>

using namespace zorui;

namespace {

/// The characters KVAS, in memory order.
constexpr UINT_PTR kTooltipMark = 0x5341564B;

// The null pointer stands for FALSE here, and the zero flags keep the change out of the user
// profile.
void SwitchTooltipAnimationOff() {
    ::SystemParametersInfoW(SPI_SETTOOLTIPANIMATION, 0, nullptr, 0);
}

} // namespace

void MarkMeetingWindow(HWND window) {
    SetPropWithShellFallback(window, kMeetingProp, PropValue(kTooltipMark));
}

void zorui::FollowMagicWindowFlag(HWND tip) {
    SetOpaqueMagic(tip, ZorUI_GetMagicWindowFlag());
}

CZorToolTipEx::CZorToolTipEx() {
    SwitchTooltipAnimationOff();
}

WindowClass CZorToolTipEx::GetWindowClass() const {
    return {.name = L"CZorToolTipEx"};
}

HWND CZorToolTipEx::CreatePopup(DWORD extraStyle, DWORD exStyle) {
    const CWindow tip = Create(nullptr, {}, nullptr, extraStyle | WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, exStyle);
    if (tip) {
        // Raised without activation, so that the window in use keeps the focus.
        tip.SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return tip;
}

BOOL CZorToolTipEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorToolTipEx::OnCreate)
        .Observe(WM_DESTROY, &CZorToolTipEx::OnDestroy)
        .Handled();
}

void CZorToolTipEx::OnCreate() const {
    SwitchTooltipAnimationOff();
    ZorUI_DisableXPVisualStyle(m_hWnd);
    SetOpaqueMagic(m_hWnd, true);
    ::SetPropW(m_hWnd, kNotMinimizedAfterSharingProp, PropValue());
    MarkMeetingWindow(m_hWnd);
}

void CZorToolTipEx::OnDestroy() const {
    SetOpaqueMagic(m_hWnd, false);
    ::RemovePropW(m_hWnd, kNotMinimizedAfterSharingProp);
    RemovePropWithShellFallback(m_hWnd, kMeetingProp);
}

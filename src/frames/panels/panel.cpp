#include <zorui/frames/panel.h>

#include "frames/caption_drag.h"
#include "frames/panels/panel_behavior.h"
#include "toolkit/mouse_tracking.h"

#include <zorui/core/layered_window.h>
#include <zorui/core/settings.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr RECT kFirstTitleBounds{0, 0, 100, 10};
constexpr DWORD kHoverTime = 50;
constexpr int kThinFrame = 1;
constexpr int kFloatingFrame = 2;
constexpr int kFloatingBottomFrame = 13;

/// Panels move and size as outlines. The library puts the user's setting back when it is unloaded.
void SwitchFullWindowDragOff() {
    if (WasFullWindowDragOnAtStartUp()) {
        ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, SPIF_SENDCHANGE);
    }
}

} // namespace

CZorPanel::CZorPanel(const CZorPanel& other) : CZorPanel() {
    *this = other;
}

CZorPanel::~CZorPanel() {
    LeaveWindow();
    m_toolTip.DestroyWindow();
}

WindowClass CZorPanel::GetWindowClass() const {
    return {.name = kPanelClassName, .style = WS_CHILD | WS_VISIBLE | WS_BORDER, .exStyle = WS_EX_TOOLWINDOW};
}

BOOL CZorPanel::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorPanel::Initialize)
        .Observe(WM_PAINT, [this] { const PaintDC validated{m_hWnd}; })
        .Observe(WM_MOUSEMOVE, &CZorPanel::OnMouseMove)
        .On(WM_MOUSEHOVER, [] {})
        .On(WM_MOUSELEAVE, [this] { m_state.trackingMouse = false; })
        .On(WM_SYSCOMMAND, &RefuseSystemClose)
        .On(WM_LBUTTONDOWN, &CZorPanel::OnButtonDown)
        .Observe(WM_LBUTTONUP, &CZorPanel::FollowMove)
        .On(WM_LBUTTONDBLCLK, &CZorPanel::OnDoubleClick)
        .On(WM_NCPAINT, &CZorPanel::DrawFrame)
        .Observe(WM_NCACTIVATE, &CZorPanel::DrawFrame)
        .On(WM_NCACTIVATE, [] { return TRUE; })
        .Observe(WM_ACTIVATE, &CZorPanel::OnActivate)
        .On(WM_NCCALCSIZE, &CZorPanel::OnCalculateClientArea)
        .Observe(WM_SIZE, &CZorPanel::LayOut)
        .On(WM_SIZING, &CZorPanel::OnSizing)
        .Observe(WM_DESTROY, &CZorPanel::OnDestroy)
        .On(WM_ENTERSIZEMOVE, &SwitchFullWindowDragOff)
        .On(ZOR_UM_PANEL_CLOSE, [this] { SendCommand(GetCloseButton(), m_title, BN_CLICKED); })
        .Handled();
}

// Life

void CZorPanel::Initialize() {
    m_state.dockedParent = GetParent();
    m_state.expandedBounds = WindowRect();
    SetPropWithShellFallback(m_hWnd, kNotMinimizedAfterSharingProp, PropValue());
    // The tooltip gives itself the same mark.
    m_toolTip.CreatePopup(0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    m_title.Create(m_hWnd, kFirstTitleBounds, nullptr, WS_CHILD | WS_VISIBLE);
}

void CZorPanel::OnSubclassed() {
    Initialize();
    LayOut();
}

void CZorPanel::OnDestroy() {
    RemovePropWithShellFallback(m_hWnd, kNotMinimizedAfterSharingProp);
    SetMagic(FALSE);
    m_state = WindowState{};
    m_toolTip.DestroyWindow();
    m_title.DestroyWindow();
}

// Docking and rolling

void CZorPanel::OnFloatChanged() {}

void CZorPanel::SetFloating(BOOL floating, BOOL detach, BOOL topmost) {
    if (!IsWindow()) {
        return;
    }
    const auto alive = Watch();
    const RECT onScreen = WindowRect();
    if (floating) {
        BecomePopup(detach);
    } else {
        BecomeChild();
    }
    if (!alive) {
        return;
    }
    // Without detaching, a floating panel still lies in its parent, whose coordinates it keeps.
    SetWindowPos(HWND_TOPMOST, ScreenToParent(onScreen), SWP_FRAMECHANGED | (floating && topmost ? 0 : SWP_NOZORDER));
    if (alive) {
        OnFloatChanged();
    }
}

void CZorPanel::BecomePopup(bool detach) {
    if (!std::exchange(m_state.floating, true)) {
        m_state.dockedParent = GetParent();
    }
    UseFloatingFrame();
    const CWindow self = m_hWnd;
    const DWORD sizing = m_fixedSize ? 0 : WS_THICKFRAME;
    if (detach) {
        ::SetParent(self, nullptr);
    }
    self.ModifyStyle(WS_CHILD | WS_THICKFRAME, WS_POPUP | sizing);
}

void CZorPanel::BecomeChild() {
    m_state.floating = false;
    m_frame.sides = kThinFrame;
    const HWND self = m_hWnd;
    const HWND parent = m_state.dockedParent;
    MakeChildStyled(self, WS_BORDER);
    ::SetParent(self, parent);
}

void CZorPanel::UseFloatingFrame() {
    m_frame = {kFloatingFrame, m_keepBottomWidth ? m_frame.bottom : kFloatingBottomFrame};
}

void CZorPanel::SetPanelParent(HWND parent) {
    if (IsWindow()) {
        ::SetParent(m_hWnd, parent);
    }
}

void CZorPanel::RollUp(BOOL rollUp) {
    if (!IsWindow() || m_state.rolledUp == (rollUp != FALSE)) {
        return;
    }
    m_state.rolledUp = rollUp != FALSE;
    (rollUp ? m_state.expandedBounds : m_state.rolledBounds) = WindowRect();

    const SIZE size = rollUp ? SIZE{Width(m_state.rolledBounds), m_titleHeight} : SizeOf(m_state.expandedBounds);
    RECT bounds = RectAt(TopLeft(RectInParent()), size);
    if (m_state.floating && rollUp) {
        m_frame = {kThinFrame, kThinFrame};
    } else if (m_state.floating) {
        UseFloatingFrame();
        bounds = ScreenToParent(m_state.expandedBounds);
    }
    const CWindow self = m_hWnd;
    m_title.ShowStateOnButtons();
    self.ModifyStyle(WS_BORDER, rollUp ? 0 : WS_BORDER);
    self.MoveWindow(bounds);
}

void CZorPanel::EnableRollUp(BOOL enable) {
    m_rollUpEnabled = enable != FALSE;
    GetRollUpButton().EnableWindow(enable);
}

int CZorPanel::GetPanelState() const {
    if (!IsWindow()) {
        return ZOR_PANEL_NO_WINDOW;
    }
    if (!HasStyle(WS_VISIBLE)) {
        return ZOR_PANEL_HIDDEN;
    }
    return m_state.rolledUp ? ZOR_PANEL_ROLLED_UP : ZOR_PANEL_NORMAL;
}

// Settings

void CZorPanel::SetContentWnd(HWND content) {
    if (content != m_state.content) {
        CWindow{std::exchange(m_state.content, content)}.DestroyWindow();
    }
}

void CZorPanel::SetMagic(BOOL magic) {
    SetOpaqueMagic(m_hWnd, magic);
}

void CZorPanel::SetBottomFrameWidth(int width, BOOL keep) {
    m_frame.bottom = width;
    m_keepBottomWidth = keep != FALSE;
}

void CZorPanel::SetCloseImageList(HIMAGELIST images) {
    m_title.SetCloseImageList(images);
    ShapeWindow();
}

void CZorPanel::SetTooltipText(const wchar_t* text) {
    m_toolTipText = ViewOf(text);
    RegisterToolTip();
}

void CZorPanel::RegisterToolTip() const {
    const ToolInfo tool = ToolInfo::ForArea(m_hWnd, m_title.GetFreeArea(), m_toolTipText.c_str());
    m_toolTip.DelTool(tool);
    if (!m_toolTipText.empty()) {
        m_toolTip.AddTool(tool);
    }
}

// The mouse

bool CZorPanel::IsInTitleBand(POINT point) const {
    return Contains({0, 0, ClientRect().right, m_titleHeight}, point);
}

void CZorPanel::OnMouseMove(const Message& message) {
    if (!m_state.trackingMouse) {
        m_state.trackingMouse = TrackHoverAndLeave(m_hWnd, kHoverTime);
    }
    if (m_title.IsWindow() && m_toolTip.IsWindow()) {
        const auto time = static_cast<DWORD>(::GetMessageTime());
        m_toolTip.RelayEvent({m_hWnd, message.id, message.wParam, message.lParam, time, CursorPosition()});
    }
}

void CZorPanel::OnButtonDown(const Message& message) const {
    const auto alive = Watch();
    if (m_state.floating && IsInTitleBand(message.Point())) {
        DragByCaption(message, m_hWnd, m_hWnd);
    }
    if (alive) {
        message.Default();
    }
}

void CZorPanel::OnDoubleClick(const Message& message) {
    if (m_rollUpEnabled && IsInTitleBand(message.Point())) {
        GetRollUpButton().Click();
    }
}

/// Takes the rectangle of the other state along, so that the panel rolls where it now is.
void CZorPanel::FollowMove() {
    const RECT window = WindowRect();
    RECT& current = m_state.rolledUp ? m_state.rolledBounds : m_state.expandedBounds;
    RECT& other = m_state.rolledUp ? m_state.expandedBounds : m_state.rolledBounds;
    current = window;
    other = RectAt(TopLeft(window), SizeOf(other));
}

#include <zorui/frames/panel_container.h>

#include "frames/caption_drag.h"
#include "frames/panels/panel_behavior.h"

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <algorithm>

using namespace zorui;

namespace {

/// Hosts may send it; it does nothing.
constexpr UINT kRetiredMessage = WM_USER + 2624;

constexpr RECT kFirstTitleBounds{0, 0, 300, 0};
constexpr RECT kFirstGripBounds{0, 0, 20, 20};
constexpr int kGripSide = 10;
constexpr LRESULT kNoParentToDockIn = 1;

/// The sizing bands are the margins, but that the top one is as high as the bottom one.
LRESULT SizingBorderAt(POINT point, const RECT& client, const RECT& margins) {
    const auto [left, top, right, bottom] = client;
    const RECT inner = Deflated(client, {margins.left, margins.bottom, margins.right, margins.bottom});
    const std::pair<RECT, LRESULT> bands[] = {{{inner.left, top, inner.right, inner.top}, HTTOP},
                                              {{left, top, inner.left, inner.top}, HTTOPLEFT},
                                              {{inner.right, top, right, inner.top}, HTTOPRIGHT},
                                              {{inner.left, inner.bottom, inner.right, bottom}, HTBOTTOM},
                                              {{left, inner.bottom, inner.left, bottom}, HTBOTTOMLEFT},
                                              {{inner.right, inner.bottom, right, bottom}, HTBOTTOMRIGHT},
                                              {{left, top, inner.left, bottom}, HTLEFT},
                                              {{inner.right, top, right, bottom}, HTRIGHT}};
    for (const auto& [band, code] : bands) {
        if (Contains(band, point)) {
            return code;
        }
    }
    return HTNOWHERE;
}

void Reshape(CWindow window, int height, DWORD removeStyle, DWORD addStyle) {
    const RECT size = RectOf({Width(window.WindowRect()), height});
    window.ModifyStyle(removeStyle, addStyle);
    window.SetWindowPos(nullptr, size, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

CZorPanelContainerEx::CZorPanelContainerEx() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED) {}

CZorPanelContainerEx::CZorPanelContainerEx(const CZorPanelContainerEx& other) : CZorPanelContainerEx() {
    *this = other;
}

CZorPanelContainerEx::~CZorPanelContainerEx() {
    LeaveWindow();
    m_grip.DestroyWindow();
    DestroyOwnTitle();
}

WindowClass CZorPanelContainerEx::GetWindowClass() const {
    return {.name = L"ZorPanelContainerEx"};
}

BOOL CZorPanelContainerEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                DWORD mapId) {
    using Self = CZorPanelContainerEx;
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .On({ZOR_UM_BMPWND_PAINTCONTENT, kRetiredMessage}, [] {})
        .Observe(WM_CREATE, &Self::Initialize)
        .On(WM_MOVE, [this] { PlaceGripIn(WindowRect()); })
        .Observe(WM_SIZE, &Self::LayOut)
        .Observe(WM_WINDOWPOSCHANGED, &Self::OnPositionChanged)
        .Observe(WM_DESTROY, &Self::OnDestroy)
        .Observe(WM_SIZING, &Self::OnSizing)
        .On(WM_SYSCOMMAND, &RefuseSystemClose)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .On(WM_NCHITTEST, &Self::OnHitTest)
        .On(ZOR_UM_PANELCONTAINER_STARTDRAG, &Self::OnStartDrag)
        .On(ZOR_UM_PANELCONTAINER_TRAILINGCLICK, [this] { Notify(ZOR_NM_PANELCONTAINER_TRAILINGCLICK); })
        .On(ZOR_UM_PANELCONTAINER_EXTRACLICK, [this] { Notify(ZOR_NM_PANELCONTAINER_EXTRACLICK); })
        .On(ZOR_UM_PANELCONTAINER_COLLAPSE, &Self::Collapse)
        .On(ZOR_UM_PANELCONTAINER_EXPAND, &Self::Expand)
        .On(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE, &Self::OnExpandCollapse)
        .On(ZOR_UM_PANELCONTAINER_FLOAT, &Self::OnFloat)
        .On(ZOR_UM_PANELCONTAINER_ISFLOATING, &Self::IsFloating)
        .On(ZOR_UM_PANELCONTAINER_ISCOLLAPSED, [this] { return !m_state.expanded; })
        .On(ZOR_UM_PANELCONTAINER_GETCOLLAPSIBLE, [this] { return m_collapsible; })
        .On(ZOR_UM_PANELCONTAINER_GETCOLLAPSEDHEIGHT, &Self::CollapsedHeight)
        .On(ZOR_UM_PANELCONTAINER_GETNOTIFYWND, &Self::GetNotifyWnd)
        .On(ZOR_UM_PANELCONTAINER_GETTITLEWND, &Self::GetTitleWnd)
        .On(ZOR_UM_PANELCONTAINER_GETMINSIZE,
            [this](const Message& message) { return StoreIfAsked(message.As<RECT>(), RectOf(m_minimumSize)); })
        .OnRange(ZOR_UM_PANELCONTAINER_SETMINSIZE, ZOR_UM_PANELCONTAINER_SETEXPANDEDRECT, &Self::OnSetting)
        .Handled();
}

// Life

void CZorPanelContainerEx::Initialize() {
    const auto alive = Watch();
    SetPropWithShellFallback(m_hWnd, kNotMinimizedAfterSharingProp, PropValue());
    if (!m_state.title.IsWindow()) {
        m_ownTitle = std::make_unique<CZorPanelTitleEx>();
        const HWND title = m_ownTitle->Create(m_hWnd, kFirstTitleBounds, nullptr, WS_CHILD | WS_VISIBLE);
        if (!alive) {
            return;
        }
        m_state.title = title;
    }
    Adopt(m_state.title);
    if (alive) {
        Adopt(m_state.content);
    }
}

void CZorPanelContainerEx::OnSubclassed() {
    Initialize();
}

void CZorPanelContainerEx::OnDestroy() {
    RemovePropWithShellFallback(m_hWnd, kNotMinimizedAfterSharingProp);
    m_state = WindowState{};
    m_grip.DestroyWindow();
    DestroyOwnTitle();
}

/// The title bar may be in the middle of reporting a click; it watches for its own end.
void CZorPanelContainerEx::DestroyOwnTitle() {
    if (const std::unique_ptr<CZorPanelTitleEx> title{m_ownTitle.release()}) {
        title->DestroyWindow();
    }
}

// Settings

BOOL CZorPanelContainerEx::SetTitleWnd(HWND title) {
    if (!::IsWindow(title)) {
        return FALSE;
    }
    const auto alive = Watch();
    if (std::exchange(m_state.title, title) != title) {
        DestroyOwnTitle();
    }
    if (alive) {
        Adopt(title);
    }
    return TRUE;
}

BOOL CZorPanelContainerEx::SetContentWnd(HWND content) {
    if (!content) {
        return FALSE;
    }
    m_state.content = content;
    const auto alive = Watch();
    ZorUI_ClearMagicWindow(content);
    if (alive) {
        Adopt(content);
    }
    return TRUE;
}

void CZorPanelContainerEx::Adopt(CWindow window) {
    const HWND self = m_hWnd;
    if (!self || !window) {
        return;
    }
    const auto alive = Watch();
    if (window.HasStyle(WS_POPUP)) {
        MakeChildStyled(window);
    }
    ::SetParent(window, self);
    if (alive) {
        LayOut();
    }
    window.ShowWindow(SW_SHOW);
}

int CZorPanelContainerEx::GetTitleHeight() const {
    return Height(m_state.title.WindowRect());
}

void CZorPanelContainerEx::SetNotifyWnd(HWND window) {
    if (window) {
        m_notifyWindow = window;
    }
}

void CZorPanelContainerEx::SetMargins(int left, int top, int right, int bottom) {
    m_margins = {left, top, right, bottom};
    if (IsWindow()) {
        RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        LayOut();
    }
}

BOOL CZorPanelContainerEx::SetShowGrip(BOOL show) {
    const bool previous = std::exchange(m_showGrip, show != FALSE);
    UpdateGrip();
    return previous;
}

void CZorPanelContainerEx::OnSetting(Message& message) {
    const RECT* const rect = message.As<RECT>();
    switch (message.id) {
    case ZOR_UM_PANELCONTAINER_SETMINSIZE:
        m_minimumSize = rect ? SizeOf(*rect) : m_minimumSize;
        break;
    case ZOR_UM_PANELCONTAINER_SETMARGINS:
        m_margins = rect ? *rect : m_margins;
        break;
    case ZOR_UM_PANELCONTAINER_SETEXPANDEDRECT:
        m_state.expandedHeight = rect ? Height(*rect) : m_state.expandedHeight;
        break;
    case ZOR_UM_PANELCONTAINER_SETCOLLAPSIBLE:
        m_collapsible = message.lParam != FALSE;
        break;
    case ZOR_UM_PANELCONTAINER_SETEXPANDEDFLAG:
        m_state.expanded = message.lParam != FALSE;
        break;
    case ZOR_UM_PANELCONTAINER_SETNOTIFYWND:
        SetNotifyWnd(message.LParamAs<HWND>());
        break;
    case ZOR_UM_PANELCONTAINER_SETTITLEHIGHLIGHT:
        m_state.title.Send(ZOR_UM_PANELTITLE_SETHIGHLIGHT, message.wParam, message.lParam);
        break;
    default:
        message.PassOn();
    }
}

LRESULT CZorPanelContainerEx::Notify(UINT code) const {
    return SendNotify(m_hWnd, m_notifyWindow, code);
}

void CZorPanelContainerEx::DrawLine(HDC dc, POINT from, POINT to, COLORREF color) {
    DrawSolidLine(dc, from, to, color);
}

// Collapsing

void CZorPanelContainerEx::OnExpandCollapse(const Message& message) const {
    const bool expand = message.lParam == ZOR_PANELCONTAINER_EXPAND ||
                        (message.lParam != ZOR_PANELCONTAINER_COLLAPSE && !m_state.expanded);
    Send(expand ? ZOR_UM_PANELCONTAINER_EXPAND : ZOR_UM_PANELCONTAINER_COLLAPSE, message.wParam, message.lParam);
}

void CZorPanelContainerEx::Collapse() {
    const auto alive = Watch();
    if (!m_collapsible || !m_state.title || Notify(ZOR_NM_PANELCONTAINER_COLLAPSING) || !alive) {
        return;
    }
    if (std::exchange(m_state.expanded, false)) {
        m_state.hadSizingFrame = HasStyle(WS_THICKFRAME);
        m_state.expandedHeight = Height(WindowRect());
        Reshape(m_hWnd, CollapsedHeight(), WS_THICKFRAME, 0);
    }
    if (alive) {
        FinishChange(ZOR_NM_PANELCONTAINER_COLLAPSED);
    }
}

void CZorPanelContainerEx::Expand() {
    const auto alive = Watch();
    if (!m_collapsible || !m_state.title || Notify(ZOR_NM_PANELCONTAINER_EXPANDING) || !alive) {
        return;
    }
    if (!std::exchange(m_state.expanded, true)) {
        Reshape(m_hWnd, m_state.expandedHeight, 0, m_state.hadSizingFrame ? WS_THICKFRAME : 0);
    }
    if (alive) {
        FinishChange(ZOR_NM_PANELCONTAINER_EXPANDED);
    }
}

int CZorPanelContainerEx::CollapsedHeight() const {
    return m_margins.top + GetTitleHeight() + m_margins.bottom;
}

void CZorPanelContainerEx::FinishChange(UINT notification) {
    const auto alive = Watch();
    UpdateGrip();
    if (alive) {
        Notify(notification);
    }
}

// Floating

LRESULT CZorPanelContainerEx::OnFloat(const Message& message) {
    const auto alive = Watch();
    const CWindow self = m_hWnd;
    if (!message.wParam && !HasStyle(WS_CHILD)) {
        if (!message.lParam) {
            return kNoParentToDockIn;
        }
        self.ModifyStyle(WS_POPUP, WS_CHILD);
        ::SetParent(self, message.LParamAs<HWND>());
    } else if (!IsFloating()) {
        self.ModifyStyle(WS_CHILD, WS_POPUP);
        ::SetParent(self, nullptr);
    }
    if (alive) {
        FinishChange(ZOR_NM_PANELCONTAINER_FLOATCHANGED);
    }
    return 0;
}

void CZorPanelContainerEx::OnStartDrag(const Message& message) const {
    if (HasStyle(WS_CHILD)) {
        Send(WM_LBUTTONUP, message.wParam, message.lParam);
    } else {
        DragByCaption(message, m_hWnd, m_hWnd);
    }
}

void CZorPanelContainerEx::OnSizing(const Message& message) const {
    if (RECT* const bounds = message.As<RECT>()) {
        KeepMinimumSize(*bounds, message.wParam, m_minimumSize);
    }
}

LRESULT CZorPanelContainerEx::OnHitTest(Message& message) const {
    const bool sizable = IsFloating() && m_state.expanded;
    const LRESULT border = sizable ? SizingBorderAt(ToClient(message.Point()), ClientRect(), m_margins) : HTNOWHERE;
    return border != HTNOWHERE ? border : message.PassOn();
}

// Layout

void CZorPanelContainerEx::LayOut() {
    const auto alive = Watch();
    const CWindow content = m_state.content;
    const RECT inner = Deflated(ClientRect(), m_margins);
    const int right = std::max(inner.left, inner.right);
    const LONG titleBottom = inner.top + GetTitleHeight();
    m_state.title.MoveWindow({inner.left, inner.top, right, titleBottom});
    content.MoveWindow({inner.left, titleBottom, right, std::max(titleBottom, inner.bottom)});
    if (alive) {
        UpdateGrip();
    }
}

// The grip is a popup, so it does not move, hide or dock with the container by itself.

void CZorPanelContainerEx::OnPositionChanged(const Message& message) {
    const auto* const position = message.As<WINDOWPOS>();
    if (position && (position->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        UpdateGrip();
    }
}

void CZorPanelContainerEx::UpdateGrip() {
    PlaceGripIn(ToScreen(ClientRect()));
}

void CZorPanelContainerEx::PlaceGripIn(const RECT& screenBounds) {
    const RECT inner = Deflated(screenBounds, m_margins);
    const RECT square{inner.right - kGripSide, inner.bottom - kGripSide, inner.right, inner.bottom};
    const bool wanted = m_showGrip && m_state.expanded && IsFloating() && IsWindowVisible();
    if (!wanted || !m_state.title || square.top <= m_state.title.WindowRect().bottom) {
        m_grip.DestroyWindow();
        return;
    }
    if (!m_grip.IsWindow()) {
        CreateGrip();
    }
    SetOpaqueMagic(m_grip, ZorUI_IsMagicWindow(m_hWnd));
    m_grip.SetWindowPos(HWND_TOP, square, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

/// Hidden at first: a popup that is created visible takes the activation.
void CZorPanelContainerEx::CreateGrip() {
    if (!m_gripBitmap) {
        m_gripBitmap.reset(LoadUILibBitmap(ZOR_IDB_PANEL_RESIZE));
    }
    m_grip.Create(m_hWnd, kFirstGripBounds, nullptr, WS_POPUP);
    m_grip.Send(ZOR_UM_BMPWND_SETBITMAP, m_gripBitmap.get(), 1);
}

#include <zorui/frames/float_bar.h>

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/layered_window.h>

#include <iterator>

using namespace zorui;

namespace {

constexpr int kDesktopBottomGap = 28;
constexpr int kTextBarMinWidth = 100;

constexpr int kPlainFrameWidth = 2;
constexpr int kThickFrameWidth = 4;
constexpr COLORREF kPlainFrameColor = RGB(29, 60, 95);
constexpr COLORREF kThickFrameColor = RGB(0, 102, 204);

} // namespace

CZorFloatBar::~CZorFloatBar() {
    LeaveWindow();
    m_parts.toolTip.DestroyWindow();
}

WindowClass CZorFloatBar::GetWindowClass() const {
    return {.name = L"ZorFloatBar"};
}

BOOL CZorFloatBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(ZOR_UM_FLOATBAR_RELAYOUT, &CZorFloatBar::Redraw)
        .On(WM_CREATE, &CZorFloatBar::OnCreate)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .On(WM_PAINT, &CZorFloatBar::OnPaint)
        .On(WM_LBUTTONDOWN, &CZorFloatBar::OnButtonDown)
        .Observe(WM_MOUSEMOVE, &CZorFloatBar::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorFloatBar::OnMouseLeave)
        .On(WM_COMMAND, &CZorFloatBar::OnCommand)
        .On(WM_SIZE, &CZorFloatBar::Relayout)
        .On(WM_PARENTNOTIFY, [] {}) // The grip starts its own drag.
        .On(WM_DESTROY, &CZorFloatBar::OnDestroy)
        .OnIf(id == WM_SYSCOMMAND && wParam == SC_CLOSE, [] { return TRUE; })
        .OnNotify(TTN_GETDISPINFOW, &CZorFloatBar::OnTextRequest)
        .OnNotify(TTN_POP, &CZorFloatBar::OnTipHidden)
        .OnNotify(ZOR_NM_PAINTBKGND, [this](const Message& message) { return message.SendTo(OwnerWindow()); })
        .On(ZOR_UM_FLOATBAR_ISDRAGGABLE, [this] { return m_draggable; })
        .ReflectNotifications()
        .Handled();
}

// Life

HWND CZorFloatBar::Create(HWND notify, HWND parent, BOOL textButtons, int look) {
    if (!DestroyOldWindow()) {
        return nullptr;
    }
    m_parts.floating = true;
    m_notifyWindow = notify;
    m_iconOnly = !textButtons;
    m_minWidth = textButtons ? kTextBarMinWidth : 0;
    m_look = look;

    // It starts without width, and the layout grows it leftwards.
    const RECT desktop = CWindow{::GetDesktopWindow()}.WindowRect();
    const RECT bounds = RectAt({desktop.right, desktop.bottom - kDesktopBottomGap - m_barHeight}, {0, m_barHeight});
    const HWND bar =
        CWindowImpl::Create(parent, bounds, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                            WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    if (bar) {
        Relayout();
    }
    return bar;
}

HWND CZorFloatBar::CreateChild(HWND parent, BOOL iconOnly, int look) {
    if (!DestroyOldWindow()) {
        return nullptr;
    }
    m_parts.floating = false;
    m_notifyWindow = parent;
    m_iconOnly = iconOnly != FALSE;
    m_minWidth = 0;
    m_look = look;
    const RECT bounds = RectOf({Width(CWindow{parent}.ClientRect()), m_barHeight});
    return CWindowImpl::Create(parent, bounds, nullptr, WS_CHILD | WS_VISIBLE);
}

/// False when the object did not survive it.
bool CZorFloatBar::DestroyOldWindow() {
    const auto alive = Watch();
    DestroyWindow();
    return alive.ObjectExists();
}

void CZorFloatBar::OnCreate() {
    m_parts.toolTip.CreatePopup(0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    AddTool(m_hWnd);

    const Layout layout = LayOut();
    AddTool(m_parts.button2.Create(m_hWnd, layout.button2));
    m_parts.button2.SetStyle(ZOR_BMPBUTTON_BITMAP_TEXT);
    m_parts.button2.SetTextAlign(ZOR_ICON_PLACE_RIGHT);
    AddTool(m_parts.button1.Create(m_hWnd, layout.button1));
    m_parts.button1.SetStyle(ZOR_BMPBUTTON_STATE_BITMAP);
    if (m_parts.floating) {
        AddTool(m_parts.grip.Create(m_hWnd, layout.grip));
        ::SetParent(m_hWnd, nullptr);
        m_parts.grip.ModifyStyle(0, SS_NOTIFY);
    }
    ModifyStyle(WS_CLIPSIBLINGS, 0);
}

void CZorFloatBar::OnSubclassed() {
    m_parts.floating = !HasStyle(WS_CHILD);
    OnCreate();
    Relayout();
}

void CZorFloatBar::OnDestroy() {
    // Taken out first, so that whoever hears of a child's end finds the bar empty rather than half so.
    const auto buttons = std::exchange(m_parts.buttons, {});
    const auto imageChildren = std::exchange(m_parts.imageChildren, {});
    m_parts.windows = {};
    m_mouseTracked = false;
    m_lastToolId = 0;

    for (const CWindow part : {GetToolTipWnd(), GetButton2Wnd(), GetButton1Wnd(), GetGripWnd()}) {
        part.DestroyWindow();
    }
    for (const auto& button : buttons) {
        button->DestroyWindow();
    }
    for (const auto& child : imageChildren) {
        child->DestroyWindow();
    }
}

// Settings

void CZorFloatBar::SetMaxButtonWidth(int width) {
    if (width > 0) {
        m_maxButtonWidth = width;
    }
}

void CZorFloatBar::SetMinWidth(int width) {
    if (width > 0 && m_parts.floating) {
        m_minWidth = width;
    }
}

void CZorFloatBar::SetMagic(BOOL on) {
    for (const HWND window : {m_hWnd, GetToolTipWnd()}) {
        SetOpaqueMagic(window, on);
    }
}

CWindow CZorFloatBar::OwnerWindow() const {
    return ::IsWindow(m_notifyWindow) ? CWindow{m_notifyWindow} : GetParent();
}

// Painting

void CZorFloatBar::Redraw() {
    Invalidate();
    Relayout();
}

void CZorFloatBar::OnPaint(const Message& message) const {
    const PaintDC screen{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    DrawFrame(CZorUIMemDC{screen, &client});
}

void CZorFloatBar::DrawFrame(HDC dc) const {
    const bool framed = m_look == ZOR_FLOATBAR_FRAMED;
    const UniquePen pen{framed ? ::CreatePen(PS_SOLID, kThickFrameWidth, kThickFrameColor)
                               : ::CreatePen(PS_SOLID, kPlainFrameWidth, kPlainFrameColor)};
    const ScopedSelect selectedPen{dc, pen.get()};
    const RECT client = ClientRect();
    ::Rectangle(dc, client.left, client.top, client.right + 1, client.bottom + 1);
    if (framed) {
        const auto [left, top, right, bottom] = LayOut().buttons;
        const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        ::Polyline(dc, corners, static_cast<int>(std::size(corners)));
    }
}

// Clicks

void CZorFloatBar::OnButtonDown(const Message& message) const {
    if (m_draggable && Contains(LayOut().grip, message.Point())) {
        Send(WM_NCLBUTTONDOWN, HTCAPTION, message.lParam);
    }
}

void CZorFloatBar::OnCommand(const Message& message) {
    const HWND sender = message.Control();
    const CWindow target = m_notifyWindow;
    const auto isSender = [sender](const auto& child) { return child->m_hWnd == sender; };
    if (!sender) {
        return;
    }
    if (sender == GetButton1Wnd()) {
        m_parts.button1.HideToolTip();
        target.Send(ZOR_UM_FLOATBAR_BTN1CLICKED);
    } else if (sender == GetButton2Wnd()) {
        m_parts.button2.HideToolTip();
        if (message.CommandCode() == BN_DOUBLECLICKED) {
            message.SendTo(target);
        } else {
            target.Send(ZOR_UM_FLOATBAR_BTN2CLICKED);
        }
    } else if (const auto button = std::ranges::find_if(m_parts.buttons, isSender); button != m_parts.buttons.end()) {
        OnTextButtonClicked(**button);
    } else if (std::ranges::any_of(m_parts.imageChildren, isSender)) {
        message.SendTo(target);
    }
}

void CZorFloatBar::OnTextButtonClicked(CZorFBButton& button) {
    const UINT id = button.m_id;
    const DWORD_PTR data = button.m_data;
    const CWindow target = m_notifyWindow;
    const auto buttonAlive = button.Watch();
    if (button.IsFlashing() && !target.Send(ZOR_UM_FLOATBAR_KEEPFLASHING, id) && buttonAlive) {
        button.SetFlash(FALSE, TRUE);
    }
    target.Send(ZOR_UM_FLOATBAR_CLICKED, id, data);
}

// Tooltips

ToolInfo CZorFloatBar::ToolFor(HWND window) const {
    return ToolInfo::ForWindow(m_hWnd, window, m_resourceModule);
}

void CZorFloatBar::AddTool(HWND window) const {
    if (window) {
        m_parts.toolTip.AddTool(ToolFor(window));
    }
}

UINT CZorFloatBar::IdUnderCursor() const {
    const CWindow child = ::ChildWindowFromPointEx(m_hWnd, ToClient(CursorPosition()), CWP_SKIPINVISIBLE);
    return child && child.m_hWnd != m_hWnd ? static_cast<UINT>(child.GetDlgCtrlID()) : 0;
}

void CZorFloatBar::OnMouseMove() {
    if (!m_mouseTracked) {
        m_mouseTracked = TrackMouseLeave() != FALSE;
    }
    if (const UINT id = IdUnderCursor(); id != m_lastToolId) {
        m_lastToolId = id;
        m_parts.toolTip.Restart();
    }
}

void CZorFloatBar::OnMouseLeave() {
    m_mouseTracked = false;
    m_lastToolId = 0;
    m_parts.toolTip.Restart();
}

void CZorFloatBar::OnTextRequest(Message& message) {
    if (!m_parts.toolTip.Sent(message, TTN_GETDISPINFOW)) {
        message.PassOn();
        return;
    }
    const UINT id = IdUnderCursor();
    if (id == 0) {
        return;
    }
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    const auto alive = Watch();
    RelayTextRequest(request, OwnerWindow(), m_hWnd, id);
    if (alive) {
        AnswerFromResource(request, m_resourceModule, id);
        FollowMagicWindowFlag(GetToolTipWnd());
    }
}

void CZorFloatBar::OnTipHidden(Message& message) {
    ZorUI_ClearMagicWindow(GetToolTipWnd());
    message.PassOn();
}

/*
 * Draws a small text window of its own and times its coming and going. Focus on the window calls
 * Show, which starts a timer; OnTimer waits for the show delay, has Appear place the window beside
 * the cursor, and calls Hide once the tip has stood long enough. m_showing, m_armedAt and
 * m_shownAt carry the state from tick to tick. Losing the focus or a click on the visible tip
 * hides it early, and it takes another Show to start again.
 */
#include <zorui/core/tooltips/tooltip.h>

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr UINT_PTR kTimer = 9898;
constexpr UINT kTimerPeriodMs = 100;
constexpr DWORD kShowDelayMs = 1000;
constexpr DWORD kHideDelayMs = 5000;

constexpr POINT kTextMargin{4, 2};
constexpr int kCursorClearance = 16;

// The tip goes below the cursor, or above it when it would cross the monitor's bottom. On a 1920 x
// 1080 monitor, a text of 100 x 20 makes a tip of 108 x 24; with the cursor at (1900, 1070) x
// becomes 1812, and y, first 1086, becomes 1040.
RECT PlaceBesideCursor(SIZE text, POINT cursor, const RECT& monitor) {
    const SIZE tip{text.cx + 2 * kTextMargin.x, text.cy + 2 * kTextMargin.y};
    POINT origin{std::min(cursor.x, monitor.right - tip.cx), cursor.y + kCursorClearance};
    if (origin.y + tip.cy > monitor.bottom) {
        origin.y = monitor.bottom - kCursorClearance - tip.cy;
    }
    return RectAt(origin, tip);
}

} // namespace

CZorToolTip::~CZorToolTip() {
    KillTimer(kTimer);
}

WindowClass CZorToolTip::GetWindowClass() const {
    // The name does end in a blank: hosts look for the window by it.
    return {.name = L"CZorToolTip ", .style = WS_POPUP | WS_VISIBLE, .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW};
}

HWND CZorToolTip::Create(HWND parent, Placement placement, const wchar_t* text, DWORD style, DWORD exStyle, MenuOrId id,
                         void* param) {
    if (style == 0) {
        style = GetWindowClass().style;
    }
    // A popup that is created visible would be activated.
    const DWORD hiddenStyle = style == WS_VISIBLE ? WS_POPUP : style & ~DWORD{WS_VISIBLE};
    const CWindow tip = CWindowImpl::Create(parent, placement, text, hiddenStyle, exStyle, id, param);
    // The caller's style decides here, because hiddenStyle has lost WS_VISIBLE.
    if (tip && (style & WS_VISIBLE)) {
        tip.ShowWindow(SW_SHOWNOACTIVATE);
    }
    return tip;
}

BOOL CZorToolTip::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_PAINT, &CZorToolTip::OnPaint)
        .On(WM_LBUTTONDOWN, &CZorToolTip::OnButtonDown)
        .Observe(WM_SETFOCUS, &CZorToolTip::Show)
        .Observe(WM_KILLFOCUS, &CZorToolTip::Hide)
        .OnTimer(kTimer, &CZorToolTip::OnTimer)
        .Observe(WM_CREATE, [this] { MarkMeetingWindow(m_hWnd); })
        .On(WM_DESTROY, &CZorToolTip::OnDestroy)
        .Handled();
}

BOOL CZorToolTip::SetText(const wchar_t* text) {
    m_text = ViewOf(text);
    return !m_text.empty();
}

void CZorToolTip::SetBackColor(COLORREF color) {
    m_backColor = color;
    Invalidate();
}

void CZorToolTip::Show() {
    // A second call before the tip appears starts the delay anew; while the tip is up, a call
    // changes nothing.
    if (!m_showing) {
        SetTimer(kTimer, kTimerPeriodMs);
        m_armedAt = ::GetTickCount();
    }
}

void CZorToolTip::Hide() {
    m_showing = false;
    KillTimer(kTimer);
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

SIZE CZorToolTip::TextSize() const {
    if (m_text.empty()) {
        return {};
    }
    const ClientDC screen{nullptr};
    // The same font as in OnPaint, so that the measured size fits the drawn text.
    const ScopedSelect font{screen, DefaultGuiFont()};
    return TextExtent(screen, m_text);
}

void CZorToolTip::OnPaint(const Message& message) const {
    const PaintDC dc{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    FillSolid(dc, client, m_backColor);
    ::FrameRect(dc, &client, StockBrush(BLACK_BRUSH));

    const ScopedSelect font{dc, DefaultGuiFont()};
    const ScopedBkMode mode{dc, TRANSPARENT};
    ::TextOutW(dc, kTextMargin.x, kTextMargin.y, m_text.data(), static_cast<int>(m_text.size()));
}

void CZorToolTip::OnButtonDown() {
    if (m_showing) {
        Hide();
    }
}

void CZorToolTip::OnTimer() {
    const DWORD now = ::GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: armed at 0xFFFFFF00, a tick at
    // 0x100 gives 512 ms. A tip armed at 0 appears on the first tick from 1000 on and goes about
    // 5000 ms later.
    if (now - m_armedAt < kShowDelayMs) {
        return;
    }
    if (!m_showing && !m_text.empty()) {
        Appear();
    } else if (now - m_shownAt >= kHideDelayMs) {
        Hide();
    }
}

void CZorToolTip::Appear() {
    m_showing = true;
    m_shownAt = ::GetTickCount();

    const POINT cursor = CursorPosition();
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(cursor)};
    const CWindow tip = m_hWnd;
    tip.SetWindowPos(nullptr, PlaceBesideCursor(TextSize(), cursor, monitor.GetMonitorRect()),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    FollowMagicWindowFlag(tip);
}

void CZorToolTip::OnDestroy() {
    m_showing = false;
    ZorUI_ClearMagicWindow(m_hWnd);
    RemovePropWithShellFallback(m_hWnd, kMeetingProp);
}

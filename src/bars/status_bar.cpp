#include <zorui/bars/status_bar.h>

#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr DWORD kParentMap = 1;
constexpr int kBandHeight = 30;
constexpr int kBandRightMargin = 3;

RECT PaneBand(const RECT& client) {
    RECT band = Deflated(client, 0, std::max(Height(client) - kBandHeight, 0) / 2);
    band.right -= kBandRightMargin;
    if (IsUISystemStyleAlways()) {
        ++band.top;
    }
    return band;
}

/// Takes as much of `width` as is left from one end of the band.
RECT TakeFromBand(RECT& band, int width, bool fromRight) {
    RECT taken = band;
    width = std::max(std::min(width, Width(band)), 0);
    if (fromRight && Width(band) > 0) {
        taken.left = band.right -= width;
    } else {
        taken.right = band.left += width;
    }
    return taken;
}

} // namespace

// A pane

CZorStatusBarPane::CZorStatusBarPane(UINT paneId, HWND window, int paneWidth, BOOL owned, UINT data, BOOL alignRight)
    : id(paneId), hwnd(window), ownsWindow(owned), width(paneWidth), rightAligned(alignRight), reserved(data) {}

CZorStatusBarPane::CZorStatusBarPane(const CZorStatusBarPane& other) {
    *this = other;
}

CZorStatusBarPane& CZorStatusBarPane::operator=(const CZorStatusBarPane& other) {
    if (hwnd != other.hwnd) {
        DestroyOwnedWindow();
    }
    id = other.id;
    hwnd = other.hwnd;
    width = other.width;
    rightAligned = other.rightAligned;
    reserved = other.reserved;
    toolTip = other.toolTip;
    m_uncutWidth = other.m_uncutWidth;
    m_clientWidthAsLaidOut = other.m_clientWidthAsLaidOut;
    return *this;
}

CZorStatusBarPane::~CZorStatusBarPane() {
    DestroyOwnedWindow();
}

void CZorStatusBarPane::DestroyOwnedWindow() {
    if (std::exchange(ownsWindow, FALSE)) {
        CWindow{hwnd}.DestroyWindow();
    }
}

void CZorStatusBarPane::SetToolTip(const wchar_t* text) {
    if (text) {
        toolTip = text;
    }
}

int CZorStatusBarPane::WantedWidth() {
    if (width != 0) {
        m_uncutWidth = width;
    } else if (const int now = Width(CWindow{hwnd}.ClientRect()); now != m_clientWidthAsLaidOut) {
        m_uncutWidth = now;
    }
    return m_uncutWidth;
}

// The bar's window

CZorStatusBar::CZorStatusBar()
    : m_parentHook(this, kParentMap), m_bkColor(CZorSkinMgrUILib::GetBkColor()),
      m_toolInstance(Module::ResourceInstance()) {}

CZorStatusBar::~CZorStatusBar() {
    LeaveWindow();
    OnDestroy();
    // Destroying a pane's window notifies the host, which must find no half-deleted list.
    const auto panes = std::move(m_panes);
}

WindowClass CZorStatusBar::GetWindowClass() const {
    return {.name = L"ZorStatusBar", .style = WS_CHILD | WS_VISIBLE};
}

// Without WM_CREATE the system's status bar stays idle: it neither paints nor sizes itself.
BOOL CZorStatusBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorStatusBar::OnCreate)
        .On(WM_DESTROY, &CZorStatusBar::OnDestroy)
        .On(WM_PAINT, &CZorStatusBar::OnPaint)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .Observe(WM_MOUSEMOVE, &CZorStatusBar::OnMouseMove)
        .OnNotify(TTN_GETDISPINFOW, &CZorStatusBar::OnToolTipTextRequest)
        .AlternateMap(kParentMap)
        .Observe(WM_SIZE, &CZorStatusBar::OnParentSize)
        .Handled();
}

void CZorStatusBar::OnSubclassed() {
    OnCreate();
}

void CZorStatusBar::OnCreate() {
    m_parentHook.SubclassWindow(GetParent());
    m_lastTipPane = ZOR_STATUSBAR_NOPANE;
    m_tip.CreatePopup();
    m_tip.AddTool(ToolInfo::ForWindow(m_hWnd, m_hWnd, m_toolInstance));
    m_tip.Activate(TRUE);
}

void CZorStatusBar::OnDestroy() {
    m_parentHook.UnsubclassWindow();
    m_tip.DestroyWindow();
}

COLORREF CZorStatusBar::SetBkColor(COLORREF color) {
    m_bkColor = color;
    return 0;
}

void CZorStatusBar::OnPaint(Message& message) {
    FillSolid(PaintDC{m_hWnd, message.DC()}, ClientRect(), m_bkColor);
}

// Panes

int CZorStatusBar::AddPane(CZorStatusBarPane* pane) {
    if (!pane || HasPane(pane->id)) {
        return ZOR_STATUSBAR_NOPANE;
    }
    const int index = GetPaneCount();
    m_panes.emplace_back(pane);
    RecalcLayout();
    return index;
}

int CZorStatusBar::AddPane(UINT id, HWND window, int width, BOOL ownsWindow, UINT reserved) {
    auto pane = std::make_unique<CZorStatusBarPane>(id, window, width, ownsWindow, reserved);
    return HasPane(id) ? ZOR_STATUSBAR_NOPANE : AddPane(pane.release());
}

BOOL CZorStatusBar::RemovePane(UINT id) {
    const int index = GetPaneIndex(id);
    if (index == ZOR_STATUSBAR_NOPANE) {
        return FALSE;
    }
    const auto deletedOnceUnlisted = std::move(m_panes[index]);
    m_panes.erase(m_panes.begin() + index);
    return TRUE;
}

int CZorStatusBar::GetPaneIndex(UINT id) const {
    const auto pane = std::ranges::find(m_panes, id, &CZorStatusBarPane::id);
    return pane == m_panes.end() ? ZOR_STATUSBAR_NOPANE : static_cast<int>(pane - m_panes.begin());
}

CZorStatusBarPane* CZorStatusBar::GetPane(UINT id) const {
    const int index = GetPaneIndex(id);
    return index == ZOR_STATUSBAR_NOPANE ? nullptr : m_panes[index].get();
}

HWND CZorStatusBar::GetPaneWnd(UINT id) const {
    const CZorStatusBarPane* pane = GetPane(id);
    return pane ? pane->hwnd : nullptr;
}

int CZorStatusBar::SetPaneWidth(UINT id, int width) {
    CZorStatusBarPane* pane = GetPane(id);
    return pane ? pane->width = width : ZOR_STATUSBAR_NOPANE;
}

BOOL CZorStatusBar::SetPaneRightAlign(UINT id, BOOL rightAligned) {
    CZorStatusBarPane* pane = GetPane(id);
    if (pane) {
        pane->rightAligned = rightAligned;
    }
    return pane != nullptr;
}

BOOL CZorStatusBar::SetPaneData(UINT id, UINT reserved) {
    CZorStatusBarPane* pane = GetPane(id);
    if (pane) {
        pane->reserved = reserved;
    }
    return pane != nullptr;
}

// Layout

void CZorStatusBar::OnParentSize(Message& message) {
    const auto alive = Watch();
    message.Default();
    if (!alive) {
        return;
    }
    RECT docked = CWindow{message.window}.ClientRect();
    if (Height(docked) > m_height) {
        docked.top = docked.bottom - m_height;
    }
    MoveWindow(docked);
    if (alive) {
        RecalcLayout();
    }
}

void CZorStatusBar::RecalcLayout() {
    if (!IsWindow()) {
        return;
    }
    const auto alive = Watch();
    RECT band = PaneBand(ClientRect());
    for (std::size_t i = 0; alive && i < m_panes.size(); ++i) {
        if (CZorStatusBarPane& pane = *m_panes[i]; ::IsWindow(pane.hwnd)) {
            PlacePane(pane, TakeFromBand(band, pane.WantedWidth(), pane.rightAligned));
        }
    }
    if (alive) {
        Invalidate();
    }
}

void CZorStatusBar::PlacePane(CZorStatusBarPane& pane, const RECT& bounds) {
    const auto alive = Watch();
    const UINT id = pane.id;
    const CWindow window = pane.hwnd;
    if (const CWindow home = window.GetParent(); home == m_hWnd) {
        window.MoveWindow(bounds, FALSE); // It is repainted with the bar.
    } else {
        window.MoveWindow(home.ToClient(ToScreen(bounds)));
    }
    if (CZorStatusBarPane* moved = alive ? GetPane(id) : nullptr) {
        moved->m_clientWidthAsLaidOut = Width(window.ClientRect());
    }
}

// Tooltips

void CZorStatusBar::SetPaneTipText(UINT id, const wchar_t* text) {
    if (CZorStatusBarPane* pane = GetPane(id)) {
        pane->SetToolTip(text);
    }
}

void CZorStatusBar::GetPaneTipText(UINT id, wchar_t* buffer, int size) const {
    const CZorStatusBarPane* pane = GetPane(id);
    if (pane && pane->toolTip && buffer && size > 0) {
        CopyTruncated({buffer, static_cast<std::size_t>(size)}, *pane->toolTip);
    }
}

int CZorStatusBar::HitTestPane() const {
    const HWND child = IsWindow() ? ::ChildWindowFromPoint(m_hWnd, ToClient(CursorPosition())) : nullptr;
    const auto pane = std::ranges::find(m_panes, child, &CZorStatusBarPane::hwnd);
    return child && pane != m_panes.end() ? static_cast<int>((*pane)->id) : ZOR_STATUSBAR_NOPANE;
}

/// The whole bar is one tool, so the tip has to start over for each pane.
void CZorStatusBar::OnMouseMove() {
    if (m_tip) {
        const int pane = HitTestPane();
        m_tip.Activate(std::exchange(m_lastTipPane, pane) == pane);
    }
}

void CZorStatusBar::OnToolTipTextRequest(Message& message) {
    if (!m_tip.Sent(message, TTN_GETDISPINFOW)) {
        message.PassOn();
        return;
    }
    const int id = HitTestPane();
    if (id < 0) {
        return;
    }
    const auto alive = Watch();
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    RelayTextRequest(request, GetParent(), m_hWnd, id);
    CZorStatusBarPane* pane = alive ? GetPane(id) : nullptr;
    if (pane && pane->toolTip && !HoldsText(request)) {
        request.lpszText = pane->toolTip->data();
    }
}

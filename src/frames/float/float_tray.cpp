#include <zorui/frames/float_tray.h>

#include <optional>

using namespace zorui;

namespace {

/// How far a window of this thickness starts before its reference line; nothing for an unknown alignment.
std::optional<int> LeadOf(int alignment, int thickness) {
    switch (alignment) {
    case ZOR_FLOATTRAY_ALIGN_NEAR:
        return 0;
    case ZOR_FLOATTRAY_ALIGN_FAR:
        return thickness;
    case ZOR_FLOATTRAY_ALIGN_CENTER:
        return thickness / 2;
    default:
        return std::nullopt;
    }
}

} // namespace

CZorFloatTrayWnd::~CZorFloatTrayWnd() {
    LeaveWindow();
}

WindowClass CZorFloatTrayWnd::GetWindowClass() const {
    return {.name = L"CZorFloatTrayWnd"};
}

BOOL CZorFloatTrayWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Chain<CZorToolTipMap>() // It also keeps the tips on their monitor.
        .Observe(WM_CREATE, [this] { m_commandOwner = GetParent(); })
        .Observe(WM_NCDESTROY, [this] { m_windows = WindowGroups{}; })
        .Observe(WM_SIZE, &CZorFloatTrayWnd::Relayout)
        .On(WM_COMMAND, &CZorFloatTrayWnd::OnCommand)
        .Handled();
}

void CZorFloatTrayWnd::OnSubclassed() {
    m_commandOwner = GetParent();
    AddTool(m_hWnd);
    ApplyBitmap();
}

void CZorFloatTrayWnd::OnCommand(Message& message) const {
    if (m_windows.Holds(message.Control())) {
        message.SendTo(m_commandOwner);
    } else {
        message.PassOn();
    }
}

// Settings

void CZorFloatTrayWnd::SetOwner(HWND owner) {
    if (::IsWindow(owner)) {
        m_commandOwner = owner;
        SetToolTipOwner(owner);
    }
}

BOOL CZorFloatTrayWnd::IsVertical() const {
    return m_layoutKind == ZOR_FLOATTRAY_VERTICAL || m_layoutKind == ZOR_FLOATTRAY_VERTICAL_ALT;
}

int CZorFloatTrayWnd::SetSpacing(short spacing) {
    m_spacing = spacing;
    return 0;
}

int CZorFloatTrayWnd::SetLeadingInset(const POINT* inset) {
    if (inset) {
        m_leadingInset = *inset;
    }
    return 0;
}

int CZorFloatTrayWnd::SetTrailingInset(const POINT* inset) {
    if (inset) {
        m_trailingInset = *inset;
    }
    return 0;
}

// Windows

BOOL CZorFloatTrayWnd::InsertWindow(int index, HWND window, BOOL leading) {
    const auto alive = Watch();
    if (!m_windows.Adopt(m_hWnd, index, window, leading)) {
        return FALSE;
    }
    if (alive) {
        AddTool(window);
    }
    return TRUE;
}

BOOL CZorFloatTrayWnd::RemoveWindow(HWND window, BOOL destroy) {
    const CWindow removed = window;
    if (m_windows.Remove(removed)) {
        DelTool(removed);
        if (destroy) {
            removed.DestroyWindow();
        }
    }
    if (removed.IsWindow()) {
        const SIZE size = SizeOf(removed.WindowRect());
        removed.MoveWindow({-size.cx, -size.cy, 0, 0});
        removed.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

int CZorFloatTrayWnd::FindWindow(HWND window) const {
    BOOL leading = FALSE;
    if (GetWindowIndex(window, &leading) < 0) {
        return ZOR_FLOATTRAY_ABSENT;
    }
    return leading ? ZOR_FLOATTRAY_LEADING : ZOR_FLOATTRAY_TRAILING;
}

int CZorFloatTrayWnd::GetWindowIndex(HWND window, BOOL* leading) const {
    for (const BOOL group : {FALSE, TRUE}) {
        if (const int index = m_windows.IndexIn(group, window); index >= 0) {
            StoreIfAsked(leading, group);
            return index;
        }
    }
    return -1;
}

HWND CZorFloatTrayWnd::GetWindowAt(int index, BOOL leading) const {
    const bool exists = index >= 0 && index < m_windows.Count(leading);
    return exists ? m_windows.Group(leading)[static_cast<std::size_t>(index)] : nullptr;
}

// Layout

void CZorFloatTrayWnd::Relayout() {
    if (PlaceGroup(TRUE)) {
        PlaceGroup(FALSE);
    }
}

/// False when the tray did not survive it.
bool CZorFloatTrayWnd::PlaceGroup(BOOL leading) {
    const RECT client = ClientRect();
    const bool vertical = IsVertical();
    std::vector<HWND> windows = m_windows.Group(leading); // A copy: the host may change the group meanwhile.
    POINT point = m_leadingInset;
    if (!leading) {
        std::ranges::reverse(windows);
        point = vertical ? POINT{m_trailingInset.x, client.bottom - m_trailingInset.y}
                         : POINT{client.right - m_trailingInset.x, m_trailingInset.y};
    }
    LONG& along = vertical ? point.y : point.x;

    const auto alive = Watch();
    for (const CWindow window : windows) {
        if (!m_windows.Holds(window) || !window.HasStyle(WS_VISIBLE)) {
            continue;
        }
        const int length = LengthOf(window);
        along -= leading ? 0 : length;
        PlaceWindow(window, point);
        if (!alive) {
            return false;
        }
        along += leading ? length + m_spacing : -m_spacing;
    }
    return true;
}

void CZorFloatTrayWnd::PlaceWindow(CWindow window, POINT point) {
    const auto controlId = static_cast<UINT_PTR>(GetDlgCtrlID());
    ZorFloatTrayAdjustPos place{
        {m_hWnd, controlId, ZOR_FLOATTRAY_PLACING}, window, m_alignment, IsVertical(), point.x, point.y};
    const auto alive = Watch();
    Send(ZOR_UM_FLOATTRAY_ADJUSTPOS, controlId, &place);
    if (!alive || !m_windows.Holds(window)) {
        return;
    }
    const SIZE size = SizeOf(window.WindowRect());
    if (const auto lead = LeadOf(m_alignment, IsVertical() ? size.cx : size.cy)) {
        (IsVertical() ? place.x : place.y) -= *lead;
        window.MoveWindow(RectAt({place.x, place.y}, size));
    }
}

int CZorFloatTrayWnd::LengthOf(CWindow window) const {
    return IsVertical() ? Height(window.WindowRect()) : Width(window.WindowRect());
}

int CZorFloatTrayWnd::MeasureGroup(BOOL leading) const {
    int length = -m_spacing;
    for (const CWindow window : m_windows.Group(leading)) {
        if (window.HasStyle(WS_VISIBLE)) {
            length += LengthOf(window) + m_spacing;
        }
    }
    return length;
}

void CZorFloatTrayWnd::MeasureGroups(int* leading, int* trailing) const {
    StoreIfAsked(leading, MeasureGroup(TRUE));
    StoreIfAsked(trailing, MeasureGroup(FALSE));
}

#include <zorui/toolkit/window.h>

#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace zorui {
namespace {

constexpr int kMaxClassNameLength = 256;
constexpr UINT kOnlyMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

BOOL ModifyStyleBits(HWND window, int index, DWORD remove, DWORD add, UINT positionFlags) {
    const auto before = static_cast<DWORD>(::GetWindowLongW(window, index));
    const DWORD after = (before & ~remove) | add;
    if (!window || after == before) {
        return FALSE;
    }
    ::SetWindowLongW(window, index, static_cast<LONG>(after));
    if (positionFlags) {
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, kOnlyMove | SWP_NOMOVE | positionFlags);
    }
    return TRUE;
}

/// Mapping both corners in one call keeps left before right in a mirrored window.
RECT MapRect(HWND from, HWND to, RECT rect) {
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::MapWindowPoints(from, to, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT WorkAreaNear(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

/// Of the keys whose actions take their characters away.
bool IsCharacterOfKey(wchar_t character, WPARAM key) {
    switch (key) {
    case VK_SPACE:
        return character == L' ';
    case VK_RETURN:
        return character == L'\r' || character == L'\n'; // CTRL+Enter makes a line feed.
    case VK_TAB:
        return character == L'\t';
    default:
        return false;
    }
}

/// What is too large keeps its top left corner inside.
RECT MovedInside(const RECT& rect, const RECT& area) {
    const LONG left = std::max(area.left, std::min<LONG>(rect.left, area.right - Width(rect)));
    const LONG top = std::max(area.top, std::min<LONG>(rect.top, area.bottom - Height(rect)));
    return RectAt({left, top}, SizeOf(rect));
}

} // namespace

HWND CreateWindowOfClass(const wchar_t* className, const CreationArguments& arguments) {
    const RECT& rect = arguments.placement.rect;
    const SIZE size = rect.left == CW_USEDEFAULT ? SIZE{CW_USEDEFAULT, CW_USEDEFAULT} : SizeOf(rect);
    return ::CreateWindowExW(arguments.exStyle, className, arguments.text, arguments.style, rect.left, rect.top,
                             size.cx, size.cy, arguments.parent, arguments.id.value, Module::Instance(),
                             arguments.param);
}

void RemoveCharactersOfKey(HWND window, WPARAM key, LPARAM keyData) {
    // The key's character is the first that is queued, and carries the data of the key-down it was made
    // of. Anything else there is someone else's input.
    MSG pending;
    if (::PeekMessageW(&pending, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) && pending.lParam == keyData &&
        IsCharacterOfKey(static_cast<wchar_t>(pending.wParam), key)) {
        ::PeekMessageW(&pending, window, WM_CHAR, WM_CHAR, PM_REMOVE);
    }
}

POINT CursorPosition() {
    POINT position{};
    ::GetCursorPos(&position);
    return position;
}

BOOL CWindow::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags) const {
    return ModifyStyleBits(m_hWnd, GWL_STYLE, remove, add, positionFlags);
}

BOOL CWindow::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags) const {
    return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, remove, add, positionFlags);
}

BOOL CWindow::SetTabStop(bool tabStop) const {
    if (!HasStyle(WS_CHILD)) {
        return FALSE;
    }
    return tabStop ? ModifyStyle(0, WS_TABSTOP) : ModifyStyle(WS_TABSTOP, 0);
}

std::wstring CWindow::ClassName() const {
    wchar_t name[kMaxClassNameLength + 1];
    return {name, static_cast<std::size_t>(::GetClassNameW(m_hWnd, name, kMaxClassNameLength + 1))};
}

bool CWindow::IsOfClass(std::wstring_view className) const {
    return EqualsIgnoreCase(ClassName(), className);
}

std::wstring CWindow::Text() const {
    const HWND window = m_hWnd;
    const int length = window ? ::GetWindowTextLengthW(window) : 0;
    if (length <= 0) {
        return {};
    }
    std::wstring text(length, L'\0');
    text.resize(std::clamp(::GetWindowTextW(window, text.data(), length + 1), 0, length));
    return text;
}

BOOL CWindow::TrackMouseLeave() const {
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
    return m_hWnd && ::TrackMouseEvent(&request);
}

RECT CWindow::ClientRect() const {
    RECT rect{};
    return ::GetClientRect(m_hWnd, &rect) ? rect : RECT{};
}

RECT CWindow::WindowRect() const {
    RECT rect{};
    return ::GetWindowRect(m_hWnd, &rect) ? rect : RECT{};
}

RECT CWindow::ScreenToParent(const RECT& onScreen) const {
    const CWindow container = ::GetAncestor(m_hWnd, GA_PARENT);
    return container && container.m_hWnd != ::GetDesktopWindow() ? container.ToClient(onScreen) : onScreen;
}

POINT CWindow::ToScreen(POINT point) const {
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

RECT CWindow::ToScreen(RECT rect) const {
    return MapRect(m_hWnd, nullptr, rect);
}

POINT CWindow::ToClient(POINT point) const {
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

RECT CWindow::ToClient(RECT rect) const {
    return MapRect(nullptr, m_hWnd, rect);
}

BOOL CWindow::CenterWindow(HWND reference) const {
    const SIZE size = SizeOf(WindowRect());
    if (HasStyle(WS_CHILD)) {
        const CWindow parent = GetParent();
        const CWindow over = reference ? CWindow{reference} : parent;
        const RECT centered = Centered(size, MapRect(over, parent, over.ClientRect()));
        return SetWindowPos(nullptr, MovedInside(centered, parent.ClientRect()), kOnlyMove);
    }
    const CWindow over = reference ? reference : ::GetWindow(m_hWnd, GW_OWNER);
    const RECT workArea = WorkAreaNear(over ? over.m_hWnd : m_hWnd);
    const bool overIsShown = over.IsWindowVisible() && !::IsIconic(over);
    return SetWindowPos(nullptr, MovedInside(Centered(size, overIsShown ? over.WindowRect() : workArea), workArea),
                        kOnlyMove);
}

BOOL CWindow::SetWindowRgn(UniqueRegion region, BOOL redraw) const {
    if (!IsWindow()) {
        return FALSE;
    }
    const HRGN handedOver = region.release();
    if (!::SetWindowRgn(m_hWnd, handedOver, redraw)) {
        region.reset(handedOver);
        return FALSE;
    }
    return TRUE;
}

} // namespace zorui

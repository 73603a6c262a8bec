// A window handle with the system's operations on it. It owns nothing and is copied freely.
#pragma once

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/handles.h>
#include <zorui/toolkit/message.h>

#include <string>
#include <string_view>

namespace zorui {

/// Leaves position and size to the system.
inline constexpr RECT rcDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

inline constexpr DWORD kChildWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

/// Where a new window goes: a rectangle, a pointer to one, or nothing for `rcDefault`.
struct Placement {
    Placement() = default;
    Placement(const RECT& bounds) : rect(bounds) {}
    Placement(const RECT* bounds) : rect(bounds ? *bounds : rcDefault) {}
    Placement(LONG left, LONG top, LONG right, LONG bottom) : rect{left, top, right, bottom} {}

    RECT rect = rcDefault;
};

/// A child's control id, or a top-level window's menu.
struct MenuOrId {
    MenuOrId() = default;
    MenuOrId(HMENU menu) : value(menu) {}
    template <class Id>
        requires std::is_integral_v<Id> || std::is_enum_v<Id> MenuOrId(Id id) : value(FromParam<HMENU>(ToParam(id))) {}

        HMENU value = nullptr;
};

/// The arguments of CreateWindowEx, other than class and instance.
struct CreationArguments {
    HWND parent = nullptr;
    Placement placement;
    const wchar_t* text = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    MenuOrId id;
    void* param = nullptr;
};

ZORUI_API HWND CreateWindowOfClass(const wchar_t* className, const CreationArguments& arguments);

/// A window's handle in the form that its window procedure receives. Only the low 32 bits of a handle are
/// significant, and a 64-bit system may hand out one window both sign- and zero-extended (Wine's GetParent,
/// GetWindow and GetTopWindow zero-extend), so handles from different sources are compared in this form.
inline HWND CanonicalHandle(HWND window) {
    return static_cast<HWND>(LongToHandle(HandleToLong(window)));
}

class ZORUI_API CWindow {
public:
    /// The system class that a wrapper stands for; a plain window has none.
    static constexpr const wchar_t* kClassName = nullptr;

    CWindow(HWND window = nullptr) : m_hWnd(window) {}
    operator HWND() const { return m_hWnd; }

    BOOL IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    BOOL DestroyWindow() const { return m_hWnd && ::DestroyWindow(m_hWnd); }

    // Messages and timers

    template <class Result = LRESULT, class W = WPARAM, class L = LPARAM>
    Result Send(UINT id, W wParam = {}, L lParam = {}) const {
        return zorui::Send<Result>(m_hWnd, id, wParam, lParam);
    }

    template <class W = WPARAM, class L = LPARAM>
    BOOL Post(UINT id, W wParam = {}, L lParam = {}) const {
        return zorui::Post(m_hWnd, id, wParam, lParam);
    }

    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds) const {
        return m_hWnd ? ::SetTimer(m_hWnd, id, milliseconds, nullptr) : 0;
    }
    BOOL KillTimer(UINT_PTR id) const { return m_hWnd && ::KillTimer(m_hWnd, id); }

    // Styles, text and font

    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }
    bool HasStyle(DWORD bits) const { return (GetStyle() & bits) == bits; }
    bool HasExStyle(DWORD bits) const { return (GetExStyle() & bits) == bits; }

    /// Return whether the style changed. With `positionFlags`, SetWindowPos follows (SWP_FRAMECHANGED).
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0) const;
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0) const;
    /// Adds or takes away WS_TABSTOP, on a child window only: on a top-level window that bit is
    /// WS_MAXIMIZEBOX (and WS_GROUP is WS_MINIMIZEBOX). Returns whether the style changed.
    BOOL SetTabStop(bool tabStop) const;

    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    std::wstring ClassName() const;
    /// Compares without regard to case, as the system does.
    bool IsOfClass(std::wstring_view className) const;
    std::wstring Text() const;
    BOOL SetWindowText(const wchar_t* text) const { return ::SetWindowTextW(m_hWnd, text); }
    HFONT GetFont() const { return Send<HFONT>(WM_GETFONT); }
    void SetFont(HFONT font, BOOL redraw = TRUE) const { Send(WM_SETFONT, font, redraw); }

    // Relatives

    CWindow GetParent() const { return CanonicalHandle(::GetParent(m_hWnd)); }
    CWindow GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

    // State

    BOOL ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) const { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    HWND SetFocus() const { return m_hWnd ? ::SetFocus(m_hWnd) : nullptr; }
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    HWND SetCapture() const { return m_hWnd ? ::SetCapture(m_hWnd) : nullptr; }
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    /// Asks for one WM_MOUSELEAVE.
    BOOL TrackMouseLeave() const;

    // Position. Without a window the rectangles are all zero.

    RECT ClientRect() const;
    /// In screen coordinates.
    RECT WindowRect() const;
    /// In the coordinates that MoveWindow takes: the client coordinates of the window that this one lies in,
    /// screen coordinates for a top-level window.
    RECT RectInParent() const { return ScreenToParent(WindowRect()); }
    /// A rectangle on the screen in those coordinates. A popup that still lies in another window uses them too.
    RECT ScreenToParent(const RECT& onScreen) const;
    POINT ToScreen(POINT point) const;
    RECT ToScreen(RECT rect) const;
    POINT ToClient(POINT point) const;
    RECT ToClient(RECT rect) const;

    BOOL MoveWindow(const RECT& bounds, BOOL repaint = TRUE) const {
        return ::MoveWindow(m_hWnd, bounds.left, bounds.top, Width(bounds), Height(bounds), repaint);
    }
    BOOL SetWindowPos(HWND after, const RECT& bounds, UINT flags) const {
        return ::SetWindowPos(m_hWnd, after, bounds.left, bounds.top, Width(bounds), Height(bounds), flags);
    }
    /// Centres over `reference`, else the parent or owner, and keeps a top-level window in the work area.
    BOOL CenterWindow(HWND reference = nullptr) const;

    // Painting. Without a window these do nothing, where the system would repaint the whole desktop.

    BOOL Invalidate(BOOL erase = TRUE) const { return m_hWnd && ::InvalidateRect(m_hWnd, nullptr, erase); }
    BOOL InvalidateRect(const RECT& area, BOOL erase = TRUE) const {
        return m_hWnd && ::InvalidateRect(m_hWnd, &area, erase);
    }
    BOOL UpdateWindow() const { return m_hWnd && ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) const {
        return m_hWnd && ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
    }
    void SetRedraw(BOOL redraw) const { Send(WM_SETREDRAW, redraw); }
    /// The window takes the region over; a null one removes its shape.
    BOOL SetWindowRgn(UniqueRegion region, BOOL redraw) const;

    HWND m_hWnd;
};

/// Base of the wrappers of system controls; `Wrapper::kClassName` names the class that `Create` makes.
template <class Wrapper>
class ControlWrapper : public CWindow {
public:
    using CWindow::CWindow;

    HWND Create(HWND parent, Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, MenuOrId id = {}, void* param = nullptr) {
        m_hWnd = CreateWindowOfClass(Wrapper::kClassName, {parent, placement, text, style, exStyle, id, param});
        return m_hWnd;
    }
};

/// The cursor's position on the screen.
ZORUI_API POINT CursorPosition();

/// Whether a key is down as of the message being handled.
inline bool IsKeyDown(int key) {
    return ::GetKeyState(key) < 0;
}

/// Takes out of the queue the character that TranslateMessage has made of this key-down of Space, Enter
/// or TAB, as the dialog manager does before it acts on a key: the key is then not typed as well, and a
/// menu or dialog that the action opens does not read it as its own input (a menu ends on Enter or
/// Space). `key` and `keyData` are the key-down's parameters. Other characters stay queued; other keys
/// make none that it takes.
ZORUI_API void RemoveCharactersOfKey(HWND window, WPARAM key, LPARAM keyData);

} // namespace zorui

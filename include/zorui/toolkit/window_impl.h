// Windows as objects.
//
// An object gets its window by `Create` or `SubclassWindow`. Its handle is set before the first
// message and cleared after WM_NCDESTROY; it can then create again. These may happen at any time,
// also inside the object's own handlers:
//  - the window is destroyed: `OnFinalMessage` follows once the outermost handler has returned;
//  - the object is destroyed: it leaves the window, which lives on with its default behaviour.
// Several objects can subclass one window and leave in any order; the newest sees a message first.
// GWLP_USERDATA stays free. A copy of an object has no window, and assignment keeps the window it has.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

#include <memory>

namespace zorui {

inline constexpr int kNoBackground = -1;

/// The class of an object's windows, registered on first creation, and their default styles.
struct WindowClass {
    const wchar_t* name = nullptr; ///< Null for a generated name.
    const wchar_t* base = nullptr; ///< The class to superclass; null for that of the control wrapper, if any.
    UINT classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS; ///< A superclass keeps its base's instead.
    int background = COLOR_WINDOW;   ///< A system colour or kNoBackground. A superclass keeps its base's instead.
    DWORD style = kChildWindowStyle; ///< Used when `Create` is given style 0.
    DWORD exStyle = 0;               ///< Used when `Create` is given extended style 0.
};

class WindowChain;

/// What window, dialog and contained-window objects share.
class ZORUI_API WindowObject : public CMessageMap {
public:
    virtual ~WindowObject();

    /// The procedure that the window gets. An override must hand its messages on to this one's.
    virtual WNDPROC GetWindowProc();

    /// The last call for a destroyed window; a self-owned object deletes itself here.
    virtual void OnFinalMessage(HWND window);

    /// Runs the procedure beneath this object with the message that is being handled, or with another.
    LRESULT DefWindowProc();
    LRESULT DefWindowProc(UINT id, WPARAM wParam, LPARAM lParam);

    /// To be asked after sending to a host, which may have destroyed the window or deleted the object.
    LifeWatch Watch() const { return LifeWatch{m_lifetime, &m_handle}; }

    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) { return *this; }

protected:
    explicit WindowObject(HWND& handle) : m_handle(handle) {}

    /// Called when `SubclassWindow` has succeeded: the place for what WM_CREATE does otherwise.
    virtual void OnSubclassed();

    HWND CreateOwnWindow(const WindowClass& windowClass, CreationArguments arguments);
    BOOL EnterWindow(HWND window);

    /// Stops receiving messages and returns the window. A destructor whose members destroy windows
    /// calls it first, so that no message reaches a half-destroyed object.
    HWND LeaveWindow(bool force = false);

private:
    friend WindowChain;

    HWND& m_handle;
    std::shared_ptr<WindowChain> m_chain;
    int m_messageDepth = 0;
    HWND m_destroyedWindow = nullptr; ///< Waiting for its final message.
    Lifetime m_lifetime;
};

/// A wrapper and a window object as one. Only the object writes the wrapper's handle.
template <class Wrapper>
class BoundWindow : public Wrapper, public WindowObject {
public:
    BoundWindow() : WindowObject(Wrapper::m_hWnd) {}
    BoundWindow(const BoundWindow&) : BoundWindow() {}
    BoundWindow& operator=(const BoundWindow&) { return *this; }

    /// Fails for an object that has a window, and for a window of another thread.
    BOOL SubclassWindow(HWND window) { return EnterWindow(window); }

    /// Returns the window. If foreign code has subclassed it since, its messages keep passing through
    /// the library, unless `force` puts the original procedure back regardless.
    HWND UnsubclassWindow(BOOL force = FALSE) { return LeaveWindow(force != FALSE); }
};

/// Base of a window class. Over a control wrapper it superclasses that control.
template <class Wrapper = CWindow>
class CWindowImpl : public BoundWindow<Wrapper> {
public:
    /// Null on failure, or if the object has a window already. No final message follows a failure.
    HWND Create(HWND parent, Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, MenuOrId id = {}, void* param = nullptr) {
        WindowClass windowClass = GetWindowClass();
        if (!windowClass.base) {
            windowClass.base = Wrapper::kClassName;
        }
        return this->CreateOwnWindow(windowClass, {parent, placement, text, style, exStyle, id, param});
    }

    virtual WindowClass GetWindowClass() const { return {}; }
};

/// A window whose messages go to another object's map, under an alternate map id. That object is
/// usually the one that holds it; a copy keeps the map that it was constructed with.
template <class Wrapper = CWindow>
class CContainedWindow : public CWindowImpl<Wrapper> {
public:
    /// An owner with mixins names the map that it means: `static_cast<WindowObject*>(this)`.
    CContainedWindow(CMessageMap* owner, DWORD mapId) : m_owner(owner), m_mapId(mapId) {}
    CContainedWindow(const CContainedWindow&) = delete;
    CContainedWindow& operator=(const CContainedWindow&) { return *this; }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) override {
        return m_owner->ProcessWindowMessage(window, id, wParam, lParam, result, m_mapId);
    }

private:
    CMessageMap* m_owner;
    DWORD m_mapId;
};

} // namespace zorui

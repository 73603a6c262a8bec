// How messages find their objects.
//
// All our windows share one procedure, which looks the window up in a table. The entry is the window's
// chain: the objects that sit on it, newest on top, and the procedure beneath them. A message goes down
// the chain until an object handles it.
#pragma once

#include "toolkit/thread_stack.h"

#include <zorui/toolkit/window_impl.h>

#include <optional>
#include <vector>

namespace zorui {

class WindowChain : public std::enable_shared_from_this<WindowChain>, Pinned {
public:
    enum class Kind { kOwnClass, kSubclassed, kDialog };

    /// Counts upwards along a chain and is never used twice, so it stays valid while objects come and go.
    using Level = unsigned;

    /// One object handling one message.
    class Delivery;
    /// One object waiting for the first message of its new window.
    class Creation;

    WindowChain(HWND window, Kind kind, WNDPROC beneath) : m_window(window), m_kind(kind), m_beneath(beneath) {}

    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

    static bool Subclass(WindowObject& object, HWND window);
    static HWND Leave(WindowObject& object, bool force);

    /// Sends a message down the chain, starting below `object`.
    static LRESULT SendBelow(const WindowObject& object, UINT id, WPARAM wParam, LPARAM lParam);

    /// Gives every window back to the procedure beneath, since ours is about to be unloaded.
    static void ReleaseAll();

private:
    struct Link {
        WindowObject* object;
        Level level;
    };

    static std::shared_ptr<WindowChain> Find(HWND window, bool dialog);
    static std::shared_ptr<WindowChain> Start(HWND window, Kind kind, WNDPROC beneath);
    static std::shared_ptr<WindowChain> FindOrClaim(HWND window, bool dialog);
    static void FinishIfIdle(WindowObject& object);

    void Push(WindowObject& object);
    void Forget();
    void OnWindowDestroyed();
    const Link* LinkBelow(Level level) const;
    LRESULT SendBelow(Level level, const Message& message);

    HWND m_window;
    Kind m_kind;
    WNDPROC m_beneath;
    WNDPROC m_installed = nullptr;
    std::vector<Link> m_links;
    Level m_nextLevel = 0;
    bool m_destroyed = false;
};

class WindowChain::Delivery : public ThreadStack<Delivery> {
public:
    Delivery(WindowChain& chain, Link link, const Message& message);
    ~Delivery();

    static Delivery* To(HWND window);
    static Delivery* To(const WindowObject& object);

    HWND Window() const { return m_message.window; }

    /// The result, if the message ends with this object.
    std::optional<LRESULT> Offer();
    LRESULT SendBelow() { return SendBelow(m_message); }
    LRESULT SendBelow(const Message& message);

    /// If the window or the object is gone, marks the message as passed on and returns true.
    bool AbandonIfOrphaned();

private:
    friend WindowChain;

    WindowChain& m_chain;
    const Link m_link;
    const Message& m_message;
    const LifeWatch m_watch;
    bool m_abandoned = false;
    bool m_sentBelow = false;
};

class WindowChain::Creation : public ThreadStack<Creation> {
public:
    static constexpr ATOM kAnyDialog = 0;

    Creation(WindowObject& object, ATOM windowClass);
    ~Creation();

    /// Takes what the system returned. After a failure the object is as it was, with no final message due.
    HWND Conclude(HWND created);

private:
    friend WindowChain;

    bool Awaits(HWND window, bool dialog) const;

    WindowObject& m_object;
    const LifeWatch m_watch;
    const ATOM m_class;
    bool m_claimed = false;
};

} // namespace zorui

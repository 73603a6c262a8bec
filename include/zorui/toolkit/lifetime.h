// Member types that make objects safe to copy, and safe to delete while they are sending a message.
#pragma once

#include <zorui/toolkit/window.h>

#include <type_traits>
#include <utility>

namespace zorui {

/// A member that belongs to one object alone: a copy starts with a fresh one and assignment leaves it
/// as it is. Wrap owned handles and the state of a live window in it, and copying can be `= default`.
template <class T, bool = std::is_class_v<T>>
class Uncopied : public T {
public:
    using T::T;
    Uncopied() : T() {}
    Uncopied(const Uncopied&) : T() {}
    Uncopied& operator=(const Uncopied&) { return *this; }
    Uncopied& operator=(T value) {
        T::operator=(std::move(value));
        return *this;
    }
};

template <class T>
class Uncopied<T, false> {
public:
    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) { return *this; }
    Uncopied& operator=(T value) {
        m_value = value;
        return *this;
    }
    operator T() const { return m_value; }
    T operator->() const { return m_value; }

private:
    T m_value{};
};

class LifeWatch;

/// A member that tells its watchers when the object that holds it is destroyed.
class ZORUI_API Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime();

private:
    friend LifeWatch;
    mutable LifeWatch* m_newestWatch = nullptr;
};

/// A local variable that is true while an object exists and still has the window that it had.
///
///     const auto alive = Watch();
///     SendNotify(m_hWnd, GetParent(), kSomethingHappened);
///     if (!alive) {
///         return;
///     }
class ZORUI_API LifeWatch : Pinned {
public:
    explicit LifeWatch(const Lifetime& lifetime, const HWND* window = nullptr);
    ~LifeWatch();

    explicit operator bool() const { return ObjectExists() && (!m_window || *m_window == m_windowAtStart); }
    bool ObjectExists() const { return m_lifetime != nullptr; }

private:
    friend Lifetime;
    const Lifetime* m_lifetime;
    LifeWatch* m_older;
    const HWND* m_window;
    HWND m_windowAtStart;
};

/// A mixin's way to its host. It holds the address of the host's handle, so it can be made before the
/// window is, and it stays with its own host when it is assigned to.
class HostRef {
public:
    HostRef() = default;
    HostRef(std::nullptr_t) {}
    HostRef(const HWND* handle) : m_handle(handle) {}
    HostRef(const CWindow* window) : m_handle(window ? &window->m_hWnd : nullptr) {}
    HostRef(const HostRef&) = default;
    HostRef& operator=(const HostRef&) { return *this; }

    /// For the few mixins that get their host after construction.
    void Rebind(const HostRef& host) { m_handle = host.m_handle; }

    bool HasHost() const { return m_handle != nullptr; }
    operator HWND() const { return m_handle ? *m_handle : nullptr; }
    CWindow Window() const { return static_cast<HWND>(*this); }

    /// Watches the mixin that holds this reference, and the host's window.
    LifeWatch Watch() const { return LifeWatch{m_lifetime, m_handle}; }

private:
    const HWND* m_handle = nullptr;
    Lifetime m_lifetime;
};

/// Gives a variable a value until the end of the scope. Not for members of an object that a host
/// may delete meanwhile.
template <class T>
class ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};

} // namespace zorui

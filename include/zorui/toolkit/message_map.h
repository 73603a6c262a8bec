// Message maps: one readable list for each class, in the order in which a message travels.
//
//     BOOL Clock::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
//                                      LRESULT& result, DWORD mapId) {
//         return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
//             .Chain<CZorPaintBkgnd>()
//             .Observe(WM_CREATE, &Clock::StartTicking)
//             .On(WM_PAINT, &Clock::OnPaint)
//             .Handled();
//     }
//
// A handler is a member function, or a lambda, that takes a `Message&` or nothing. It returns the
// message's result: a number, a handle, or nothing for 0. The walk ends with the first handler that
// does not call `PassOn`, and also when a handler has destroyed the window or deleted its object.
#pragma once

#include <zorui/toolkit/message.h>

#include <initializer_list>
#include <type_traits>

namespace zorui {

/// Whatever takes part in a window's messages. A class may inherit it several times, through its
/// window and its mixins; its one override then serves them all.
class ZORUI_API CMessageMap {
public:
    /// Returns TRUE, with `result` set, if the message was handled. `mapId` is 0 for the object's own
    /// window; other ids are those of its contained windows.
    virtual BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) = 0;

protected:
    CMessageMap() = default;
    CMessageMap(const CMessageMap&) = default;
    CMessageMap& operator=(const CMessageMap&) = default;
    ~CMessageMap() = default;
};

/// Sends a notification back to the child that it is about, as `Reflected(id)`. Passes on any other
/// message, and one that no child of the window sent.
ZORUI_API LRESULT ReflectToChild(Message& message);

/// Sends a child's notification on to the window's parent. Passes on any other message.
ZORUI_API LRESULT ForwardToParent(Message& message);

/// Answers a reflected notification as the parent's default procedure would have. Passes on any other.
ZORUI_API LRESULT AnswerReflected(Message& message);

/// Whether the object that is handling a message of `window` has lost its window or its life meanwhile.
ZORUI_API bool AbandonWalkIfOrphaned(HWND window);

template <class Self>
class MessageWalk {
public:
    MessageWalk(Self& self, const Message& message, LRESULT& result, DWORD mapId)
        : m_self(self), m_message(message), m_result(result), m_mapId(mapId), m_open(mapId == 0) {}

    /// The entries that follow serve the contained window with this map id.
    MessageWalk& AlternateMap(DWORD mapId) {
        m_open = !m_handled && m_mapId == mapId;
        return *this;
    }

    /// Offers the message to a base class's map.
    template <class Base>
    MessageWalk& Chain(DWORD mapId = 0) {
        const Message& m = m_message;
        if (m_open && m_self.Base::ProcessWindowMessage(m.window, m.id, m.wParam, m.lParam, m_result, mapId)) {
            Finish();
        }
        return *this;
    }

    /// Offers the message to a member's map.
    template <class Member>
    MessageWalk& Chain(Member& member, DWORD mapId = 0) {
        const Message& m = m_message;
        if (m_open && member.ProcessWindowMessage(m.window, m.id, m.wParam, m.lParam, m_result, mapId)) {
            Finish();
        }
        return *this;
    }

    MessageWalk& On(UINT id, auto handler) { return OnIf(m_message.id == id, handler); }

    MessageWalk& On(std::initializer_list<UINT> ids, auto handler) { return OnIf(IsOneOf(ids), handler); }

    MessageWalk& OnRange(UINT first, UINT last, auto handler) {
        return OnIf(m_message.id >= first && m_message.id <= last, handler);
    }

    /// As `On`, for a handler that always passes the message on.
    MessageWalk& Observe(UINT id, auto handler) { return ObserveIf(m_message.id == id, handler); }

    MessageWalk& Observe(std::initializer_list<UINT> ids, auto handler) { return ObserveIf(IsOneOf(ids), handler); }

    MessageWalk& OnTimer(UINT_PTR timerId, auto handler) {
        return OnIf(m_message.id == WM_TIMER && m_message.TimerId() == timerId, handler);
    }

    MessageWalk& OnCommand(WORD commandId, auto handler) {
        return OnIf(m_message.id == WM_COMMAND && m_message.CommandId() == commandId, handler);
    }

    MessageWalk& OnCommandCode(WORD code, auto handler) { return OnIf(IsCommand(WM_COMMAND, code), handler); }

    MessageWalk& OnReflectedCommand(WORD code, auto handler) {
        return OnIf(IsCommand(Reflected(WM_COMMAND), code), handler);
    }

    MessageWalk& OnNotify(UINT code, auto handler) { return OnIf(m_open && IsNotify(WM_NOTIFY, code), handler); }

    MessageWalk& OnReflectedNotify(UINT code, auto handler) {
        return OnIf(m_open && IsNotify(Reflected(WM_NOTIFY), code), handler);
    }

    MessageWalk& OnIf(bool matches, auto handler) {
        if (matches && m_open) {
            Run(handler, m_message);
        }
        return *this;
    }

    MessageWalk& ReflectNotifications() { return OnIf(true, &ReflectToChild); }
    MessageWalk& ForwardNotifications() { return OnIf(true, &ForwardToParent); }
    MessageWalk& DefaultReflection() { return OnIf(true, &AnswerReflected); }

    BOOL Handled() const { return m_handled; }

private:
    MessageWalk& ObserveIf(bool matches, auto handler) {
        if (matches && m_open) {
            Message observed = m_message;
            observed.PassOn();
            Run(handler, observed);
        }
        return *this;
    }

    void Run(auto handler, Message message) {
        if constexpr (std::is_void_v<decltype(Call(handler, message))>) {
            Call(handler, message);
            m_result = 0;
        } else {
            m_result = ToParam(Call(handler, message));
        }
        if (!message.IsPassedOn() || AbandonWalkIfOrphaned(message.window)) {
            Finish();
        }
    }

    auto Call(auto handler, Message& message) {
        if constexpr (requires { (m_self.*handler)(message); }) {
            return (m_self.*handler)(message);
        } else if constexpr (requires { (m_self.*handler)(); }) {
            return (m_self.*handler)();
        } else if constexpr (requires { handler(message); }) {
            return handler(message);
        } else {
            return handler();
        }
    }

    void Finish() {
        m_handled = true;
        m_open = false;
    }

    bool IsOneOf(std::initializer_list<UINT> ids) const {
        for (const UINT id : ids) {
            if (m_message.id == id) {
                return true;
            }
        }
        return false;
    }

    bool IsCommand(UINT id, WORD code) const { return m_message.id == id && m_message.CommandCode() == code; }

    bool IsNotify(UINT id, UINT code) const {
        return m_message.id == id && m_message.lParam != 0 && m_message.template As<NMHDR>()->code == code;
    }

    Self& m_self;
    const Message m_message;
    LRESULT& m_result;
    const DWORD m_mapId;
    bool m_open;
    bool m_handled = false;
};

} // namespace zorui

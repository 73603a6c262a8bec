// A window message as its handler sees it, and the only casts to and from message parameters.
#pragma once

#include <zorui/export.h>

#include <cstddef>
#include <type_traits>

namespace zorui {

/// A number, enumerator, handle or pointer as a message parameter or result.
template <class T>
LPARAM ToParam(T value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return 0;
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<LPARAM>(value);
    } else {
        return static_cast<LPARAM>(value);
    }
}

/// The way back: `FromParam<HFONT>(result)`.
template <class T, class Param>
T FromParam(Param param) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(param);
    } else {
        return static_cast<T>(param);
    }
}

/// Writes an out-parameter that the caller may have left null. Returns whether there was one.
template <class T>
bool StoreIfAsked(T* out, const std::type_identity_t<T>& value) {
    if (out) {
        *out = value;
    }
    return out != nullptr;
}

inline LPARAM PackPoint(POINT point) {
    return MAKELPARAM(point.x, point.y);
}
inline POINT UnpackPoint(LPARAM packed) {
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

/// SendMessage with typed arguments and result: `Send<HFONT>(window, WM_GETFONT)`.
template <class Result = LRESULT, class W = WPARAM, class L = LPARAM>
Result Send(HWND window, UINT id, W wParam = {}, L lParam = {}) {
    return FromParam<Result>(::SendMessageW(window, id, static_cast<WPARAM>(ToParam(wParam)), ToParam(lParam)));
}

/// PostMessage with typed arguments. A null window gets nothing, rather than the thread.
template <class W = WPARAM, class L = LPARAM>
BOOL Post(HWND window, UINT id, W wParam = {}, L lParam = {}) {
    return window && ::PostMessageW(window, id, static_cast<WPARAM>(ToParam(wParam)), ToParam(lParam));
}

/// The id under which a parent hands a notification back to the child that sent it.
constexpr UINT kReflectionOffset = 0x2000;
constexpr UINT Reflected(UINT id) {
    return id + kReflectionOffset;
}

class ZORUI_API Message {
public:
    Message(HWND target, UINT messageId, WPARAM w, LPARAM l) : window(target), id(messageId), wParam(w), lParam(l) {}

    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    /// Leaves the message to the rest of the map and then to the default procedure.
    LRESULT PassOn() {
        m_passedOn = true;
        return 0;
    }
    bool IsPassedOn() const { return m_passedOn; }

    /// Runs the procedure beneath the object that is handling the message, and returns its answer.
    LRESULT Default() const;

    /// Sends the same message to another window.
    LRESULT SendTo(HWND other) const { return ::SendMessageW(other, id, wParam, lParam); }

    /// The record that lParam points to; null if the sender gave none.
    template <class Record>
    Record* As() const {
        return FromParam<Record*>(lParam);
    }

    template <class T>
    T WParamAs() const {
        return FromParam<T>(wParam);
    }

    template <class T>
    T LParamAs() const {
        return FromParam<T>(lParam);
    }

    POINT Point() const { return UnpackPoint(lParam); }            ///< Mouse messages, WM_MOVE.
    SIZE Size() const { return {LOWORD(lParam), HIWORD(lParam)}; } ///< WM_SIZE.
    HDC DC() const { return WParamAs<HDC>(); }                     ///< Painting and colour messages.
    UINT Key() const { return WParamAs<UINT>(); }                  ///< Key and character messages.
    UINT_PTR TimerId() const { return wParam; }                    ///< WM_TIMER.
    WORD CommandId() const { return LOWORD(wParam); }              ///< WM_COMMAND.
    WORD CommandCode() const { return HIWORD(wParam); }            ///< WM_COMMAND.
    HWND Control() const { return LParamAs<HWND>(); }              ///< WM_COMMAND, scroll and colour messages.
    WORD HitTestCode() const { return LOWORD(lParam); }            ///< WM_SETCURSOR.

private:
    bool m_passedOn = false;
};

} // namespace zorui

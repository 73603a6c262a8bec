// What the tests of float bars and float windows share.
#pragma once

#include "support/testing.h"

#include <zorui/toolkit/basic_controls.h>

namespace testing {

/// Subclasses a window and takes one message away from it.
class Interceptor : public CWindowImpl<> {
public:
    using Handler = std::function<void(Message&)>;

    Interceptor(
        HWND window, UINT id, Handler handler = [](Message&) {})
        : m_id(id), m_handler(std::move(handler)) {
        SubclassWindow(window);
    }

    int TakeCount() { return std::exchange(m_count, 0); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        const auto intercept = [this](Message& message) {
            ++m_count;
            m_handler(message);
        };
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).On(m_id, intercept).Handled();
    }

private:
    UINT m_id;
    Handler m_handler;
    int m_count = 0;
};

inline CWindow MakeGuest(HWND parent, SIZE size, int id = 0) {
    return CButton{}.Create(parent, RectOf(size), nullptr, WS_CHILD | WS_VISIBLE, 0, id);
}

inline bool ShapeHolds(HWND window, POINT point) {
    const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    return ::GetWindowRgn(window, shape.get()) != ERROR && ::PtInRegion(shape.get(), point.x, point.y);
}

} // namespace testing

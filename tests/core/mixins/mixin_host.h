// A window that is nothing but the host of one mixin.
#pragma once

#include "support/testing.h"

namespace testing {

/// Records the messages that get past the mixin, and answers them as the test tells it to.
template <class Mixin>
class MixinHost : public CWindowImpl<>, public Mixin {
public:
    template <class... Arguments>
    explicit MixinHost(Arguments... arguments) : Mixin(&m_hWnd, arguments...) {}
    ~MixinHost() override {
        m_handlers.clear();
        DestroyWindow();
    }

    void CreatePopup(const RECT& bounds, DWORD style = 0) {
        REQUIRE(Create(nullptr, bounds, nullptr, WS_POPUP | style));
    }

    void On(UINT id, HostWindow::Handler handler) { m_handlers[id] = std::move(handler); }
    std::vector<Message> Take(UINT id) { return std::exchange(m_received[id], {}); }

    void Tick(UINT_PTR timer, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Send(WM_TIMER, timer);
        }
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<Mixin>()
            .OnIf(true, &MixinHost::OnAnyMessage)
            .Handled();
    }

private:
    LRESULT OnAnyMessage(Message& message) {
        m_received[message.id].push_back(message);
        const auto found = m_handlers.find(message.id);
        return found == m_handlers.end() ? message.PassOn() : HostWindow::Handler{found->second}(message);
    }

    std::map<UINT, HostWindow::Handler> m_handlers;
    std::map<UINT, std::vector<Message>> m_received;
};

/// The box around a window's region; nothing when it has none.
inline std::optional<RECT> ShapeBox(HWND window) {
    RECT box{};
    return ::GetWindowRgnBox(window, &box) == ERROR ? std::nullopt : std::optional{box};
}

} // namespace testing

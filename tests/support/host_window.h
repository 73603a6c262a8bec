// The owner of the controls under test.
#pragma once

#include <zorui/toolkit/window_impl.h>

#include <functional>
#include <map>
#include <vector>

namespace testing {

/// A visible, active, borderless top-level window with a white client area. It records what it is
/// sent, answers as the test tells it to, and reflects the remaining notifications if asked.
class HostWindow : public zorui::CWindowImpl<> {
public:
    enum Reflection { kKeepsNotifications, kReflects };
    using Handler = std::function<LRESULT(zorui::Message&)>;

    explicit HostWindow(Reflection reflection = kKeepsNotifications, SIZE size = {640, 480});
    ~HostWindow() override;

    /// The handler replaces an earlier one for the same message or code, and may `PassOn`.
    void On(UINT id, Handler handler) { m_handlers[id] = std::move(handler); }
    void OnNotify(UINT code, Handler handler) { m_notifyHandlers[code] = std::move(handler); }

    void Answer(UINT id, LRESULT result);
    void AnswerNotify(UINT code, LRESULT result);

    // Each of these returns what arrived since it was last called, oldest first.

    /// The notification codes of WM_COMMAND.
    std::vector<WORD> TakeCommands();
    /// The codes of WM_NOTIFY.
    std::vector<UINT> TakeNotifications();
    /// Messages with one id. What their pointers pointed to is gone: read that in a handler.
    std::vector<zorui::Message> Take(UINT id) { return std::exchange(m_received[id], {}); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    LRESULT OnAnyMessage(zorui::Message& message);

    Reflection m_reflection;
    std::map<UINT, Handler> m_handlers;
    std::map<UINT, Handler> m_notifyHandlers;
    std::map<UINT, std::vector<zorui::Message>> m_received;
    std::vector<UINT> m_notifications;
};

} // namespace testing

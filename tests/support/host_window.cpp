#include "support/host_window.h"

#include "support/input.h"

using namespace zorui;

namespace testing {
namespace {

constexpr POINT kHostOrigin{40, 40};

} // namespace

HostWindow::HostWindow(Reflection reflection, SIZE size) : m_reflection(reflection) {
    ParkCursor();
    Create(nullptr, RectAt(kHostOrigin, size), L"Host", WS_POPUP | WS_VISIBLE);
    ::SetForegroundWindow(m_hWnd);
    PumpMessages();
    m_received.clear();
}

HostWindow::~HostWindow() {
    // The locals that the handlers captured are gone by now.
    m_handlers.clear();
    m_notifyHandlers.clear();
    DestroyWindow();
    PumpMessages();
}

void HostWindow::Answer(UINT id, LRESULT result) {
    On(id, [result](Message&) { return result; });
}

void HostWindow::AnswerNotify(UINT code, LRESULT result) {
    OnNotify(code, [result](Message&) { return result; });
}

std::vector<WORD> HostWindow::TakeCommands() {
    std::vector<WORD> codes;
    for (const Message& command : Take(WM_COMMAND)) {
        codes.push_back(command.CommandCode());
    }
    return codes;
}

std::vector<UINT> HostWindow::TakeNotifications() {
    return std::exchange(m_notifications, {});
}

BOOL HostWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .OnIf(true, &HostWindow::OnAnyMessage)
        .OnIf(m_reflection == kReflects, &ReflectToChild)
        .Handled();
}

LRESULT HostWindow::OnAnyMessage(Message& message) {
    m_received[message.id].push_back(message);
    Handler handler;
    if (const auto* header = message.id == WM_NOTIFY ? message.As<NMHDR>() : nullptr) {
        m_notifications.push_back(header->code);
        handler = m_notifyHandlers[header->code];
    }
    if (!handler) {
        handler = m_handlers[message.id];
    }
    return handler ? handler(message) : message.PassOn();
}

} // namespace testing

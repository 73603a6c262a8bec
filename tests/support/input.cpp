#include "support/input.h"

#include <zorui/toolkit/window.h>

#include <algorithm>
#include <ranges>

using namespace zorui;

namespace testing {
namespace {

constexpr DWORD kPatienceMilliseconds = 10'000;
constexpr DWORD kPollMilliseconds = 5;
constexpr int kMostMessagesAtOnce = 10'000;

enum class Pairing { kSingle, kSecondOfDouble };

/// Button events carry a clock of their own, so that the machine's speed never decides what is a
/// double click.
DWORD NextClickTime(Pairing pairing) {
    static DWORD clock = 0;
    if (pairing == Pairing::kSingle) {
        clock = std::max(clock, ::GetTickCount()) + 2 * ::GetDoubleClickTime();
    }
    return clock;
}

void QueueButton(Button button, bool down, Pairing pairing) {
    constexpr DWORD kDownFlags[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
    constexpr DWORD kUpFlags[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = (down ? kDownFlags : kUpFlags)[static_cast<int>(button)];
    input.mi.time = NextClickTime(down ? pairing : Pairing::kSecondOfDouble);
    ::SendInput(1, &input, sizeof input);
}

void QueueKeyboardEvent(WORD key, WORD scanCode, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, scanCode, flags, 0, 0};
    ::SendInput(1, &input, sizeof input);
}

} // namespace

void PumpMessages() {
    MSG message;
    for (int count = 0; count < kMostMessagesAtOnce && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition) {
    const DWORD start = ::GetTickCount();
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (::GetTickCount() - start > kPatienceMilliseconds) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
    return true;
}

void QueueMouseMove(POINT screenPoint) {
    ::SetCursorPos(screenPoint.x, screenPoint.y);
    ::mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void QueueMouseButton(Button button, bool down) {
    QueueButton(button, down, Pairing::kSingle);
}

void QueueKey(WORD key, bool down) {
    QueueKeyboardEvent(key, static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), down ? 0 : KEYEVENTF_KEYUP);
}

void MoveMouse(HWND window, POINT point) {
    QueueMouseMove(CWindow{window}.ToScreen(point));
    PumpMessages();
}

void MouseDown(HWND window, POINT point, Button button) {
    MoveMouse(window, point);
    QueueMouseButton(button, true);
    PumpMessages();
}

void MouseUp(HWND window, POINT point, Button button) {
    MoveMouse(window, point);
    QueueMouseButton(button, false);
    PumpMessages();
}

void Click(HWND window, POINT point, Button button) {
    MoveMouse(window, point);
    QueueMouseButton(button, true);
    QueueMouseButton(button, false);
    PumpMessages();
}

void DoubleClick(HWND window, POINT point) {
    Click(window, point);
    QueueButton(Button::kLeft, true, Pairing::kSecondOfDouble);
    QueueMouseButton(Button::kLeft, false);
    PumpMessages();
}

void ParkCursor() {
    QueueMouseMove({::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
    PumpMessages();
}

void QueueChord(WORD key, std::initializer_list<WORD> modifiers) {
    for (const WORD modifier : modifiers) {
        QueueKey(modifier, true);
    }
    QueueKey(key, true);
    QueueKey(key, false);
    for (const WORD modifier : modifiers | std::views::reverse) {
        QueueKey(modifier, false);
    }
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    QueueChord(key, modifiers);
    PumpMessages();
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        QueueKeyboardEvent(0, character, KEYEVENTF_UNICODE);
        QueueKeyboardEvent(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
        PumpMessages();
    }
}

} // namespace testing

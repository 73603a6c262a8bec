// Real mouse and key input: it goes through the system's queue, hooks, capture and focus, and each
// function pumps the messages that it caused. Points are in the client coordinates of `window`.
#pragma once

#include <zorui/export.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace testing {

enum class Button { kLeft, kRight, kMiddle };

/// Dispatches what is in the queue.
void PumpMessages();

/// Pumps until the condition holds. False if it still does not after some seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

void MoveMouse(HWND window, POINT point);
void MouseDown(HWND window, POINT point, Button button = Button::kLeft);
void MouseUp(HWND window, POINT point, Button button = Button::kLeft);

/// Never pairs with an earlier click. Press and release are queued together, so a modal loop that the
/// press starts sees the release.
void Click(HWND window, POINT point, Button button = Button::kLeft);
void DoubleClick(HWND window, POINT point);

/// Moves the cursor away from every test window.
void ParkCursor();

/// Presses and releases a key while holding the modifiers: `PressKey(VK_TAB, {VK_SHIFT})`.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void TypeText(std::wstring_view text);

/// The same input, only queued: for a loop that someone else runs, such as a menu's or a dialog's.
void QueueMouseMove(POINT screenPoint);
void QueueMouseButton(Button button, bool down);
void QueueKey(WORD key, bool down);
/// PressKey, only queued.
void QueueChord(WORD key, std::initializer_list<WORD> modifiers = {});

} // namespace testing

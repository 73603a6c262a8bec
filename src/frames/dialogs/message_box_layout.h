// The message box's size and the places of its items, in client coordinates.
#pragma once

#include <zorui/export.h>

#include <span>
#include <string_view>

namespace zorui::message_box {

inline constexpr SIZE kButtonSize{68, 25};
inline constexpr RECT kSymbolRect{16, 16, 48, 48};

struct BoxSize {
    SIZE window;
    bool wrapsText;
};

/// Measures `text` in the DC's font. `frame` is the thickness of the window's frame.
BoxSize MeasureBox(HDC dc, std::wstring_view text, bool hasSymbol, const RECT& frame);

RECT TextRect(const RECT& client, bool hasSymbol);

struct ButtonSlot {
    int item;
    int offsetFromMiddle;
};

/// The buttons that a style shows, from left to right. The first is the default unless the host names another.
std::span<const ButtonSlot> ButtonsOf(UINT style);

RECT ButtonRect(const RECT& client, const ButtonSlot& slot);

/// The button that ESC stands for: Cancel where it is shown, else OK where it is alone, else none (0).
int EscapeButtonOf(UINT style);

} // namespace zorui::message_box

// What the drop-down's map and windows agree on about entries.
#pragma once

#include <zorui/toolkit/list_box_ctrl.h>

#include <string_view>

namespace zorui {

constexpr int kEntryHeight = 20;
constexpr int kSeparatorHeight = 4;

/// A click on an entry reaches the host as WM_KEYDOWN of Enter with this lParam, which no real key has.
constexpr LPARAM kEntryClickKeyData = 1;

inline bool IsEntryClick(const Message& message) {
    return message.id == WM_KEYDOWN && message.Key() == VK_RETURN && message.lParam == kEntryClickKeyData;
}

inline bool IsSeparatorEntry(std::wstring_view text) {
    return text.starts_with(L"<hr") && text.ends_with(L"</hr>");
}

inline int HeightOfEntry(CListBox list, int index) {
    return IsSeparatorEntry(list.ItemText(index)) ? kSeparatorHeight : kEntryHeight;
}

/// One line for each WM_MOUSEWHEEL.
inline void ScrollByWheel(CListBox list, const Message& wheel) {
    list.Send(WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(wheel.wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
    list.Send(WM_VSCROLL, SB_ENDSCROLL);
}

} // namespace zorui

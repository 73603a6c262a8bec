// What the in-place editors of the lists have in common.
#pragma once

#include "controls/editor_keys.h"

namespace zorui {

inline constexpr DWORD kCellEditorStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

} // namespace zorui

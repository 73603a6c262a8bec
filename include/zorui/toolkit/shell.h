#pragma once

#include <zorui/export.h>

namespace zorui {

/// Opens a link's target with the program that the user chose for it. False if that failed.
ZORUI_API bool OpenLink(const wchar_t* target, int showCommand = SW_SHOWNORMAL);

} // namespace zorui

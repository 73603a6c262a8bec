#pragma once

#include <zorui/export.h>

#include <string>
#include <string_view>

namespace zorui {

/// Opens a link's target with the program that the user chose for it. False if that failed.
ZORUI_API bool OpenLink(const wchar_t* target, int showCommand = SW_SHOWNORMAL);
/// The same, with ShellExecute's answer: above 32 on success, else its error code. Null for an empty target.
ZORUI_API HINSTANCE OpenLinkWithResult(const wchar_t* target, int showCommand = SW_SHOWNORMAL);

/// `target` if it starts with "http://" or "https://" in any case, else with "http://" in front, so that
/// opening it cannot start a program or open a file. An empty target stays empty.
ZORUI_API std::wstring ToWebAddress(std::wstring_view target);

} // namespace zorui

#include <zorui/toolkit/shell.h>

#include <zorui/toolkit/message.h>

#include <shellapi.h>

namespace zorui {

bool OpenLink(const wchar_t* target, int showCommand) {
    constexpr LPARAM kHighestErrorCode = 32;
    return target && *target &&
           ToParam(::ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, showCommand)) > kHighestErrorCode;
}

} // namespace zorui

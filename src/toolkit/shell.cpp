#include <zorui/toolkit/shell.h>

#include <zorui/toolkit/message.h>
#include <zorui/toolkit/strings.h>

#include <shellapi.h>

namespace zorui {

bool OpenLink(const wchar_t* target, int showCommand) {
    constexpr LPARAM kHighestErrorCode = 32;
    return ToParam(OpenLinkWithResult(target, showCommand)) > kHighestErrorCode;
}

HINSTANCE OpenLinkWithResult(const wchar_t* target, int showCommand) {
    if (!target || !*target) {
        return nullptr;
    }
    return ::ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, showCommand);
}

std::wstring ToWebAddress(std::wstring_view target) {
    const auto startsWith = [target](std::wstring_view scheme) {
        return ToLower(target.substr(0, scheme.size())) == scheme;
    };
    const bool complete = target.empty() || startsWith(L"http://") || startsWith(L"https://");
    return complete ? std::wstring{target} : std::wstring{L"http://"}.append(target);
}

} // namespace zorui

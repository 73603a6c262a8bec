#include <zorui/core/resource_module.h>

#include "core/skin/setting_text.h"

#include <zorui/toolkit/strings.h>

#include <cstdlib>

using namespace zorui;

namespace {

BYTE ParseChannel(std::wstring_view text) {
    constexpr int kMaxDigits = 7;
    wchar_t digits[kMaxDigits + 1];
    CopyTruncated(digits, text);
    return static_cast<BYTE>(::_wtoi(digits));
}

} // namespace

COLORREF ParseColorString(const WCHAR* spec, COLORREF fallback) {
    const std::wstring_view text = ViewOf(spec);
    const size_t firstComma = text.find(L',');
    if (firstComma == text.npos) {
        return fallback;
    }
    const std::wstring_view rest = text.substr(firstComma + 1);
    const size_t secondComma = rest.find(L',');
    if (secondComma == rest.npos || secondComma + 1 == rest.size()) {
        return fallback;
    }
    return RGB(ParseChannel(text.substr(0, firstComma)), ParseChannel(rest.substr(0, secondComma)),
               ParseChannel(rest.substr(secondComma + 1)));
}

COLORREF GetColorFromResString(UINT stringId, COLORREF fallback) {
    return ParseColorString(SettingText::FromResourceModule(stringId).text, fallback);
}

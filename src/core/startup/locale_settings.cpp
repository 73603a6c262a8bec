#include "core/startup/locale_settings.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_ids.h>
#include <zorui/core/safe_strings.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/message.h>

#include <array>
#include <span>

using namespace zorui;

namespace {

using DateName = std::array<wchar_t, 32>;

LANGID InitDefaultLangId() {
    return ::GetSystemDefaultLangID();
}

LANGID g_language = InitDefaultLangId();
std::array<DateName, 7> g_dayNames;
std::array<DateName, 12> g_monthNames;

BOOL CALLBACK EnumResLangProc(HMODULE, LPCWSTR, LPCWSTR, LANGID language, LONG_PTR target) {
    if (language != LANG_NEUTRAL) {
        *FromParam<LANGID*>(target) = language;
    }
    return TRUE;
}

/// Fills each name from `date`, then moves one field of the date on.
void FormatNames(std::span<DateName> names, const wchar_t* picture, SYSTEMTIME date, WORD SYSTEMTIME::*step) {
    for (DateName& name : names) {
        if (!::GetDateFormatW(GetUILibLCID(), 0, &date, picture, name.data(), static_cast<int>(name.size()))) {
            name = {};
        }
        ++(date.*step);
    }
}

void CopyName(std::span<const DateName> names, int index, WCHAR* buffer, int size) {
    if (index >= 0 && index < std::ssize(names) && size > 0) {
        SafeStrCopy(buffer, static_cast<size_t>(size), names[static_cast<size_t>(index)].data());
    }
}

} // namespace

void zorui::AdoptLanguageOf(HMODULE resources) {
    ::EnumResourceLanguagesW(resources, RT_VERSION, MAKEINTRESOURCEW(ZOR_IDV_VERSION), EnumResLangProc,
                             ToParam(&g_language));
}

void zorui::BuildDateNames() {
    // GetDateFormat works the day of the week out from the date.
    SYSTEMTIME sundayInJanuary{};
    sundayInJanuary.wYear = 2000;
    sundayInJanuary.wMonth = 1;
    sundayInJanuary.wDay = 2;
    FormatNames(g_dayNames, L"ddd", sundayInJanuary, &SYSTEMTIME::wDay);
    FormatNames(g_monthNames, L"MMM", sundayInJanuary, &SYSTEMTIME::wMonth);
}

int GetDayName(int day, WCHAR* buffer, int size) {
    CopyName(g_dayNames, day, buffer, size);
    return 0;
}

int GetMonthName(int month, WCHAR* buffer, int size) {
    CopyName(g_monthNames, month, buffer, size);
    return 0;
}

LCID GetUILibLCID() {
    return DateLocaleOf(::GetSystemDefaultLangID());
}

LANGID zorui::CurrentLanguage() {
    return g_language;
}

LANGID ZorUI_SetCurLangID(LANGID language) {
    g_language = language;
    return language;
}

BYTE ZorUI_GetCharSet() {
    constexpr LANGID kKoreanJohab = MAKELANGID(LANG_KOREAN, 2);
    // Hosts rely on Big5 for Singapore and on Johab for both Korean ids.
    switch (g_language) {
    case MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT):
        return SHIFTJIS_CHARSET;
    case MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL):
    case MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_HONGKONG):
    case MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE):
        return CHINESEBIG5_CHARSET;
    case kSimplifiedChinese:
        return GB2312_CHARSET;
    case MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN):
    case kKoreanJohab:
        return JOHAB_CHARSET;
    default:
        return ANSI_CHARSET;
    }
}

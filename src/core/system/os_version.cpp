/*
 * Turns the version that GetVersionExW reports into a ZOR_OS code and remembers it. The metrics
 * functions use it to answer questions about the screen size with that of the whole virtual screen
 * when there are several monitors.
 */
#include <zorui/core/system_info.h>

#include <zorui/c_api.h>

#include <initializer_list>

using namespace zorui;

namespace {

// The unknown code also means not yet asked, so a query without a recognised answer is repeated at
// the next call.
int g_osCode = ZOR_OS_UNKNOWN;

struct KnownVersion {
    DWORD platform;
    DWORD major;
    DWORD minor;
    int code;
};

// clang-format off
constexpr KnownVersion kKnownVersions[] = {
    {VER_PLATFORM_WIN32_WINDOWS, 4, 0,  ZOR_OS_95},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 10, ZOR_OS_98},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 90, ZOR_OS_ME},
    {VER_PLATFORM_WIN32_NT,      5, 0,  ZOR_OS_2000},
    {VER_PLATFORM_WIN32_NT,      5, 1,  ZOR_OS_XP},
    {VER_PLATFORM_WIN32_NT,      5, 2,  ZOR_OS_2003},
    {VER_PLATFORM_WIN32_NT,      6, 0,  ZOR_OS_VISTA},
    {VER_PLATFORM_WIN32_NT,      6, 1,  ZOR_OS_7},
    {VER_PLATFORM_WIN32_NT,      6, 2,  ZOR_OS_8},
};
// clang-format on

int QueryOsCode() {
    // Systems that refuse the extended structure get a second try with the plain one. The accepted
    // size stays in the structure, where OsCodeOf reads it.
    for (const DWORD size : {DWORD{sizeof(OSVERSIONINFOEXW)}, DWORD{sizeof(OSVERSIONINFOW)}}) {
        OSVERSIONINFOEXW storage{};
        storage.dwOSVersionInfoSize = size;
        auto* const version = reinterpret_cast<OSVERSIONINFOW*>(&storage);
        if (::GetVersionExW(version)) {
            return OsCodeOf(*version);
        }
    }
    return ZOR_OS_UNKNOWN;
}

} // namespace

int zorui::OsCodeOf(const OSVERSIONINFOW& version) {
    const bool isExtended = version.dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW);
    for (const auto& [platform, major, minor, code] : kKnownVersions) {
        if (platform == version.dwPlatformId && major == version.dwMajorVersion && minor == version.dwMinorVersion) {
            // A real Windows XP accepts the extended structure.
            return code == ZOR_OS_XP && !isExtended ? ZOR_OS_UNKNOWN : code;
        }
    }
    // Versions outside the table are judged by their major number: NT 4.0 gives ZOR_OS_NT4, 6.3
    // and 10.0 give ZOR_OS_LATER, an unlisted 5.x stays unknown.
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion == 5) {
        return ZOR_OS_UNKNOWN;
    }
    return version.dwMajorVersion < 5 ? ZOR_OS_NT4 : ZOR_OS_LATER;
}

int ZorUI_GetOSVersion() {
    if (g_osCode == ZOR_OS_UNKNOWN) {
        g_osCode = QueryOsCode();
    }
    return g_osCode;
}

int GetSystemMetricsMultiMon(int index) {
    const bool asksForScreen = index == SM_CXSCREEN || index == SM_CYSCREEN;
    // With two monitors of 1920 by 1080 side by side, SM_CXSCREEN gives 3840 instead of 1920.
    if (asksForScreen && ZorUI_GetOSVersion() >= ZOR_OS_98 && ::GetSystemMetrics(SM_CMONITORS) > 1) {
        return ::GetSystemMetrics(index == SM_CXSCREEN ? SM_CXVIRTUALSCREEN : SM_CYVIRTUALSCREEN);
    }
    return ::GetSystemMetrics(index);
}

int ZorUI_GetSystemMetrics(int index) {
    return GetSystemMetricsMultiMon(index);
}

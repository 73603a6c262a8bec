// The version of Windows and the desktop window manager. The functions for hosts are in c_api.h.
#pragma once

#include <zorui/export.h>

/// GetSystemMetrics, except that with several monitors the screen's size is that of all of them.
ZORUI_API int GetSystemMetricsMultiMon(int index);

/// dwmapi.dll, loaded on first use and kept until shut-down; null on systems without it.
ZORUI_API HMODULE GetDwmApiModule();

/// Waits for the next composed frame. E_FAIL while dwmapi.dll is not loaded: this call does not load it.
ZORUI_API HRESULT CallDwmFlush();

namespace zorui {

/// The answers of ZorUI_GetOSVersion, in ascending order.
enum OsCode : int {
    kOsUnknown = 0,
    kOsWindowsNT4 = 2,
    kOsWindows95 = 3,
    kOsWindows98 = 4,
    kOsWindowsMe = 5,
    kOsWindows2000 = 6,
    kOsWindowsXP = 7,
    kOsWindowsServer2003 = 8,
    kOsWindowsVista = 9,
    kOsWindows7 = 10,
    kOsWindows8 = 11,
    kOsLater = 20,
};

/// The code of a version as GetVersionEx reports it, in the plain or the extended structure.
ZORUI_API OsCode OsCodeOf(const OSVERSIONINFOW& version);

} // namespace zorui

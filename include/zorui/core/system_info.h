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

/// The ZOR_OS_ code of a version as GetVersionEx reports it, in the plain or the extended structure.
ZORUI_API int OsCodeOf(const OSVERSIONINFOW& version);

} // namespace zorui

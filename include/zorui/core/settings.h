// Start-up, shut-down and the process-wide settings: UI style, day and month names.
#pragma once

#include <zorui/export.h>

/// What the entry point runs when the library is loaded and unloaded; a host need not call them.
/// Both return 0: a step that fails is skipped.
ZORUI_API int InitUILibGlobals();
ZORUI_API int UninitUILibGlobals();

/// The UI style is 1: the system look from Windows Vista on.
ZORUI_API BOOL IsUISystemStyleOnVista();

/// The UI style is 2: the system look everywhere, with some images and colours of its own.
ZORUI_API BOOL IsUISystemStyleAlways();

/// The system look applies on this machine, by either of the two styles.
ZORUI_API BOOL IsUseSystemStyleInternal();

/// The abbreviated name of a day (0 is Sunday) or a month (0 is January) in the system's default language,
/// cut to fit. Bad arguments leave the buffer alone. The result is always 0.
ZORUI_API int GetDayName(int day, WCHAR* buffer, int size);
ZORUI_API int GetMonthName(int month, WCHAR* buffer, int size);

/// The locale of the day and month names.
ZORUI_API LCID GetUILibLCID();

namespace zorui {

/// The values of the string ZOR_IDS_UI_STYLE. Any other number acts as kClassic.
enum class UIStyle { kClassic = 0, kSystemOnVista = 1, kSystemAlways = 2 };

/// Start-up sets the style from the resource module. Windows and skin caches that already exist do not
/// follow a change. Returns the previous style.
ZORUI_API UIStyle SetUIStyle(UIStyle style);

/// Whether the user had "show window contents while dragging" on when the library was loaded.
ZORUI_API bool WasFullWindowDragOnAtStartUp();

} // namespace zorui

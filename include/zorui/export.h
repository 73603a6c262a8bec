/* What every public header starts with: the Windows headers and the export mark. Compiles as C. */
#pragma once

/* Several methods share their names with macros of <windows.h> (DrawText, LoadBitmap, MessageBox),
 * so the library and its host must see the same expansion. */
#if !defined(UNICODE)
#error "Define UNICODE for every file that includes a ZorUI header."
#endif

#include <windows.h>

#include <commctrl.h>

#if defined(ZORUI_BUILDING_DLL)
#define ZORUI_API __declspec(dllexport)
#else
#define ZORUI_API __declspec(dllimport)
#endif

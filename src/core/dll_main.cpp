#include "core/system/library_lifetime.h"
#include "core/system/runtime_reserve.h"

#include <zorui/core/settings.h>
#include <zorui/toolkit/module.h>

using namespace zorui;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        Module::Init(instance);
        InitUILibGlobals();
        ::DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        if (reserved) {
            NoteProcessEnding();
        }
        UninitUILibGlobals();
        Module::Term();
        FreeRuntimeReserve();
    }
    return TRUE;
}

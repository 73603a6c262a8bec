#include <zorui/toolkit/module.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        zorui::Module::Init(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        zorui::Module::Term();
    }
    return TRUE;
}

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        ::SetEnvironmentVariableW(L"MARKUP_PICTURES_RAN", L"1");
    }
    return TRUE;
}

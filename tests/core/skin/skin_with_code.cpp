// A module that a skin could be made from, with code in it: when its entry point runs, it leaves a file
// beside itself, named as the module with ".ran" added.
#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH]{};
        const DWORD length = ::GetModuleFileNameW(instance, path, MAX_PATH);
        const std::wstring marker = std::wstring{path, length} + L".ran";
        ::CloseHandle(::CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    return TRUE;
}

// A component for the tests, built once for each set of exported entries. Its argument and its instance are
// the address of the test's log, to which each entry adds a letter.
#include <windows.h>

namespace {

void* Log(void* log, char letter) {
    if (log) {
        static_cast<char*>(log)[::lstrlenA(static_cast<char*>(log))] = letter;
    }
    return log;
}

} // namespace

extern "C" {

#if !defined(WITHOUT_RX)
__declspec(dllexport) void* WINAPI RXNewInstance(void* log, int zero) {
    return Log(log, zero == 0 ? 'R' : '?');
}
#endif

__declspec(dllexport) void* WINAPI KVNewInstance(void* log) {
    return Log(log, 'K');
}

#if !defined(WITHOUT_KV_DELETE)
__declspec(dllexport) void WINAPI KVDeleteInstance(void* log) {
    Log(log, 'k');
}
#endif

__declspec(dllexport) void* WINAPI LMTNewInstance(void* log, int zero) {
    return Log(log, zero == 0 ? 'L' : '?');
}

__declspec(dllexport) void WINAPI LMTDeleteInstance(void* log) {
    Log(log, 'l');
}
}

#include "support/crash_report.h"

#include <zorui/toolkit/message.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace testing {
namespace {

std::vector<const char*> g_activities;

HMODULE ModuleAt(const void* address) {
    MEMORY_BASIC_INFORMATION region{};
    ::VirtualQuery(address, &region, sizeof region);
    return region.Type == MEM_IMAGE ? static_cast<HMODULE>(region.AllocationBase) : nullptr;
}

void PrintFrame(const void* address) {
    const HMODULE module = ModuleAt(address);
    char path[MAX_PATH] = "\\nowhere";
    if (module) {
        ::GetModuleFileNameA(module, path, MAX_PATH);
    }
    const auto offset = zorui::ToParam(address) - zorui::ToParam(module);
    std::printf("  at %s+0x%lx\n", std::strrchr(path, '\\') + 1, static_cast<long>(offset));
}

LONG CALLBACK ReportAndEnd(EXCEPTION_POINTERS* fault) {
    std::printf("CRASH: exception 0x%lx\n", fault->ExceptionRecord->ExceptionCode);
    for (const char* activity : g_activities) {
        std::printf("  in %s\n", activity);
    }
    PrintFrame(fault->ExceptionRecord->ExceptionAddress);
    void* frames[60];
    for (const void* frame : std::span{frames, ::CaptureStackBackTrace(0, std::size(frames), frames, nullptr)}) {
        PrintFrame(frame);
    }
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

/// Wine swallows a fault in a window procedure that the system has called, so those in our own code
/// are caught before any handler sees them. Elsewhere the system may be probing a pointer on purpose.
LONG CALLBACK ReportIfOurs(EXCEPTION_POINTERS* fault) {
    const bool isError = (fault->ExceptionRecord->ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR;
    const HMODULE module = ModuleAt(fault->ExceptionRecord->ExceptionAddress);
    const bool ours =
        !module || module == ::GetModuleHandleW(nullptr) || module == ::GetModuleHandleW(L"vlZorUI15.dll");
    return isError && ours ? ReportAndEnd(fault) : EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

void ReportCrashes() {
    ::AddVectoredExceptionHandler(TRUE, ReportIfOurs);
    ::SetUnhandledExceptionFilter(ReportAndEnd);
    std::signal(SIGABRT, [](int) { ::RaiseException(EXCEPTION_NONCONTINUABLE_EXCEPTION, 0, 0, nullptr); });
}

ScopedActivity::ScopedActivity(const char* name) {
    g_activities.push_back(name);
}

ScopedActivity::~ScopedActivity() {
    g_activities.pop_back();
}

} // namespace testing

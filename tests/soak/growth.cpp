#include "soak/scale.h"
#include "soak/soak.h"
#include "support/crash_report.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>

#include <filesystem>

using namespace soak;

namespace {

std::filesystem::path ProgramFolder() {
    return std::filesystem::path{GetUILibResPath()}.parent_path();
}

/// Runs the program that loads and unloads the plug-in in that folder; returns its exit code.
DWORD RunReloader(const std::filesystem::path& folder, int rounds) {
    std::wstring command = L'"' + (folder / L"reloader.exe").wstring() + L"\" " + std::to_wstring(rounds);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    REQUIRE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                             &started));
    const UniqueKernelHandle process{started.hProcess};
    const UniqueKernelHandle thread{started.hThread};
    DWORD exitCode = EXIT_FAILURE;
    ::WaitForSingleObject(process.get(), INFINITE);
    ::GetExitCodeProcess(process.get(), &exitCode);
    return exitCode;
}

} // namespace

TEST_CASE("creating, painting and destroying any class leaves nothing behind") {
    Stage stage;
    for (const AnySubject* subject : Subjects()) {
        const ScopedActivity activity{subject->Name()};
        const Usage growth = LastingGrowth(Amount(3, 1000), [&] {
            Dice dice{Seed()};
            LiveOnce(*subject, stage, dice);
        });
        INFO(std::string{subject->Name()});
        CHECK(growth.gdiObjects == 0);
        CHECK(growth.windows == 0);
        CHECK(growth.heapBytes == 0);
    }
    ExpectGdiGrowth(); // The first rounds fill caches.
}

TEST_CASE("loading and unloading the library leaves nothing behind") {
    CHECK(RunReloader(ProgramFolder(), Amount(1, 100)) == EXIT_SUCCESS);
}

TEST_CASE("without the resource module every class is created and painted, or fails by its result") {
    const TempFolder folder;
    for (const wchar_t* file : {L"reloader.exe", L"soak_plugin.dll", L"vlZorUI15.dll"}) {
        std::filesystem::copy_file(ProgramFolder() / file, folder / file);
    }
    CHECK(RunReloader(folder.Path(), 0) == EXIT_SUCCESS);
}

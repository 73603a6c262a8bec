// reloader ROUNDS: loads, uses and unloads the plug-in, once and then that often, and fails if the
// library stays behind in any way. It does not link the library itself.
#include "support/leaks.h"

#include <zorui/toolkit/module.h>

#include <ole2.h>

#include <cstdio>
#include <cstdlib>

using namespace zorui;

namespace {

constexpr wchar_t kLibrary[] = L"vlZorUI15.dll";

void Require(bool holds, const char* complaint) {
    if (!holds) {
        std::printf("reloader: %s\n", complaint);
        std::exit(EXIT_FAILURE);
    }
}

/// A hook or a timer that was left would now call into unloaded code.
void SendKeyThroughQueue() {
    ::PostMessageW(nullptr, WM_KEYDOWN, VK_TAB, 0);
    for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        ::DispatchMessageW(&message);
    }
}

bool HasWindowClass(HINSTANCE module) {
    constexpr WORD kFirstAtom = 0xC000;
    constexpr WORD kAtomsInUse = 0x400;
    for (WORD atom = kFirstAtom; atom < kFirstAtom + kAtomsInUse; ++atom) {
        WNDCLASSW found{};
        if (::GetClassInfoW(module, MAKEINTRESOURCEW(atom), &found) &&
            !::GetClassInfoW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(atom), &found)) {
            return true;
        }
    }
    return false;
}

void LoadUseAndUnload() {
    UniqueModule plugin{::LoadLibraryW(L"soak_plugin.dll")};
    const auto useEveryClass = FindExport<void()>(plugin.get(), "UseEveryClass");
    Require(useEveryClass, "the plug-in does not load");
    const HMODULE library = ::GetModuleHandleW(kLibrary);
    useEveryClass();
    Require(HasWindowClass(library), "no window class was found, even while the library was loaded");

    plugin.reset();
    Require(!::GetModuleHandleW(kLibrary) && !::GetModuleHandleW(L"UILibRes.DLL"), "a module is still loaded");
    Require(!HasWindowClass(library), "a window class is still registered");
    SendKeyThroughQueue();
}

} // namespace

int main(int argc, char** argv) {
    // What the system's modules keep from one load to the next is not ours to count.
    for (const wchar_t* module :
         {L"comctl32", L"shell32", L"riched20", L"oleacc", L"oleaut32", L"uxtheme", L"dwmapi", L"msimg32"}) {
        ::LoadLibraryW(module);
    }
    ::OleInitialize(nullptr);

    const auto growth = testing::LastingGrowth(argc > 1 ? std::atoi(argv[1]) : 0, LoadUseAndUnload);
    if (growth.gdiObjects || growth.windows || growth.heapBytes) {
        std::printf("reloader: left behind %d GDI objects, %d windows, %d heap bytes\n", growth.gdiObjects,
                    growth.windows, growth.heapBytes);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

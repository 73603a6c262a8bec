// A host's plug-in: the library is loaded and unloaded with it.
#include "soak/scale.h"
#include "soak/soak.h"

#include <zorui/access/keyboard_hook.h>

using namespace soak;

// The C++ runtime's emergency pool, which a module that links it statically frees only when told to.
namespace __gnu_cxx {
void __freeres() noexcept;
}

/// Uses every class once and leaves the keyboard hook installed, as a careless host would.
extern "C" __declspec(dllexport) void UseEveryClass() {
    InstallKeyboardHook();
    Stage stage;
    Dice dice{Seed()};
    for (const AnySubject* subject : Subjects()) {
        LiveOnce(*subject, stage, dice);
    }
    __gnu_cxx::__freeres();
}

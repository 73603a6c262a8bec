// A host's plug-in: the library is loaded and unloaded with it.
#include "core/system/runtime_reserve.h"
#include "soak/scale.h"
#include "soak/soak.h"

#include <zorui/access/keyboard_hook.h>

using namespace soak;

/// Uses every class once and leaves the keyboard hook installed, as a careless host would.
extern "C" __declspec(dllexport) void UseEveryClass() {
    InstallKeyboardHook();
    Stage stage;
    Dice dice{Seed()};
    for (const AnySubject* subject : Subjects()) {
        LiveOnce(*subject, stage, dice);
    }
    zorui::FreeRuntimeReserve(); // The plug-in's own.
}

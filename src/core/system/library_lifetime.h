// The end of the modules that are kept for the life of the library.
#pragma once

namespace zorui {

/// From now on modules are left to the loader, which is taking the process down in its own order.
void NoteProcessEnding();

void FreeResourceModule();
void FreeDwmApiModule();

} // namespace zorui

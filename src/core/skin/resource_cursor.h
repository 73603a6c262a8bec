// Cursors of the resource module, which the library holds since the system shares none of them.
#pragma once

#include <zorui/export.h>

namespace zorui {

/// Loaded once and held with the module: not to be destroyed.
HCURSOR LoadUILibCursor(WORD id);

} // namespace zorui

// Turning pictures that passed their checks into GDI objects, alike for files and for modules.
#pragma once

#include "core/picture_files/checks.h"

#include <zorui/toolkit/handles.h>

namespace zorui::files {

/// A DIB section, or a bitmap compatible with the screen as the system's own loader makes it.
UniqueBitmap DecodeBitmap(const CheckedDib& dib, bool asDIB);

} // namespace zorui::files

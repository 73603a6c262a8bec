// Turning pictures that passed their checks into GDI objects, alike for files and for modules.
#pragma once

#include "core/picture_files/checks.h"

#include <zorui/toolkit/handles.h>

namespace zorui::files {

/// A DIB section, or a bitmap compatible with the screen as the system's own loader makes it.
UniqueBitmap DecodeBitmap(const CheckedDib& dib, bool asDIB);

/// The side that an icon directory's entry stores in a byte, where 0 stands for 256 pixels.
constexpr int IconSide(BYTE stored) {
    return stored != 0 ? int{stored} : 256;
}

/// An icon or a cursor from one image of a directory that passed its checks, at that size (0 x 0: its own).
UniqueIcon DecodeIconImage(Bytes image, bool isIcon, SIZE size);

} // namespace zorui::files

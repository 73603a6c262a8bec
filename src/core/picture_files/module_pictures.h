// Pictures that the library takes from modules: skin modules, the resource module, markup's modules and the
// host's own. A picture's resource is checked as strictly as a picture file, bounded by the size the module
// gives it, and only the checked bytes are decoded; a picture that fails is treated as a missing one.
//
// A null module stands for the system's own pictures (the OBM_, OIC_ and OCR_ ids), which the system loads.
#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

/// A bitmap resource as a DIB section, or as a bitmap compatible with the screen.
UniqueBitmap LoadModuleBitmap(HMODULE module, const wchar_t* name, bool asDIB);

/// The image of a group icon that suits the size best, at that size. As for LoadImageW, 0 x 0 is the first
/// image's own size, and with LR_DEFAULTSIZE a side of 0 is the system's icon size.
UniqueIcon LoadModuleIcon(HMODULE module, const wchar_t* name, SIZE size, UINT flags);

/// A cursor of a group cursor with its hotspot; the size as for LoadModuleIcon, with the system's cursor size.
UniqueIcon LoadModuleCursor(HMODULE module, const wchar_t* name, SIZE size, UINT flags);

} // namespace zorui

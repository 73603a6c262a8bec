#pragma once

#include <zorui/export.h>

namespace zorui {

/// The DT_ alignment of a STATIC's style. SS_CENTER and SS_RIGHT are types, not bits.
constexpr UINT AlignmentOfStatic(DWORD style) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return DT_CENTER;
    case SS_RIGHT:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

} // namespace zorui

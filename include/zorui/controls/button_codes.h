// WM_COMMAND codes of buttons that have more than one part.
#pragma once

#include <zorui/export.h>

/// The mouse was released over the left image.
inline constexpr WORD ZOR_BN_LEFTPART = 10;
/// The mouse was released over the right image, or over a split button's arrow.
inline constexpr WORD ZOR_BN_RIGHTPART = 20;

// The text, images and rules between tables.
#pragma once

#include "richtext/markup/pass.h"

namespace zorui::markup {

/// Measures or draws from the top of `rect`; returns the width of the widest line and the height of all.
SIZE DrawHtmlFlow(Pass& pass, Tokens tokens, const RECT& rect);

} // namespace zorui::markup

// Measuring and drawing a table.
#pragma once

#include "richtext/markup/pass.h"

namespace zorui::markup {

/// `tokens` run from a `<table>` up to its `</table>`. A draw stretches the table to the width of `rect`.
SIZE DrawHtmlTable(Pass& pass, Tokens tokens, const RECT& rect);

} // namespace zorui::markup

// The fonts that the text functions use when they are given none.
#pragma once

#include <zorui/export.h>

namespace zorui {

enum class StockFont {
    /// The UI font at 9 points.
    Normal,
    /// The UI font at 8 points.
    Small,
    Link,
};

/// In the current character set. Made once and kept until the library ends: never delete it.
HFONT GetStockFont(StockFont kind);

} // namespace zorui

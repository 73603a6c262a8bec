// Where the mouse finds the parts of a cell or a header item.
//
// These areas are not quite where the parts are painted, and hosts are tuned to them as they are.
#pragma once

#include <zorui/lists/container_records.h>

namespace zorui::container_list {

/// What the list lends to its cells.
struct CellResources {
    HIMAGELIST images;
    HFONT normalFont;
    HFONT containerFont;
};

struct CellExtents {
    SIZE image{};
    SIZE text{};
    int secondTextWidth = 0;
};

struct CellParts {
    RECT first{};
    RECT second{};
    RECT third{};

    /// The last part that contains the point, as a ZOR_LIST_PART_ value.
    int PartAt(POINT point) const;
};

/// The room that a cell's mark takes from its content.
inline constexpr int kMarkRoom = 10;
/// Between the two images of a cell or header item.
inline constexpr int kImageGap = 2;
/// Of a text with the margin ZOR_LIST_MARGIN_RIGHT.
inline constexpr int kRightTextIndent = 5;
/// Around the bitmap of a ZOR_CELL_BITMAP cell.
inline constexpr RECT kBitmapMargins{3, 3, 4, 4};

inline bool HasMark(const ZorListCellInfo& cell) {
    return cell.markColor != ZOR_LIST_NO_COLOR;
}

/// In `font`, or for null in the DC's.
int TextWidth(HDC dc, const wchar_t* text, HFONT font);

/// A rectangle of `size` that starts at `x` and is centred vertically in `bounds`.
RECT PlacedAt(int x, SIZE size, const RECT& bounds);

/// The left edge of the image of a ZOR_CELL_IMAGE cell.
int LoneImageLeft(const RECT& bounds, int margin, int imageWidth);

/// The right edge of what a cell with a trailing image holds.
int ContentRight(const ZorListCellInfo& cell, const RECT& bounds);

CellExtents MeasureCell(HDC dc, const ZorListCellInfo& cell, const CellResources& resources);
CellParts PartsOfCell(const ZorListCellInfo& cell, const RECT& bounds, const CellExtents& extents);

/// Where the mouse counts as being on the link of a link cell.
RECT LinkAreaOf(const ZorListCellInfo& cell, const RECT& bounds, const CellParts& parts);

/// The content is the first part and the second area the second.
CellParts PartsOfHeaderItem(const ZorListColumnInfo& column, const RECT& bounds, const CellExtents& extents);

} // namespace zorui::container_list

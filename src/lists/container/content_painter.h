// Paints what cells, group rows and header items hold, by their kind.
#pragma once

#include "lists/container/cell_parts.h"

#include <optional>

namespace zorui::container_list {

struct CellState {
    std::optional<COLORREF> background; ///< In place of the cell's own, if it has one.
    std::optional<COLORREF> textColor;  ///< In place of both of the cell's.
    bool linkHot = false;
};

void PaintCell(HDC dc, const ZorListCellInfo& cell, const RECT& bounds, const CellResources& resources,
               const CellState& state);

struct GroupRowLayout {
    RECT bounds;
    RECT button;
    int gap;
    int rightTextColumnEnd;
};

/// `resources.images` are the expand-button images.
void PaintGroupContent(HDC dc, const ZorListGroupInfo& group, const GroupRowLayout& layout,
                       const CellResources& resources, std::optional<COLORREF> textColor);

void PaintHeaderItem(HDC dc, const ZorListColumnInfo& column, const RECT& bounds, HIMAGELIST images, HFONT font);

/// Draws image `index` of `marks` past the item's text, if the kind has a sort mark and it fits.
void PaintHeaderSortMark(HDC dc, const ZorListColumnInfo& column, const RECT& bounds, HIMAGELIST marks, int index,
                         HFONT font);

} // namespace zorui::container_list

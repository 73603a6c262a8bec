// The steps in which the flat headers are painted, and the hit test that they share.
#pragma once

#include <zorui/toolkit/header_control.h>

#include <array>

namespace zorui {

struct FlatHeaderColors {
    COLORREF frame = RGB(0, 0, 0);
    COLORREF itemFrame = RGB(117, 117, 117);
    COLORREF fill = RGB(213, 219, 226);
};

/// What a header control holds for one of its items.
struct HeaderItem {
    HeaderItem(CHeaderCtrl header, int index);

    RECT bounds{};
    std::array<wchar_t, 256> text{};
    int format = 0;
    LPARAM data = 0;
};

/// The item under the cursor, or -1; also -1 near an item's sides, where the dividers are dragged.
int HeaderItemUnderCursor(CHeaderCtrl header);

/// Invalidates an item, if it exists.
void InvalidateHeaderItem(CHeaderCtrl header, int index);

/// The shell's sort mark; null on a system that has none.
UniqueBitmap LoadSystemSortMark(bool ascending);

/// The square at an item's right end.
RECT SortMarkSquare(const RECT& item);

/// Where an item's text goes: short of the sort mark, and displaced while the item is pressed.
RECT HeaderTextRect(const RECT& item, bool hasSortMark, bool pressed);

void PaintHeaderBackground(HDC dc, const RECT& client, const FlatHeaderColors& colors);
void PaintHeaderItemFace(HDC dc, const RECT& item, bool pressed, const FlatHeaderColors& colors);
void PaintHeaderText(HDC dc, const HeaderItem& item, const RECT& textRect, HFONT font);

/// Centres the bitmap in `square`, leaving out the colour of its top-left pixel. Null draws nothing.
void PaintSortMark(HDC dc, const RECT& square, HBITMAP mark);

/// The highlight beyond the last item, if there is one.
void PaintHeaderEnd(HDC dc, CHeaderCtrl header);

} // namespace zorui

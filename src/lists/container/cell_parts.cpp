/*
 * Works out the rectangles of up to three parts of a list cell or header item, and finds the part
 * under a point. MeasureCell gets the sizes of texts and images; PartsOfCell and PartsOfHeaderItem
 * place them by kind and then shrink the first and third part; PartAt looks a point up in the
 * result. Apart from the measuring it is plain arithmetic on pixels, with no state between calls.
 */
#include "lists/container/cell_parts.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

#include <algorithm>

namespace zorui::container_list {
namespace {

constexpr int kPartInset = 2;
constexpr int kLoneImageIndent = 4;

/// From `left` to `right`, as high as `bounds`.
RECT Span(int left, int right, const RECT& bounds) {
    return {left, bounds.top, right, bounds.bottom};
}

/// From `left` to `right`, as high as the text and centred like it.
RECT TextSpan(int left, int right, SIZE text, const RECT& bounds) {
    return PlacedAt(left, {right - left, text.cy}, bounds);
}

int Lesser(int a, int b) {
    return std::min(a, b);
}

CellParts Shrunk(const CellParts& parts) {
    // The second part is not shrunk, so next to equal neighbours it is 4 pixels wider and higher.
    return {Deflated(parts.first, kPartInset, kPartInset), parts.second, Deflated(parts.third, kPartInset, kPartInset)};
}

RECT LeftTextPart(const RECT& bounds, int margin, SIZE text) {
    // Takes 2 off the top and 3 off the bottom. With the inset from Shrunk, text 20 high gives a
    // part 20 - 5 - 4 = 11 high.
    constexpr RECT kLeading{0, 2, 0, 3};
    const int left = bounds.left + margin;
    return Deflated(TextSpan(left, Lesser(left + text.cx, bounds.right - kMarkRoom - margin), text, bounds), kLeading);
}

RECT RightTextPart(const RECT& bounds, SIZE text) {
    const int right = bounds.right - kMarkRoom - kRightTextIndent;
    // Grows leftwards from a fixed right edge, and stops at the indent when the text is too long.
    return {std::max(right - text.cx, bounds.left + kRightTextIndent), bounds.top, right, bounds.bottom - kPartInset};
}

CellParts TwoTextParts(const RECT& bounds, int margin, const CellExtents& extents) {
    const int left = bounds.left + margin;
    const int room = bounds.right - kMarkRoom - margin - left;
    const int secondLeft = left + room / 2 - kMarkRoom;
    // The first text may use the whole room if it fits, and can then reach under the second part;
    // PartAt gives such points to the second.
    return {TextSpan(left, left + (extents.text.cx < room ? extents.text.cx : room / 2), extents.text, bounds),
            TextSpan(secondLeft, secondLeft + Lesser(extents.secondTextWidth, room / 2), extents.text, bounds)};
}

CellParts TwoImageParts(const RECT& bounds, int margin, SIZE image) {
    const RECT first = PlacedAt(bounds.left + margin, image, bounds);
    return {first, Span(first.right + kImageGap, first.right + image.cx, first)};
}

CellParts ImageTextParts(const RECT& bounds, int margin, const CellExtents& extents) {
    // Twice the margin before the image, once after it: with margin 4 and an image 16 wide, the
    // image takes 8 to 24 and the text starts at 28.
    const RECT image = PlacedAt(bounds.left + 2 * margin, extents.image, bounds);
    const int left = image.right + margin;
    const int right = Lesser(left + extents.text.cx, bounds.right - kMarkRoom - margin);
    return {image, TextSpan(left, right, extents.text, bounds)};
}

CellParts TrailingImageParts(const ZorListCellInfo& cell, const RECT& bounds, const CellExtents& extents) {
    const int left = bounds.left + cell.margin;
    const int textEnd = left + extents.text.cx;
    const int lastImageLeft = ContentRight(cell, bounds) - extents.image.cx;
    // In a cell from 0 to 100 with margin 4, no mark and an image 16 wide, lastImageLeft is 80.
    // Text 50 wide ends at 54, so the image follows at 58; text 90 wide is cut at 80, where the
    // image then stands. ZOR_CELL_TEXT_RIGHT_IMAGE has the image at 80 in both cases.
    const bool followsText = cell.kind == ZOR_CELL_TEXT_IMAGE && textEnd < lastImageLeft;
    return {Span(left, Lesser(textEnd, lastImageLeft), bounds),
            PlacedAt(followsText ? textEnd + cell.margin : lastImageLeft, extents.image, bounds)};
}

CellParts RightImagesParts(const RECT& bounds, int margin, const CellExtents& extents) {
    const int text = extents.text.cx;
    const int image = extents.image.cx;
    // Drops parts as the cell narrows. With margin 4, text 60 wide and images 16 wide, a width
    // over 104 holds all three parts, and 77 to 104 the text and the last image. From 60 to 76 the
    // whole cell is one part, and below 60 that part loses the margin at both sides.
    if (text > Width(bounds)) {
        return {Deflated(bounds, margin, 0)};
    }
    if (Width(bounds) <= text + image) {
        return {bounds};
    }
    const RECT textPart = Span(bounds.left + margin, bounds.left + margin + text, bounds);
    const RECT lastImage = Span(bounds.right - margin - image, bounds.right - margin, bounds);
    if (Width(bounds) <= 3 * margin + text + 2 * image) {
        return {textPart, lastImage};
    }
    return {Offset(textPart, margin, 0), Offset(lastImage, -margin - image, 0), lastImage};
}

CellParts ThreeImageParts(const RECT& bounds, int margin, SIZE image) {
    const auto imagePart = [&](int index, int neededWidth) {
        const int left = bounds.left + margin + index * (margin + image.cx);
        // With margin 4 and images 16 wide, the images start at 4, 24 and 44 and need a width over
        // 16, 32 and 60. At a width of 50 the third is left out.
        return Width(bounds) > neededWidth ? PlacedAt(left, image, bounds) : RECT{};
    };
    return {imagePart(0, image.cx), imagePart(1, 2 * image.cx), imagePart(2, 3 * (margin + image.cx))};
}

CellParts FullCellParts(const ZorListCellInfo& cell, const RECT& bounds, const CellExtents& extents) {
    switch (cell.kind) {
    case ZOR_CELL_TEXT:
        // Here the margin is a marker for right alignment, not a distance.
        return {cell.margin == ZOR_LIST_MARGIN_RIGHT ? RightTextPart(bounds, extents.text)
                                                     : LeftTextPart(bounds, cell.margin, extents.text)};
    case ZOR_CELL_TWO_TEXTS:
        return TwoTextParts(bounds, cell.margin, extents);
    case ZOR_CELL_IMAGE:
        return {PlacedAt(LoneImageLeft(bounds, cell.margin, extents.image.cx), extents.image, bounds)};
    case ZOR_CELL_TWO_IMAGES:
        return TwoImageParts(bounds, cell.margin, extents.image);
    case ZOR_CELL_IMAGE_TEXT:
        return ImageTextParts(bounds, cell.margin, extents);
    case ZOR_CELL_TEXT_IMAGE:
    case ZOR_CELL_TEXT_RIGHT_IMAGE:
        return TrailingImageParts(cell, bounds, extents);
    case ZOR_CELL_BITMAP:
        return {Deflated(bounds, kBitmapMargins)};
    case ZOR_CELL_TEXT_RIGHT_IMAGES:
        return RightImagesParts(bounds, cell.margin, extents);
    case ZOR_CELL_THREE_IMAGES:
        return ThreeImageParts(bounds, cell.margin, extents.image);
    default:
        return {};
    }
}

CellParts FullHeaderParts(const ZorListColumnInfo& column, const RECT& bounds, const CellExtents& extents) {
    const int left = bounds.left + column.margin;
    const int middle = bounds.left + Width(bounds) / 2;
    const int textEnd = left + extents.text.cx;
    const RECT image = PlacedAt(left, extents.image, bounds);
    switch (column.kind) {
    case ZOR_COLUMN_TEXT:
        return {LeftTextPart(bounds, column.margin, extents.text)};
    case ZOR_COLUMN_TWO_TEXTS:
        return {Span(bounds.left, middle, bounds), Span(middle, bounds.right, bounds)};
    case ZOR_COLUMN_IMAGE:
        return {image};
    case ZOR_COLUMN_TWO_IMAGES:
        return {image, Offset(image, Width(image) + kImageGap, 0)};
    case ZOR_COLUMN_IMAGE_TEXT:
        return {image, Span(image.right, Lesser(image.right + extents.text.cx, bounds.right), bounds)};
    case ZOR_COLUMN_TEXT_IMAGE:
        return {Span(left, textEnd, bounds), Span(textEnd, Lesser(textEnd + Width(image), bounds.right), bounds)};
    default:
        // Unlike an unknown cell kind, which has no parts, an unknown column kind can still be hit
        // as one.
        return {bounds};
    }
}

HFONT MeasuringFont(const ZorListCellInfo& cell, const CellResources& resources) {
    switch (cell.kind) {
    case ZOR_CELL_TEXT_IMAGE:
        return cell.font ? cell.font : resources.normalFont;
    case ZOR_CELL_TEXT_RIGHT_IMAGE:
        return resources.containerFont;
    default:
        return nullptr;
    }
}

} // namespace

int CellParts::PartAt(POINT point) const {
    // Tested from the last part to the first, so the later one wins where parts overlap.
    if (Contains(third, point)) {
        return ZOR_LIST_PART_THIRD;
    }
    if (Contains(second, point)) {
        return ZOR_LIST_PART_SECOND;
    }
    return Contains(first, point) ? ZOR_LIST_PART_FIRST : ZOR_LIST_PART_NONE;
}

int TextWidth(HDC dc, const wchar_t* text, HFONT font) {
    const ScopedSelect selectedFont{dc, font};
    return ZorUI_GetTextLength(dc, text, TRUE);
}

RECT PlacedAt(int x, SIZE size, const RECT& bounds) {
    // Content higher than the bounds sticks out at both ends: 30 in a height of 24 starts 3 above
    // the top.
    return RectAt({x, bounds.top + (Height(bounds) - size.cy) / 2}, size);
}

// Two margin values are markers for the left and right ends; another value has no effect and the
// image is centred. An image 16 wide in a width of 101 starts at 50 - 8 = 42.
int LoneImageLeft(const RECT& bounds, int margin, int imageWidth) {
    switch (margin) {
    case ZOR_LIST_MARGIN_IMAGE_LEFT:
        return bounds.left + kLoneImageIndent;
    case ZOR_LIST_MARGIN_IMAGE_RIGHT:
        return bounds.right - imageWidth;
    default:
        return bounds.left + Width(bounds) / 2 - imageWidth / 2;
    }
}

int ContentRight(const ZorListCellInfo& cell, const RECT& bounds) {
    // Room for the mark is taken off just for cells that have one, whereas the text parts above
    // keep it free regardless.
    return bounds.right - cell.margin - (HasMark(cell) ? kMarkRoom : 0);
}

CellExtents MeasureCell(HDC dc, const ZorListCellInfo& cell, const CellResources& resources) {
    const ScopedSelect selectedFont{dc, MeasuringFont(cell, resources)};
    return {ImageSize(resources.images),
            {TextWidth(dc, cell.text, nullptr), ZorUI_GetTextHeight(dc, cell.text)},
            TextWidth(dc, cell.secondText, nullptr)};
}

CellParts PartsOfCell(const ZorListCellInfo& cell, const RECT& bounds, const CellExtents& extents) {
    return Shrunk(FullCellParts(cell, bounds, extents));
}

RECT LinkAreaOf(const ZorListCellInfo& cell, const RECT& bounds, const CellParts& parts) {
    // In this kind the link takes the whole cell less the inset, so it does not depend on how many
    // parts had room.
    return cell.kind == ZOR_CELL_TEXT_RIGHT_IMAGES ? Deflated(bounds, kPartInset, kPartInset) : parts.first;
}

CellParts PartsOfHeaderItem(const ZorListColumnInfo& column, const RECT& bounds, const CellExtents& extents) {
    return Shrunk(FullHeaderParts(column, bounds, extents));
}

} // namespace zorui::container_list

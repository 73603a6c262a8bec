/*
 * Stretches skin bitmaps without scaling them: the ends are copied as they are and a narrow middle
 * is repeated between them. SplitForStretching or CutImage cuts the source into three parts,
 * PlaceEnds decides where they meet, and DrawThreeParts paints them. Stretching both ways runs the
 * horizontal pass into an intermediate surface and the vertical pass from there. Transparent
 * output is composed on a surface in the key colour and then copied without it. StretchPixels
 * applies the same layout to pixel buffers by looking up source lines.
 */
#include <zorui/core/drawing/stretch.h>

#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

// Both sides of a target must be smaller than this; at 10,000 nothing is drawn.
constexpr int kSizeLimit = 10'000;
// SplitForStretching takes a split of zero or less as the middle of the source.
constexpr int kSplitAtMiddle = 0;
constexpr int kImageEndWidth = 4;

/// Lets one algorithm serve both directions.
struct Axis {
    bool vertical;

    int LengthOf(const RECT& rect) const { return vertical ? Height(rect) : Width(rect); }

    SIZE WithLength(SIZE size, int length) const { return vertical ? SIZE{size.cx, length} : SIZE{length, size.cy}; }

    /// The part of `rect` between two distances from its start.
    RECT Slice(const RECT& rect, int from, int to) const {
        // Distances outside the rectangle are clamped and never fail. In a width of 10, -3 to 20
        // gives 0 to 10, and 8 to 5 gives an empty slice at 8. An inverted rectangle counts as
        // having no length, since std::clamp needs its bounds in order.
        const int length = std::max(0, LengthOf(rect));
        from = std::clamp(from, 0, length);
        to = std::clamp(to, from, length);
        return vertical ? RECT{rect.left, rect.top + from, rect.right, rect.top + to}
                        : RECT{rect.left + from, rect.top, rect.left + to, rect.bottom};
    }

    Piece Slice(const Piece& piece, int from, int to) const { return {piece.dc, Slice(piece.area, from, to)}; }
};

constexpr Axis kHorizontal{false};
constexpr Axis kVertical{true};

// The parts may come from different DCs and differ in size.
struct ThreeParts {
    Piece head;
    Piece middle;
    Piece tail;
};

bool IsDrawable(const RECT& bounds) {
    return !IsEmpty(bounds) && Width(bounds) < kSizeLimit && Height(bounds) < kSizeLimit;
}

// Copies from the top left corner without scaling. Where the source is smaller, the rest of
// `bounds` is left as it was.
void BlitWithin(HDC dc, const RECT& bounds, const Piece& source) {
    const SIZE size{std::min(Width(bounds), Width(source.area)), std::min(Height(bounds), Height(source.area))};
    Blit(dc, TopLeft(bounds), {source.dc, RectAt(TopLeft(source.area), size)});
}

// Distances from the start of the target. The middle fills what lies between; equal values leave
// it no room.
struct Joints {
    int headEnd;
    int tailStart;
};

// `length` must be positive. The division is then reached only when the ends have some length, so
// it never divides by zero.
Joints PlaceEnds(int length, int headLength, int tailLength) {
    if (headLength + tailLength < length) {
        return {headLength, length - tailLength};
    }
    // Ends that do not fit share the room in proportion to their lengths. With 30 pixels for a
    // head of 20 and a tail of 40 they meet at 10, which leaves 10 for the head and 20 for the
    // tail.
    const int meeting = length * headLength / (headLength + tailLength);
    return {meeting, meeting};
}

void DrawThreeParts(HDC dc, const RECT& bounds, const ThreeParts& parts, Axis axis) {
    if (!IsDrawable(bounds)) {
        return;
    }
    const int length = axis.LengthOf(bounds);
    const int tailLength = axis.LengthOf(parts.tail.area);
    const auto [headEnd, tailStart] = PlaceEnds(length, axis.LengthOf(parts.head.area), tailLength);

    BlitWithin(dc, axis.Slice(bounds, 0, headEnd), parts.head);
    Tile(dc, axis.Slice(bounds, headEnd, tailStart), parts.middle);
    // The tail is aligned to its far end, so a shortened one loses the side next to the middle.
    // With room for 20 of its 40 columns, it shows columns 20 to 40.
    BlitWithin(dc, axis.Slice(bounds, tailStart, length),
               axis.Slice(parts.tail, tailLength - (length - tailStart), tailLength));
}

ThreeParts SplitForStretching(const Piece& source, Axis axis, int split) {
    const int length = axis.LengthOf(source.area);
    // A split at or beyond either end would leave one part empty, so the middle is used instead.
    if (split <= 0 || split >= length) {
        split = length / 2;
    }
    // The repeated columns belong to head and tail as well, the repeated rows do not. Skins are cut for that.
    const int gap = axis.vertical ? 1 : 0;
    // With length 10 and split 5, the middle is 4 to 6 both ways. Horizontally the head is 0 to 5
    // and the tail 5 to 10; vertically they are 0 to 4 and 6 to 10. Slice clamps the ends, so even
    // a source of one line has a middle to repeat.
    return {axis.Slice(source, 0, split - gap), axis.Slice(source, split - 1, split + 1),
            axis.Slice(source, split + gap, length)};
}

/// For each column (or row) of a stretched picture, the one of the source that it shows.
std::vector<int> SourceLines(SIZE source, int length, Axis axis, int split) {
    // Only the geometry is wanted here, so the piece needs no DC.
    const ThreeParts parts = SplitForStretching({nullptr, RectOf(source)}, axis, split);
    const auto [headEnd, tailStart] = PlaceEnds(length, axis.LengthOf(parts.head.area), axis.LengthOf(parts.tail.area));
    const RECT& middle = parts.middle.area;
    const int middleStart = axis.vertical ? middle.top : middle.left;

    std::vector<int> lines(static_cast<std::size_t>(length));
    // A source of 10 columns stretched to 14 has its joints at 5 and 9, and shows columns 0 1 2 3
    // 4, then 4 5 4 5, then 5 6 7 8 9.
    for (int line = 0; line < length; ++line) {
        if (line < headEnd) {
            lines[line] = line;
        } else if (line < tailStart) {
            lines[line] = middleStart + (line - headEnd) % axis.LengthOf(middle);
        } else {
            // Counted back from the end, so that the last line shows the source's last one.
            lines[line] = axis.LengthOf(RectOf(source)) - (length - line);
        }
    }
    return lines;
}

void DrawStretched(HDC dc, RECT bounds, const Piece& source, Axis axis, int split = kSplitAtMiddle) {
    // A horizontal stretch paints no more rows than the source has. With a source 20 high in
    // bounds 50 high, the lower 30 rows stay as they were.
    if (!axis.vertical) {
        bounds.bottom = std::min(bounds.bottom, bounds.top + Height(source.area));
    }
    DrawThreeParts(dc, bounds, SplitForStretching(source, axis, split), axis);
}

/// `widened` holds the first pass: it has the width of `bounds` and the height of the source.
void DrawStretchedBothWays(HDC dc, const RECT& bounds, const Piece& source, const Surface& widened) {
    if (widened) {
        // This pass must come first: the second one reads its result, which already has the final
        // width.
        DrawStretched(widened.DC(), RectOf(widened.Size()), source, kHorizontal);
        DrawStretched(dc, bounds, widened, kVertical);
    }
}

void Present(HDC dc, POINT position, const Surface& picture, bool transparent) {
    // Pixels in the key colour are skipped, so that what the DC shows there stays.
    if (transparent) {
        BlitKeyed(dc, position, picture, ZOR_COLOR_KEY);
    } else if (picture) {
        Blit(dc, position, picture);
    }
}

void DrawOneAxis(HDC dc, const RECT& bounds, const Piece& source, Axis axis, bool transparent, int split) {
    const Axis across{!axis.vertical};
    // Whether the source reaches across the target in the direction that is not stretched.
    const bool coversBounds = across.LengthOf(source.area) >= across.LengthOf(bounds);
    if (coversBounds && !transparent) {
        // Each pixel is painted once, so no buffer is needed. The colours are for a monochrome source.
        const ScopedTextColor zeros{dc, kBlackColor};
        // When a monochrome bitmap is copied to a colour DC, GDI paints its zeros in the text
        // colour and its ones in the background colour.
        const ScopedBkColor ones{dc, kWhiteColor};
        DrawStretched(dc, bounds, source, axis, split);
        return;
    }
    const Surface picture = Surface::Scratch(SizeOf(bounds));
    // A source that covers the bounds paints every pixel, so the surface needs filling only where
    // some remain. Those become see-through in transparent drawing and black otherwise.
    if (!coversBounds) {
        picture.Fill(transparent ? ZOR_COLOR_KEY : kBlackColor);
    }
    DrawStretched(picture.DC(), RectOf(picture.Size()), source, axis, split);
    Present(dc, TopLeft(bounds), picture, transparent);
}

ThreeParts CutImage(const Piece& image) {
    const int width = Width(image.area);
    // An image 16 wide has ends of 4 and a middle from 4 to 12. At 8 wide the ends meet and column
    // 4 is repeated; at 5 wide the ends are 2 and column 2 is repeated.
    const int end = std::min(kImageEndWidth, width / 2);
    // An image that is all ends repeats one column.
    return {kHorizontal.Slice(image, 0, end), kHorizontal.Slice(image, end, std::max(end + 1, width - end)),
            kHorizontal.Slice(image, width - end, width)};
}

enum class Band { Start, Middle, End };

// The outer bands keep their thickness and the middle takes the rest. A length of 30 with
// thicknesses 5 and 8 is cut at 5 and 22. If the two exceed the length, the middle is empty and
// the outer bands overlap.
RECT SliceBand(const RECT& rect, Axis axis, Band band, int startThickness, int endThickness) {
    const int length = axis.LengthOf(rect);
    switch (band) {
    case Band::Start:
        return axis.Slice(rect, 0, startThickness);
    case Band::End:
        return axis.Slice(rect, length - endThickness, length);
    default:
        return axis.Slice(rect, startThickness, length - endThickness);
    }
}

// `edges` is no rectangle but four thicknesses, one for each side.
RECT GridCell(const RECT& rect, const RECT& edges, Band column, Band row) {
    return SliceBand(SliceBand(rect, kHorizontal, column, edges.left, edges.right), kVertical, row, edges.top,
                     edges.bottom);
}

} // namespace

PixelBuffer zorui::StretchPixels(const PixelBuffer& source, SIZE size, POINT splits) {
    PixelBuffer result{source.Pixels().empty() ? SIZE{} : size};
    if (!result || !IsDrawable(RectOf(size))) {
        return result;
    }
    // Columns and rows are independent, so one table for each direction is worked out once and
    // every pixel is then a plain lookup.
    const std::vector<int> columns = SourceLines(source.Size(), size.cx, kHorizontal, splits.x);
    const std::vector<int> rows = SourceLines(source.Size(), size.cy, kVertical, splits.y);
    for (int y = 0; y < size.cy; ++y) {
        const std::span<const Pixel> from = source.Row(rows[y]);
        std::ranges::transform(columns, result.Row(y).begin(), [&](int column) { return from[column]; });
    }
    return result;
}

void zorui::DrawThreePartBitmap(HDC dc, HBITMAP head, HBITMAP middle, HBITMAP tail, int left, int top, int right,
                                int bottom, BOOL vertical) {
    const SourceBitmap headSource{head};
    const SourceBitmap middleSource{middle};
    const SourceBitmap tailSource{tail};
    // A bitmap can be selected into only one DC.
    const SourceBitmap& middlePart = middle == head ? headSource : middleSource;
    // The same bitmap may be given for two or all three parts; they then share the DC of its first
    // use.
    const SourceBitmap& tailPart = tail == head ? headSource : tail == middle ? middlePart : tailSource;
    DrawThreeParts(dc, {left, top, right, bottom}, {headSource, middlePart, tailPart}, Axis{vertical != FALSE});
}

void zorui::DrawImageListThreePart(HDC dc, HIMAGELIST list, int index, int left, int top, int right, int bottom) {
    const RECT bounds{left, top, right, bottom};
    const Surface image = Surface::Scratch(ImageSize(list));
    // The image is painted over the key colour, which marks what has to stay see-through in the
    // end.
    if (!dc || !image || !IsDrawable(bounds) || !DrawImageOn(image, list, index, ZOR_COLOR_KEY)) {
        return;
    }
    // No taller than the image: in higher bounds the picture sits at the top and the rows below
    // are not touched.
    const Surface picture = Surface::Scratch({Width(bounds), std::min<LONG>(Height(bounds), image.Size().cy)});
    DrawThreeParts(picture.DC(), RectOf(picture.Size()), CutImage(image), kHorizontal);
    BlitKeyed(dc, TopLeft(bounds), picture, ZOR_COLOR_KEY);
}

// The rectangle gives only the size of the new bitmap, which the caller owns.
HBITMAP zorui::StretchBitmapOneAxis(HBITMAP bitmap, int left, int top, int right, int bottom, BOOL vertical,
                                    int split) {
    const SourceBitmap source{bitmap};
    if (source.IsEmpty()) {
        return nullptr;
    }
    Surface result = Surface::Like(bitmap, {right - left, bottom - top});
    DrawStretched(result.DC(), RectOf(result.Size()), source, Axis{vertical != FALSE}, split);
    return result.Release();
}

void zorui::DrawStretchBitmapOneAxis(HDC dc, HBITMAP bitmap, int left, int top, int right, int bottom, BOOL vertical,
                                     BOOL transparent, int split) {
    const RECT bounds{left, top, right, bottom};
    const SourceBitmap source{bitmap};
    if (dc && !source.IsEmpty() && IsDrawable(bounds)) {
        DrawOneAxis(dc, bounds, source, Axis{vertical != FALSE}, transparent, split);
    }
}

HBITMAP ZorUI_GetStretchImageEx(HBITMAP bitmap, int left, int top, int right, int bottom) {
    const SourceBitmap source{bitmap};
    if (source.IsEmpty()) {
        return nullptr;
    }
    Surface result = Surface::Like(bitmap, {right - left, bottom - top});
    // The intermediate surface has the new width and the old height.
    DrawStretchedBothWays(result.DC(), RectOf(result.Size()), source,
                          Surface::Like(bitmap, {right - left, source.Size().cy}));
    return result.Release();
}

void ZorUI_DrawStretchImageEx(HDC dc, HBITMAP bitmap, int left, int top, int right, int bottom, BOOL transparent) {
    const RECT bounds{left, top, right, bottom};
    const SourceBitmap source{bitmap};
    if (!dc || source.IsEmpty() || !IsDrawable(bounds)) {
        return;
    }
    // With the height unchanged, one horizontal pass is enough, and opaque drawing may then go
    // without a buffer.
    if (Height(bounds) == source.Size().cy) {
        DrawOneAxis(dc, bounds, source, kHorizontal, transparent, kSplitAtMiddle);
        return;
    }
    // Both passes end in this buffer, so the DC receives the finished picture in one copy.
    const Surface picture = Surface::Scratch(SizeOf(bounds));
    DrawStretchedBothWays(picture.DC(), RectOf(picture.Size()), source,
                          Surface::Scratch({Width(bounds), source.Size().cy}));
    Present(dc, TopLeft(bounds), picture, transparent);
}

HBITMAP ZorUI_CreateStretchBmpByTwoPosition(HBITMAP bitmap, int newLength, BOOL vertical, int firstPosition,
                                            int secondPosition) {
    const SIZE size = BitmapSize(bitmap);
    if (!HasArea(size) || newLength < 1 || firstPosition < 0 || firstPosition > secondPosition) {
        return nullptr;
    }
    const Axis axis{vertical != FALSE};
    const int length = axis.LengthOf(RectOf(size));
    // This function does not shrink: a bitmap that is long enough comes back as a copy of its full
    // size. Since this comes first, a second position beyond the end matters only when there is
    // something to stretch.
    if (length >= newLength) {
        return ZorUI_ExtractSubBitmap(bitmap, 0, 0, size.cx, size.cy);
    }
    if (secondPosition > length) {
        return nullptr;
    }
    // Zero stands for a quarter of the length from the respective end. For a length of 40 the
    // positions are 10 and 30, and the cut between them is at 20.
    const int first = firstPosition != 0 ? firstPosition : length / 4;
    const int second = secondPosition != 0 ? secondPosition : length - length / 4;
    const int cut = (first + second) / 2;

    const SourceBitmap source{bitmap};
    Surface result = Surface::Like(bitmap, axis.WithLength(size, newLength));
    const RECT bounds = RectOf(result.Size());
    // Each half needs at least one column or row to repeat.
    const Piece firstHalf = axis.Slice(source, 0, std::max(cut, 1));
    // The cut equals the length when both positions lie at the very end, hence the limit.
    const Piece secondHalf = axis.Slice(source, std::min(cut, length - 1), length);
    DrawStretched(result.DC(), axis.Slice(bounds, 0, newLength / 2), firstHalf, axis, first);
    // The second position is counted from the cut, where this half starts. Stretching 40 to 100
    // gives each half 50 pixels: the first repeats around 10 and the second around 30, which is 10
    // within its own half.
    DrawStretched(result.DC(), axis.Slice(bounds, newLength / 2, newLength), secondHalf, axis, second - cut);
    return result.Release();
}

// Draws nine cells: the corners are copied, the edges stretched along their own direction and the
// centre both ways. Only the size of `rect` counts; the four numbers are the thicknesses of the
// edges.
HBITMAP CZorAlphaStrip::CreateStretchBitmap(HBITMAP bitmap, RECT rect, int left, int top, int right, int bottom) {
    const SourceBitmap source{bitmap};
    if (source.IsEmpty() || IsEmpty(rect)) {
        return nullptr;
    }
    Surface result = Surface::Like(bitmap, SizeOf(rect));
    const RECT edges{left, top, right, bottom};
    // `from` and `to` cut source and result with the same thicknesses, so a corner has the same
    // size in both as long as they fit.
    const auto from = [&](Band column, Band row) {
        return source.Part(GridCell(RectOf(source.Size()), edges, column, row));
    };
    const auto to = [&](Band column, Band row) { return GridCell(RectOf(result.Size()), edges, column, row); };

    // `side` serves as a row first and as a column last: the first round draws the top corners,
    // the top edge and the left edge, the second the bottom corners, the bottom edge and the right
    // edge.
    for (const Band side : {Band::Start, Band::End}) {
        BlitWithin(result.DC(), to(Band::Start, side), from(Band::Start, side));
        BlitWithin(result.DC(), to(Band::End, side), from(Band::End, side));
        DrawStretched(result.DC(), to(Band::Middle, side), from(Band::Middle, side), kHorizontal);
        DrawStretched(result.DC(), to(side, Band::Middle), from(side, Band::Middle), kVertical);
    }
    const Piece center = from(Band::Middle, Band::Middle);
    const RECT centerBounds = to(Band::Middle, Band::Middle);
    DrawStretchedBothWays(result.DC(), centerBounds, center,
                          Surface::Like(bitmap, {Width(centerBounds), Height(center.area)}));
    return result.Release();
}

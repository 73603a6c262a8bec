/*
 * Checks the bitmap helpers: copying and cutting, drawing with a key colour, tiling, stretching,
 * image lists, regions and loading picture files. Most cases write a small picture as letters, run
 * one helper, and compare the letters that come back, with a space between rows and "." for the
 * key colour. Helpers that take over a handle, such as TakeShape, free it, so they are given fresh
 * results. Larger pictures are compared with a simple calculation, or with a region that the
 * system itself puts together.
 */
#include "pictures.h"

#include "support/picture_files.h"
#include "support/skins.h"

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

#include <array>
#include <vector>

using namespace pictures;

namespace {

/// A decoder may round a channel either way.
bool IsNear(Color shown, COLORREF expected) {
    const auto close = [](int one, int other) { return std::abs(one - other) <= 1; };
    return close(GetRValue(shown.value), GetRValue(expected)) && close(GetGValue(shown.value), GetGValue(expected)) &&
           close(GetBValue(shown.value), GetBValue(expected));
}

/// '#' inside the region and '-' outside.
std::string TakeShape(HRGN handle, SIZE size) {
    // Owns the region from here on and deletes it on return, so a handle must not be used after it
    // was passed in.
    const UniqueRegion region{handle};
    std::string shape;
    for (int y = 0; y < size.cy; ++y) {
        shape += y > 0 ? " " : "";
        for (int x = 0; x < size.cx; ++x) {
            shape += ::PtInRegion(handle, x, y) ? '#' : '-';
        }
    }
    return shape;
}

// A file that exists as long as this object. As a temporary in a call's argument, it lasts until
// that call has returned.
class TemporaryFile {
public:
    explicit TemporaryFile(std::span<const BYTE> contents) {
        wchar_t folder[MAX_PATH]{};
        ::GetTempPathW(MAX_PATH, folder);
        ::GetTempFileNameW(folder, L"pic", 0, m_path);
        // GetTempFileNameW has already created an empty file under this name, hence CREATE_ALWAYS.
        // The handle is opened without sharing and closes at the end of the constructor, so that a
        // loader can open the file.
        const UniqueKernelHandle file{::CreateFileW(m_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
        DWORD written = 0;
        ::WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    }
    ~TemporaryFile() { ::DeleteFileW(m_path); }
    const wchar_t* Path() const { return m_path; }

private:
    wchar_t m_path[MAX_PATH]{};
};

} // namespace

TEST_CASE("bitmaps: parts and copies keep pixels and alpha") {
    const PixelBuffer picture = Picture("rgb ykw");
    // The last two numbers are the right and bottom edges, not a size: columns 1 and 2 of both
    // rows.
    CHECK(TakeArt(ZorUI_ExtractSubBitmap(picture.Bitmap(), 1, 0, 3, 2)) == "gb kw");
    // The right edge, 4, lies past the 3 columns, and the missing pixel comes out black.
    CHECK(TakeArt(ZorUI_ExtractSubBitmap(WithDepth(picture, 24).get(), 2, 0, 4, 1)) == "bk");
    CHECK(TakeArt(CopyBitmap(picture.Bitmap())) == "rgb ykw");
    CHECK(TakeArt(CopyBitmapToDIB32(WithDepth(picture, 24).get())) == "rgb ykw");
    CHECK(Take(ZorUI_ExtractSubBitmap(RowOf({0, 0x80102030}).Bitmap(), 1, 0, 2, 1)).Pixels()[0] == 0x80102030);
    // The right column, "bw", becomes the top row, so a positive angle turns the picture
    // anticlockwise.
    CHECK(TakeArt(CreateRotatedBitmap(picture.Bitmap(), 90, kBlack)) == "bw gk ry");

    CHECK(ZorUI_ExtractSubBitmap(picture.Bitmap(), 2, 0, 2, 1) == nullptr);
    CHECK(ZorUI_ExtractSubBitmap(nullptr, 0, 0, 1, 1) == nullptr);
    CHECK(CopyBitmap(nullptr) == nullptr);
    CHECK(CreateDIB32({0, 1}) == nullptr);
}

TEST_CASE("bitmaps: a DIB record gives up its DC and keeps its bitmap") {
    DIBSectionDC record;
    REQUIRE(CreateDIBSectionDC(nullptr, 1, 2, &record));
    FillSolid(record.dc, {0, 0, 1, 1}, kRed);
    // The bitmap is one pixel wide, so the second element is the second row, counted from the top.
    record.bits[1] = ToPixel(kBlue);
    // Gives up the DC but not the bitmap, which is then this test's to free.
    ReleaseDIBSectionDC(&record, FALSE, TRUE);
    CHECK(record.dc == nullptr);
    CHECK(TakeArt(record.bitmap) == "r b");
}

// A monochrome mask is blitted in the text and background colours of the DC, so odd ones set
// beforehand would show in the picture if they were not replaced, and would be lost if they were
// not put back. Each SUBCASE runs the whole case anew, from a fresh yellow sheet.
TEST_CASE("bitmaps: keyed drawing ignores the colours of the DC and leaves them set") {
    const PixelBuffer picture = Picture("r.b .g.");
    const Sheet sheet{5, 2, kYellow};
    ::SetTextColor(sheet, kGreen);
    ::SetBkColor(sheet, kBlue);

    SUBCASE("a part, reaching past the bitmap") {
        // The part starts at source column 1 and asks for 4 columns where 2 are left. Only "b" and
        // "g" are drawn; the key and the area past the bitmap stay yellow.
        CHECK(ZorUI_DrawTransparentBitmap(sheet, 1, 0, 4, 2, picture.Bitmap(), 1, 0, ZOR_COLOR_KEY));
        CHECK(sheet.Art() == "yybyy ygyyy");
    }
    SUBCASE("the whole") {
        ZorUI_DrawTransparentBmpEx(sheet, 1, 0, picture.Bitmap(), kRed);
        CHECK(sheet.Art() == "yy.by y.g.y");
    }
    SUBCASE("in a scaled mapping the picture keeps its size in pixels") {
        ::SetMapMode(sheet, MM_ANISOTROPIC);
        ::SetWindowExtEx(sheet, 2, 2, nullptr);
        ::SetViewportExtEx(sheet, 1, 1, nullptr);
        // Two logical units make one pixel, so x = 2 lands on pixel 1, yet the picture still
        // covers 3 x 2 pixels.
        ZorUI_DrawTransparentBitmap(sheet, 2, 0, 3, 2, picture.Bitmap(), 0, 0, ZOR_COLOR_KEY);
        CHECK(sheet.Art() == "yryby yygyy");
    }
    CHECK(::GetTextColor(sheet) == kGreen);
    CHECK(::GetBkColor(sheet) == kBlue);
}

TEST_CASE("bitmaps: tiles repeat from the top-left, however many there are") {
    const Sheet tile{Picture("krgb kycw")};
    // Smaller than one 3 x 2 tile, a few tiles with cut ones at the edges, and many thousands of
    // tiles.
    for (const SIZE size : {SIZE{2, 1}, SIZE{7, 3}, SIZE{700, 301}}) {
        const Sheet sheet{size.cx + 2, size.cy + 1, kBlack};
        TileBlt(sheet, 1, 0, size.cx, size.cy, tile, 1, 0, 3, 2);

        const Sheet clipped{size.cx + 2, size.cy + 1, kBlack};
        // The clip below keeps this pixel from being drawn. It is given beforehand the red that
        // the tile would put there, so that both sheets must end up equal.
        clipped.Buffer().Row(0)[1] = ToPixel(kRed);
        ::ExcludeClipRect(clipped, 1, 0, 2, 1);
        TileBlt(clipped, 1, 0, size.cx, size.cy, tile, 1, 0, 3, 2);
        CHECK(clipped.SameColorsAs(sheet));

        int wrong = 0;
        // The loops also visit the black column on each side and the row below, so drawing outside
        // the rectangle counts as wrong.
        for (int y = 0; y <= size.cy; ++y) {
            for (int x = 0; x <= size.cx + 1; ++x) {
                const bool inside = Contains(RectAt({1, 0}, size), {x, y});
                // The tile starts at column 1 of its source and is 3 wide: x = 5 shows column 1 +
                // 4 % 3 = 2.
                wrong += sheet.At(x, y) != (inside ? tile.At(1 + (x - 1) % 3, y % 2).value : kBlack);
            }
        }
        CHECK(wrong == 0);
    }

    const Sheet sheet{20, 1, kGreen};
    // A tile without an area draws nothing.
    TileBlt(sheet, 0, 0, 20, 1, tile, 0, 0, 0, -1);
    // SRCPAINT joins colours: black leaves the green, and red turns it yellow. Only 19 pixels are
    // covered, so the last one stays green.
    TileBltRop(sheet, 0, 0, 19, 1, tile, 0, 0, 2, 1, SRCPAINT);
    CHECK(sheet.Art() == "gygygygygygygygygygg");
}

TEST_CASE("stretching: one axis repeats the band at the split") {
    // The two pixels around the split are repeated in the gap. For "rgby" at width 9, the split is
    // the centre: "rg", then "gbgbg", then "by". A split of 1 at width 8 gives "r", "rgrg", "gby".
    // A split of 0, or one at the end of the picture, means the centre. A target shorter than the
    // source keeps its two ends, and rows the source does not have come out black.
    const struct {
        const char* source;
        SIZE size;
        BOOL vertical;
        int split;
        const char* expected;
    } cases[] = {
        {"rgby", {9, 1}, FALSE, 0, "rggbgbgby"},
        {"rgby", {8, 1}, FALSE, 1, "rrgrggby"},
        {"rgby", {6, 1}, FALSE, 4, "rggbby"},
        {"rgby", {2, 1}, FALSE, 0, "ry"},
        {"rgby", {5, 2}, FALSE, 0, "rggby kkkkk"},
        {"r", {3, 1}, FALSE, 0, "rrr"},
        {"r g b y", {1, 7}, TRUE, 0, "r g b g b g y"},
        {"r g b y", {1, 4}, TRUE, 0, "r g b y"},
        {"r", {1, 3}, TRUE, 0, "r r r"},
    };
    for (const auto& test : cases) {
        const PixelBuffer source = Picture(test.source);
        const auto [width, height] = test.size;
        // The offset of 5 shows that only the distance between the edges counts.
        CHECK(TakeArt(StretchBitmapOneAxis(source.Bitmap(), 5, 5, 5 + width, 5 + height, test.vertical, test.split)) ==
              test.expected);
        const Sheet sheet{width, height};
        DrawStretchBitmapOneAxis(sheet, source.Bitmap(), 0, 0, width, height, test.vertical, FALSE, test.split);
        CHECK(sheet.Art() == test.expected);
    }
}

TEST_CASE("stretching: keyed drawing leaves out the key and what the picture does not cover") {
    const Sheet sheet{7, 2};
    DrawStretchBitmapOneAxis(sheet, Picture(".rr.").Bitmap(), 1, 0, 7, 2, FALSE, TRUE);
    // The stretched row is ".rrrr." from x = 1, and its two keys stay white. The second row lies
    // beyond the picture and is left alone, whereas drawing without a key fills it with black.
    CHECK(sheet.Art() == "wwrrrrw wwwwwww");
}

TEST_CASE("stretching: both axes keep the corners") {
    const PixelBuffer source = Picture(".rrg ykky ykky brrc");
    CHECK(TakeArt(ZorUI_GetStretchImageEx(source.Bitmap(), 1, 1, 7, 6)) == ".rrrrg ykkkky ykkkky ykkkky brrrrc");

    const Sheet taller{6, 5};
    ZorUI_DrawStretchImageEx(taller, source.Bitmap(), 1, 0, 6, 5, TRUE);
    // The area is 5 x 5 from x = 1. The corner that holds the key stays white, next to the
    // untouched column 0.
    CHECK(taller.Art() == "wwrrrg wykkky wykkky wykkky wbrrrc");

    const Sheet sameHeight{5, 4};
    ZorUI_DrawStretchImageEx(sameHeight, source.Bitmap(), 0, 0, 5, 4, FALSE);
    CHECK(sameHeight.Art() == ".rrrg ykkky ykkky brrrc");
}

TEST_CASE("stretching: two positions keep the ends and the centre") {
    const PixelBuffer source = Picture("rggbyccw");
    const auto stretched = [&](int length, int first, int second) {
        return TakeArt(ZorUI_CreateStretchBmpByTwoPosition(source.Bitmap(), length, FALSE, first, second));
    };
    // Five pixels are added to the 8: the "g" at position 2 is repeated 2 times more and the "c"
    // at position 6 3 times more. Both ends and the "by" between them stay as they are.
    CHECK(stretched(13, 2, 6) == "rggggbycccccw");
    // Two zeros choose a quarter and three quarters of the length, here again 2 and 6.
    CHECK(stretched(13, 0, 0) == "rggggbycccccw");
    // A length below that of the source returns the source unchanged, and a position out of range
    // does not matter then.
    CHECK(stretched(5, 2, 60) == "rggbyccw");
    // When stretching is needed, both positions must lie inside the picture and in ascending
    // order.
    CHECK(stretched(13, 2, 9).empty());
    CHECK(stretched(13, 6, 2).empty());
    CHECK(stretched(0, 2, 6).empty());
    CHECK(TakeArt(ZorUI_CreateStretchBmpByTwoPosition(Picture("r").Bitmap(), 4, TRUE, 0, 0)) == "r r r r");
}

TEST_CASE("stretching: head and tail share a rectangle that is too short for both") {
    const PixelBuffer head = Picture("rgby");
    const PixelBuffer middle = Picture("k");
    const PixelBuffer tail = Picture("c.");
    const auto drawn = [&](int width, HBITMAP end) {
        const Sheet sheet{9, 1};
        DrawThreePartBitmap(sheet, head.Bitmap(), middle.Bitmap(), end, 0, 0, width, 1, FALSE);
        return sheet.Art();
    };
    // Head 4 and tail 2 leave 2 pixels for the middle. The tail's key colour is drawn like the
    // others.
    CHECK(drawn(8, tail.Bitmap()) == "rgbykkc.w");
    // Three pixels are shared out as the first 2 of the head and the last 1 of the tail.
    CHECK(drawn(3, tail.Bitmap()) == "rg.wwwwww");
    CHECK(drawn(9, head.Bitmap()) == "rgbykrgby");
    // A width this large is refused as a whole, and the sheet stays white.
    CHECK(drawn(10'000, tail.Bitmap()) == "wwwwwwwww");
}

TEST_CASE("image lists: images are cut from a row and drawn without the key") {
    const PixelBuffer row = Picture("r.g.");
    CZorImageListHandle list;
    REQUIRE(list.CreateFromBitmap(row.Bitmap(), 2, ILC_COLOR24));
    // Making a mask with ImageList_AddMasked changes the bitmap it is given, so the source has to
    // be checked for damage.
    CHECK(ArtOf(row) == "r.g.");
    CHECK(list.CreateFromBitmap(row.Bitmap(), 0, ILC_COLOR24) == nullptr);
    // The failed call above must not have cost the list its two images.
    CHECK(ImageCount(list) == 2);
    CHECK(TakeArt(ZorUI_GetBmpFromImgList(list, 1, kBlue)) == "gb");
    CHECK(ZorUI_GetBmpFromImgList(list, -1, kBlue) == nullptr);

    const Sheet sheet{4, 1};
    CHECK(list.Draw(sheet, 0, 0, 0, ILD_TRANSPARENT));
    // Drawn with a background colour, the masked pixel is filled with yellow instead of left out.
    CHECK(list.DrawEx(1, sheet, {2, 0, 4, 1}, kYellow, CLR_NONE, ILD_NORMAL));
    // Index 2 is one past the last image.
    CHECK_FALSE(list.Draw(sheet, 2, 0, 0, ILD_TRANSPARENT));
    CHECK(sheet.Art() == "rwgy");
}

TEST_CASE("image lists: a handle frees the list that it replaces, and keeps it when nothing replaces it") {
    CZorImageListHandle list;
    REQUIRE(list.CreateFromResource(ZOR_IDB_RADIO, 5, ILC_COLOR24, GetUILibResModule()));
    // Done twice, so that the second call has a list to replace.
    REQUIRE(list.CreateFromResource(ZOR_IDB_RADIO, 5, ILC_COLOR24, GetUILibResModule()));
    REQUIRE(list.CreateFromBitmap(Picture("r.g.").Bitmap(), 2, ILC_COLOR24));
    CHECK(list.CreateFromResource(0, 5, ILC_COLOR24, GetUILibResModule()) == nullptr);
    // Two images are those of "r.g.", so the failed load left the list in place.
    CHECK(ImageCount(list) == 2);
}

TEST_CASE("image lists: only ILD_TRANSPARENT hides a key that is not masked") {
    // Created without ILC_MASK, so the list stores the key as an ordinary colour and has no mask
    // to hide it.
    const CZorImageListHandle list{::ImageList_Create(2, 1, ILC_COLOR24, 1, 0)};
    ::ImageList_Add(list, Picture("r.").Bitmap(), nullptr);
    const Sheet sheet{4, 1};
    list.Draw(sheet, 0, 0, 0, ILD_TRANSPARENT);
    list.Draw(sheet, 0, 2, 0, ILD_NORMAL);
    CHECK(sheet.Art() == "rwr.");
}

TEST_CASE("image lists: a widened image keeps four columns at each end") {
    const auto widened = [](const char* image) {
        const CZorImageListHandle list{CreateImageListFromBitmap(Picture(image).Bitmap(), 1, ILC_COLOR24)};
        const Sheet sheet{12, 2};
        DrawImageListThreePart(sheet, list, 0, 0, 0, 12, 2);
        return sheet.Art();
    };
    // ".rrr" and "yyy." stay at the ends, and "gb" repeats over the 12 - 8 = 4 columns between
    // them.
    CHECK(widened(".rrrgbyyy.") == "wrrrgbgbyyyw wwwwwwwwwwww");
    // Three columns cannot give four to each end. The ends shrink to one column, and the middle
    // one fills the other 10.
    CHECK(widened("rgb") == "rggggggggggb wwwwwwwwwwww");
}

TEST_CASE("regions: the shape is everything but the key") {
    const struct {
        const char* picture;
        COLORREF key;
        const char* shape;
    } cases[] = {
        {".w.", ZOR_COLOR_KEY, "-#-"},
        {"...", ZOR_COLOR_KEY, "---"},
        {"w.w w.w ... w.w www", ZOR_COLOR_KEY, "#-# #-# --- #-# ###"},
        {"rgb", kRed, "-##"},
    };
    for (const auto& test : cases) {
        const PixelBuffer picture = Picture(test.picture);
        const HRGN region = ZorUI_BitmapToRegion(WithDepth(picture, 24).get(), test.key, 0);
        // A picture of nothing but key pixels gives an empty region, not a null handle.
        REQUIRE(region);
        CHECK(TakeShape(region, picture.Size()) == test.shape);
    }
    const PixelBuffer reds = RowOf({0xEF0000, 0xF00000, 0xFF0000, 0xFF0001});
    // The tolerance reaches upwards from the key: 0xEF is below it and stays in the shape, while
    // 0xF0 and 0xFF are cut out. Red 0xF0 + 0x80 passes 255 and must not wrap round. The last
    // pixel's blue is 1, outside a tolerance of 0.
    CHECK(TakeShape(ZorUI_BitmapToRegion(reds.Bitmap(), RGB(0xF0, 0, 0), RGB(0x80, 0, 0)), {4, 1}) == "#--#");
    CHECK(ZorUI_BitmapToRegion(nullptr, 0, 0) == nullptr);
}

TEST_CASE("regions: thousands of runs all arrive in their rows") {
    const PixelBuffer picture = Filled({200, 90}, 0);
    std::string expected;
    for (int y = 0; y < picture.Height(); ++y) {
        expected += y > 0 ? " " : "";
        for (int x = 0; x < picture.Width(); ++x) {
            // Each row has a period of its own, y + 2, and a denser pattern follows after x = 130,
            // so runs put into the wrong row would show.
            const bool isKey = (x + y) % (y + 2) == 0 || (x > 130 && (x + y) % 3 == 0);
            // The key is opaque here and the rest has alpha 0, which shows that alpha does not
            // count.
            picture.Row(y)[x] = isKey ? ToPixel(ZOR_COLOR_KEY, 255) : 0;
            expected += isKey ? '-' : '#';
        }
    }
    // The inner parentheses turn the comparison into a plain bool, so that a failure does not
    // print two strings of 18,089 characters.
    CHECK((TakeShape(ZorUI_BitmapToRegion(picture.Bitmap(), ZOR_COLOR_KEY, 0), picture.Size()) == expected));
}

namespace {

/// A picture whose pixel at (x, y) is `pixelAt(x, y)`.
template <class PixelAt>
PixelBuffer Drawn(SIZE size, PixelAt pixelAt) {
    PixelBuffer picture{size};
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            picture.Row(y)[x] = pixelAt(x, y);
        }
    }
    return picture;
}

/// The picture's opaque runs, each joined to the rest by the system on its own.
UniqueRegion RunsJoinedBySystem(const PixelBuffer& picture, COLORREF key, COLORREF tolerance) {
    const auto within = [](BYTE value, BYTE low, BYTE range) {
        // The sum is an int and is capped, so a range that passes 255 ends there.
        return value >= low && value <= std::min(low + range, 255);
    };
    const auto transparent = [&](Pixel pixel) {
        return within(RedOf(pixel), GetRValue(key), GetRValue(tolerance)) &&
               within(GreenOf(pixel), GetGValue(key), GetGValue(tolerance)) &&
               within(BlueOf(pixel), GetBValue(key), GetBValue(tolerance));
    };
    // CombineRgn writes into an existing region, so the shape starts as an empty one.
    UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    for (int y = 0; y < picture.Height(); ++y) {
        const auto row = picture.Row(y);
        for (int x = 0; x < picture.Width();) {
            const int start = x;
            while (x < picture.Width() && !transparent(row[x])) {
                ++x;
            }
            if (x > start) {
                const UniqueRegion run{::CreateRectRgn(start, y, x, y + 1)};
                ::CombineRgn(shape.get(), shape.get(), run.get(), RGN_OR);
            }
            // If no run began here, the pixel is transparent and has to be stepped over, or the
            // loop would never move on.
            x += x == start;
        }
    }
    return shape;
}

std::vector<BYTE> RegionData(HRGN region) {
    // Called without a buffer, GetRegionData returns the size that it needs; the second call fills
    // the buffer.
    std::vector<BYTE> data(::GetRegionData(region, 0, nullptr));
    ::GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
    return data;
}

} // namespace

TEST_CASE("regions: the region holds the same rectangles as the runs joined by the system") {
    constexpr Pixel kKey = 0xFF00FF;
    constexpr Pixel kOpaque = 0xFFFFFF;
    // RoundRect leaves the corners outside its curve in the key colour. GdiFlush follows because
    // GDI may still hold the drawing back while the pixels are read straight from memory.
    PixelBuffer roundRect = Filled({203, 151}, kKey);
    ::RoundRect(BitmapDC{roundRect.Bitmap()}, 0, 0, 203, 151, 24, 24);
    ::GdiFlush();
    const struct {
        const char* name;
        PixelBuffer picture;
        COLORREF key = ZOR_COLOR_KEY;
        // In the tolerance case, red reaches the key at x = 48, where 0xC0 + 48 = 0xF0. Green is
        // 0, 16 and 32 in the first three rows, within 0x20, and 48 in the last. The cut-out part
        // is therefore x = 48 to 59 in rows 0 to 2.
        COLORREF tolerance = 0;
    } cases[] = {
        {"holes", Drawn({37, 23}, [](int x, int y) { return x % 5 == 2 && y % 4 == 1 ? kKey : kOpaque; })},
        {"columns", Drawn({61, 7}, [](int x, int) { return x % 7 < 3 ? kKey : kOpaque; })},
        {"rows", Drawn({45, 20}, [](int, int y) { return y % 3 == 0 ? kKey : kOpaque; })},
        {"a checkerboard of more runs than one batch",
         Drawn({90, 30}, [](int x, int y) { return (x + y) % 2 ? kKey : kOpaque; })},
        {"a single pixel", Filled({1, 1}, kOpaque)},
        {"a single opaque pixel among keys", Drawn({9, 9}, [](int x, int y) { return x == 4 && y == 6 ? 0 : kKey; })},
        {"all transparent, alpha ignored", Drawn({33, 5}, [](int x, int) { return x % 2 ? kKey : kKey | kAlphaMask; })},
        {"all opaque, one step from the key",
         Drawn({35, 3},
               [](int x, int) {
                   // Each colour misses the key by one in a single channel, so nothing may be cut
                   // out.
                   return std::array<Pixel, 3>{0xFE00FF, 0xFF01FF, 0xFF00FE}[x % 3];
               })},
        {"a rounded rectangle drawn by GDI", std::move(roundRect)},
        {"a tolerance", Drawn({60, 4}, [](int x, int y) { return MakePixel(0xC0 + x, 16 * y, 0x40); }),
         RGB(0xF0, 0, 0x30), RGB(0x20, 0x20, 0x20)},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.name});
        const UniqueRegion ours{ZorUI_BitmapToRegion(test.picture.Bitmap(), test.key, test.tolerance)};
        REQUIRE(ours);
        // Compares header and rectangles byte by byte, so the region must be divided into the same
        // rectangles in the same order, not just cover the same pixels.
        CHECK(RegionData(ours.get()) == RegionData(RunsJoinedBySystem(test.picture, test.key, test.tolerance).get()));
    }
}

TEST_CASE("bitmaps: a picture file loads the right way up, and a bad one not at all") {
    // A positive height in the header stores the bottom row first: blue and yellow, then red and
    // green. The right way up, that reads "rg by".
    const DWORD pixels[] = {0x0000FF, 0xFFFF00, 0xFF0000, 0x00FF00};
    const BITMAPINFOHEADER format{sizeof format, 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof format;
    const BITMAPFILEHEADER header{0x4D42, kHeaders + sizeof pixels, 0, 0, kHeaders};
    std::vector<BYTE> bytes;
    const auto append = [&](const auto& part) {
        // Copies the object's bytes as they lie in memory; for the array, sizeof covers its four
        // pixels.
        std::copy_n(reinterpret_cast<const BYTE*>(&part), sizeof part, std::back_inserter(bytes));
    };
    append(header);
    append(format);
    append(pixels);

    const HBITMAP loaded = ZorUI_LoadBmpFromJpgFile(TemporaryFile{bytes}.Path());
    // The file has 32 bits for each pixel, but the loaded bitmap does not.
    CHECK_FALSE(Is32BppBitmap(loaded));
    CHECK(TakeArt(loaded) == "rg by");

    bytes.assign(16, 'x');
    CHECK(ZorUI_LoadBmpFromJpgFile(TemporaryFile{bytes}.Path()) == nullptr);
    CHECK(ZorUI_LoadBmpFromJpgFile(TemporaryFile{{}}.Path()) == nullptr);
    CHECK(ZorUI_LoadBmpFromJpgFile(L"missing.jpg") == nullptr);
    CHECK(ZorUI_LoadBmpFromJpgFile(nullptr) == nullptr);
}

TEST_CASE("bitmaps: a JPEG, GIF, BMP or icon file is decoded once it is checked, and a corrupt one never") {
    const TempFolder folder;
    const struct {
        const wchar_t* name;
        std::string bytes;
        SIZE size;
        COLORREF color;
    } sound[] = {{L"grey.jpg", GreyJpegFile(), {8, 8}, kGray},
                 {L"red.gif", RedGifFile(), {1, 1}, kRed},
                 {L"run-length.bmp", RleBitmapFileOf({8, 2}, kBlue, kYellow), {8, 2}, kYellow},
                 {L"green.ico", IconFileOf(16, kGreen), {16, 16}, kGreen},
                 {L"shared.ico", ManyEntriesSharingOnePng(kGreen), {1, 1}, kGreen}};
    for (const auto& [name, bytes, size, color] : sound) {
        CAPTURE(Describe(name));
        folder.Write(name, bytes);
        const UniqueBitmap loaded{ZorUI_LoadBmpFromJpgFile((folder / name).c_str())};
        REQUIRE(loaded);
        CHECK(BitmapSize(loaded.get()) == size);
        // Looks at the last pixel of the top row, so a picture that was decoded only in part is
        // noticed.
        CHECK(IsNear(Canvas{loaded.get()}.At(size.cx - 1, 0), color));
    }
    for (const auto& [what, bytes] : CorruptPictureFiles()) {
        INFO(what);
        // The name has no extension and is reused for each sample, so the contents alone must
        // decide.
        folder.Write(L"corrupt", bytes);
        CHECK(ZorUI_LoadBmpFromJpgFile((folder / L"corrupt").c_str()) == nullptr);
    }
}

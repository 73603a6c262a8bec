/*
 * Checks bitmaps with an alpha channel: strips of equal cells, conversion between depths,
 * blending, and text drawn with an opacity. Small pictures are written as letters, one for each
 * pixel, and results are read back the same way or as exact pixel values. Where alpha matters, the
 * expected values follow from the blending arithmetic, so a change of rounding shows up here.
 * Several cases also fix who owns a bitmap after a call.
 */
#include "pictures.h"

#include <zorui/core/drawing/alpha_text_bitmap.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

#include <vector>

using namespace pictures;

namespace {

using Pixels = std::vector<Pixel>;

Pixels PixelsOf(const PixelBuffer& picture) {
    return {picture.Pixels().begin(), picture.Pixels().end()};
}

// A deleted handle has no size to report, so a width of 0 tells that the bitmap was freed.
bool IsAlive(HBITMAP bitmap) {
    return BitmapSize(bitmap).cx != 0;
}

/// Without smoothing, so that text has one colour.
UniqueFont CrispFont() {
    return UniqueFont{::CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma")};
}

} // namespace

TEST_CASE("strips: cells are addressed by index, and only those that exist") {
    // 7 pixels in 3 cells give cells of 7 / 3 = 2; the last pixel, "k", belongs to none.
    const PixelBuffer picture = Picture("rrggbbk");
    const CZorAlphaStrip strip{picture.Bitmap(), 3};
    SIZE cell{};
    REQUIRE(strip.GetImageCellSize(&cell));
    CHECK(cell == SIZE{2, 1});
    CHECK(TakeArt(strip.GetSubBitmap(2)) == "bb");
    CHECK(strip.GetSubBitmap(3) == nullptr);

    const Sheet sheet{6, 1};
    CHECK_FALSE(strip.DrawBlend(sheet, -1, 0, 0, 255));
    CHECK_FALSE(CZorAlphaStrip{picture.Bitmap(), 0}.DrawBitmap(sheet, 0, 0, 0));
    CHECK(strip.DrawStretchedCell(sheet, 1, {1, 0, 5, 1}, FALSE, TRUE));
    // Cell 1, "gg", fills x = 1 to 4, and the pixels on both sides keep the white of the sheet.
    CHECK(sheet.Art() == "wggggw");
}

TEST_CASE("strips: premultiplying spares alpha 0 and 255, and drawing blends") {
    const PixelBuffer straight = RowOf({0x80FF0000, 0x00123456, 0xFF00FF00});
    CZorAlphaBitmap strip;
    // No cells give -1, a source without an alpha channel gives 0, and a usable one gives 1.
    CHECK(strip.CreateFromBitmap(straight.Bitmap(), 0, TRUE) == -1);
    CHECK(strip.CreateFromBitmap(WithDepth(straight, 24).get(), 3, TRUE) == 0);
    REQUIRE(strip.CreateFromBitmap(straight.Bitmap(), 3, TRUE) == 1);
    // 0xFF at alpha 0x80 becomes 255 * 128 / 256 = 127, or 0x7F. The same sum would turn 255 into
    // 254 at alpha 255, so opaque pixels have to be spared. The pixel with alpha 0 keeps its
    // colour as well.
    CHECK(PixelsOf(Take(strip.Duplicate())) == Pixels{0x807F0000, 0x00123456, 0xFF00FF00});

    const Sheet sheet{2, 1, kBlue};
    strip.DrawBitmap(sheet, 0, 0, 0);
    strip.DrawBlend(sheet, 2, 1, 0, 51);
    // The strip's red, 127, is already multiplied, and the blue beneath keeps (255 - 128) / 255 of
    // itself, 127.
    CHECK(sheet.At(0, 0) == RGB(127, 0, 127));
    // An opaque pixel drawn at 51 of 255 counts for a fifth: green 51, and blue 204 remains.
    CHECK(sheet.At(1, 0) == RGB(0, 51, 204));
}

TEST_CASE("strips: the owning kind frees what it replaces and copies deeply") {
    const PixelBuffer picture = Picture("rg");
    HBITMAP last = nullptr;
    {
        CZorAlphaBitmap owner;
        owner.CreateFromBitmap(picture.Bitmap(), 2, FALSE);
        const HBITMAP first = owner.GetBitmap();
        const CZorAlphaBitmap copy = owner;
        // A cell width of 0 fails before the old bitmap is given up.
        CHECK(owner.LoadFromResourceByCellWidth(ZOR_IDB_DIALOG_BUTTON_LOW, 0, FALSE, GetUILibResModule()) == 0);
        CHECK(owner.GetBitmap() == first);

        const int count = owner.LoadFromResourceByCellWidth(ZOR_IDB_DIALOG_BUTTON_LOW, 1, FALSE, GetUILibResModule());
        // With cells one pixel wide, there are as many cells as columns.
        CHECK(count == owner.GetWidth());
        CHECK_FALSE(IsAlive(first));
        CHECK(TakeArt(copy.GetSubBitmap(1)) == "g");
        last = owner.GetBitmap();
    }
    CHECK_FALSE(IsAlive(last));

    // The plain strip does not own its bitmap, so letting go of it must not delete it.
    CZorAlphaStrip{picture.Bitmap()}.AssignNull();
    CHECK(IsAlive(picture.Bitmap()));
}

TEST_CASE("strips: a nine-grid keeps its corners wherever the rectangle lies") {
    const PixelBuffer picture = Picture("rykg cwwc bykr");
    const CZorAlphaStrip strip{picture.Bitmap()};
    // The rectangle is 6 x 4 and lies away from the origin; only its size may matter. Corners keep
    // one pixel, while the top edge "yk" widens to "yykk" and the middle row repeats.
    CHECK(TakeArt(strip.StretchAlphaBitmap({10, 20, 16, 24}, 1, 1, 1, 1)) == "ryykkg cwwwwc cwwwwc byykkr");
    // 2 x 2 has room for the four corners and nothing else.
    CHECK(TakeArt(strip.StretchAlphaBitmap({0, 0, 2, 2}, 1, 1, 1, 1)) == "rg br");
    CHECK(strip.StretchAlphaBitmap({}, 1, 1, 1, 1) == nullptr);
}

TEST_CASE("alpha: conversions between depths") {
    const PixelBuffer picture = Picture(".r");
    for (const WORD depth : {16, 24}) {
        const UniqueBitmap source = WithDepth(picture, depth);
        // The key pixel gets alpha 128 with its colour multiplied to match, 0x80 for red and blue;
        // other pixels become opaque.
        CHECK(PixelsOf(Take(ZorUI_Cvt24BmpTo32ABMP(source.get(), ZOR_COLOR_KEY, 128))) ==
              Pixels{0x80800080, 0xFFFF0000});
        // Without a key, magenta is a colour like the rest and becomes opaque.
        CHECK(PixelsOf(Take(ZorUI_Cvt24BmpTo32ABMP(source.get(), CLR_INVALID, 1))) == Pixels{0xFFFF00FF, 0xFFFF0000});
        CHECK(ZorUI_Cvt24BmpTo32ABMP(source.get(), ZOR_COLOR_KEY, 0) == nullptr);
        CHECK(ZorUI_Cvt32BmpTo24BMP(source.get()) == nullptr);
    }
    // A source that already has 32 bits comes back as the same handle, not as a new bitmap that
    // the caller would have to free.
    CHECK(ZorUI_Cvt24BmpTo32ABMP(picture.Bitmap(), ZOR_COLOR_KEY, 128) == picture.Bitmap());
    CHECK(TakeArt(ZorUI_Cvt32BmpTo24BMP(RowOf({0, 0xFF00FF00}).Bitmap())) == "kg");
}

TEST_CASE("alpha: blending") {
    const PixelBuffer base = RowOf({0xFF0000FF, 0xFF0000FF, 0});
    const PixelBuffer overlay = RowOf({0x33330000, 0x33330000});
    // The overlay starts at x = 1, so the first pixel stays. At alpha 0x33, a fifth, red 51 adds
    // 10 (0x0A) and blue drops from 255 to 204 (0xCC). Over the empty third pixel, the overlay's
    // alpha remains.
    CHECK(PixelsOf(Take(ZorUI_AlphaBlend3232(base.Bitmap(), overlay.Bitmap(), 1, 0))) ==
          Pixels{0xFF0000FF, 0xFF0A00CC, 0x330A0000});
    CHECK(ZorUI_AlphaBlend3232(base.Bitmap(), WithDepth(overlay, 24).get(), 0, 0) == nullptr);

    const Sheet source{RowOf({0x33FF0000})};
    const Sheet sheet{6, 1, kBlue};
    BlendBlt(sheet, 0, 0, 1, 1, source, 0, 0, 40);
    // The opacity is a percentage: 40 gives 102 red and 153 blue, and 150 counts as 100, which
    // gives plain red.
    BlendBlt(sheet, 1, 0, 1, 1, source, 0, 0, 150);
    BlendBitmapPixels(sheet, 2, 0, 1, 1, source, 0, 0);
    // One pixel centred in x = 3 to 5 lands on x = 4.
    CHECK(DrawAlphaBitmapCentered(sheet, {{3, 0, 6, 1}, RowOf({0xFF00FF00}).Bitmap()}));
    CHECK(sheet.At(0, 0) == RGB(102, 0, 153));
    CHECK(sheet.At(2, 0) == RGB(51, 0, 204));
    CHECK(sheet.Art() == "?r?bgb");
}

TEST_CASE("alpha text: the text gets its opacity and the rest keeps its own") {
    const UniqueFont font = CrispFont();
    RECT bounds{10, 2, 40, 22};
    const PixelBuffer image = Filled({40, 24}, 0x33000033);
    const Pixels copy =
        PixelsOf(Take(ZorUI_DrawText2AlphaBmp(image.Bitmap(), L"H", font.get(), &bounds, DT_LEFT, kRed, 102)));
    // The text covers 102 / 255 = 40% of what is there. Alpha becomes 102 + 60% of 51 = 132
    // (0x84), red is 102 (0x66), and blue falls from 51 to 30 (0x1E).
    const auto inked = std::ranges::count(copy, 0x8466001E);
    CHECK(inked > 10);
    // Unsmoothed text has no shades in between, so the two values must account for the whole
    // image.
    CHECK(inked + std::ranges::count(copy, 0x33000033) == 40 * 24);

    const BitmapDC dc{image.Bitmap()};
    CHECK(ZorUI_DrawText2AlphaBmpEx(dc, L"H", 0, &bounds, DT_LEFT, kRed, font.get(), 102));
    // The bitmap that was selected in the DC must be there again afterwards.
    CHECK(::GetCurrentObject(dc, OBJ_BITMAP) == image.Bitmap());
    CHECK((PixelsOf(image) == copy));
}

TEST_CASE("alpha text: needs a 32-bit bitmap") {
    RECT bounds{0, 0, 20, 20};
    const UniqueBitmap shallow = WithDepth(Filled({20, 20}, 0), 24);
    CHECK(ZorUI_DrawText2AlphaBmp(shallow.get(), L"H", nullptr, &bounds, 0, kRed, 255) == nullptr);
    const BitmapDC dc{shallow.get()};
    CHECK_FALSE(ZorUI_DrawText2AlphaBmpEx(dc, L"H", 0, &bounds, 0, kRed, nullptr, 255));
    CHECK(::GetCurrentObject(dc, OBJ_BITMAP) == shallow.get());
}

TEST_CASE("alpha text: blurring averages inner pixels from their old neighbours") {
    const PixelBuffer image = Filled({5, 4}, 0);
    image.Row(1)[1] = 0x5A090909;
    CZorAlphaStrip strip{image.Bitmap()};
    RECT bounds{0, 0, 5, 4};
    // A space leaves no ink, so the blur is the only change.
    CHECK(CZorUIAlphaTextBitmap{&strip, 0, nullptr, FALSE}.DrawText(L" ", 0, &bounds, kRed, nullptr, 255, TRUE));
    // One ninth of the single set pixel: 0x5A is 90, which gives 10, and 9 gives 1.
    const Pixel mean = 0x0A010101;
    // Of the inner pixels, those at x = 1 and 2 in rows 1 and 2 touch the set pixel. Averages
    // taken from pixels that were already blurred would spread further and differ.
    CHECK(PixelsOf(image) == Pixels{0, 0, 0, 0, 0, 0, mean, mean, 0, 0, 0, mean, mean, 0, 0, 0, 0, 0, 0, 0});
}

TEST_CASE("alpha text: a cell of a strip is edited in its place") {
    const PixelBuffer image = RowOf({0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0, 0, 0});
    const PixelBuffer stamps = RowOf({0xFF00FF00, 0xFF0000FF});
    CZorAlphaStrip strip{image.Bitmap(), 2};
    {
        const std::unique_ptr<CZorUIAlphaTextBitmap> editor{CreateAlphaTextBitmapFromStrip(&strip, 1)};
        const CZorAlphaStripEx source{stamps.Bitmap(), 2};
        CHECK(editor->DrawBmp(Picture("y.").Bitmap(), 0, 0));
        CHECK(editor->DrawStripImage(&source, 1, 2, 0));
    }
    // Cell 1 starts at x = 3. Yellow lands there, the key beside it leaves its pixel at 0, and the
    // second stamp goes to offset 2, which is x = 5. Cell 0 stays red.
    CHECK(PixelsOf(image) == Pixels{0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFFFF00, 0, 0xFF0000FF});
}

TEST_CASE("alpha text: a focus rectangle is opaque and must fit") {
    const Sheet sheet{Filled({8, 8}, 0)};
    {
        CZorUIAlphaTextBitmap editor{sheet};
        CHECK_FALSE(editor.DrawFocusRect({0, 0, 9, 8}));
        CHECK(editor.DrawFocusRect({1, 1, 7, 7}));
    }
    // The two neighbours differ in every bit, as an opaque white dot and an empty pixel do.
    // Testing them together leaves open which of the two has the dot.
    CHECK((sheet.PixelAt(2, 1) | sheet.PixelAt(3, 1)) == 0xFFFFFFFF);
    CHECK((sheet.PixelAt(2, 1) & sheet.PixelAt(3, 1)) == 0);
    CHECK(sheet.PixelAt(3, 3) == 0);
}

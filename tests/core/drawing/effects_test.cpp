#include "pictures.h"

#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/effects.h>

using namespace pictures;

namespace {

/// Two by two: red, black and blue, and a transparent bottom-right pixel.
UniqueIcon MakeIcon() {
    const WORD maskRows[] = {0x00, 0x40};
    const UniqueBitmap mask{::CreateBitmap(2, 2, 1, 1, maskRows)};
    const PixelBuffer color = Picture("rk bk");
    ICONINFO info{TRUE, 0, 0, mask.get(), color.Bitmap()};
    return UniqueIcon{::CreateIconIndirect(&info)};
}

} // namespace

TEST_CASE("effects: colours change, alpha stays and the key turns black") {
    const PixelBuffer picture = RowOf({0x40E06020, 0x00FF00FF});
    const struct {
        UINT flags;
        Pixel pixel;
        Pixel key;
    } cases[] = {
        {kEffectNone, 0x40E06020, 0},       {kEffectGray, 0x407E7E7E, 0},
        {kEffectDarker, 0x40A84818, 0},     {kEffectLighter, 0x40FF7828, 0},
        {kEffectSolidColor, 0x400000FF, 0}, {kEffectGray | kEffectDarker | kEffectInvert, 0x40A1A1A1, 0xFFFFFF},
    };
    for (const auto& test : cases) {
        BOOL hasAlpha = FALSE;
        const PixelBuffer result =
            Take(ApplyColorEffects(picture.Bitmap(), 2, 1, test.flags, &hasAlpha, TRUE, ZOR_COLOR_KEY, kBlue));
        CHECK(hasAlpha);
        CHECK(result.Pixels()[0] == test.pixel);
        CHECK(result.Pixels()[1] == test.key);
    }
    CHECK(InvertColor(0xFF102030) == 0x00EFDFCF);
    CHECK(MixColors(RGB(255, 10, 0), 0.5, RGB(0, 20, 255), 0.25) == RGB(127, 10, 63));
}

TEST_CASE("effects: a disabled bitmap is grey and scaled") {
    const Sheet sheet{4, 1, kBlue};
    CHECK(ZorUI_DrawDisableBitmap(sheet, 0, 0, 4, 1, Picture("r.").Bitmap(), TRUE, ZOR_COLOR_KEY));
    CHECK(sheet.Art() == "??bb");
    CHECK(sheet.At(1, 0) == RGB(76, 76, 76));
}

TEST_CASE("effects: the shadow falls beside the picture, or without a kind moves it") {
    const auto drawn = [](UINT flags, BOOL shadow) {
        const Sheet sheet{3, 2};
        DrawBitmapWithEffects(sheet, 0, 0, 2, 1, Picture("r.").Bitmap(), TRUE, ZOR_COLOR_KEY, flags, shadow, 1, 1, 0, 0,
                              0);
        return sheet.Art();
    };
    CHECK(drawn(kEffectHardShadow, TRUE) == "rww wkw");
    CHECK(drawn(kEffectHardShadow, FALSE) == "rww www");
    CHECK(drawn(kEffectNone, TRUE) == "www wrw");
}

TEST_CASE("effects: a soft shadow is the mean of the shrunk mask under the kernel") {
    // A kernel of 2 x 5 counts as 3 x 5, which leaves a black core of 5 x 4 in 7 x 8.
    const RECT core{1, 2, 6, 6};
    const Sheet sheet{7, 8, RGB(150, 150, 150)};
    DrawBitmapShadow(sheet, 0, 0, 7, 8, Filled({7, 8}, 0).Bitmap(), TRUE, 2, 5);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 7; ++x) {
            const RECT covered = Intersection({x - 1, y - 2, x + 2, y + 3}, core);
            CHECK(std::abs(GetRValue(sheet.At(x, y).value) - (150 - 10 * Width(covered) * Height(covered))) <= 1);
        }
    }
}

TEST_CASE("effects: cells count row by row, and bad ones draw nothing") {
    const PixelBuffer grid = Picture("rg by");
    const auto drawn = [&](int index, int cellWidth) {
        const Sheet sheet{1, 1};
        DrawBitmapCell(sheet, 0, 0, 1, 1, grid.Bitmap(), index, cellWidth, 1, FALSE, 0, kEffectNone, FALSE, 0, 0, 0, 0,
                       0);
        return sheet.Art();
    };
    CHECK(drawn(1, 1) == "g");
    CHECK(drawn(2, 1) == "b");
    CHECK(drawn(4, 1) + drawn(-1, 1) + drawn(0, 0) + drawn(0, 3) == "wwww");
}

TEST_CASE("effects: an icon is drawn through its mask") {
    const UniqueIcon icon = MakeIcon();
    const auto drawn = [](HICON source, int width, UINT flags) {
        const Sheet sheet{width, 2, kYellow};
        DrawIconWithEffects(sheet, 0, 0, width, 2, source, flags, FALSE, 0, 0, 0, 0, kGreen);
        return sheet.Art();
    };
    CHECK(drawn(icon.get(), 2, kEffectNone) == "rk by");
    CHECK(drawn(icon.get(), 4, kEffectNone) == "rrkk bbyy");
    CHECK(drawn(icon.get(), 2, kEffectSolidColor) == "gg gy");
    CHECK(drawn(nullptr, 2, kEffectNone) == "yy yy");

    const UniqueIcon wide{ScaleIcon(icon.get(), 4, 2)};
    SIZE size{};
    GetIconSize(wide.get(), &size);
    CHECK(size == SIZE{4, 2});
    CHECK(drawn(wide.get(), 4, kEffectNone) == "rrkk bbyy");
}

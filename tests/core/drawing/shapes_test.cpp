#include "pictures.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace pictures;

TEST_CASE("memory DC: it has the target's coordinates and copies back when it ends") {
    const Sheet sheet{4, 2};
    const RECT bounds{1, 1, 4, 2};
    const auto paint = [&](const RECT* rect, BOOL keyed, BOOL copyBack) {
        const CZorUIMemDC buffer{sheet, rect, keyed, copyBack};
        CHECK(BitmapSize(buffer.GetBitmap()) == SIZE{3, 1});
        if (!keyed) {
            FillSolid(buffer, bounds, kBlue);
        }
        FillSolid(buffer, {2, 1, 3, 2}, kRed);
        CHECK(sheet.Art() == "wwww wwww");
    };
    SUBCASE("over the clip box") {
        ::IntersectClipRect(sheet, 1, 1, 4, 2);
        paint(nullptr, FALSE, TRUE);
        CHECK(sheet.Art() == "wwww wbrb");
    }
    SUBCASE("keyed") {
        paint(&bounds, TRUE, TRUE);
        CHECK(sheet.Art() == "wwww wwrw");
    }
    SUBCASE("without copying back") {
        paint(&bounds, FALSE, FALSE);
        CHECK(sheet.Art() == "wwww wwww");
    }
}

TEST_CASE("DC state: the saver restores it, and the rotation ends in the identity") {
    const Sheet sheet{4, 4};
    {
        const CZorDCStateSaver saver{sheet};
        ::SetTextColor(sheet, kRed);
    }
    CHECK(::GetTextColor(sheet) == kBlack);

    const POINT center{10, 10};
    POINT points[] = {{20, 10}, {20, 10}};
    {
        const CZorSmartRotateDC rotation{sheet, 90, &center, 1, 2};
        ::LPtoDP(sheet, &points[0], 1);
    }
    ::LPtoDP(sheet, &points[1], 1);
    CHECK(points[0] == POINT{11, 22});
    CHECK(points[1] == POINT{20, 10});
}

TEST_CASE("shapes: lines and frames land on the pixels that callers count on") {
    static constexpr RECT kBounds{0, 0, 4, 3};
    const struct {
        void (*draw)(HDC);
        const char* expected;
    } cases[] = {
        {[](HDC dc) { ZorUI_ExDrawLine(dc, 1, 1, 4, 1, kRed); }, "wwwww wrrrw wwwww wwwww wwwww"},
        {[](HDC dc) { ZorUI_Draw3DRect(dc, &kBounds, kRed, kBlue); }, "rrrrb rwwwb rwwwb rbbbb wwwww"},
        {[](HDC dc) { ZorUI_FillSolidRect(dc, &kBounds, kRed, FALSE); }, "rrrrw rwwrw rrrrw wwwww wwwww"},
        {[](HDC dc) { ZorUI_DrawArrow(dc, 0, 0, 5, 6, kRed, 2, TRUE); }, "wwwww rrrrr wrrrw wwrww wwwww"},
        {[](HDC dc) { ZorUI_DrawArrow(dc, 0, 0, 5, 6, kRed, 1, FALSE); }, "wwwww wwwww w???w ww?ww wwwww"},
        {[](HDC dc) {
             DrawInsetFrame(dc, {0, 0, 5, 5}, kRed);
         },
         "wwwww wrrrr wrwrw wrrrw wrwrw"},
        {[](HDC dc) { DrawStyledLine(dc, 0, 1, 3, 1, kRed, kLineDouble, 1); }, "wwwww rrrww wwwww rrrww wwwww"},
        {[](HDC dc) { DrawStyledLine(dc, 1, 0, 1, 2, kRed, kLineDouble, 1); }, "wrwrw wrwrw wwwww wwwww wwwww"},
        {[](HDC dc) { DrawStyledLine(dc, 0, 1, 3, 1, kRed, kLineNone, 1); }, "wwwww wwwww wwwww wwwww wwwww"},
    };
    for (const auto& test : cases) {
        const Sheet sheet{5, 5};
        test.draw(sheet);
        CHECK(sheet.Art() == test.expected);
    }

    const Sheet sheet{7, 7};
    DrawStyledBorder(sheet, 0, 0, 6, 6, kRed, kBlue, kLineDouble, 1);
    CHECK(sheet.Art() == "rrrrrrb rwwwwwb rwrrbwb rwrwbwb rwrbbwb rwwwwwb rbbbbbb");
}

TEST_CASE("gradients: bands narrower than a pixel are skipped") {
    const Sheet sheet{32, 1};
    const RECT bounds{0, 0, 32, 1};
    FillGradientRectBuffered(sheet, &bounds, kBlack, RGB(128, 0, 64), TRUE);
    for (int x = 0; x < 32; ++x) {
        CHECK(sheet.At(x, 0) == RGB(4 * x + 2, 0, 2 * x + 1));
    }
}

TEST_CASE("gradients: the mode picks the axis and the colours") {
    const struct {
        int mode;
        POINT middle;
        COLORREF atMiddle;
        COLORREF atEnd;
    } cases[] = {
        {kGradientHorizontal, {64, 0}, RGB(64, 0, 64), RGB(2, 0, 126)},
        {kGradientVertical, {0, 64}, RGB(64, 0, 64), RGB(2, 0, 126)},
        {kGradientHorizontalMirrored, {64, 0}, RGB(0, 0, 128), RGB(126, 0, 2)},
        {kGradientVerticalMirrored, {0, 64}, RGB(0, 0, 128), RGB(126, 0, 2)},
        {kGradientHorizontalThreeColors, {64, 0}, RGB(0, 128, 0), RGB(0, 2, 126)},
        {kGradientVerticalThreeColors, {0, 64}, RGB(0, 128, 0), RGB(0, 2, 126)},
        {9, {64, 0}, RGB(128, 0, 0), RGB(128, 0, 0)},
    };
    const RECT bounds{0, 0, 128, 128};
    for (const auto& test : cases) {
        const Sheet sheet{128, 128};
        DrawGradientByMode(sheet, test.mode, &bounds, RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128));
        CHECK(sheet.At(0, 0) == RGB(128, 0, 0));
        CHECK(sheet.At(test.middle.x, test.middle.y) == test.atMiddle);
        CHECK(sheet.At(127, 127) == test.atEnd);
    }
}

TEST_CASE("backgrounds: a pattern starts at the rectangle, also in a moved DC") {
    const Sheet sheet{6, 1};
    ::SetWindowOrgEx(sheet, 10, 0, nullptr);
    const RECT bounds{11, 0, 16, 1};
    FillRectWithPattern(sheet, &bounds, Picture("rgb").Bitmap());
    CHECK(sheet.Art() == "wrgbrg");
}

TEST_CASE("backgrounds: a button face is the skin's, the caller's or a gradient") {
    const Sheet sheet{30, 20, kYellow};
    const RECT bounds{0, 0, 30, 20};
    SUBCASE("skin") {
        ZorUI_DrawButtonBK(sheet, &bounds, ZOR_BUTTONBK_DIALOG, kRed);
        const PixelBuffer faces = PixelBuffer::FromBitmap(CZorSkinMgrUILib::GetDlgButtonBkHighBitmap());
        REQUIRE(faces);
        CHECK(sheet.At(1, 10) == ToColor(faces.Row(10)[4]));
    }
    SUBCASE("caller") {
        DrawButtonBkImpl(sheet, &bounds, kRed, ZOR_BUTTONBK_PLAIN, Picture("gb").Bitmap());
        CHECK(sheet.At(5, 10) == kBlue);
    }
    SUBCASE("gradient") {
        ZorUI_DrawButtonBK(sheet, &bounds, ZOR_BUTTONBK_PLAIN, kRed);
        CHECK(sheet.At(5, 9) == RGB(246, 246, 246));
        CHECK(sheet.At(5, 18) == RGB(201, 201, 201));
    }
    CHECK(sheet.At(15, 0) == kRed);
    CHECK(sheet.At(15, 19) == kRed);
}

TEST_CASE("backgrounds: the gradient of a low face stays inside its frame") {
    const Sheet sheet{30, 12};
    const RECT bounds{0, 6, 30, 12};
    ZorUI_DrawButtonBK(sheet, &bounds, ZOR_BUTTONBK_PLAIN, kRed);
    CHECK(sheet.Ink().top == 6);
    CHECK(sheet.At(15, 6) == kRed);
}

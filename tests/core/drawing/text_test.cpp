#include "pictures.h"

#include <zorui/core/drawing/text.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

using namespace pictures;

namespace {

LOGFONTW TakeDescription(HFONT font) {
    const UniqueFont owner{font};
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    return description;
}

} // namespace

TEST_CASE("fonts: made from their parts, with only the bold flag deciding the weight") {
    const LOGFONTW plain = TakeDescription(ZorUI_GetFont(L"Tahoma", -12, FW_HEAVY, FALSE, TRUE, FALSE, TRUE));
    CHECK(plain.lfWeight == FW_NORMAL);
    CHECK((plain.lfItalic && !plain.lfUnderline && plain.lfStrikeOut));

    const LOGFONTW bold = TakeDescription(ZorUI_GetFont(std::wstring(40, L'x').c_str(), -12, 0, TRUE, 0, 0, 0));
    CHECK(bold.lfWeight == FW_BOLD);
    CHECK(std::wstring_view{bold.lfFaceName}.size() == 31);

    const int ninePoints = ::MulDiv(9, ::GetDeviceCaps(ClientDC{nullptr}, LOGPIXELSY), 72);
    CHECK(TakeDescription(ZorUI_GetFontByPT(L"Tahoma", 9, 0, FALSE, 0, 0, 0)).lfHeight == -ninePoints);
    CHECK(TakeDescription(ZorUI_GetFontByPT(L"Tahoma", -9, 0, FALSE, 0, 0, 0)).lfHeight == ninePoints);

    LOGFONTW request{};
    request.lfCharSet = SYMBOL_CHARSET;
    TakeDescription(ZorUI_GetFontByLOGFONT(&request));
    CHECK(request.lfCharSet == ZorUI_GetCharSet());
}

TEST_CASE("text: an ampersand has a width only without prefix processing") {
    const Sheet sheet{1, 1};
    CHECK(ZorUI_GetTextLength(sheet, L"&Open", FALSE) == TextExtent(sheet, L"Open").cx);
    CHECK(ZorUI_GetTextLength(sheet, L"&Open", TRUE) == TextExtent(sheet, L"&Open").cx);
    CHECK(ZorUI_GetTextHeight(sheet, L"x") == TextExtent(sheet, L"x").cy);
    CHECK(ZorUI_GetTextLength(sheet, nullptr, FALSE) == 0);
}

TEST_CASE("text: a line is indented, aligned and cut, by default in the UI font at 9 points") {
    const UniqueFont font{GetDefaultUIFont(FALSE, 9)};
    const RECT bounds{0, 0, 100, 24};
    const struct {
        int alignment;
        UINT format;
    } cases[] = {{ZOR_ALIGN_LEFT, DT_LEFT}, {ZOR_ALIGN_RIGHT, DT_RIGHT}, {ZOR_ALIGN_CENTER, DT_CENTER}, {7, DT_CENTER}};
    for (const auto& [alignment, format] : cases) {
        for (const wchar_t* text : {L"Hi", L"Far too long for a hundred pixels"}) {
            const Sheet expected{100, 24};
            const ScopedTextStyle style{expected, font.get(), kBlue};
            DrawString(expected, text, {5, 0, 95, 24}, format | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

            const Sheet sheet{100, 24};
            const HGDIOBJ fontBefore = ::GetCurrentObject(sheet, OBJ_FONT);
            REQUIRE(ZorUI_DrawText(sheet, text, &bounds, 5, alignment, kBlue, nullptr, FALSE));
            REQUIRE(sheet.SameColorsAs(expected));
            REQUIRE((::GetCurrentObject(sheet, OBJ_FONT) == fontBefore && ::GetTextColor(sheet) == kBlack));
        }
    }
}

TEST_CASE("text: a link is underlined and takes its alignment first") {
    const Sheet sheet{100, 24};
    const RECT bounds{0, 0, 100, 24};
    ZorUI_DrawHypeLinkText(sheet, L"      ", &bounds, ZOR_ALIGN_RIGHT, 20, kBlue);
    CHECK(sheet.Ink().right == 80);
}

TEST_CASE("text: turned a quarter it runs downwards, in scalable and raster fonts alike") {
    const UniqueFont scalable{ZorUI_GetFont(L"Tahoma", -12, 0, FALSE, 0, 0, 0)};
    const auto raster = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    for (const HFONT font : {scalable.get(), raster}) {
        const Sheet sheet{40, 120};
        RECT bounds{10, 10, 30, 110};
        ZorUI_DrawRotateText(sheet, &bounds, L"MMMM", 90, font, DT_SINGLELINE | DT_VCENTER, kRed, kGreen);
        const RECT ink = sheet.Ink();
        CHECK((Intersection(ink, {10, 9, 30, 70}) == ink));
        CHECK(Height(ink) > 2 * Width(ink));
        CHECK_FALSE(IsEmpty(sheet.BoundsOf(kRed)));
        CHECK(::GetGraphicsMode(sheet) == GM_COMPATIBLE);
    }
}

TEST_CASE("text: centred text stays centred at any angle") {
    for (const int angle : {30, 90, 180, 270, -45}) {
        const Sheet sheet{100, 100};
        RECT bounds = sheet.Bounds();
        ZorUI_DrawTextEx(sheet, L"HHHH", &bounds, DT_SINGLELINE | DT_CENTER | DT_VCENTER, kBlack, nullptr, angle);
        CHECK(Contains({47, 47, 53, 53}, CenterOf(sheet.Ink())));
    }
}

TEST_CASE("text: a shadow lies behind the text") {
    const Sheet sheet{60, 50};
    CHECK(DrawShadowText(sheet, L"H", -1, {0, 0, 30, 25}, DT_LEFT, kBlack, kRed, 30, 25) == TextExtent(sheet, L"H").cy);
    CHECK(sheet.BoundsOf(kRed).left >= 30);
    CHECK(sheet.Ink().left < 10);
}

TEST_CASE("text: ellipsizing keeps as much as stays below the width") {
    const Sheet sheet{1, 1};
    const wchar_t* text = L"Quarterly figures";
    const int whole = TextExtent(sheet, text).cx;
    const int cut = TextExtent(sheet, L"Quart").cx + TextExtent(sheet, L"...").cx;
    const auto shortened = [&](const wchar_t* source, int maxWidth, int extra) {
        return std::wstring{EllipsizeText(sheet, source, maxWidth, extra)};
    };
    CHECK(EllipsizeText(sheet, text, whole + 1, 0) == text);
    CHECK(EllipsizeText(sheet, text, whole, 0) != text);
    CHECK(shortened(text, cut + 11, 10) == L"Quart...");
    CHECK(shortened(text, cut, 0) == L"Quar...");
    CHECK(shortened(text, 0, 0) == L"Q...");
    CHECK(shortened(L"\U0001F600\U0001F600", 0, 0) == L"\U0001F600...");

    const std::wstring endless(600, L'i');
    CHECK(shortened(endless.c_str(), TextExtent(sheet, endless).cx, 0) == endless.substr(0, 256) + L"...");
}

TEST_CASE("text: the keyword is highlighted everywhere, or as the first whole word") {
    const struct {
        const wchar_t* text;
        BOOL all;
        const wchar_t* before;
        const wchar_t* through;
    } cases[] = {
        {L"Hello hello world", TRUE, L"", L"Hello hello"},
        {L"Hello hello world", FALSE, L"", L"Hello"},
        {L"Othello;HELLO", FALSE, L"Othello;", L"Othello;HELLO"},
        {L"Othello", TRUE, L"Ot", L"Othello"},
        {L"Othello", FALSE, L"", L""},
    };
    const auto font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    for (const auto& test : cases) {
        const Sheet sheet{200, 20, kYellow};
        const int width = ZorUI_DrawHighLightText(sheet, test.text, L"heLLo", {10, 0, 200, 20}, kBlack, kRed, font,
                                                  font, test.all, DT_SINGLELINE, L';');
        CHECK(width == TextExtent(sheet, test.text).cx);
        CHECK(sheet.At(199, 19) == kYellow);
        const RECT marked = sheet.BoundsOf(kRed);
        if (*test.through == L'\0') {
            CHECK(IsEmpty(marked));
            continue;
        }
        CHECK(std::abs(marked.left - 10 - TextExtent(sheet, test.before).cx) <= 2);
        CHECK(std::abs(marked.right - 10 - TextExtent(sheet, test.through).cx) <= 2);
    }

    const Sheet sheet{20, 20};
    CHECK(ZorUI_DrawHighLightText(sheet, L"a", L"a", {0, 0, 20, 20}, kBlack, kRed, nullptr, nullptr, TRUE, 0, 0) == 0);
    CHECK(IsEmpty(sheet.Ink()));
    CHECK(ZorUI_DrawHighLightText(sheet, L"banana split", L"a", {0, 0, 20, 20}, kBlack, kRed, nullptr, nullptr, TRUE,
                                  DT_SINGLELINE, 0) == 20);
}

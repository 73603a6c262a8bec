#include "support/testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr UINT kMissingId = 29999;

/// Deletes the font.
LOGFONTW Examine(HFONT created) {
    const UniqueFont font{created};
    LOGFONTW description{};
    REQUIRE(::GetObjectW(font.get(), sizeof(description), &description));
    return description;
}

int HeightOfPoints(int points) {
    return -::MulDiv(points, ::GetDeviceCaps(ClientDC{nullptr}, LOGPIXELSY), 72);
}

} // namespace

TEST_CASE("a font string changes only what it gives") {
    const struct {
        const wchar_t* text;
        std::wstring face;
        int size;
    } cases[] = {{L"Arial,9", L"Arial", 9}, {L"Arial", L"Arial", 77}, {L"Arial,", L"Arial", 77},
                 {L",9", L"old", 77},       {nullptr, L"old", 77},    {L"Courier New,-13", L"Courier", -13}};

    for (const auto& expected : cases) {
        wchar_t face[8] = L"old";
        int size = 77;
        ParseFontString(expected.text, face, 8, &size);
        CHECK(face == expected.face);
        CHECK(size == expected.size);
    }
}

TEST_CASE("a font string's size is points, a height or 8 points, unless it is overridden") {
    const struct {
        const wchar_t* text;
        int sizeOverride;
        int height;
    } cases[] = {{L"Tahoma,10", 0, HeightOfPoints(10)},
                 {L"Tahoma", 0, HeightOfPoints(8)},
                 {L"Tahoma,-13", 0, -13},
                 {L"Tahoma,8", 9, HeightOfPoints(9)}};

    for (const auto& [text, sizeOverride, height] : cases) {
        const LOGFONTW font = Examine(CreateFontFromSpec(text, TRUE, sizeOverride));
        CHECK(font.lfHeight == height);
        CHECK(font.lfWeight == FW_BOLD);
        CHECK(std::wstring{font.lfFaceName} == L"Tahoma");
    }
    CHECK_FALSE(CreateFontFromSpec(L",9", FALSE, 9));
}

TEST_CASE("missing strings fall back to the UI font, Tahoma and the caller's colour") {
    const LOGFONTW font = Examine(GetUILibFontById(kMissingId, TRUE, -30));
    CHECK(font.lfFaceName == FontFaceOf(ZOR_IDS_FONT_UI));
    CHECK(font.lfHeight == -30);
    CHECK(font.lfWeight == FW_BOLD);

    CHECK(FontFaceOf(kMissingId) == L"Tahoma");
    wchar_t face[LF_FACESIZE] = L"Preset";
    GetFontFaceFromResString(kMissingId, face, LF_FACESIZE);
    CHECK(std::wstring{face} == L"Preset");

    CHECK(GetColorFromResString(kMissingId, kRed) == kRed);
    CHECK(GetColorFromResString(ZOR_IDS_COLOR_TEXT, kRed) != kRed);
}

TEST_CASE("a colour string needs three parts, of which the low bytes count") {
    constexpr COLORREF kFallback = 0xABCDEF;
    const struct {
        const wchar_t* text;
        COLORREF color;
    } cases[] = {
        {L"1,2,3", 0x030201}, {L"10, 20, 30", 0x1E140A}, {L"300,-1,256", 0x00FF2C}, {L"000000129,,1,5", 0x010001},
        {L"1,2", kFallback},  {L"1,2,", kFallback},      {L"", kFallback},          {nullptr, kFallback}};

    for (const auto& [text, color] : cases) {
        CHECK(ParseColorString(text, kFallback) == color);
    }
}

TEST_CASE("point sizes become heights in the DC's logical units") {
    const Canvas canvas{{1, 1}};
    REQUIRE(::GetDeviceCaps(canvas, LOGPIXELSY) == 96);
    CHECK(PointSizeToHeight(canvas, 8, -1) == -11);
    CHECK(PointSizeToHeight(canvas, 10, 0) == 13);
    CHECK(PointSizeToHeight(canvas, 9, 5) == 2);

    const LOGFONTW heavy = Examine(CreateHeavyPointFont(80, L"Arial", canvas));
    CHECK(heavy.lfHeight == -10);
    CHECK(heavy.lfWeight == FW_HEAVY);
    CHECK_FALSE(CreateHeavyPointFont(80, nullptr, canvas));

    ::SetMapMode(canvas, MM_ANISOTROPIC);
    ::SetWindowExtEx(canvas, 1, 3, nullptr);
    ::SetViewportExtEx(canvas, 1, -1, nullptr);
    CHECK(PointSizeToHeight(canvas, 9, -1) == -36);
}

TEST_CASE("bitmaps and menus come from the resource module") {
    CHECK(UniqueBitmap{LoadUILibBitmap(ZOR_IDB_PANEL_RESIZE)}.get());
    CHECK(UniqueMenu{LoadUILibMenu(ZOR_IDM_EDIT_CONTEXT)}.get());
    CHECK_FALSE(LoadUILibBitmap(kMissingId));
}

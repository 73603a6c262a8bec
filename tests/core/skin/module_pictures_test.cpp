#include "support/picture_files.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/skin_manager.h>
#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/gdi.h>

namespace {

using Skin = CZorSkinMgrUILib;

int CountDrawn(HICON icon, COLORREF color) {
    const Canvas drawn{{16, 16}};
    ::DrawIconEx(drawn, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
    return drawn.Count(color);
}

} // namespace

TEST_CASE("a skin module's bitmap that claims more than its resource holds is missing, and so is all built on it") {
    for (const auto& [what, dib] : UnsoundBitmapResources()) {
        CAPTURE(what);
        MadeUpSkin skin;
        skin.AddResource(RT_BITMAP, ZOR_IDB_CAPTION_BUTTONS, dib).AddResource(RT_BITMAP, ZOR_IDB_RADIO, dib);
        skin.AddBitmap(ZOR_IDB_BORDER_LEFT, {3, 2}, kBlue).Load();

        CHECK_FALSE(Skin::GetCapButtonsBitmap());
        CHECK_FALSE(Skin::GetRadioImageList());
        const HMODULE module = GetSkinMgr()->GetResModule();
        CZorImageListHandle list;
        CHECK_FALSE(list.CreateFromResource(ZOR_IDB_RADIO, 5, ILC_COLOR24, module));
        CZorAlphaBitmap strip;
        CHECK(strip.LoadFromResource(ZOR_IDB_CAPTION_BUTTONS, 1, TRUE, module) == 0);
        CHECK(strip.LoadFromResource(ZOR_IDB_CAPTION_BUTTONS, 1, FALSE, module) == 0);

        // The sound bitmap beside them is read as ever.
        CHECK(Canvas{Skin::GetBorderLeftBitmap()}.Count(kBlue) == 6);
    }
}

TEST_CASE("a skin module's icon whose image is unsound is missing, while a sound one keeps the system's size") {
    for (const auto& [what, file] : UnsoundIconImages()) {
        CAPTURE(what);
        MadeUpSkin skin;
        skin.AddIcon(ZOR_IDI_WARNING, file).AddIcon(ZOR_IDI_ERROR, IconFileOf(16, kCyan)).Load();
        CHECK_FALSE(Skin::GetWarningIcon());

        const HICON sound = Skin::GetErrorIcon();
        REQUIRE(sound);
        ICONINFO info{};
        REQUIRE(::GetIconInfo(sound, &info));
        const UniqueBitmap color{info.hbmColor};
        const UniqueBitmap mask{info.hbmMask};
        CHECK(BitmapSize(color.get()) == SIZE{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)});
    }
}

TEST_CASE("a skin module's group icon whose 20,000 entries name one image of many chunks loads that image") {
    constexpr WORD kImageId = 900;
    const std::string png = PngFileOf(kGreen, 100000);
    MadeUpSkin skin;
    skin.AddResource(RT_ICON, kImageId, png)
        .AddResource(RT_GROUP_ICON, ZOR_IDI_WARNING, GroupIconNaming(kImageId, png.size(), 20000, 0))
        .Load();

    const HICON icon = Skin::GetWarningIcon();
    REQUIRE(icon);
    CHECK(CountDrawn(icon, kGreen) == 16 * 16);
}

TEST_CASE("a module's group icon of 20,000 ids that its directory aliases to one image of many chunks loads it") {
    constexpr WORD kFirstImageId = 900;
    constexpr int kEntries = 20000;
    const std::string png = PngFileOf(kGreen, 100000);
    MadeUpSkin skin;
    skin.AddAliasedIconImages(kFirstImageId, kFirstImageId + kEntries - 1, png)
        .AddResource(RT_GROUP_ICON, ZOR_IDI_WARNING, GroupIconNaming(kFirstImageId, png.size(), kEntries, 1))
        .Load();

    CHECK(CountDrawn(Skin::GetWarningIcon(), kGreen) == 16 * 16);
    CZorUIHtmlDrawer drawer;
    const UniqueIcon fromMarkup{drawer.GetIcon(ZOR_IDI_WARNING, 16, 16, skin.ModulePath().c_str())};
    CHECK(CountDrawn(fromMarkup.get(), kGreen) == 16 * 16);
}

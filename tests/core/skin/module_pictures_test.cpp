#include "core/picture_files/icon_records.h"
#include "support/picture_files.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

namespace {

using Skin = CZorSkinMgrUILib;

/// A group icon of `entries` entries of 1 x 1 at 32 bits, all naming the one image `imageId`.
std::string GroupSharing(WORD imageId, std::size_t imageBytes, int entries) {
    const files::IconDirectory directory{0, files::kIconType, static_cast<WORD>(entries)};
    const files::GroupIconEntry entry{.width = 1,
                                      .height = 1,
                                      .colorCount = 0,
                                      .reserved = 0,
                                      .planes = 1,
                                      .bitCount = 32,
                                      .bytes = static_cast<DWORD>(imageBytes),
                                      .id = imageId};
    std::string group{reinterpret_cast<const char*>(&directory), sizeof directory};
    for (int index = 0; index < entries; ++index) {
        group.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    return group;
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
        .AddResource(RT_GROUP_ICON, ZOR_IDI_WARNING, GroupSharing(kImageId, png.size(), 20000))
        .Load();

    const HICON icon = Skin::GetWarningIcon();
    REQUIRE(icon);
    const Canvas drawn{{16, 16}};
    ::DrawIconEx(drawn, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
    CHECK(drawn.Count(kGreen) == 16 * 16);
}

#include "support/picture_files.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr COLORREF kSkinBackground = RGB(10, 200, 30);

int CountDrawn(HICON icon, COLORREF color) {
    const Canvas canvas{{32, 32}};
    ::DrawIconEx(canvas, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    return canvas.Count(color);
}

} // namespace

TEST_CASE("a skin module's code never runs, and its strings, bitmaps and icons serve as before") {
    using Skin = CZorSkinMgrUILib;
    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_BACKGROUND, L"10,200,30").AddString(ZOR_IDS_FONT_UI, L"Courier New,12");
    skin.AddBitmap(ZOR_IDB_CAPTION_BUTTONS, {6, 4}, kBlue)
        .AddStrip(ZOR_IDB_RADIO, {3, 3}, {kRed, kGreen, kBlue, kYellow, kCyan});
    skin.AddIcon(ZOR_IDI_WARNING, IconFileOf(32, kCyan));

    // The mark does appear when the module is loaded to run.
    const TempFolder folder;
    const std::wstring run = folder / L"run.dll";
    skin.WriteModule(run, ModuleWithCode());
    {
        const UniqueModule loaded{::LoadLibraryW(run.c_str())};
        REQUIRE(HasRun(run));
    }

    skin.Load(ModuleWithCode());
    CHECK_FALSE(HasRun(skin.ModulePath()));
    CHECK_FALSE(::GetModuleHandleW(skin.ModulePath().c_str()));

    CHECK(Skin::GetBkColor() == kSkinBackground);
    LOGFONTW font{};
    ::GetObjectW(Skin::GetUIFont(), sizeof font, &font);
    CHECK(std::wstring{font.lfFaceName} == L"Courier New");
    CHECK(Canvas{Skin::GetCapButtonsBitmap()}.Count(kBlue) == 24);
    const Canvas radio{{9, 3}};
    ::ImageList_Draw(Skin::GetRadioImageList(), 2, radio, 0, 0, ILD_NORMAL);
    CHECK(radio.BoundsOf(kBlue) == RECT{0, 0, 3, 3});

    const HICON warning = Skin::GetWarningIcon();
    CHECK(warning == Skin::GetWarningIcon());
    CHECK(CountDrawn(warning, kCyan) == 32 * 32);
    CHECK_FALSE(Skin::GetErrorIcon());

    // As hosts use the module's handle.
    const HMODULE module = GetSkinMgr()->GetResModule();
    CHECK(LoadResourceString(module, ZOR_IDS_COLOR_BACKGROUND) == L"10,200,30");
    const UniqueBitmap buttons{static_cast<HBITMAP>(
        ::LoadImageW(module, MAKEINTRESOURCEW(ZOR_IDB_CAPTION_BUTTONS), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
    CHECK(Canvas{buttons.get()}.Count(kBlue) == 24);
    CHECK_FALSE(HasRun(skin.ModulePath()));
}

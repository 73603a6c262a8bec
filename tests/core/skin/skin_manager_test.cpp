#include "support/skins.h"
#include "support/testing.h"
#include "support/threads.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

using Skin = CZorSkinMgrUILib;

bool IsAlive(HGDIOBJ object) {
    return ::GetObjectType(object) != 0;
}

bool IsDibSection(HBITMAP bitmap) {
    DIBSECTION section{};
    return ::GetObjectW(bitmap, sizeof(section), &section) == sizeof(section);
}

Color ColorOf(HBRUSH brush) {
    LOGBRUSH description{};
    ::GetObjectW(brush, sizeof(description), &description);
    return description.lbColor;
}

RECT BoxOf(HRGN region) {
    RECT box{};
    ::GetRgnBox(region, &box);
    return box;
}

/// A border whose two upper corner pixels are transparent.
PixelBuffer RoundedBorder(SIZE size) {
    PixelBuffer border{size};
    border.Row(0).front() = border.Row(0).back() = ToPixel(kMagenta);
    return border;
}

} // namespace

TEST_CASE("each bitmap accessor reads its own id, from a module and from a directory") {
    const struct {
        HBITMAP (*get)();
        UINT id;
        bool isDib;
        const wchar_t* file;
    } bitmaps[] = {
        {Skin::GetCapButtonsBitmap, 104, true, L"capbuttons.bmp"},
        {Skin::GetBorderTopBitmap, 107, true, L"border_top.bmp"},
        {Skin::GetBorderLeftBitmap, 108, true, L"border_left.bmp"},
        {Skin::GetBorderRightBitmap, 106, true, L"border_right.bmp"},
        {Skin::GetBorderBottomBitmap, 105, true, L"border_bot.bmp"},
        {Skin::GetDlgButtonBkLowBitmap, 32000, false, L"buttons_dialog_backgroundonly_low.bmp"},
        {Skin::GetDlgButtonBkHighBitmap, 32001, false, L"buttons_dialog_backgroundonly_high.bmp"},
        {Skin::GetGroupBoxBkBitmap, 32116, false, L"\\fit\\newfit_def_group_bk.bmp"},
        {Skin::GetPanelResizeBitmap, 32112, false, L"panel_resize.bmp"},
        {Skin::GetMenuArrowBitmap, 32111, false, nullptr},
    };
    const auto markOf = [](UINT id) { return RGB(LOBYTE(id), HIBYTE(id), 7); };

    for (const bool asDirectory : {false, true}) {
        MadeUpSkin skin;
        for (const auto& bitmap : bitmaps) {
            skin.AddBitmap(bitmap.id, {4, 4}, markOf(bitmap.id));
        }
        asDirectory ? skin.LoadAsDirectory() : skin.Load();

        for (const auto& [get, id, isDib, file] : bitmaps) {
            if (asDirectory && !file) {
                CHECK_FALSE(get());
                continue;
            }
            CHECK(Canvas{get()}.At(1, 1) == markOf(id));
            CHECK(IsDibSection(get()) == isDib);
            CHECK(GetSkinMgr()->GetSkinBitmap(id, !isDib) == get());
            CHECK(ViewOf(GetSkinMgr()->TryGetFileName(id)) == ViewOf(file));
        }
    }
}

TEST_CASE("each image list is its strip, cut as the first request says") {
    const struct {
        HIMAGELIST (*get)();
        UINT id;
        int count;
    } lists[] = {{Skin::GetButtonBkImageList, 32115, 5},        {Skin::GetDlgButtonImageList, 32001, 5},
                 {Skin::GetCheckedButtonBkImageList, 32117, 5}, {Skin::GetProgressImageList, 204, 2},
                 {Skin::GetRadioImageList, 32113, 5},           {Skin::GetCheckImageList, 32114, 5},
                 {Skin::GetComboArrowImageList, 32118, 5}};
    const auto heightOf = [](UINT id) { return static_cast<LONG>(id % 50 + 1); };

    const ScopedUIStyle classic{UIStyle::kClassic};
    MadeUpSkin skin;
    for (const auto& list : lists) {
        skin.AddBitmap(list.id, {70, heightOf(list.id)}, kRed);
    }
    skin.Load();

    for (const auto& [get, id, count] : lists) {
        CHECK(ImageSize(get()) == SIZE{70 / count, heightOf(id)});
        CHECK(GetSkinMgr()->GetSkinImageList(id, 10) == get());
    }
    const ScopedUIStyle system{UIStyle::kSystemAlways};
    CHECK(ImageCount(Skin::GetCheckImageList()) == 7);
}

TEST_CASE("colours come from the skin, and are the defaults in one that has no strings") {
    const struct {
        COLORREF (*get)();
        UINT id;
        COLORREF fallback;
    } colors[] = {{Skin::GetActiveCaptionTextColor, 31005, 0xFFFFFF},
                  {Skin::GetInactiveCaptionTextColor, 31006, 0xFFFFFF},
                  {Skin::GetBkColor, 32119, 0xE7E7E7},
                  {Skin::GetTextColor, 32120, 0x333333},
                  {Skin::GetDisabledTextColor, 32121, 0x979797},
                  {Skin::GetHotBorderColor, 32122, 0xBA7D2A},
                  {Skin::GetNormalBorderColor, 32123, 0x757575}};

    MadeUpSkin colored;
    for (const auto& color : colors) {
        colored.AddString(color.id, std::to_wstring(color.id) + L",1,2");
    }
    colored.Load();
    for (const auto& color : colors) {
        CHECK(Color{color.get()} == RGB(LOBYTE(color.id), 1, 2));
    }
    CHECK(ColorOf(Skin::GetBkBrush()) == Skin::GetBkColor());

    MadeUpSkin empty;
    empty.LoadAsDirectory();
    for (const auto& color : colors) {
        CHECK(Color{color.get()} == color.fallback);
    }
    CHECK(ColorOf(Skin::GetBkBrush()) == Skin::GetBkColor());
    CHECK_FALSE(Skin::GetUIFont(FALSE));
    CHECK_FALSE(Skin::GetInfoIcon());
    CHECK_FALSE(GetSkinMgr()->GetResModule());
}

TEST_CASE("menu colours follow the UI style") {
    const auto selection = [](UIStyle style) {
        const ScopedUIStyle scope{style};
        return std::vector{Skin::GetMenuSelBkColor(), Skin::GetMenuSelTextColor()};
    };
    const std::vector<COLORREF> classic{0xEED0C1, 0x000000};
    const std::vector<COLORREF> vista{0xDDA563, 0xFFFFFF};

    CHECK(selection(UIStyle::kClassic) == classic);
    CHECK(selection(UIStyle::kSystemOnVista) == (ZorUI_GetOSVersion() >= ZOR_OS_VISTA ? vista : classic));
    CHECK(selection(UIStyle::kSystemAlways) == std::vector<COLORREF>{0xF5AF00, 0xFFFFFF});
}

TEST_CASE("a path that is no skin leaves the current one working") {
    const TempFolder folder;
    folder.Write(L"text.dll", "not a module");
    const HBITMAP before = Skin::GetCapButtonsBitmap();

    CHECK_FALSE(GetSkinMgr()->LoadSkin(nullptr));
    CHECK_FALSE(GetSkinMgr()->LoadSkin((folder / L"missing").c_str()));
    CHECK_FALSE(GetSkinMgr()->LoadSkin((folder / L"text.dll").c_str()));

    CHECK(Skin::GetCapButtonsBitmap() == before);
    const std::wstring background = LoadResourceString(GetSkinMgr()->GetResModule(), ZOR_IDS_COLOR_BACKGROUND);
    CHECK_FALSE(background.empty());
    CHECK(background == LoadResourceString(GetUILibResModule(), ZOR_IDS_COLOR_BACKGROUND));
    CHECK(Skin::GetWarningIcon());
    CHECK(Skin::GetHandCursor() == ::LoadCursorW(nullptr, IDC_HAND));
}

TEST_CASE("what windows took from a skin outlives a switch, but not a direct unload") {
    const HBITMAP bitmap = Skin::GetCapButtonsBitmap();
    const HIMAGELIST images = Skin::GetRadioImageList();
    const HFONT font = Skin::GetUIFont(TRUE);
    const HBRUSH brush = Skin::GetBkBrush();

    MadeUpSkin skin;
    skin.AddBitmap(ZOR_IDB_CAPTION_BUTTONS, {2, 2}, kRed).AddString(ZOR_IDS_FONT_UI, L"Arial,9").Load();
    const HBITMAP newBitmap = Skin::GetCapButtonsBitmap();
    const HFONT newFont = Skin::GetUIFont(TRUE);
    CHECK(newBitmap != bitmap);
    CHECK(newFont != font);
    CHECK(newFont != Skin::GetUIFont(FALSE));
    CHECK(IsAlive(bitmap));
    CHECK(IsAlive(font));
    CHECK(IsAlive(brush));
    CHECK(ImageCount(images) == 5);

    CHECK(GetSkinMgr()->Unload());
    CHECK_FALSE(IsAlive(newBitmap));
    CHECK_FALSE(IsAlive(newFont));
    CHECK_FALSE(Skin::GetCapButtonsBitmap());
}

TEST_CASE("a manager frees the handles of all its skins when it is destroyed") {
    HBITMAP retired = nullptr;
    {
        CZorSkinMgrUILib skins;
        REQUIRE(skins.LoadSkin(GetUILibResPath().c_str()));
        retired = skins.GetSkinBitmap(ZOR_IDB_BORDER_TOP, TRUE);
        skins.GetSkinImageList(ZOR_IDB_RADIO, 5);
        REQUIRE(skins.LoadSkin(GetUILibResPath().c_str()));
        skins.GetSkinBitmap(ZOR_IDB_BORDER_BOTTOM, TRUE);
        CHECK(IsAlive(retired));
    }
    CHECK_FALSE(IsAlive(retired));
}

TEST_CASE("corner regions are the upper quarters of the borders, and keep their handles") {
    Skin::GetBorderTopBitmap();
    const HRGN topRight = Skin::GetTopRightRgn();

    MadeUpSkin skin;
    skin.AddBitmap(ZOR_IDB_BORDER_TOP, RoundedBorder({11, 8})).AddBitmap(ZOR_IDB_BORDER_BOTTOM, RoundedBorder({6, 4}));
    skin.Load();
    Skin::GetBorderTopBitmap();
    Skin::GetBorderBottomBitmap();

    CHECK(Skin::GetTopRightRgn() == topRight);
    CHECK(BoxOf(Skin::GetTopLeftRgn()) == RECT{0, 0, 5, 4});
    CHECK(BoxOf(topRight) == RECT{0, 0, 6, 4});
    CHECK(BoxOf(Skin::GetBottomRightRgn()) == RECT{0, 0, 3, 2});
    CHECK_FALSE(::PtInRegion(Skin::GetTopLeftRgn(), 0, 0));
    CHECK_FALSE(::PtInRegion(Skin::GetBottomLeftRgn(), 0, 0));
    CHECK_FALSE(::PtInRegion(topRight, 5, 0));
    CHECK(::PtInRegion(topRight, 0, 0));
}

TEST_CASE("each thread gets its own bitmaps, which are freed after it has ended") {
    CZorSkinMgrUILib skins;
    REQUIRE(skins.LoadSkin(GetUILibResPath().c_str()));
    HBITMAP theirs = nullptr;
    const DWORD thread = RunOnAnotherThread([&] { theirs = skins.GetSkinBitmap(ZOR_IDB_CAPTION_BUTTONS, TRUE); });
    REQUIRE(IsAlive(theirs));
    REQUIRE(WaitUntil([thread] { return !::GetThreadDesktop(thread); }));

    skins.GetThreadBmpMgr();
    CHECK_FALSE(IsAlive(theirs));

    const HBITMAP ours = skins.GetSkinBitmap(ZOR_IDB_CAPTION_BUTTONS, TRUE);
    RunOnAnotherThread([&] { theirs = skins.GetSkinBitmap(ZOR_IDB_CAPTION_BUTTONS, TRUE); });
    CHECK(theirs != ours);
    CHECK(WaitUntil([&] { return skins.GetSkinBitmap(ZOR_IDB_CAPTION_BUTTONS, TRUE) == ours && !IsAlive(theirs); }));
}

TEST_CASE("a cache frees the bitmap that it replaces, and no other") {
    CZorSkinBmpMgr cache;
    const HBITMAP first = MakeStrip({1, 1}, {kRed}).release();
    const HBITMAP second = MakeStrip({1, 1}, {kBlue}).release();

    cache.SetBitmap(1, first);
    cache.SetBitmap(1, first);
    cache.SetBitmap(1, nullptr);
    CHECK(IsAlive(first));
    cache.SetBitmap(1, second);
    CHECK_FALSE(IsAlive(first));
    cache.RemoveAll();
    CHECK_FALSE(IsAlive(second));
}

#include "support/testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr struct {
    WORD id;
    int cells;
} kPictures[] = {{ZOR_IDB_CAPTION_BUTTONS, 5},
                 {ZOR_IDB_BORDER_TOP, 1},
                 {ZOR_IDB_BORDER_BOTTOM, 1},
                 {ZOR_IDB_BORDER_LEFT, 2},
                 {ZOR_IDB_BORDER_RIGHT, 2},
                 {ZOR_IDB_PANEL_TITLE_TRAILING, 3},
                 {ZOR_IDB_PANEL_TITLE_BACKGROUND, 2},
                 {ZOR_IDB_PROGRESS, 2},
                 {ZOR_IDB_DIALOG_BUTTON_LOW, 1},
                 {ZOR_IDB_DIALOG_BUTTON_HIGH, 5},
                 {ZOR_IDB_MENU_ARROW, 3},
                 {ZOR_IDB_PANEL_RESIZE, 1},
                 {ZOR_IDB_RADIO, 5},
                 {ZOR_IDB_CHECK, 7},
                 {ZOR_IDB_BUTTON, 5},
                 {ZOR_IDB_BUTTON_CHECKED, 5},
                 {ZOR_IDB_GROUP_BOX, 1},
                 {ZOR_IDB_COMBO_ARROW, 5}};

constexpr UINT kStrings[] = {ZOR_IDS_TAB_CLOSE,
                             ZOR_IDS_UI_STYLE,
                             ZOR_IDS_FONT_PANEL_TITLE,
                             ZOR_IDS_FONT_LINK,
                             ZOR_IDS_FONT_UI,
                             ZOR_IDS_FONT_DEFAULT_TAB,
                             ZOR_IDS_FONT_NORMAL_TAB,
                             ZOR_IDS_COLOR_ACTIVE_CAPTION_TEXT,
                             ZOR_IDS_COLOR_INACTIVE_CAPTION_TEXT,
                             ZOR_IDS_COLOR_BACKGROUND,
                             ZOR_IDS_COLOR_TEXT,
                             ZOR_IDS_COLOR_DISABLED_TEXT,
                             ZOR_IDS_COLOR_HOT_BORDER,
                             ZOR_IDS_COLOR_NORMAL_BORDER};

INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
    constexpr INT_PTR kEnded = 7;
    if (message == WM_INITDIALOG) {
        ::EndDialog(dialog, kEnded);
    }
    return message == WM_INITDIALOG;
}

} // namespace

TEST_CASE("the default skin has every picture, in whole cells, and its folder has the same ones") {
    CZorSkinMgrUILib folder;
    REQUIRE(folder.LoadSkin((GetUILibResPath() + L"\\..\\..\\..\\..\\skin").c_str()));
    for (const auto& picture : kPictures) {
        CAPTURE(picture.id);
        const UniqueBitmap bitmap{LoadUILibBitmap(picture.id)};
        REQUIRE(bitmap);
        CHECK(BitmapSize(bitmap.get()).cx % picture.cells == 0);
        if (folder.TryGetFileName(picture.id)) {
            CHECK(Canvas{folder.GetSkinBitmap(picture.id)}.SameColorsAs(Canvas{bitmap.get()}));
        }
    }
}

TEST_CASE("the default skin has every string, icon, the message box and its version") {
    const HMODULE resources = GetUILibResModule();
    for (const UINT id : kStrings) {
        CAPTURE(id);
        CHECK_FALSE(LoadResourceString(resources, id).empty());
    }
    // The module is read as data, so its icons are not shared: a host destroys what it loads.
    for (const int id : {ZOR_IDI_WARNING, ZOR_IDI_ERROR, ZOR_IDI_QUESTION, ZOR_IDI_INFO}) {
        CAPTURE(id);
        CHECK(UniqueIcon{static_cast<HICON>(::LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, 0))});
    }
    CHECK(::DialogBoxParamW(resources, MAKEINTRESOURCEW(ZOR_IDD_MESSAGE_BOX), nullptr, EndAtOnce, 0) == 7);
    CHECK(::FindResourceW(resources, MAKEINTRESOURCEW(ZOR_IDV_VERSION), RT_VERSION));
}

TEST_CASE("the default skin has the drag cursor, and Copy where the rich static text looks for it") {
    CHECK(UniqueIcon{static_cast<HCURSOR>(
        ::LoadImageW(GetUILibResModule(), MAKEINTRESOURCEW(ZOR_IDCUR_TAB_DRAG), IMAGE_CURSOR, 0, 0, 0))});
    const UniqueMenu menu{LoadUILibMenu(ZOR_IDM_EDIT_CONTEXT)};
    CHECK(::GetMenuItemID(::GetSubMenu(menu.get(), 0), 3) == ID_EDIT_COPY);
}

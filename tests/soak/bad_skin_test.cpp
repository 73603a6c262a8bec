#include "soak/scale.h"
#include "soak/soak.h"
#include "support/crash_report.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>

#include <filesystem>
#include <fstream>

using namespace soak;

namespace {

constexpr UINT kBitmapIds[] = {
    ZOR_IDB_CAPTION_BUTTONS,
    ZOR_IDB_BORDER_BOTTOM,
    ZOR_IDB_BORDER_RIGHT,
    ZOR_IDB_BORDER_TOP,
    ZOR_IDB_BORDER_LEFT,
    ZOR_IDB_PANEL_TITLE_TRAILING,
    ZOR_IDB_PANEL_TITLE_BACKGROUND,
    ZOR_IDB_PROGRESS,
    ZOR_IDB_DIALOG_BUTTON_LOW,
    ZOR_IDB_DIALOG_BUTTON_HIGH,
    ZOR_IDB_MENU_ARROW,
    ZOR_IDB_PANEL_RESIZE,
    ZOR_IDB_RADIO,
    ZOR_IDB_CHECK,
    ZOR_IDB_BUTTON,
    ZOR_IDB_GROUP_BOX,
    ZOR_IDB_BUTTON_CHECKED,
    ZOR_IDB_COMBO_ARROW,
};

void AddAllBitmaps(MadeUpSkin& skin, SIZE size, COLORREF color) {
    for (const UINT id : kBitmapIds) {
        skin.AddBitmap(id, size, color);
    }
}

/// Each file of the folder is deleted, cut short, scribbled on or left alone.
void Ruin(const TempFolder& folder, Dice& dice) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Path()}) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        const auto scribble = [&] {
            constexpr int kPixelFormatStart = 26; // Past the sizes: a huge picture is slow, not wrong.
            std::fstream{file, std::ios::in | std::ios::out | std::ios::binary}
                .seekp(dice.Between(kPixelFormatStart, 2 * kPixelFormatStart))
                .put(static_cast<char>(dice.Between(0, 255)));
        };
        Pick(
            dice, scribble, [&] { std::filesystem::remove(file); },
            [&] { std::filesystem::resize_file(file, dice.Between(0, 80)); }, [] {});
    }
}

/// Makes a folder the skin until the end of the scope.
class ScopedSkinFolder : Pinned {
public:
    explicit ScopedSkinFolder(const TempFolder& folder) {
        ExpectGdiGrowth();
        REQUIRE(GetSkinMgr()->LoadSkin(folder.Path().c_str()));
    }
    ~ScopedSkinFolder() { GetSkinMgr()->LoadSkin(GetUILibResPath().c_str()); }
};

void LetEveryClassLive() {
    Stage stage;
    Dice dice{Seed()};
    for (const AnySubject* subject : Subjects()) {
        const ScopedActivity activity{subject->Name()};
        INFO(std::string{subject->Name()});
        CHECK(LiveOnce(*subject, stage, dice));
    }
}

} // namespace

TEST_CASE("every class is created and painted with an empty skin directory") {
    const TempFolder folder;
    const ScopedSkinFolder skin{folder};
    LetEveryClassLive();
}

TEST_CASE("every class is created and painted with one-pixel bitmaps, solid or transparent") {
    for (const COLORREF color : {kRed, kMagenta}) {
        MadeUpSkin skin;
        AddAllBitmaps(skin, {1, 1}, color);
        skin.AddString(ZOR_IDS_FONT_UI, L",,").AddString(ZOR_IDS_COLOR_TEXT, L"red").Load();
        LetEveryClassLive();
    }
}

TEST_CASE("every class is created and painted with missing, truncated and corrupt pictures") {
    Dice dice{Seed()};
    for (int round = Amount(1, 20); round > 0; --round) {
        const TempFolder folder;
        MadeUpSkin pictures;
        AddAllBitmaps(pictures, {35, 9}, kBlue);
        pictures.WriteDirectory(folder);
        Ruin(folder, dice);
        const ScopedSkinFolder skin{folder};
        LetEveryClassLive();
    }
}

TEST_CASE("every class is created and painted in the classic UI style") {
    const ScopedUIStyle style{UIStyle::kClassic};
    LetEveryClassLive();
}

TEST_CASE("live windows of every class outlast a switch of skins") {
    Stage stage;
    Dice dice{Seed()};
    std::vector<std::unique_ptr<Specimen>> specimens;
    for (const AnySubject* subject : Subjects()) {
        specimens.push_back(subject->Make());
        specimens.back()->SetUp(stage, dice);
        PaintAndHover(specimens.back()->Window());
        specimens.back()->Window().ShowWindow(SW_HIDE);
    }

    const TempFolder folder;
    const ScopedSkinFolder skin{folder};
    for (const auto& specimen : specimens) {
        specimen->Window().ShowWindow(SW_SHOWNA);
        PaintAndHover(specimen->Window());
        specimen->Window().DestroyWindow();
    }
}

#include "soak/scale.h"
#include "soak/soak.h"
#include "support/crash_report.h"
#include "support/picture_files.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/richtext/html_drawer.h>

#include <algorithm>
#include <cstring>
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

constexpr UINT kIconIds[] = {ZOR_IDI_WARNING, ZOR_IDI_ERROR, ZOR_IDI_QUESTION, ZOR_IDI_INFO};

using Skin = CZorSkinMgrUILib;
constexpr HBITMAP (*kBitmapAccessors[])() = {
    Skin::GetCapButtonsBitmap,      Skin::GetBorderTopBitmap,    Skin::GetBorderLeftBitmap,
    Skin::GetBorderRightBitmap,     Skin::GetBorderBottomBitmap, Skin::GetDlgButtonBkLowBitmap,
    Skin::GetDlgButtonBkHighBitmap, Skin::GetGroupBoxBkBitmap,   Skin::GetPanelResizeBitmap,
    Skin::GetMenuArrowBitmap,
};
constexpr HIMAGELIST (*kImageListAccessors[])() = {
    Skin::GetButtonBkImageList,   Skin::GetDlgButtonImageList, Skin::GetCheckedButtonBkImageList,
    Skin::GetProgressImageList,   Skin::GetRadioImageList,     Skin::GetCheckImageList,
    Skin::GetComboArrowImageList,
};
constexpr HICON (*kIconAccessors[])() = {Skin::GetWarningIcon, Skin::GetErrorIcon, Skin::GetQuestionIcon,
                                         Skin::GetInfoIcon};

void AddAllBitmaps(MadeUpSkin& skin, SIZE size, COLORREF color) {
    for (const UINT id : kBitmapIds) {
        skin.AddBitmap(id, size, color);
    }
}

/// How many pictures were offered, and how many of them the library took.
struct Tally {
    int inputs = 0;
    int mutated = 0;
    int loaded = 0;
};

/// A picture resource's bytes, its header and the size fields in it above all, are cut short, scribbled on,
/// given extreme sizes, or left alone.
void RuinResource(std::string& bytes, Dice& dice, Tally& tally) {
    ++tally.inputs;
    if (bytes.empty() || dice.OneIn(4)) {
        return;
    }
    ++tally.mutated;
    const auto anywhere = [&](std::size_t first) {
        return static_cast<std::size_t>(dice.Between(static_cast<int>(first), static_cast<int>(bytes.size()) - 1));
    };
    const auto header = [&] { return std::min<std::size_t>(anywhere(0), 40); };
    const auto sizeField = [&] {
        const DWORD value = dice.OneOf<DWORD>({0, 1, 2, 9, 33, 256, 1000, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF});
        const std::size_t at = header() / 2 * 2;
        std::memcpy(bytes.data() + at, &value, std::min(sizeof value, bytes.size() - at));
    };
    Pick(
        dice, sizeField, [&] { bytes[header()] = static_cast<char>(dice.Between(0, 255)); },
        [&] { bytes[anywhere(0)] = static_cast<char>(dice.Between(0, 255)); }, [&] { bytes.resize(anywhere(0)); });
}

/// Its images are one image under many ids, which the module's directory aliases to the same bytes.
constexpr UINT kAliasedIconId = ZOR_IDI_INFO;

/// A group icon whose entries name ids that all lead to one PNG of many chunks: both are ruined as the other
/// pictures are, the group's entry count and sizes included.
void AddAliasedIcon(MadeUpSkin& skin, Dice& dice, Tally& tally) {
    constexpr UINT kFirstImageId = 1000;
    const int entries = dice.Between(2, 2000);
    std::string image = PngFileOf(kCyan, dice.Between(0, 5000));
    std::string group = GroupIconNaming(kFirstImageId, image.size(), entries, dice.OneOf({0, 1, 1, 1}));
    RuinResource(image, dice, tally);
    RuinResource(group, dice, tally);
    const UINT lastImageId = kFirstImageId + static_cast<UINT>(entries) - 1;
    skin.AddAliasedIconImages(kFirstImageId, lastImageId, image.empty() ? "-" : image)
        .AddResource(RT_GROUP_ICON, kAliasedIconId, group.empty() ? "-" : group);
}

/// Takes every picture of the current skin, and draws each picture of the module through markup.
void UseEveryPicture(const std::wstring& module, Tally& tally) {
    for (const auto accessor : kBitmapAccessors) {
        tally.loaded += accessor() != nullptr;
    }
    for (const auto accessor : kImageListAccessors) {
        tally.loaded += accessor() != nullptr;
    }
    for (const auto accessor : kIconAccessors) {
        tally.loaded += accessor() != nullptr;
    }
    CZorUIHtmlDrawer drawer;
    const Canvas canvas{{200, 100}};
    RECT area{0, 0, 200, 100};
    const std::wstring from = L" srcdll='" + module + L"'>";
    for (const UINT id : kBitmapIds) {
        for (const wchar_t* tag : {L"<bmp iddll=", L"<ilst cx=5 index=1 iddll=", L"<bmp style=a cx=7 iddll="}) {
            const std::wstring markup = tag + std::to_wstring(id) + from;
            SIZE size{};
            drawer.PreMeasure(canvas, markup.c_str(), &size);
            drawer.DrawInRect(canvas, &area);
        }
    }
    for (const UINT id : kIconIds) {
        const std::wstring markup = L"<icon iddll=" + std::to_wstring(id) + from;
        SIZE size{};
        drawer.PreMeasure(canvas, markup.c_str(), &size);
        drawer.DrawInRect(canvas, &area);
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

TEST_CASE("every class is created and painted with a skin module of mutated bitmaps and icons") {
    const ScopedActivity activity{"bad skin module"};
    Dice dice{Seed()};
    Tally tally;
    const int rounds = Amount(4, 400);
    for (int round = 0; round < rounds; ++round) {
        MadeUpSkin skin;
        AddAllBitmaps(skin, {35, 9}, kBlue);
        for (const UINT id : kIconIds) {
            if (id != kAliasedIconId) {
                skin.AddIcon(id, IconFileOf(dice.OneOf({16, 32}), kCyan));
            }
        }
        AddAliasedIcon(skin, dice, tally);
        skin.Mutate([&](std::string& bytes) { RuinResource(bytes, dice, tally); }).Load();
        UseEveryPicture(skin.ModulePath(), tally);
        if (round % 20 == 0) {
            LetEveryClassLive();
        }
    }
    MESSAGE("skin modules: ", rounds, ", pictures offered: ", tally.inputs, ", mutated: ", tally.mutated,
            ", pictures taken by the skin: ", tally.loaded);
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

#include "bench.h"

#include "support/module_files.h"
#include "support/picture_files.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_ids.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_source.h>
#include <zorui/richtext/html_drawer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace testing;
using namespace zorui;

namespace {

/// A PNG of many small chunks makes any work that repeats for each entry show.
constexpr int kTextChunks = 100000;
constexpr int kEntries = 20000;

/// A folder for the pictures of a row, removed with them at the end of the scope.
class PictureFolder {
public:
    explicit PictureFolder(const wchar_t* name) : m_path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::create_directories(m_path);
    }
    ~PictureFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// The worst of a skin folder's icon and of a picture decoded by OLE, against one entry.
double IconOfSharedImage() {
    const PictureFolder folder{L"zorui bench icons"};
    const std::string image = PngFileOf(RGB(0, 128, 0), kTextChunks);
    std::ofstream{folder.Path() / L"shared.ico", std::ios::binary} << IconFileSharing(image, kEntries);
    std::ofstream{folder.Path() / L"alone.ico", std::ios::binary} << IconFileSharing(image, 1);
    CZorSkinLoadDirFile skin;
    skin.Open(folder.Path().c_str());

    const auto skinIcon = [&](const wchar_t* name) { return [&, name] { UniqueIcon{skin.LoadIcon(name)}; }; };
    const auto picture = [&](const wchar_t* name) {
        const std::wstring path = folder.Path() / name;
        return [path] { UniqueBitmap{ZorUI_LoadBmpFromJpgFile(path.c_str())}; };
    };
    return std::max(bench::Ratio(skinIcon(L"shared.ico"), skinIcon(L"alone.ico")),
                    bench::Ratio(picture(L"shared.ico"), picture(L"alone.ico")));
}

/// The worst of a skin module's icon and of markup's, where the module's directory gives each entry an id of its
/// own for the one image, against entries that all name one id.
double ModuleIconOfAliasedImage() {
    constexpr WORD kFirstImageId = 900;
    const std::string image = PngFileOf(RGB(0, 128, 0), kTextChunks);
    const PictureFolder folder{L"zorui bench modules"};
    const std::wstring aliased = folder.Path() / L"aliased.dll";
    const std::wstring named = folder.Path() / L"named.dll";
    std::vector<ModuleResource> resources = {
        {RT_ICON, kFirstImageId, LANG_NEUTRAL, image},
        {RT_GROUP_ICON, ZOR_IDI_WARNING, LANG_NEUTRAL, GroupIconNaming(kFirstImageId, image.size(), kEntries, 0)}};
    WriteModuleWith(named, GetUILibResPath(), resources);
    resources.back().bytes = GroupIconNaming(kFirstImageId, image.size(), kEntries, 1);
    for (UINT id = kFirstImageId + 1; id < kFirstImageId + kEntries; ++id) {
        resources.push_back({RT_ICON, id, LANG_NEUTRAL, "-"});
    }
    WriteModuleWith(aliased, GetUILibResPath(), resources);
    AliasResources(aliased, RT_ICON, kFirstImageId, kFirstImageId + kEntries - 1);

    const auto skinIcon = [](const std::wstring& path) {
        auto skin = std::make_shared<CZorSkinLoadResDll>();
        skin->Open(path.c_str());
        return [skin] { UniqueIcon{skin->LoadIcon(MAKEINTRESOURCEW(ZOR_IDI_WARNING))}; };
    };
    const auto markupIcon = [](const std::wstring& path) {
        return [path] { UniqueIcon{CZorUIHtmlDrawer{}.GetIcon(ZOR_IDI_WARNING, 16, 16, path.c_str())}; };
    };
    return std::max(bench::Ratio(skinIcon(aliased), skinIcon(named)),
                    bench::Ratio(markupIcon(aliased), markupIcon(named)));
}

const bench::Row sharedImage{"picture files: icon of 20,000 entries sharing one image / the same image alone", 3.0,
                             IconOfSharedImage};

const bench::Row aliasedImage{"picture files: module icon of 20,000 entries aliasing one image / naming it", 3.0,
                              ModuleIconOfAliasedImage};

} // namespace

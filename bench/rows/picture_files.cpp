#include "bench.h"

#include "support/picture_files.h"

#include <zorui/c_api.h>
#include <zorui/core/skin_source.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace testing;
using namespace zorui;

namespace {

/// A PNG of many small chunks makes any work that repeats for each entry show.
constexpr int kTextChunks = 100000;
constexpr int kEntries = 20000;

/// A folder of the icon files, removed at the end of the scope.
class IconFolder {
public:
    IconFolder() {
        std::filesystem::create_directories(m_path);
        const std::string image = PngFileOf(RGB(0, 128, 0), kTextChunks);
        std::ofstream{m_path / L"shared.ico", std::ios::binary} << IconFileSharing(image, kEntries);
        std::ofstream{m_path / L"alone.ico", std::ios::binary} << IconFileSharing(image, 1);
    }
    ~IconFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path = std::filesystem::temp_directory_path() / L"zorui bench icons";
};

/// The worst of a skin folder's icon and of a picture decoded by OLE, against one entry.
double IconOfSharedImage() {
    const IconFolder folder;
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

const bench::Row sharedImage{"picture files: icon of 20,000 entries sharing one image / the same image alone", 3.0,
                             IconOfSharedImage};

} // namespace

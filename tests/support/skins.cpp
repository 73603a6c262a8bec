#include "support/skins.h"

#include "support/leaks.h"
#include "support/module_files.h"

#include "core/picture_files/icon_records.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>

#include <doctest/doctest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>

using namespace zorui;

namespace testing {
namespace {

constexpr UINT kStringsPerBlock = 16;

std::wstring& CurrentSkin() {
    static std::wstring path = GetUILibResPath();
    return path;
}

void ReloadCurrentSkin() {
    ExpectGdiGrowth();
    GetSkinMgr()->LoadSkin(CurrentSkin().c_str());
}

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

/// A header and bottom-up rows: a bitmap resource, or a bitmap file without its file header.
std::string PackedDib(const PixelBuffer& pixels) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = pixels.Width();
    header.biHeight = pixels.Height();
    header.biPlanes = 1;
    header.biBitCount = 24;

    std::string dib = BytesOf(header);
    ::GdiFlush();
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        for (const Pixel pixel : pixels.Row(y)) {
            dib += BytesOf(RGBTRIPLE{BlueOf(pixel), GreenOf(pixel), RedOf(pixel)});
        }
        dib.resize((dib.size() + 3) / 4 * 4);
    }
    return dib;
}

std::string BitmapFile(const std::string& dib) {
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfSize = static_cast<DWORD>(sizeof(header) + dib.size());
    header.bfOffBits = sizeof(header) + sizeof(BITMAPINFOHEADER);
    return BytesOf(header) + dib;
}

/// An icon file's entries point at their images; a module's group icon names them by resource ids instead.
struct ModuleIcon {
    std::string group;
    std::vector<std::string> images;
};

ModuleIcon ModuleIconOf(const std::string& file, WORD firstImageId) {
    constexpr std::size_t kDirectoryBytes = sizeof(files::IconDirectory);
    constexpr std::size_t kFileEntryBytes = sizeof(files::IconDirectoryEntry);
    ModuleIcon icon{file.substr(0, kDirectoryBytes), {}};
    WORD count = 0;
    std::memcpy(&count, file.data() + 2 * sizeof(WORD), sizeof count);
    for (WORD index = 0; index < count; ++index) {
        const char* stored = file.data() + kDirectoryBytes + index * kFileEntryBytes;
        files::GroupIconEntry entry{};
        std::memcpy(&entry, stored, offsetof(files::GroupIconEntry, id));
        entry.id = static_cast<WORD>(firstImageId + index);
        DWORD offset = 0;
        std::memcpy(&offset, stored + offsetof(files::GroupIconEntry, id), sizeof offset);
        icon.group += BytesOf(entry);
        icon.images.push_back(file.substr(offset, entry.bytes));
    }
    return icon;
}

/// String resources come in blocks of sixteen counted strings, numbered from 1.
std::map<UINT, std::string> StringBlocks(const std::map<UINT, std::wstring>& strings) {
    std::map<UINT, std::array<std::wstring, kStringsPerBlock>> grouped;
    for (const auto& [id, text] : strings) {
        grouped[id / kStringsPerBlock + 1][id % kStringsPerBlock] = text;
    }
    std::map<UINT, std::string> blocks;
    for (const auto& [number, texts] : grouped) {
        for (const std::wstring& text : texts) {
            blocks[number] += BytesOf(static_cast<WORD>(text.size()));
            blocks[number].append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
        }
    }
    return blocks;
}

} // namespace

TempFolder::TempFolder() {
    static int count = 0;
    const std::wstring name = L"zorui-" + std::to_wstring(::GetCurrentProcessId()) + L'-' + std::to_wstring(++count);
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directory(m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(std::wstring_view name, std::string_view contents) const {
    const std::filesystem::path path = *this / name;
    std::filesystem::create_directories(path.parent_path());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{::_wfopen(path.c_str(), L"wb"), std::fclose};
    REQUIRE(file.get());
    std::fwrite(contents.data(), 1, contents.size(), file.get());
}

MadeUpSkin::~MadeUpSkin() {
    if (!m_previousSkin.empty()) {
        CurrentSkin() = m_previousSkin;
        ReloadCurrentSkin();
    }
}

MadeUpSkin& MadeUpSkin::AddBitmap(UINT id, const PixelBuffer& pixels) {
    m_bitmaps[id] = PackedDib(pixels);
    return *this;
}

MadeUpSkin& MadeUpSkin::AddStrip(UINT id, SIZE cell, const std::vector<COLORREF>& colors) {
    const PixelBuffer strip{{cell.cx * static_cast<LONG>(colors.size()), cell.cy}};
    for (int y = 0; y < strip.Height(); ++y) {
        for (int x = 0; x < strip.Width(); ++x) {
            strip.Row(y)[x] = ToPixel(colors[x / cell.cx]);
        }
    }
    return AddBitmap(id, strip);
}

MadeUpSkin& MadeUpSkin::AddString(UINT id, std::wstring_view text) {
    m_strings[id] = text;
    return *this;
}

MadeUpSkin& MadeUpSkin::AddVersionLanguage(LANGID language) {
    m_languages.push_back(language);
    return *this;
}

MadeUpSkin& MadeUpSkin::AddIcon(UINT id, std::string iconFile) {
    m_icons[id] = std::move(iconFile);
    return *this;
}

MadeUpSkin& MadeUpSkin::AddResource(const wchar_t* type, UINT id, std::string bytes) {
    m_resources.emplace_back(type, id, std::move(bytes));
    return *this;
}

MadeUpSkin& MadeUpSkin::Alias(const wchar_t* type, UINT first, UINT last) {
    m_aliases.emplace_back(type, first, last);
    return *this;
}

MadeUpSkin& MadeUpSkin::AddAliasedIconImages(UINT first, UINT last, std::string image) {
    AddResource(RT_ICON, first, std::move(image));
    for (UINT id = first + 1; id <= last; ++id) {
        AddResource(RT_ICON, id, "-");
    }
    return Alias(RT_ICON, first, last);
}

MadeUpSkin& MadeUpSkin::Mutate(std::function<void(std::string& bytes)> mutate) {
    m_mutate = std::move(mutate);
    return *this;
}

void MadeUpSkin::Load(const std::wstring& base) {
    WriteModule(ModulePath(), base);
    MakeCurrent(ModulePath());
}

void MadeUpSkin::LoadAsDirectory() {
    WriteDirectory(m_folder);
    MakeCurrent(m_folder.Path());
}

void MadeUpSkin::MakeCurrent(const std::wstring& path) {
    REQUIRE(GetSkinMgr()->LoadSkin(path.c_str()));
    m_previousSkin = std::exchange(CurrentSkin(), path);
}

void MadeUpSkin::WriteModule(const std::wstring& path, const std::wstring& base) const {
    std::vector<ModuleResource> resources;
    const auto mutated = [this](std::string picture) {
        if (m_mutate) {
            m_mutate(picture);
        }
        return picture;
    };
    for (const auto& [id, dib] : m_bitmaps) {
        resources.push_back({RT_BITMAP, id, LANG_NEUTRAL, mutated(dib)});
    }
    for (const auto& [number, block] : StringBlocks(m_strings)) {
        resources.push_back({RT_STRING, number, LANG_NEUTRAL, block});
    }
    for (const LANGID language : m_languages) {
        resources.push_back({RT_VERSION, ZOR_IDV_VERSION, language, BytesOf(VS_FIXEDFILEINFO{})});
    }
    WORD nextImageId = 1;
    for (const auto& [id, file] : m_icons) {
        const ModuleIcon icon = ModuleIconOf(file, nextImageId);
        for (const std::string& image : icon.images) {
            resources.push_back({RT_ICON, nextImageId++, LANG_NEUTRAL, mutated(image)});
        }
        resources.push_back({RT_GROUP_ICON, id, LANG_NEUTRAL, mutated(icon.group)});
    }
    for (const auto& [type, id, bytes] : m_resources) {
        resources.push_back({type, id, LANG_NEUTRAL, bytes});
    }
    REQUIRE(WriteModuleWith(path, base, resources));
    for (const auto& [type, first, last] : m_aliases) {
        REQUIRE(AliasResources(path, type, first, last));
    }
}

void MadeUpSkin::WriteDirectory(const TempFolder& folder) const {
    for (const auto& [id, dib] : m_bitmaps) {
        if (const wchar_t* name = GetSkinMgr()->TryGetFileName(id)) {
            folder.Write(name, BitmapFile(dib));
        }
    }
}

std::wstring ModuleWithCode() {
    wchar_t program[MAX_PATH]{};
    const std::wstring_view path{program, ::GetModuleFileNameW(nullptr, program, MAX_PATH)};
    return std::wstring{path.substr(0, path.rfind(L'\\'))} + L"\\skin_with_code.dll";
}

bool HasRun(const std::wstring& module) {
    return ::GetFileAttributesW((module + L".ran").c_str()) != INVALID_FILE_ATTRIBUTES;
}

ScopedUIStyle::ScopedUIStyle(UIStyle style) : m_previous(SetUIStyle(style)) {
    ReloadCurrentSkin();
}

ScopedUIStyle::~ScopedUIStyle() {
    SetUIStyle(m_previous);
    ReloadCurrentSkin();
}

} // namespace testing

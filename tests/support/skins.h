// Small made-up skins, and UI styles, that last for a scope.
#pragma once

#include <zorui/core/resource_ids.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace testing {

/// A new, empty folder that is removed with its contents at the end of the scope.
class TempFolder : zorui::Pinned {
public:
    TempFolder();
    ~TempFolder();

    const std::wstring& Path() const { return m_path; }
    std::wstring operator/(std::wstring_view name) const { return (m_path + L'\\').append(name); }

    /// Creates a file, and the folders on the way to it.
    void Write(std::wstring_view name, std::string_view contents) const;

private:
    std::wstring m_path;
};

/// A skin that holds only what was added. Once loaded it is the current skin until the end of the scope.
///
///     MadeUpSkin skin;
///     skin.AddStrip(ZOR_IDB_PROGRESS, {8, 4}, {kRed, kBlue}).AddString(ZOR_IDS_COLOR_TEXT, L"1,2,3").Load();
class MadeUpSkin : zorui::Pinned {
public:
    ~MadeUpSkin();

    /// Bitmaps are stored with 24 bits per pixel.
    MadeUpSkin& AddBitmap(UINT id, const zorui::PixelBuffer& pixels);
    MadeUpSkin& AddBitmap(UINT id, SIZE size, COLORREF color) { return AddStrip(id, size, {color}); }
    /// One solid cell for each colour.
    MadeUpSkin& AddStrip(UINT id, SIZE cell, const std::vector<COLORREF>& colors);
    MadeUpSkin& AddString(UINT id, std::wstring_view text);
    MadeUpSkin& AddVersionLanguage(LANGID language);
    /// The images of an icon file, as a module keeps them. A directory has no icons.
    MadeUpSkin& AddIcon(UINT id, std::string iconFile);
    /// A resource of any type, its bytes exactly as given, sound or not; no bytes remove the resource.
    MadeUpSkin& AddResource(const wchar_t* type, UINT id, std::string bytes);
    /// Gives the resources `first` + 1 to `last` of a type the very bytes of `first`, as a module's directory
    /// may. Those ids must have been added, with any bytes.
    MadeUpSkin& Alias(const wchar_t* type, UINT first, UINT last);
    /// Icon images of the ids `first` to `last`, all of them the one `image`.
    MadeUpSkin& AddAliasedIconImages(UINT first, UINT last, std::string image);
    /// Changes the bytes of every bitmap, group icon and icon image as the module is written.
    MadeUpSkin& Mutate(std::function<void(std::string& bytes)> mutate);

    /// As a resource module, made from a copy of `base` with its resources replaced. Call one of the two, once.
    void Load(const std::wstring& base = GetUILibResPath());
    /// As a directory, which has no strings and only the bitmaps that have file names.
    void LoadAsDirectory();

    void WriteModule(const std::wstring& path, const std::wstring& base = GetUILibResPath()) const;
    void WriteDirectory(const TempFolder& folder) const;

    /// Where Load puts the module, and LoadAsDirectory the files.
    std::wstring ModulePath() const { return m_folder / L"skin.dll"; }
    const TempFolder& Folder() const { return m_folder; }

private:
    void MakeCurrent(const std::wstring& path);

    std::map<UINT, std::string> m_bitmaps;
    std::map<UINT, std::string> m_icons;
    std::map<UINT, std::wstring> m_strings;
    std::vector<std::tuple<const wchar_t*, UINT, std::string>> m_resources;
    std::vector<std::tuple<const wchar_t*, UINT, UINT>> m_aliases;
    std::function<void(std::string& bytes)> m_mutate;
    std::vector<LANGID> m_languages;
    TempFolder m_folder;
    std::wstring m_previousSkin;
};

/// A module with code and no resources, built beside the tests. When its entry point runs, it leaves a file
/// beside itself: that of HasRun.
std::wstring ModuleWithCode();
bool HasRun(const std::wstring& module);

/// Create it before the controls that are to have the style. The current skin is read anew at both ends,
/// because the style decides how some of its pictures are cut.
class ScopedUIStyle : zorui::Pinned {
public:
    explicit ScopedUIStyle(zorui::UIStyle style);
    ~ScopedUIStyle();

private:
    zorui::UIStyle m_previous;
};

} // namespace testing

// Where a skin comes from: a resource module, or a directory of bitmap files.
#pragma once

#include <zorui/core/libraries.h>

#include <map>
#include <string>
#include <vector>

/// A name is a file name for a directory and an id (MAKEINTRESOURCE) for a module.
/// A source that is not open answers null or 0, as it does for a missing name.
class ZORUI_API IZorSkinLoad {
public:
    virtual ~IZorSkinLoad();

    virtual BOOL Open(const WCHAR* path) = 0;
    /// The caller owns the bitmap.
    virtual HBITMAP LoadBitmap(const WCHAR* name, BOOL asDIB) = 0;
    virtual int LoadString(const WCHAR* name, WCHAR* buffer, int length) = 0;
    virtual HICON LoadIcon(const WCHAR* name) = 0;
    virtual HMODULE GetModule() = 0;
};

/// Reads a module as data: none of its code runs, its entry point included.
class ZORUI_API CZorSkinLoadResDll : public IZorSkinLoad, zorui::Pinned {
public:
    /// Frees the module it holds first. A relative path is taken from the current directory, never searched for.
    BOOL Open(const WCHAR* path) override;
    HBITMAP LoadBitmap(const WCHAR* name, BOOL asDIB) override;
    /// Returns the number of characters copied.
    int LoadString(const WCHAR* name, WCHAR* buffer, int length) override;
    /// The module's icon, loaded once and held by the source: not to be destroyed.
    HICON LoadIcon(const WCHAR* name) override;
    HMODULE GetModule() override;

    void Free();
    /// Hands the icons given out so far to someone who keeps them for the windows that show them.
    void RetireIcons(std::vector<zorui::UniqueIcon>& retired);

private:
    zorui::UniqueLibrary m_module;
    /// The system shares no icon of a module that is read as data, so the source does.
    std::map<std::wstring, zorui::UniqueIcon> m_icons;
};

class ZORUI_API CZorSkinLoadDirFile : public IZorSkinLoad, zorui::Pinned {
public:
    /// FALSE, and nothing changes, unless the path names a directory and is shorter than MAX_PATH.
    BOOL Open(const WCHAR* path) override;
    HBITMAP LoadBitmap(const WCHAR* name, BOOL asDIB) override;
    /// Reads the key `name` of the section [UILibString] in ZorUI.ini. Returns 1 for a missing key too.
    int LoadString(const WCHAR* name, WCHAR* buffer, int length) override;
    /// A new icon, which the caller owns.
    HICON LoadIcon(const WCHAR* name) override;
    /// Always null.
    HMODULE GetModule() override;

private:
    /// Empty when there is no directory, no name, or no room for both in MAX_PATH.
    std::wstring PathOf(const WCHAR* name) const;

    std::wstring m_directory;
};

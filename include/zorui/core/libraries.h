// Modules that the library loads at run time.
#pragma once

#include <zorui/toolkit/handles.h>

#include <string_view>

namespace zorui {

/// Frees a module, except while the process is ending, when the loader forbids it.
struct ZORUI_API LibraryCloser {
    void operator()(HMODULE module) const;
};

using UniqueLibrary = UniqueHandle<HMODULE, LibraryCloser>;

/// Loads a module of the system directory by its full path, so that no file beside the host can stand in for it.
ZORUI_API UniqueLibrary LoadSystemLibrary(std::wstring_view fileName);

/// Maps a module for its resources alone: none of its code runs, its entry point included. The handle serves
/// LoadString, LoadImage, LoadMenu, DialogBoxParam and the like; GetProcAddress and GetModuleFileName fail on it.
ZORUI_API UniqueLibrary LoadModuleAsData(const wchar_t* path);

} // namespace zorui

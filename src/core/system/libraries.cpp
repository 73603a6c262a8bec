#include <zorui/core/libraries.h>

#include "core/system/library_lifetime.h"

#include <string>

namespace zorui {
namespace {

bool g_processEnding = false;

} // namespace

void NoteProcessEnding() {
    g_processEnding = true;
}

void LibraryCloser::operator()(HMODULE module) const {
    if (!g_processEnding) {
        ::FreeLibrary(module);
    }
}

UniqueLibrary LoadSystemLibrary(std::wstring_view fileName) {
    wchar_t directory[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    const std::wstring path = std::wstring{directory}.append(L"\\").append(fileName);
    return UniqueLibrary{::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)};
}

UniqueLibrary LoadModuleAsData(const wchar_t* path) {
    if (!path) {
        return {};
    }
    // Mapped as an image, the module's resources read as those of a module that was loaded to run.
    HMODULE module = ::LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // Systems before Windows Vista know only the first flag, and refuse the pair.
    if (!module && ::GetLastError() == ERROR_INVALID_PARAMETER) {
        module = ::LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    return UniqueLibrary{module};
}

} // namespace zorui

#include <zorui/core/resource_module.h>

#include "core/system/library_lifetime.h"

#include <zorui/core/libraries.h>
#include <zorui/toolkit/module.h>

using namespace zorui;

namespace {

constinit UniqueLibrary g_resources;

} // namespace

std::wstring GetUILibResPath() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(Module::Instance(), buffer, MAX_PATH);
    // A name that was cut would lead to the wrong folder.
    if (length >= MAX_PATH) {
        return {};
    }
    const std::wstring_view library{buffer, length};
    const size_t separator = library.rfind(L'\\');
    if (separator == library.npos) {
        return {};
    }
    return std::wstring{library.substr(0, separator)} + L"\\UILibRes.DLL";
}

HMODULE GetUILibResModule() {
    if (!g_resources) {
        if (const std::wstring path = GetUILibResPath(); !path.empty()) {
            g_resources.reset(::LoadLibraryW(path.c_str()));
        }
    }
    return g_resources.get();
}

void zorui::FreeResourceModule() {
    g_resources.reset();
}

void LoadUILibString(WCHAR* buffer, int length, UINT id) {
    // With a length of 0, LoadString would store a pointer in the buffer.
    if (const HMODULE resources = GetUILibResModule(); resources && buffer && length > 0) {
        ::LoadStringW(resources, id, buffer, length);
    }
}

HBITMAP LoadUILibBitmap(WORD id) {
    const HMODULE resources = GetUILibResModule();
    return resources ? ::LoadBitmapW(resources, MAKEINTRESOURCEW(id)) : nullptr;
}

HMENU LoadUILibMenu(WORD id) {
    const HMODULE resources = GetUILibResModule();
    return resources ? ::LoadMenuW(resources, MAKEINTRESOURCEW(id)) : nullptr;
}

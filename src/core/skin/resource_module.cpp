#include <zorui/core/resource_module.h>

#include "core/picture_files/module_pictures.h"
#include "core/skin/resource_cursor.h"
#include "core/system/library_lifetime.h"

#include <zorui/core/libraries.h>
#include <zorui/toolkit/module.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

struct HeldCursor {
    WORD id;
    UniqueIcon cursor;
};

constinit UniqueLibrary g_resources;

std::vector<HeldCursor>& HeldCursors() {
    static std::vector<HeldCursor> cursors;
    return cursors;
}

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
            g_resources = LoadModuleAsData(path.c_str());
        }
    }
    return g_resources.get();
}

void zorui::FreeResourceModule() {
    HeldCursors().clear();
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
    return resources ? LoadModuleBitmap(resources, MAKEINTRESOURCEW(id), false).release() : nullptr;
}

HMENU LoadUILibMenu(WORD id) {
    const HMODULE resources = GetUILibResModule();
    return resources ? ::LoadMenuW(resources, MAKEINTRESOURCEW(id)) : nullptr;
}

HCURSOR zorui::LoadUILibCursor(WORD id) {
    std::vector<HeldCursor>& cursors = HeldCursors();
    if (const auto held = std::ranges::find(cursors, id, &HeldCursor::id); held != cursors.end()) {
        return held->cursor.get();
    }
    const HMODULE resources = GetUILibResModule();
    UniqueIcon cursor =
        resources ? LoadModuleCursor(resources, MAKEINTRESOURCEW(id), {}, LR_DEFAULTSIZE) : UniqueIcon{};
    return cursor ? cursors.emplace_back(id, std::move(cursor)).cursor.get() : nullptr;
}

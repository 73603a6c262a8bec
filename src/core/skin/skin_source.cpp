#include <zorui/core/skin_source.h>

#include "core/picture_files/module_pictures.h"
#include "core/picture_files/picture_files.h"

#include <zorui/core/libraries.h>
#include <zorui/toolkit/message.h>

#include <cwchar>

using namespace zorui;

namespace {

/// A name by which LoadLibrary opens this very file; empty on failure.
std::wstring ExactModulePath(const wchar_t* path) {
    std::wstring full(::GetFullPathNameW(path, 0, nullptr, nullptr), L'\0');
    const DWORD length = ::GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) {
        return {};
    }
    full.resize(length);
    // To a name without an extension LoadLibrary would add ".dll", which is another file.
    if (full.find(L'.', full.rfind(L'\\')) == full.npos) {
        full += L'.';
    }
    return full;
}

} // namespace

IZorSkinLoad::~IZorSkinLoad() = default;

BOOL CZorSkinLoadResDll::Open(const WCHAR* path) {
    Free();
    if (const std::wstring exactPath = path ? ExactModulePath(path) : std::wstring{}; !exactPath.empty()) {
        m_module = LoadModuleAsData(exactPath.c_str());
    }
    return m_module != nullptr;
}

HBITMAP CZorSkinLoadResDll::LoadBitmap(const WCHAR* name, BOOL asDIB) {
    if (!m_module || !name) {
        return nullptr;
    }
    return LoadModuleBitmap(m_module.get(), name, asDIB != FALSE).release();
}

int CZorSkinLoadResDll::LoadString(const WCHAR* name, WCHAR* buffer, int length) {
    if (!m_module || !name || !buffer || length < 1) {
        return 0;
    }
    return ::LoadStringW(m_module.get(), static_cast<UINT>(ToParam(name)), buffer, length);
}

HICON CZorSkinLoadResDll::LoadIcon(const WCHAR* name) {
    if (!m_module || !name) {
        return nullptr;
    }
    const std::wstring key = IS_INTRESOURCE(name) ? L'#' + std::to_wstring(ToParam(name)) : std::wstring{name};
    if (const auto held = m_icons.find(key); held != m_icons.end()) {
        return held->second.get();
    }
    UniqueIcon icon = LoadModuleIcon(m_module.get(), name, {}, LR_DEFAULTSIZE);
    return icon ? m_icons.emplace(key, std::move(icon)).first->second.get() : nullptr;
}

HMODULE CZorSkinLoadResDll::GetModule() {
    return m_module.get();
}

void CZorSkinLoadResDll::Free() {
    m_icons.clear();
    m_module.reset();
}

void CZorSkinLoadResDll::RetireIcons(std::vector<UniqueIcon>& retired) {
    for (auto& [key, icon] : m_icons) {
        retired.push_back(std::move(icon));
    }
    m_icons.clear();
}

BOOL CZorSkinLoadDirFile::Open(const WCHAR* path) {
    if (!path || std::wcslen(path) >= MAX_PATH) {
        return FALSE;
    }
    const DWORD attributes = ::GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return FALSE;
    }
    m_directory = path;
    return TRUE;
}

HBITMAP CZorSkinLoadDirFile::LoadBitmap(const WCHAR* name, BOOL asDIB) {
    const std::wstring path = PathOf(name);
    return path.empty() ? nullptr : LoadBitmapFile(path.c_str(), asDIB != FALSE).release();
}

int CZorSkinLoadDirFile::LoadString(const WCHAR* name, WCHAR* buffer, int length) {
    if (!name || !buffer || length < 1) {
        return 0;
    }
    const std::wstring file = PathOf(L"ZorUI.ini");
    if (file.empty()) {
        return 0;
    }
    ::GetPrivateProfileStringW(L"UILibString", name, L"", buffer, static_cast<DWORD>(length), file.c_str());
    return 1;
}

HICON CZorSkinLoadDirFile::LoadIcon(const WCHAR* name) {
    const std::wstring path = PathOf(name);
    return path.empty() ? nullptr : LoadIconFile(path.c_str(), 0, 0).release();
}

HMODULE CZorSkinLoadDirFile::GetModule() {
    return nullptr;
}

std::wstring CZorSkinLoadDirFile::PathOf(const WCHAR* name) const {
    if (!name || m_directory.empty()) {
        return {};
    }
    const std::wstring path = m_directory + L'\\' + name;
    return path.size() < MAX_PATH ? path : std::wstring{};
}

/*
 * Loads the pictures and strings that markup names and settles who frees them. A fixed order picks
 * one place to load from, and a failure there gives null or an empty string without trying the
 * next. Loaded pictures are owned and cached under their source, while handles from the host pass
 * through unowned.
 */
#include "richtext/markup/resources.h"

#include "core/picture_files/module_pictures.h"
#include "core/picture_files/picture_files.h"

#include <zorui/core/libraries.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace zorui::markup {
namespace {

/// Markup must not be able to use up the process's GDI handles.
constexpr std::size_t kMaxCachedPictures = 64;

template <class Handle>
Shared<Handle> Borrow(Handle handle) {
    // The aliasing constructor with an empty owner: the pointer is set but nothing is ever freed,
    // so the handle must outlive its users.
    return {Shared<Handle>{}, handle};
}

/// Markup names the file, so none of its code may run.
UniqueLibrary OpenAsData(std::wstring_view path) {
    return LoadModuleAsData(std::wstring{path}.c_str());
}

bool IsResourceId(int id) {
    // MAKEINTRESOURCEW keeps 16 bits, so without the upper bound 65537 would load resource 1.
    return id > 0 && id <= MAXWORD;
}

/// The host's own bitmaps are device bitmaps; those of other modules DIB sections.
HANDLE LoadById(const PictureSource& source, HMODULE module, int id, bool asDIB) {
    if (!module || !IsResourceId(id)) {
        return nullptr;
    }
    if (source.type == PictureType::kIcon) {
        return LoadModuleIcon(module, MAKEINTRESOURCEW(id), {source.width, source.height}, 0).release();
    }
    return LoadModuleBitmap(module, MAKEINTRESOURCEW(id), asDIB).release();
}

HANDLE LoadFile(const PictureSource& source) {
    const std::wstring path{source.file};
    if (source.type == PictureType::kIcon) {
        return LoadIconFile(path.c_str(), source.width, source.height).release();
    }
    return LoadBitmapFile(path.c_str(), true).release();
}

Shared<HANDLE> Own(HANDLE picture, PictureType type) {
    // The type must be the one the picture was loaded with, as it selects the deleter.
    if (type == PictureType::kIcon) {
        return UniqueIcon{static_cast<HICON>(picture)};
    }
    return UniqueBitmap{static_cast<HBITMAP>(picture)};
}

} // namespace

HANDLE LoadPicture(const PictureSource& source, HMODULE resourceModule) {
    if (source.resourceId != 0) {
        return LoadById(source, ::GetModuleHandleW(nullptr), source.resourceId, false);
    }
    if (!source.file.empty()) {
        return LoadFile(source);
    }
    if (!source.modulePath.empty()) {
        // The temporary library lasts until LoadById has returned, so the module stays open while
        // the picture is read.
        return LoadById(source, OpenAsData(source.modulePath).get(), source.moduleId, true);
    }
    return LoadById(source, resourceModule, source.moduleId, true);
}

std::wstring LoadMarkupString(int id, std::wstring_view modulePath, HMODULE module) {
    const auto load = [id](HMODULE from) {
        return from && IsResourceId(id) ? LoadResourceString(from, static_cast<UINT>(id)) : std::wstring{};
    };
    if (!modulePath.empty()) {
        return load(OpenAsData(modulePath).get());
    }
    return load(module ? module : zorui::Module::ResourceInstance());
}

void Resources::SetModule(HMODULE module) {
    // The cache key does not say which resource module was used: module id 5 from the old one
    // would be found for the new one.
    ForgetPictures();
    m_module = Borrow(module);
}

void Resources::SetModule(UniqueModule module) {
    ForgetPictures();
    m_module = std::move(module);
}

Shared<HANDLE> Resources::Picture(const PictureSource& source) {
    if (!source.IsLoaded()) {
        return Borrow(source.handle);
    }
    // Paths compare by their characters and the size counts too, so one icon file at two sizes has
    // two entries.
    if (const auto cached = std::ranges::find(m_pictures, source, &CachedPicture::source); cached != m_pictures.end()) {
        return cached->picture;
    }
    Shared<HANDLE> picture = Own(LoadPicture(source, Module()), source.type);
    // A failed load is tried again on the next call. Once 64 pictures are cached, others are
    // loaded on each call and freed with their last copy.
    if (picture && m_pictures.size() < kMaxCachedPictures) {
        m_pictures.push_back({source, picture});
    }
    return picture;
}

} // namespace zorui::markup

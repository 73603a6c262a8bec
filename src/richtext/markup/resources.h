// Where the markup's pictures and strings come from.
#pragma once

#include <zorui/toolkit/handles.h>

#include <string>
#include <vector>

namespace zorui::markup {

/// Freed with the last copy of the engine that uses it; the host's handles are held without ownership.
template <class Handle>
using Shared = std::shared_ptr<std::remove_pointer_t<Handle>>;

enum class PictureType : UINT { kBitmap = IMAGE_BITMAP, kIcon = IMAGE_ICON };

/// The first of resource id, file, module id and handle that is set names the picture.
struct PictureSource {
    PictureType type = PictureType::kBitmap;
    /// In the executable.
    int resourceId = 0;
    std::wstring_view file = {};
    /// In the file `modulePath`, or without one in the resource module.
    int moduleId = 0;
    std::wstring_view modulePath = {};
    void* handle = nullptr;
    /// The size at which an icon is loaded.
    int width = 0;
    int height = 0;

    bool operator==(const PictureSource&) const = default;
    bool IsLoaded() const { return resourceId != 0 || !file.empty() || moduleId != 0; }
    bool IsGiven() const { return IsLoaded() || handle; }
};

/// A new bitmap or icon, the caller's; null when there is none. Ignores the source's `handle`.
HANDLE LoadPicture(const PictureSource& source, HMODULE resourceModule = nullptr);

/// From the file `modulePath`; without one from `module`; without that from the library.
std::wstring LoadMarkupString(int id, std::wstring_view modulePath, HMODULE module = nullptr);

class Resources {
public:
    HMODULE Module() const { return m_module.get(); }
    void SetModule(HMODULE module);
    void SetModule(UniqueModule module);

    HIMAGELIST ImageList() const { return m_hostList ? m_hostList : m_ownList.get(); }
    void SetHostList(HIMAGELIST list) { m_hostList = list; }
    void SetOwnList(UniqueImageList list) { m_ownList = std::move(list); }

    /// Loads a picture once for a measure and all the draws that follow it.
    Shared<HANDLE> Picture(const PictureSource& source);
    /// Must be called before the texts that the sources refer to go away.
    void ForgetPictures() { m_pictures.clear(); }

private:
    struct CachedPicture {
        PictureSource source;
        Shared<HANDLE> picture;
    };

    Shared<HMODULE> m_module;
    HIMAGELIST m_hostList = nullptr;
    Shared<HIMAGELIST> m_ownList;
    std::vector<CachedPicture> m_pictures;
};

} // namespace zorui::markup

#include <zorui/richtext/html_drawer.h>

#include "richtext/markup/engine.h"

#include <zorui/core/libraries.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::markup;

namespace {

UniqueImageList BuildImageList(HBITMAP strip, SIZE cell, int initial, COLORREF mask) {
    if (!strip) {
        return nullptr;
    }
    ::InitCommonControls();
    UniqueImageList list{::ImageList_Create(cell.cx, cell.cy, ILC_COLOR32 | ILC_MASK, initial, 1)};
    if (list) {
        // Adding blackens the masked pixels of the bitmap that it is given.
        const UniqueBitmap copy{static_cast<HBITMAP>(::CopyImage(strip, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
        ::ImageList_AddMasked(list.get(), copy.get(), mask);
    }
    return list;
}

HBITMAP LoadAsBitmap(const PictureSource& source, HMODULE resourceModule = nullptr) {
    return static_cast<HBITMAP>(LoadPicture(source, resourceModule));
}

HICON LoadAsIcon(PictureSource source, int cx, int cy, HMODULE resourceModule = nullptr) {
    source.type = PictureType::kIcon;
    source.width = cx;
    source.height = cy;
    return static_cast<HICON>(LoadPicture(source, resourceModule));
}

} // namespace

void CZorUIHtmlDrawer::SetImageList(HIMAGELIST images) {
    m_engine->resources.SetHostList(images);
    m_engine->measurement.reset();
}

void CZorUIHtmlDrawer::SetImageList(HBITMAP bitmap, int cx, int cy, int initial, COLORREF mask) {
    m_engine->resources.SetOwnList(BuildImageList(bitmap, {cx, cy}, initial, mask));
    m_engine->measurement.reset();
}

void CZorUIHtmlDrawer::SetImageList(UINT bitmapId, int cx, int cy, int initial, COLORREF mask) {
    const UniqueBitmap bitmap{GetBitmap(bitmapId)};
    SetImageList(bitmap.get(), cx, cy, initial, mask);
}

HIMAGELIST CZorUIHtmlDrawer::GetImageList() const {
    return m_engine->resources.ImageList();
}

int CZorUIHtmlDrawer::GetImageIndex(int objectId) const {
    const auto object = m_engine->objectImages.find(objectId);
    return object == m_engine->objectImages.end() ? ZOR_HTML_INDEX_BY_OBJECT : object->second;
}

int CZorUIHtmlDrawer::SetImageIndex(int objectId, int index) {
    if (const auto object = m_engine->objectImages.find(objectId); object != m_engine->objectImages.end()) {
        // An index outside the list takes no room.
        const int count = ImageCount(GetImageList());
        const auto takesRoom = [count](int image) { return image >= 0 && image < count; };
        if (takesRoom(object->second) != takesRoom(index)) {
            m_engine->measurement.reset();
        }
        object->second = index;
        m_engine->RequestRepaint();
    }
    return index;
}

void CZorUIHtmlDrawer::SetResourceModule(HMODULE module) {
    m_engine->resources.SetModule(module);
    m_engine->measurement.reset();
}

void CZorUIHtmlDrawer::LoadResourceModule(const wchar_t* path, DWORD flags) {
    constexpr DWORD kAsData = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;
    // The library's own loader of data modules knows the systems that refuse the pair of flags.
    HMODULE module = nullptr;
    if (path) {
        module = flags == kAsData ? LoadModuleAsData(path).release() : ::LoadLibraryExW(path, nullptr, flags);
    }
    m_engine->resources.SetModule(UniqueModule{module});
    m_engine->measurement.reset();
}

HBITMAP CZorUIHtmlDrawer::GetBitmap(UINT id) {
    return LoadAsBitmap({.resourceId = static_cast<int>(id)});
}

HBITMAP CZorUIHtmlDrawer::GetBitmap(const wchar_t* file) {
    return LoadAsBitmap({.file = ViewOf(file)});
}

HBITMAP CZorUIHtmlDrawer::GetBitmap(UINT id, const wchar_t* modulePath) const {
    return LoadAsBitmap({.moduleId = static_cast<int>(id), .modulePath = ViewOf(modulePath)},
                        m_engine->resources.Module());
}

HICON CZorUIHtmlDrawer::GetIcon(UINT id, int cx, int cy) {
    return LoadAsIcon({.resourceId = static_cast<int>(id)}, cx, cy);
}

HICON CZorUIHtmlDrawer::GetIcon(const wchar_t* file, int cx, int cy) {
    return LoadAsIcon({.file = ViewOf(file)}, cx, cy);
}

HICON CZorUIHtmlDrawer::GetIcon(UINT id, int cx, int cy, const wchar_t* modulePath) const {
    return LoadAsIcon({.moduleId = static_cast<int>(id), .modulePath = ViewOf(modulePath)}, cx, cy,
                      m_engine->resources.Module());
}

BOOL CZorUIHtmlDrawer::OnTimer() {
    bool changed = false;
    for (auto& [tag, animation] : m_engine->layout.animations) {
        changed |= animation.Tick();
    }
    return changed;
}

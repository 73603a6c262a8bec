// CZorSkinMgr: the current source and the per-thread caches.
#include <zorui/core/skin_manager.h>

#include "core/skin/setting_text.h"

#include <zorui/core/drawing/image_list.h>
#include <zorui/core/resource_module.h>

#include <algorithm>
#include <iterator>
#include <new>

using namespace zorui;

namespace {

std::unique_ptr<IZorSkinLoad> MakeSource(bool isDirectory) {
    if (isDirectory) {
        return std::unique_ptr<IZorSkinLoad>{new (std::nothrow) CZorSkinLoadDirFile};
    }
    return std::unique_ptr<IZorSkinLoad>{new (std::nothrow) CZorSkinLoadResDll};
}

bool HasEnded(DWORD threadId) {
    return ::GetThreadDesktop(threadId) == nullptr;
}

SettingText ReadSetting(CZorSkinMgr& skins, UINT id) {
    SettingText setting;
    skins.GetSkinString(id, setting.text, SettingText::kCapacity);
    return setting;
}

} // namespace

template <class Cache>
Cache* CZorSkinMgr::PerThread<Cache>::ForCallingThread() {
    const CZorUILock guard{&lock};
    const DWORD caller = ::GetCurrentThreadId();
    std::erase_if(current, [caller](const auto& cache) {
        return cache->GetThreadId() != caller && HasEnded(cache->GetThreadId());
    });

    if (const auto own = std::ranges::find(current, caller, &Cache::GetThreadId); own != current.end()) {
        return own->get();
    }
    std::unique_ptr<Cache> cache{new (std::nothrow) Cache};
    return cache ? current.emplace_back(std::move(cache)).get() : nullptr;
}

template <class Cache>
void CZorSkinMgr::PerThread<Cache>::Retire() {
    std::ranges::move(current, std::back_inserter(retired));
    current.clear();
}

CZorSkinMgr::CZorSkinMgr() = default;
CZorSkinMgr::~CZorSkinMgr() = default;

BOOL CZorSkinMgr::LoadSkin(const WCHAR* path) {
    const DWORD attributes = path ? ::GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return FALSE;
    }
    const bool isDirectory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    std::unique_ptr<IZorSkinLoad> source = MakeSource(isDirectory);
    if (!source || !source->Open(path)) {
        return FALSE;
    }
    RetireHandles();
    Unload();
    m_source = std::move(source);
    m_isDirectory = isDirectory;
    return TRUE;
}

void CZorSkinMgr::RetireHandles() {
    m_bitmaps.Retire();
    m_imageLists.Retire();
    if (m_source && !m_isDirectory) {
        static_cast<CZorSkinLoadResDll&>(*m_source).RetireIcons(m_retiredIcons);
    }
}

BOOL CZorSkinMgr::Unload() {
    m_source.reset();
    m_bitmaps.current.clear();
    m_imageLists.current.clear();
    return TRUE;
}

void CZorSkinMgr::BitmapLoaded(UINT, HBITMAP) {}

const WCHAR* CZorSkinMgr::TryGetFileName(UINT) {
    return L"";
}

const WCHAR* CZorSkinMgr::KeyOf(UINT id) {
    return m_isDirectory ? TryGetFileName(id) : MAKEINTRESOURCEW(id);
}

HBITMAP CZorSkinMgr::GetSkinBitmap(UINT id, BOOL asDIB) {
    CZorSkinBmpMgr* const cache = m_source ? GetThreadBmpMgr() : nullptr;
    if (!cache) {
        return nullptr;
    }
    if (const HBITMAP cached = cache->Lookup(id)) {
        return cached;
    }
    const HBITMAP bitmap = m_source->LoadBitmap(KeyOf(id), asDIB);
    if (bitmap) {
        cache->SetBitmap(id, bitmap);
        BitmapLoaded(id, bitmap);
    }
    return bitmap;
}

HIMAGELIST CZorSkinMgr::GetSkinImageList(UINT id, int imageCount) {
    CZorSkinImagelistMgr* const cache = m_source ? GetThreadImagelistMgr() : nullptr;
    if (!cache) {
        return nullptr;
    }
    if (const HIMAGELIST cached = cache->Lookup(id)) {
        return cached;
    }
    const UniqueBitmap strip{m_source->LoadBitmap(KeyOf(id), FALSE)};
    const HIMAGELIST images = CreateImageListFromBitmap(strip.get(), imageCount, ILC_COLOR24);
    cache->SetImageList(id, images);
    return images;
}

int CZorSkinMgr::GetSkinString(UINT id, WCHAR* buffer, int length) {
    return m_source ? m_source->LoadString(KeyOf(id), buffer, length) : 0;
}

HICON CZorSkinMgr::GetSkinIcon(UINT id) {
    return m_source ? m_source->LoadIcon(KeyOf(id)) : nullptr;
}

COLORREF CZorSkinMgr::GetSkinColor(UINT id, COLORREF fallback) {
    return ParseColorString(ReadSetting(*this, id).text, fallback);
}

HFONT CZorSkinMgr::GetSkinFont(UINT id, BOOL bold) {
    return CreateFontFromSpec(ReadSetting(*this, id).text, bold);
}

HMODULE CZorSkinMgr::GetResModule() {
    return m_source ? m_source->GetModule() : nullptr;
}

CZorSkinBmpMgr* CZorSkinMgr::GetThreadBmpMgr() {
    return m_bitmaps.ForCallingThread();
}

CZorSkinImagelistMgr* CZorSkinMgr::GetThreadImagelistMgr() {
    return m_imageLists.ForCallingThread();
}

// CZorSkinMgrUILib: the singleton and the objects that all threads share.
#include <zorui/core/skin_manager.h>

#include <zorui/c_api.h>
#include <zorui/core/libraries.h>
#include <zorui/toolkit/geometry.h>

#include <new>

using namespace zorui;

namespace {

constinit std::unique_ptr<CZorSkinMgrUILib> g_skins;

template <class Owner>
void Retire(Owner& handle, std::vector<Owner>& retired) {
    if (handle) {
        retired.push_back(std::move(handle));
    }
}

/// Frames keep the corner's handle, so only its contents change.
void CutCorner(UniqueRegion& corner, HRGN shape, const RECT& part) {
    if (!corner) {
        corner.reset(::CreateRectRgn(0, 0, 0, 0));
    }
    ::SetRectRgn(corner.get(), part.left, part.top, part.right, part.bottom);
    ::CombineRgn(corner.get(), corner.get(), shape, RGN_AND);
    ::OffsetRgn(corner.get(), -part.left, 0);
}

/// The hand of systems that have none of their own.
UniqueIcon CopyHandOfHelpViewer() {
    constexpr WORD kHandCursorId = 106;
    wchar_t directory[MAX_PATH];
    const UINT length = ::GetWindowsDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    const std::wstring path = std::wstring{directory} + L"\\winhlp32.exe";
    const UniqueLibrary viewer = LoadModuleAsData(path.c_str());
    const HCURSOR hand = viewer ? ::LoadCursorW(viewer.get(), MAKEINTRESOURCEW(kHandCursorId)) : nullptr;
    return UniqueIcon{hand ? ::CopyIcon(hand) : nullptr};
}

} // namespace

CZorSkinMgrUILib* GetSkinMgr() {
    if (!g_skins) {
        g_skins.reset(new (std::nothrow) CZorSkinMgrUILib);
    }
    return g_skins.get();
}

void FreeSkinMgr() {
    g_skins.reset();
}

CZorSkinMgrUILib::CZorSkinMgrUILib() = default;
CZorSkinMgrUILib::~CZorSkinMgrUILib() = default;

void CZorSkinMgrUILib::RetireHandles() {
    Retire(m_normalFont, m_retiredFonts);
    Retire(m_boldFont, m_retiredFonts);
    CZorSkinMgr::RetireHandles();
}

BOOL CZorSkinMgrUILib::Unload() {
    m_normalFont.reset();
    m_boldFont.reset();
    m_colors = {};
    Retire(m_backgroundBrush, m_retiredBrushes);
    return CZorSkinMgr::Unload();
}

void CZorSkinMgrUILib::BitmapLoaded(UINT id, HBITMAP bitmap) {
    if (!bitmap) {
        return;
    }
    if (id == ZOR_IDB_BORDER_TOP) {
        CreateTopCornerRgns(bitmap, m_topLeft, m_topRight);
    } else if (id == ZOR_IDB_BORDER_BOTTOM) {
        CreateBottomCornerRgns(bitmap, m_bottomLeft, m_bottomRight);
    }
}

BOOL CZorSkinMgrUILib::CreateTopCornerRgns(HBITMAP border, UniqueRegion& left, UniqueRegion& right) {
    const UniqueRegion shape{ZorUI_BitmapToRegion(border, ZOR_COLOR_KEY, 0)};
    if (!shape) {
        return FALSE;
    }
    // The halves are those of the opaque pixels' bounding box, not of the bitmap.
    RECT box{};
    ::GetRgnBox(shape.get(), &box);
    const auto [width, height] = SizeOf(box);
    CutCorner(left, shape.get(), {0, 0, width / 2, height / 2});
    CutCorner(right, shape.get(), {width / 2, 0, width, height / 2});
    return TRUE;
}

BOOL CZorSkinMgrUILib::CreateBottomCornerRgns(HBITMAP border, UniqueRegion& left, UniqueRegion& right) {
    // These too come from the upper half of their bitmap: skins are drawn for that.
    return CreateTopCornerRgns(border, left, right);
}

HRGN CZorSkinMgrUILib::CornerRegion(UniqueRegion CZorSkinMgrUILib::*corner) {
    const CZorSkinMgrUILib* const skins = GetSkinMgr();
    return skins ? (skins->*corner).get() : nullptr;
}

HRGN CZorSkinMgrUILib::GetTopLeftRgn() {
    return CornerRegion(&CZorSkinMgrUILib::m_topLeft);
}

HRGN CZorSkinMgrUILib::GetTopRightRgn() {
    return CornerRegion(&CZorSkinMgrUILib::m_topRight);
}

HRGN CZorSkinMgrUILib::GetBottomLeftRgn() {
    return CornerRegion(&CZorSkinMgrUILib::m_bottomLeft);
}

HRGN CZorSkinMgrUILib::GetBottomRightRgn() {
    return CornerRegion(&CZorSkinMgrUILib::m_bottomRight);
}

HBRUSH CZorSkinMgrUILib::GetBkBrush() {
    CZorSkinMgrUILib* const skins = GetSkinMgr();
    if (!skins) {
        return nullptr;
    }
    if (!skins->m_backgroundBrush) {
        skins->m_backgroundBrush.reset(::CreateSolidBrush(GetBkColor()));
    }
    return skins->m_backgroundBrush.get();
}

HFONT CZorSkinMgrUILib::GetUIFont(BOOL bold) {
    CZorSkinMgrUILib* const skins = GetSkinMgr();
    if (!skins) {
        return nullptr;
    }
    UniqueFont& font = bold ? skins->m_boldFont : skins->m_normalFont;
    if (!font) {
        font.reset(skins->GetSkinFont(ZOR_IDS_FONT_UI, bold));
    }
    return font.get();
}

HCURSOR CZorSkinMgrUILib::GetHandCursor() {
    CZorSkinMgrUILib* const skins = GetSkinMgr();
    if (!skins) {
        return nullptr;
    }
    if (!skins->m_handCursor) {
        skins->m_handCursor = ::LoadCursorW(nullptr, IDC_HAND);
    }
    if (!skins->m_handCursor) {
        skins->m_copiedHandCursor = CopyHandOfHelpViewer();
        skins->m_handCursor = skins->m_copiedHandCursor.get();
    }
    return skins->m_handCursor;
}

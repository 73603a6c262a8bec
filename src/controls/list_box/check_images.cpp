#include <zorui/controls/check_list_box.h>

#include "controls/list_box/check_boxes_id.h"
#include "core/picture_files/module_pictures.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>

using namespace zorui;

namespace {

constexpr int kPictureCount = 3;

} // namespace

ATL_CHECKLIST_STATE::ATL_CHECKLIST_STATE()
    : m_loadedBitmap(LoadModuleBitmap(Module::ResourceInstance(), MAKEINTRESOURCEW(IDB_CHECK_BOXES), false)) {
    SetBitmap(nullptr);
}

ATL_CHECKLIST_STATE& ATL_CHECKLIST_STATE::operator=(const ATL_CHECKLIST_STATE& other) {
    SetBitmap(other.m_hostBitmap);
    return *this;
}

void ATL_CHECKLIST_STATE::SetBitmap(HBITMAP bitmap) {
    m_hostBitmap = bitmap;
    const SIZE size = BitmapSize(GetBitmap());
    m_checkSize = size.cx > 0 ? SIZE{size.cx / kPictureCount, size.cy} : SIZE{1, 1};
}

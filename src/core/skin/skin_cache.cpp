#include <zorui/core/skin_cache.h>

int CZorSkinBmpMgr::SetBitmap(UINT id, HBITMAP bitmap) {
    Store(id, bitmap);
    return 0;
}

int CZorSkinImagelistMgr::SetImageList(UINT id, HIMAGELIST images) {
    Store(id, images);
    return 0;
}

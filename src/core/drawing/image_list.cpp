/*
 * Builds image lists from bitmap strips and draws their images, with ZOR_COLOR_KEY as the colour
 * that stands for transparent. Both drawing functions ask NeedsColorKey first: either the system
 * draws the image itself, or it is painted over the key colour on a scratch surface and copied
 * from there without the key. The handle class adds ownership, and its methods forward to the free
 * functions.
 */
#include <zorui/core/drawing/image_list.h>

#include "core/drawing/surface.h"
#include "core/picture_files/module_pictures.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

/// Newer image lists draw the key colour where it is not masked.
bool NeedsColorKey(UINT style) {
    // The comparison is exact: ILD_TRANSPARENT combined with another flag, such as ILD_BLEND25,
    // goes straight to the system.
    return style == ILD_TRANSPARENT && ZorUI_GetOSVersion() >= ZOR_OS_XP;
}

// A zero in `size` takes the list's own extent in that direction: {0, 20} with 16 by 16 images
// gives a surface of 16 by 20.
BOOL DrawWithoutColorKey(HIMAGELIST list, int index, HDC dc, POINT position, SIZE size) {
    const SIZE natural = ImageSize(list);
    const Surface image = Surface::Scratch({size.cx ? size.cx : natural.cx, size.cy ? size.cy : natural.cy});
    if (!image || !DrawImageOn(image, list, index, ZOR_COLOR_KEY)) {
        return FALSE;
    }
    BlitKeyed(dc, position, image, ZOR_COLOR_KEY);
    return TRUE;
}

} // namespace

// The caller owns the returned bitmap and must delete it.
HBITMAP ZorUI_GetBmpFromImgList(HIMAGELIST list, int index, COLORREF background) {
    if (!list || index < 0) {
        return nullptr;
    }
    Surface image = Surface::ForScreen(ImageSize(list));
    DrawImageOn(image, list, index, background);
    return image.Release();
}

HIMAGELIST zorui::CreateImageListFromBitmap(HBITMAP bitmap, int count, UINT flags) {
    const SIZE size = BitmapSize(bitmap);
    // Guards the division below and refuses strips that would give images less than one pixel
    // wide.
    if (count < 1 || size.cx < count) {
        return nullptr;
    }
    // Masking blackens the key pixels of the bitmap that it is given.
    const UniqueBitmap copy{CopyBitmap(bitmap)};
    // The division drops the remainder: a strip 100 pixels wide with a count of 3 gives images 33
    // wide. ILC_MASK is added whatever the caller passes, since the key colour becomes transparent
    // through the mask.
    UniqueImageList list{::ImageList_Create(size.cx / count, size.cy, flags | ILC_MASK, count, 0)};
    if (!copy || !list || ::ImageList_AddMasked(list.get(), copy.get(), ZOR_COLOR_KEY) < 0) {
        return nullptr;
    }
    return list.release();
}

BOOL zorui::DrawImageListImage(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    if (!list || !dc) {
        return FALSE;
    }
    return NeedsColorKey(style) ? DrawWithoutColorKey(list, index, dc, {x, y}, {})
                                : ::ImageList_Draw(list, index, dc, x, y, style);
}

BOOL zorui::DrawImageListImageEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                                 COLORREF background, COLORREF foreground, UINT style) {
    if (!list || !dc) {
        return FALSE;
    }
    // The keyed path has no use for `background` and `foreground`; they matter only to the
    // system's drawing.
    return NeedsColorKey(style)
               ? DrawWithoutColorKey(list, index, dc, {x, y}, {width, height})
               : ::ImageList_DrawEx(list, index, dc, x, y, width, height, background, foreground, style);
}

// On success the handle owns the new list, so the caller must not destroy the one returned. On
// failure the handle keeps what it held before.
HIMAGELIST CZorImageListHandle::CreateFromBitmap(HBITMAP bitmap, int count, UINT flags) {
    const HIMAGELIST list = CreateImageListFromBitmap(bitmap, count, flags);
    if (list) {
        m_list.reset(list);
    }
    return list;
}

HIMAGELIST CZorImageListHandle::CreateFromResource(WORD bitmapId, int count, UINT flags, HMODULE module) {
    // The bitmap is needed only during the call, because the list holds pixels of its own.
    const UniqueBitmap bitmap = LoadModuleBitmap(module, MAKEINTRESOURCEW(bitmapId), false);
    return CreateFromBitmap(bitmap.get(), count, flags);
}

BOOL CZorImageListHandle::Draw(HDC dc, int index, int x, int y, UINT style) const {
    return DrawImageListImage(*this, index, dc, x, y, style);
}

BOOL CZorImageListHandle::DrawEx(int index, HDC dc, int x, int y, int width, int height, COLORREF background,
                                 COLORREF foreground, UINT style) const {
    return DrawImageListImageEx(*this, index, dc, x, y, width, height, background, foreground, style);
}

BOOL CZorImageListHandle::DrawEx(int index, HDC dc, const RECT& rect, COLORREF background, COLORREF foreground,
                                 UINT style) const {
    return DrawEx(index, dc, rect.left, rect.top, Width(rect), Height(rect), background, foreground, style);
}

// Image lists: making them from a row of images, owning them and drawing them.
#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

/// A new list of the `count` images in a row, masked by ZOR_COLOR_KEY. `flags` are ILC_ flags.
ZORUI_API HIMAGELIST CreateImageListFromBitmap(HBITMAP bitmap, int count, UINT flags);

/// ImageList_Draw and ImageList_DrawEx, except that with exactly ILD_TRANSPARENT the pixels of
/// ZOR_COLOR_KEY are left out too, masked or not. A width or height of 0 is the image's.
ZORUI_API BOOL DrawImageListImage(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
ZORUI_API BOOL DrawImageListImageEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                                    COLORREF background, COLORREF foreground, UINT style);

} // namespace zorui

/// Owns an image list.
class ZORUI_API CZorImageListHandle {
public:
    explicit CZorImageListHandle(HIMAGELIST list = nullptr) : m_list(list) {}
    CZorImageListHandle(const CZorImageListHandle&) = delete;
    CZorImageListHandle& operator=(const CZorImageListHandle&) = delete;

    operator HIMAGELIST() const { return m_list.get(); }

    /// Lets go of the list without destroying it, and returns it.
    HIMAGELIST Abandon() { return m_list.release(); }

    /// Replace the list by one made from a row of `count` images. On failure they return null and
    /// keep the old list. The bitmap stays the caller's.
    HIMAGELIST CreateFromBitmap(HBITMAP bitmap, int count, UINT flags);
    HIMAGELIST CreateFromResource(WORD bitmapId, int count, UINT flags, HMODULE module);

    /// See DrawImageListImage.
    BOOL Draw(HDC dc, int index, int x, int y, UINT style) const;
    BOOL DrawEx(int index, HDC dc, int x, int y, int width, int height, COLORREF background, COLORREF foreground,
                UINT style) const;
    BOOL DrawEx(int index, HDC dc, const RECT& rect, COLORREF background, COLORREF foreground, UINT style) const;

private:
    zorui::UniqueImageList m_list;
};

// Making, copying and blitting bitmaps. Every bitmap returned is new and the caller's; null on failure.
#pragma once

#include <zorui/toolkit/pixel_buffer.h>

struct IPicture;

namespace zorui {

// Asking

ZORUI_API BOOL Is32BppBitmap(HBITMAP bitmap);

/// 0 x 0 for a null handle.
ZORUI_API void GetBitmapSize(HBITMAP bitmap, SIZE* size);
ZORUI_API void GetBitmapDimensions(HBITMAP bitmap, int* width, int* height);
/// Twice the hot spot, which for an icon is its centre.
ZORUI_API void GetIconSize(HICON icon, SIZE* size);

// Making

/// A cleared bottom-up 32-bit DIB section.
ZORUI_API HBITMAP CreateDIB32(SIZE size, Pixel** bits = nullptr);
/// A cleared top-down one. The DC has no effect on it.
ZORUI_API HBITMAP Create32BitDIB(HDC dc, int width, int height);

/// A top-down 32-bit DIB section in a memory DC, for callers that keep the handles apart.
/// Within one scope, a PixelBuffer and a BitmapDC need no releasing.
struct DIBSectionDC {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    Pixel* bits = nullptr;
    int width = 0;
    int height = 0;
};
ZORUI_API BOOL CreateDIBSectionDC(HDC dc, int width, int height, DIBSectionDC* record);
/// Deselects the bitmap. The handles that are not deleted stay in the record.
ZORUI_API void ReleaseDIBSectionDC(DIBSectionDC* record, BOOL deleteBitmap, BOOL deleteDC);

/// A copy that is compatible with the screen.
ZORUI_API HBITMAP CopyBitmap(HBITMAP bitmap);
/// A copy as a bottom-up 32-bit DIB section.
ZORUI_API HBITMAP CopyBitmapToDIB32(HBITMAP bitmap);

/// The picture turned anticlockwise by `angle` degrees, on `background`, at the size of its bounding box.
ZORUI_API HBITMAP CreateRotatedBitmap(HBITMAP bitmap, int angle, COLORREF background);

/// The picture in a file of less than 100 MB and its size in pixels. The caller releases it.
ZORUI_API IPicture* LoadPictureFromFile(const wchar_t* path, int* width, int* height);

// Drawing

/// Gives `target` the map mode and extents of `source`.
ZORUI_API void CopyMapMode(HDC target, HDC source);

/// A plain copy; a width or height of 0 is the bitmap's.
ZORUI_API void DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, int width = 0, int height = 0, int sourceX = 0,
                            int sourceY = 0);

/// Copies from (0, 0) of `source` to (x, y), leaving out pixels of the key colour.
ZORUI_API void BlitTransparent(HDC target, HDC source, int x, int y, int width, int height, COLORREF key);

/// Fill an area with copies of a tile, from its top-left; the last ones are cut.
ZORUI_API void TileBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       int tileWidth, int tileHeight);
ZORUI_API void TileBltRop(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                          int tileWidth, int tileHeight, DWORD rasterOperation);

/// Blends `source` over `target` with an opacity in percent.
ZORUI_API void BlendBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                        int percent);

/// Blends `source` over `target` by its own alpha, which is not premultiplied.
ZORUI_API void BlendBitmapPixels(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY);

struct CenteredBitmap {
    RECT area{};
    HBITMAP bitmap = nullptr;
};
/// Blends a premultiplied 32-bit bitmap into the middle of an area.
ZORUI_API BOOL DrawAlphaBitmapCentered(HDC dc, const CenteredBitmap& picture);

} // namespace zorui

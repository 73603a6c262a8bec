// A row of equal images in one bitmap, drawn with per-pixel alpha.
#pragma once

#include <zorui/export.h>

/// Refers to its bitmap without owning it: copies share the handle, loading again does not free the
/// previous one, and exactly one holder calls `DeleteObject`. CZorAlphaBitmap is the owning kind.
///
/// Without a bitmap, or with an argument out of range, every operation returns 0, FALSE or null.
/// Bitmaps that are returned are new and the caller's.
class ZORUI_API CZorAlphaStrip {
public:
    CZorAlphaStrip(HBITMAP bitmap = nullptr, int count = 1);

    HBITMAP GetBitmap() const { return m_bitmap; }
    int GetImageCount() const { return m_bitmap ? m_count : 0; }
    /// Of the whole bitmap.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    BOOL GetImageCellSize(SIZE* size) const;
    BOOL GetImageCellSize(int* width, int* height) const;
    BOOL IsNull() const { return !m_bitmap || m_count < 1; }

    bool operator==(const CZorAlphaStrip& other) const {
        return m_count == other.m_count && m_bitmap == other.m_bitmap;
    }

    // Getting and dropping a bitmap. A source stays the caller's.

    /// Holds a 32-bit copy of `source`; premultiplying needs a 32-bit source. Returns -1 for a bad
    /// argument, else whether the copy was made.
    int CreateFromBitmap(HBITMAP source, int count, BOOL premultiply);

    /// Load a bitmap resource of `count` images, or of images `cellWidth` wide; return the count.
    int LoadFromResource(UINT id, int count, BOOL premultiply, HMODULE module);
    int LoadFromResourceByCellWidth(UINT id, int cellWidth, BOOL premultiply, HMODULE module);

    /// Becomes a deep copy of `other`; returns the count.
    int Copy(const CZorAlphaStrip& other);

    /// Hold a 32-bit copy of `source` and keep the count; the second only when the count is not 0.
    BOOL CopyBitmap(HBITMAP source);
    BOOL AcquireBitmap(HBITMAP source, BOOL ignored = FALSE);

    /// Forgets the bitmap without freeing it.
    void AssignNull();
    /// Frees the bitmap.
    BOOL DeleteObject();

    // Making new bitmaps

    /// Each channel becomes channel * alpha >> 8; pixels with alpha 0 or 255 stay as they are.
    HBITMAP PreMultiplyAlpha() const;
    HBITMAP Duplicate() const;
    HBITMAP ExtractSubBitmap(int left, int top, int right, int bottom) const;
    HBITMAP GetSubBitmap(int index) const;

    /// See ZorUI_CreateStretchBmpByTwoPosition; a nonzero `direction` is vertical.
    HBITMAP StretchBitmap(int newLength, int firstPosition, int secondPosition, int direction) const;

    /// The whole bitmap at the size of `rect`, as a nine-grid whose edges have the given thickness.
    HBITMAP StretchAlphaBitmap(RECT rect, int left, int top, int right, int bottom) const;
    static HBITMAP CreateStretchBitmap(HBITMAP bitmap, RECT rect, int left, int top, int right, int bottom);

    // Drawing

    /// Blends one image at its own size, with `constantAlpha` on top of its own alpha.
    BOOL DrawBlend(HDC dc, int index, int x, int y, BYTE constantAlpha) const;
    BOOL DrawBitmap(HDC dc, int index, int x, int y) const;
    BOOL DrawBitmap(int index, HDC dc, int x, int y, UINT ignored = 0) const;
    BOOL DrawBitmap(int index, HDC dc, const POINT* position) const;
    BOOL DrawAlpha(HDC dc, int index, int x, int y, UINT ignored = 0) const;

    /// Copies the bitmap from its origin into `rect`, without blending.
    BOOL BitBltTo(HDC dc, RECT rect) const;

    /// Draws one image stretched about its middle along one axis: copied when `opaque`, else blended.
    BOOL DrawStretchedCell(HDC dc, int index, RECT rect, BOOL vertical, BOOL opaque, BYTE alpha = 255) const;

private:
    static HBITMAP _CreatePremultipliedBitmap(HBITMAP source);
    static HBITMAP _CreateAlphaFromResource(UINT id, HMODULE module);
    static HBITMAP Load(UINT id, BOOL premultiply, HMODULE module);
    bool HasImage(int index) const { return m_bitmap && index >= 0 && index < m_count; }
    RECT CellRect(int index) const;

    HBITMAP m_bitmap = nullptr;
    int m_count = 0;
    int m_width = 0;
    int m_height = 0;
};

/// A strip that owns its bitmap: copies are deep, and a bitmap that is replaced is freed.
class ZORUI_API CZorAlphaBitmap : public CZorAlphaStrip {
public:
    CZorAlphaBitmap() { AssignNull(); }
    ~CZorAlphaBitmap() { DeleteObject(); }
    CZorAlphaBitmap(const CZorAlphaBitmap& other) : CZorAlphaBitmap() { *this = other; }
    CZorAlphaBitmap& operator=(const CZorAlphaBitmap& other);

    int CreateFromBitmap(HBITMAP source, int count, BOOL premultiply);
    int LoadFromResource(UINT id, int count, BOOL premultiply, HMODULE module);
    int LoadFromResourceByCellWidth(UINT id, int cellWidth, BOOL premultiply, HMODULE module);
    int Copy(const CZorAlphaStrip& other);
    BOOL CopyBitmap(HBITMAP source);
    BOOL AcquireBitmap(HBITMAP source, BOOL ignored = FALSE);
};

/// A strip over a bitmap that someone else owns.
class ZORUI_API CZorAlphaStripEx : public CZorAlphaStrip {
public:
    CZorAlphaStripEx(HBITMAP bitmap, int count) : CZorAlphaStrip(bitmap, count) {}
};

/// A strip that starts empty and owns nothing.
class ZORUI_API CZorAlphaImage : public CZorAlphaStrip {};

#include <zorui/core/drawing/alpha_strip.h>

#include "core/drawing/surface.h"
#include "core/picture_files/module_pictures.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr BYTE kOpaque = 255;

constexpr Pixel Premultiplied(Pixel pixel) {
    const BYTE alpha = AlphaOf(pixel);
    if (alpha == 0 || alpha == kOpaque) {
        return pixel;
    }
    const auto scale = [alpha](BYTE channel) { return static_cast<BYTE>(channel * alpha >> 8); };
    return MakePixel(scale(RedOf(pixel)), scale(GreenOf(pixel)), scale(BlueOf(pixel)), alpha);
}

UniqueBitmap LoadDib(UINT id, HMODULE module) {
    return LoadModuleBitmap(module, MAKEINTRESOURCEW(id), true);
}

/// Frees the bitmap that a strip held at the start of the scope, if it holds another at the end.
class ReplacedBitmapCloser : Pinned {
public:
    explicit ReplacedBitmapCloser(const CZorAlphaStrip& strip) : m_strip(strip), m_previous(strip.GetBitmap()) {}
    ~ReplacedBitmapCloser() { const UniqueBitmap replaced{m_strip.GetBitmap() != m_previous ? m_previous : nullptr}; }

private:
    const CZorAlphaStrip& m_strip;
    HBITMAP m_previous;
};

} // namespace

CZorAlphaStrip::CZorAlphaStrip(HBITMAP bitmap, int count) : m_bitmap(bitmap), m_count(bitmap ? count : 0) {
    GetBitmapDimensions(bitmap, &m_width, &m_height);
}

BOOL CZorAlphaStrip::GetImageCellSize(SIZE* size) const {
    if (IsNull() || !size) {
        return FALSE;
    }
    *size = SizeOf(CellRect(0));
    return TRUE;
}

BOOL CZorAlphaStrip::GetImageCellSize(int* width, int* height) const {
    if (IsNull() || !width || !height) {
        return FALSE;
    }
    *width = Width(CellRect(0));
    *height = m_height;
    return TRUE;
}

RECT CZorAlphaStrip::CellRect(int index) const {
    const int cellWidth = m_width / m_count;
    return RectAt({index * cellWidth, 0}, {cellWidth, m_height});
}

int CZorAlphaStrip::CreateFromBitmap(HBITMAP source, int count, BOOL premultiply) {
    if (!source || count < 1) {
        return -1;
    }
    const HBITMAP copy = premultiply ? _CreatePremultipliedBitmap(source) : CopyBitmapToDIB32(source);
    if (copy) {
        *this = {copy, count};
    }
    return copy != nullptr;
}

int CZorAlphaStrip::LoadFromResource(UINT id, int count, BOOL premultiply, HMODULE module) {
    const HBITMAP bitmap = count >= 1 ? Load(id, premultiply, module) : nullptr;
    if (!bitmap) {
        return 0;
    }
    *this = {bitmap, count};
    return count;
}

int CZorAlphaStrip::LoadFromResourceByCellWidth(UINT id, int cellWidth, BOOL premultiply, HMODULE module) {
    if (cellWidth < 1) {
        return 0;
    }
    UniqueBitmap bitmap{Load(id, premultiply, module)};
    const int count = BitmapSize(bitmap.get()).cx / cellWidth;
    if (count >= 1) {
        *this = {bitmap.release(), count};
    }
    return count;
}

HBITMAP CZorAlphaStrip::Load(UINT id, BOOL premultiply, HMODULE module) {
    return premultiply ? _CreateAlphaFromResource(id, module) : LoadDib(id, module).release();
}

HBITMAP CZorAlphaStrip::_CreateAlphaFromResource(UINT id, HMODULE module) {
    return _CreatePremultipliedBitmap(LoadDib(id, module).get());
}

HBITMAP CZorAlphaStrip::_CreatePremultipliedBitmap(HBITMAP source) {
    if (!Is32BppBitmap(source)) {
        return nullptr;
    }
    PixelBuffer pixels = PixelBuffer::FromBitmap(source);
    for (Pixel& pixel : pixels.Pixels()) {
        pixel = Premultiplied(pixel);
    }
    return pixels.TakeBitmap().release();
}

int CZorAlphaStrip::Copy(const CZorAlphaStrip& other) {
    *this = {other.IsNull() ? nullptr : other.Duplicate(), other.m_count};
    return m_count;
}

BOOL CZorAlphaStrip::CopyBitmap(HBITMAP source) {
    const HBITMAP copy = CopyBitmapToDIB32(source);
    if (copy) {
        *this = {copy, m_count};
    }
    return copy != nullptr;
}

BOOL CZorAlphaStrip::AcquireBitmap(HBITMAP source, BOOL) {
    return m_count != 0 && CopyBitmap(source);
}

void CZorAlphaStrip::AssignNull() {
    *this = {};
    m_count = 1;
}

BOOL CZorAlphaStrip::DeleteObject() {
    const UniqueBitmap bitmap{m_bitmap};
    *this = {};
    return TRUE;
}

HBITMAP CZorAlphaStrip::PreMultiplyAlpha() const {
    return _CreatePremultipliedBitmap(m_bitmap);
}

HBITMAP CZorAlphaStrip::Duplicate() const {
    return CopyBitmapToDIB32(m_bitmap);
}

HBITMAP CZorAlphaStrip::ExtractSubBitmap(int left, int top, int right, int bottom) const {
    return ZorUI_ExtractSubBitmap(m_bitmap, left, top, right, bottom);
}

HBITMAP CZorAlphaStrip::GetSubBitmap(int index) const {
    if (!HasImage(index)) {
        return nullptr;
    }
    const RECT cell = CellRect(index);
    return ExtractSubBitmap(cell.left, cell.top, cell.right, cell.bottom);
}

HBITMAP CZorAlphaStrip::StretchBitmap(int newLength, int firstPosition, int secondPosition, int direction) const {
    return ZorUI_CreateStretchBmpByTwoPosition(m_bitmap, newLength, direction != 0, firstPosition, secondPosition);
}

HBITMAP CZorAlphaStrip::StretchAlphaBitmap(RECT rect, int left, int top, int right, int bottom) const {
    return CreateStretchBitmap(m_bitmap, rect, left, top, right, bottom);
}

BOOL CZorAlphaStrip::DrawBlend(HDC dc, int index, int x, int y, BYTE constantAlpha) const {
    if (!dc || !HasImage(index)) {
        return FALSE;
    }
    const RECT cell = CellRect(index);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, constantAlpha, AC_SRC_ALPHA};
    return ::AlphaBlend(dc, x, y, Width(cell), Height(cell), BitmapDC{m_bitmap}, cell.left, cell.top, Width(cell),
                        Height(cell), blend);
}

BOOL CZorAlphaStrip::DrawBitmap(HDC dc, int index, int x, int y) const {
    return DrawBlend(dc, index, x, y, kOpaque);
}

BOOL CZorAlphaStrip::DrawBitmap(int index, HDC dc, int x, int y, UINT) const {
    return DrawBitmap(dc, index, x, y);
}

BOOL CZorAlphaStrip::DrawBitmap(int index, HDC dc, const POINT* position) const {
    return position && DrawBitmap(dc, index, position->x, position->y);
}

BOOL CZorAlphaStrip::DrawAlpha(HDC dc, int index, int x, int y, UINT) const {
    return DrawBitmap(dc, index, x, y);
}

BOOL CZorAlphaStrip::BitBltTo(HDC dc, RECT rect) const {
    return !IsNull() && Blit(dc, TopLeft(rect), {BitmapDC{m_bitmap}, RectOf(SizeOf(rect))});
}

BOOL CZorAlphaStrip::DrawStretchedCell(HDC dc, int index, RECT rect, BOOL vertical, BOOL opaque, BYTE alpha) const {
    const UniqueBitmap cell{GetSubBitmap(index)};
    const UniqueBitmap stretched{
        StretchBitmapOneAxis(cell.get(), rect.left, rect.top, rect.right, rect.bottom, vertical)};
    const CZorAlphaStrip picture{stretched.get()};
    return opaque ? picture.BitBltTo(dc, rect) : picture.DrawBlend(dc, 0, rect.left, rect.top, alpha);
}

CZorAlphaBitmap& CZorAlphaBitmap::operator=(const CZorAlphaBitmap& other) {
    if (this != &other && Copy(other) == 0) {
        AssignNull();
    }
    return *this;
}

int CZorAlphaBitmap::CreateFromBitmap(HBITMAP source, int count, BOOL premultiply) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::CreateFromBitmap(source, count, premultiply);
}

int CZorAlphaBitmap::LoadFromResource(UINT id, int count, BOOL premultiply, HMODULE module) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::LoadFromResource(id, count, premultiply, module);
}

int CZorAlphaBitmap::LoadFromResourceByCellWidth(UINT id, int cellWidth, BOOL premultiply, HMODULE module) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::LoadFromResourceByCellWidth(id, cellWidth, premultiply, module);
}

int CZorAlphaBitmap::Copy(const CZorAlphaStrip& other) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::Copy(other);
}

BOOL CZorAlphaBitmap::CopyBitmap(HBITMAP source) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::CopyBitmap(source);
}

BOOL CZorAlphaBitmap::AcquireBitmap(HBITMAP source, BOOL ignored) {
    const ReplacedBitmapCloser closer{*this};
    return CZorAlphaStrip::AcquireBitmap(source, ignored);
}

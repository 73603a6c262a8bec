#include <zorui/core/drawing/alpha_text_bitmap.h>

#include "core/drawing/compositing.h"
#include "core/drawing/stock_fonts.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <new>

using namespace zorui;

namespace {

int IndexOrFirst(const CZorAlphaStrip& strip, int index) {
    return index >= 0 && index < strip.GetImageCount() ? index : 0;
}

/// Makes key pixels transparent, and the others opaque when the picture has no alpha of its own.
void ConvertKeyToAlpha(const PixelBuffer& picture) {
    const Pixel addedAlpha = HasAlpha(picture) ? 0 : kAlphaMask;
    for (Pixel& pixel : picture.Pixels()) {
        pixel = ToColor(pixel) == ZOR_COLOR_KEY ? 0 : pixel | addedAlpha;
    }
}

} // namespace

CZorUIAlphaTextBitmap::CZorUIAlphaTextBitmap(CZorAlphaStrip* strip, int index, HDC target, BOOL fromDC) {
    if (fromDC) {
        BorrowBitmapOf(target);
    } else if (strip) {
        m_image = *strip;
    }
    if (SIZE cell{}; m_image.GetImageCellSize(&cell)) {
        m_index = IndexOrFirst(m_image, index);
        m_work = RenderCell(m_image, m_index, cell);
    }
}

void CZorUIAlphaTextBitmap::BorrowBitmapOf(HDC target) {
    const auto bitmap = static_cast<HBITMAP>(::GetCurrentObject(target, OBJ_BITMAP));
    if (::GetObjectType(target) != OBJ_MEMDC || !Is32BppBitmap(bitmap)) {
        return;
    }
    const CZorAlphaStrip image{bitmap};
    m_replacement.reset(::CreateCompatibleBitmap(target, image.GetWidth(), image.GetHeight()));
    if (m_replacement) {
        m_replacementSelection.emplace(target, m_replacement.get());
        m_image = image;
    }
}

CZorUIAlphaTextBitmap::~CZorUIAlphaTextBitmap() {
    if (m_work) {
        WritePixels(BitmapDC{m_image.GetBitmap()}, {m_index * m_work.Width(), 0}, m_work);
    }
}

BOOL CZorUIAlphaTextBitmap::DrawText(const wchar_t* text, UINT format, RECT* rect, COLORREF textColor, HFONT font,
                                     BYTE alpha, BOOL blur, COLORREF) {
    if (!m_work || ViewOf(text).empty() || !rect ||
        !DrawTextToAlpha(m_work, text, font ? font : GetStockFont(StockFont::Small), rect, format, textColor, alpha)) {
        return FALSE;
    }
    if (blur) {
        BoxBlur(m_work);
    }
    return TRUE;
}

BOOL CZorUIAlphaTextBitmap::DrawBmp(HBITMAP bitmap, int x, int y) {
    const PixelBuffer picture = PixelBuffer::FromBitmap(bitmap);
    const PixelBuffer layer{m_work.Size()};
    if (!picture || !layer) {
        return FALSE;
    }
    ConvertKeyToAlpha(picture);
    WritePixels(BitmapDC{layer.Bitmap()}, {x, y}, picture);
    AlphaCompositeOver(m_work, layer);
    return TRUE;
}

BOOL CZorUIAlphaTextBitmap::DrawFocusRect(RECT rect) {
    const PixelBuffer layer{m_work.Size()};
    if (!layer || IsEmpty(rect) || Width(rect) > layer.Width() || Height(rect) > layer.Height()) {
        return FALSE;
    }
    ::DrawFocusRect(BitmapDC{layer.Bitmap()}, &rect);
    std::ranges::transform(m_work.Pixels(), layer.Pixels(), m_work.Pixels().begin(), [](Pixel work, Pixel drawn) {
        const BYTE level = BlueOf(drawn);
        return level != 0 ? MakePixel(level, level, level) | kAlphaMask : work;
    });
    return TRUE;
}

BOOL CZorUIAlphaTextBitmap::DrawStripImage(const CZorAlphaStrip* source, int index, int x, int y, int, int) {
    const bool editsStrip = m_work && !m_replacement;
    if (!editsStrip || !source || source->IsNull()) {
        return FALSE;
    }
    AlphaCompositeOver(m_work, RenderCell(*source, IndexOrFirst(*source, index), m_work.Size(), {x, y}));
    return TRUE;
}

CZorUIAlphaTextBitmap* CreateAlphaTextBitmap(HDC target) {
    return new (std::nothrow) CZorUIAlphaTextBitmap{target};
}

CZorUIAlphaTextBitmap* CreateAlphaTextBitmapFromStrip(CZorAlphaStrip* strip, int index) {
    return new (std::nothrow) CZorUIAlphaTextBitmap{strip, index, nullptr, FALSE};
}

HBITMAP ZorUI_DrawText2AlphaBmp(HBITMAP image, const WCHAR* text, HFONT font, RECT* rect, UINT format, COLORREF color,
                                BYTE alpha) {
    if (!Is32BppBitmap(image) || !text || !rect) {
        return nullptr;
    }
    PixelBuffer result = RenderCell(image, 0, BitmapSize(image));
    DrawTextToAlpha(result, text, font ? font : GetStockFont(StockFont::Small), rect, format, color, alpha);
    return result.TakeBitmap().release();
}

BOOL ZorUI_DrawText2AlphaBmpEx(HDC dc, const WCHAR* text, int, RECT* rect, UINT format, COLORREF color, HFONT font,
                               BYTE alpha) {
    if (!dc || ViewOf(text).empty() || !rect) {
        return FALSE;
    }
    return CZorUIAlphaTextBitmap{dc}.DrawText(text, format, rect, color, font, alpha);
}

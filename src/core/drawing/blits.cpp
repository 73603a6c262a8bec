// Plain, keyed, tiled and scaled drawing of bitmaps.
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>

using namespace zorui;

namespace {

bool CanUseTransparentBlt() {
    return ZorUI_GetOSVersion() >= ZOR_OS_VISTA && !ZorUI_DwmIsCompositionEnabled();
}

/// What lies outside the source's bitmap counts as key.
bool BlitCopyKeyed(HDC target, POINT position, const Piece& source, COLORREF key) {
    const Surface copy = Surface::Scratch(SizeOf(source.area));
    if (!copy) {
        return false;
    }
    copy.Fill(key);
    Blit(copy.DC(), {}, source);
    BlitKeyed(target, position, copy, key);
    return true;
}

} // namespace

void zorui::CopyMapMode(HDC target, HDC source) {
    SIZE windowExtent{};
    SIZE viewportExtent{};
    if (::GetWindowExtEx(source, &windowExtent) && ::GetViewportExtEx(source, &viewportExtent)) {
        ::SetMapMode(target, ::GetMapMode(source));
        ::SetWindowExtEx(target, windowExtent.cx, windowExtent.cy, nullptr);
        ::SetViewportExtEx(target, viewportExtent.cx, viewportExtent.cy, nullptr);
    }
}

void zorui::DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, int sourceX, int sourceY) {
    const SourceBitmap source{bitmap};
    if (!source.IsEmpty()) {
        const SIZE size{width ? width : source.Size().cx, height ? height : source.Size().cy};
        Blit(dc, {x, y}, source.Part(RectAt({sourceX, sourceY}, size)));
    }
}

void zorui::BlitTransparent(HDC target, HDC source, int x, int y, int width, int height, COLORREF key) {
    if (!target || !source || !HasArea({width, height})) {
        return;
    }
    if (!CanUseTransparentBlt() || !::TransparentBlt(target, x, y, width, height, source, 0, 0, width, height, key)) {
        BlitCopyKeyed(target, {x, y}, {source, RectOf({width, height})}, key);
    }
}

BOOL ZorUI_DrawTransparentBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX, int sourceY,
                                 COLORREF key) {
    const SourceBitmap source{bitmap};
    return dc && !source.IsEmpty() &&
           BlitCopyKeyed(dc, {x, y}, source.Part(RectAt({sourceX, sourceY}, {width, height})), key);
}

void ZorUI_DrawTransparentBmpEx(HDC dc, int x, int y, HBITMAP bitmap, COLORREF key) {
    const SourceBitmap source{bitmap};
    BlitTransparent(dc, source.DC(), x, y, source.Size().cx, source.Size().cy, key);
}

void zorui::TileBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int tileWidth, int tileHeight) {
    TileBltRop(target, x, y, width, height, source, sourceX, sourceY, tileWidth, tileHeight, SRCCOPY);
}

void zorui::TileBltRop(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       int tileWidth, int tileHeight, DWORD rasterOperation) {
    if (target && source) {
        const Piece tile{source, RectAt({sourceX, sourceY}, {tileWidth, tileHeight})};
        Tile(target, RectAt({x, y}, {width, height}), tile, rasterOperation);
    }
}

BOOL ZorUI_DrawBKBmp(HDC dc, HBITMAP bitmap, const RECT* rect) {
    const SourceBitmap source{bitmap};
    if (!dc || !rect || source.IsEmpty()) {
        return FALSE;
    }
    ::SetStretchBltMode(dc, HALFTONE);
    return ::StretchBlt(dc, rect->left, rect->top, Width(*rect), Height(*rect), source.DC(), 0, 0, source.Size().cx,
                        source.Size().cy, SRCCOPY) != FALSE;
}

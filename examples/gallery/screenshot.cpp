/*
 * Copies a rectangle of the screen into a pixel buffer and writes it as a PNG through GDI+, which
 * runs only for the length of the save.
 */
#include "screenshot.h"

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <gdiplus.h>

using namespace zorui;

namespace gallery {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

bool SavePng(const PixelBuffer& picture, const std::wstring& path) {
    // Uses the buffer's pixels in place, without a copy.
    Gdiplus::Bitmap bitmap{picture.Width(), picture.Height(), picture.Width() * static_cast<int>(sizeof(Pixel)),
                           PixelFormat32bppRGB, reinterpret_cast<BYTE*>(picture.Pixels().data())};
    return bitmap.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

} // namespace

bool SaveScreenshot(const RECT& area, const std::wstring& path) {
    const PixelBuffer picture{SizeOf(area)};
    // CAPTUREBLT brings in layered windows, such as shadows.
    if (!picture || !::BitBlt(BitmapDC{picture.Bitmap()}, 0, 0, picture.Width(), picture.Height(), ClientDC{nullptr},
                              area.left, area.top, SRCCOPY | CAPTUREBLT)) {
        return false;
    }
    const Gdiplus::GdiplusStartupInput options;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &options, nullptr) != Gdiplus::Ok) {
        return false;
    }
    // The GDI+ bitmap lives inside SavePng, so it is destroyed before the shutdown, as GDI+
    // requires.
    const bool saved = SavePng(picture, path);
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

} // namespace gallery

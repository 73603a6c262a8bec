// Reading picture files through OLE.
#include "core/drawing/surface.h"
#include "core/picture_files/picture_files.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>

#include <olectl.h>

using namespace zorui;

namespace {

// OLE measures pictures in hundredths of a millimetre. A width of 2540 is one inch, which makes 96
// pixels at 96 dpi.
constexpr int kHimetricPerInch = 2540;

// Null when there are no contents or OLE cannot decode them. Until the stream exists `file` still
// owns the memory, so a failure to create it leaks nothing.
UniqueInterface<IPicture> Decode(FileContents file) {
    IStream* newStream = nullptr;
    if (!file.memory || FAILED(::CreateStreamOnHGlobal(file.memory.get(), TRUE, &newStream))) {
        return nullptr;
    }
    const UniqueInterface<IStream> stream{newStream};
    static_cast<void>(file.memory.release()); // The stream frees it now.
    IPicture* picture = nullptr;
    const HRESULT result = ::OleLoadPicture(newStream, static_cast<LONG>(file.size), FALSE, IID_PPV_ARGS(&picture));
    return UniqueInterface<IPicture>{SUCCEEDED(result) ? picture : nullptr};
}

SIZE HimetricSize(IPicture& picture) {
    SIZE size{};
    picture.get_Width(&size.cx);
    picture.get_Height(&size.cy);
    return size;
}

HBITMAP CreateTopDown24BitDib(SIZE size) {
    // The negative height puts the top row first in memory.
    BITMAPINFO info = Describe32BitDib({size.cx, -size.cy});
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    return HasArea(size) ? ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
}

} // namespace

// The caller owns the returned reference. If loading fails the result is null and both sizes are
// set to 0. Either size pointer may be null.
IPicture* zorui::LoadPictureFromFile(const wchar_t* path, int* width, int* height) {
    UniqueInterface<IPicture> picture = Decode(ReadOlePictureFile(path));
    const SIZE size = picture ? HimetricSize(*picture) : SIZE{};
    const ClientDC screen{nullptr};
    if (width) {
        *width = ::MulDiv(size.cx, ::GetDeviceCaps(screen, LOGPIXELSX), kHimetricPerInch);
    }
    if (height) {
        *height = ::MulDiv(size.cy, ::GetDeviceCaps(screen, LOGPIXELSY), kHimetricPerInch);
    }
    return picture.release();
}

HBITMAP ZorUI_LoadBmpFromJpgFile(const WCHAR* path) {
    int width = 0;
    int height = 0;
    const UniqueInterface<IPicture> picture{LoadPictureFromFile(path, &width, &height)};
    Surface result{CreateTopDown24BitDib({width, height}), {width, height}};
    // This also catches a picture that failed to load: its sizes are 0, so no DIB was made, and
    // the null `picture` is not dereferenced below.
    if (!result) {
        return nullptr;
    }
    // A picture's own coordinates run upwards.
    const SIZE source = HimetricSize(*picture);
    // Starting at the bottom of the source with a negative height turns the picture the right way
    // up.
    const HRESULT rendered =
        picture->Render(result.DC(), 0, 0, width, height, 0, source.cy, source.cx, -source.cy, nullptr);
    return SUCCEEDED(rendered) ? result.Release() : nullptr;
}

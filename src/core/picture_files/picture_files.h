// Pictures that the library reads from files: skin folders, markup and the host's calls. Each file is read
// whole, within a size limit, and checked before anything decodes it; the bytes that passed are decoded from
// memory, so a file that changes meanwhile changes nothing. A file that fails is treated as a missing one.
#pragma once

#include <zorui/toolkit/handles.h>

namespace zorui {

/// A whole file in movable global memory, which a stream can take over.
struct FileContents {
    UniqueGlobal memory;
    DWORD size = 0;
};

/// The bitmap of a BMP file: a DIB section, or a bitmap compatible with the screen. Null when the file is
/// missing or unsound.
UniqueBitmap LoadBitmapFile(const wchar_t* path, bool asDIB);

/// The image of an icon file that suits the size best, at that size; 0 x 0 is the image's own size.
UniqueIcon LoadIconFile(const wchar_t* path, int width, int height);

/// A sound JPEG, GIF, BMP or icon file, for OLE to decode; nothing otherwise.
FileContents ReadOlePictureFile(const wchar_t* path);

} // namespace zorui

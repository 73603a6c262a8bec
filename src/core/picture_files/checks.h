// What a picture file must be before anything decodes it: every header complete and of a known kind, every
// size within range, and every part that a header points to inside the file. Nothing here decodes pixels.
#pragma once

#include "core/picture_files/byte_cursor.h"

#include <vector>

namespace zorui::files {

/// No file of this size or more is read.
constexpr std::uint64_t kMaxFileBytes = 100 * 1024 * 1024;
/// A claim of more pixels than a large photograph has is taken for a false one.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

/// A device-independent bitmap whose parts have all been found inside its file.
struct CheckedDib {
    /// A BITMAPINFOHEADER, the three masks of BI_BITFIELDS, then the colour table in RGBQUADs: what GDI takes,
    /// whichever header the file has.
    std::vector<BYTE> info;
    Bytes bits;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
    const BITMAPINFOHEADER& Header() const { return Info()->bmiHeader; }
};

/// One entry of an icon file's directory, with the image that it points to.
struct IconImage {
    BYTE width = 0;
    BYTE height = 0;
    BYTE colorCount = 0;
    WORD planes = 0;
    WORD bitCount = 0;
    Bytes image;
};

std::optional<CheckedDib> CheckBitmapFile(Bytes file);
/// A bitmap resource: a DIB without the file header, whose pixels follow its colour table.
std::optional<CheckedDib> CheckPackedDib(Bytes dib);
/// The images of an icon file, each of them a sound DIB with its mask, or a sound PNG.
std::optional<std::vector<IconImage>> CheckIconFile(Bytes file);
bool IsSoundPng(Bytes file);
/// The same for one of several images that share a budget of chunks to walk: a PNG whose walk would go beyond
/// it is unsound.
bool IsSoundPng(Bytes image, std::uint64_t& chunksLeft);
/// As many chunks as `bytes` bytes can hold: a walk over all of them, whatever overlaps, costs no more.
constexpr std::uint64_t PngChunksIn(std::uint64_t bytes) {
    constexpr std::uint64_t kSmallestPngChunk = 12; // Its length, type and checksum.
    return bytes / kSmallestPngChunk;
}
bool IsSoundJpeg(Bytes file);
bool IsSoundGif(Bytes file);

/// The image of an icon without its file: a DIB whose height counts the colour rows and the mask rows.
bool IsSoundIconDib(Bytes image);

} // namespace zorui::files

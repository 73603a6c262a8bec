// Picture files made byte by byte: a sound one of each kind that the library reads, and a table of corrupt
// ones of the kinds that hostile skins and markup hand over.
#pragma once

#include <string>
#include <vector>

namespace testing {

/// 24 bits per pixel, bottom-up, of one colour.
std::string BitmapFileOf(SIZE size, COLORREF color);
/// 8 bits per pixel, run-length encoded: the left half of each row `left`, the right half `right`.
std::string RleBitmapFileOf(SIZE size, COLORREF left, COLORREF right);
/// One opaque 32-bit image of one colour.
std::string IconFileOf(int side, COLORREF color);
/// A 1 x 1 PNG of one opaque colour, with `textChunks` empty text chunks between its header and its pixels.
std::string PngFileOf(COLORREF color, int textChunks = 0);
/// An icon file of `entries` entries of 1 x 1 at 32 bits, which all point at the one `image` behind them.
std::string IconFileSharing(const std::string& image, int entries);
/// A module's group icon of `entries` entries of 1 x 1 at 32 bits, naming the images from `firstImageId` on,
/// each `step` further: a step of 0 names one image throughout.
std::string GroupIconNaming(WORD firstImageId, std::size_t imageBytes, int entries, int step);
/// 20,000 entries that share a PNG of 100,000 chunks: any work done again for each entry shows.
std::string ManyEntriesSharingOnePng(COLORREF color);
/// 8 x 8 pixels of mid grey, in baseline JPEG.
std::string GreyJpegFile();
/// One pixel of red.
std::string RedGifFile();

struct CorruptFile {
    std::string what;
    std::string bytes;
};

/// Each file is unsound in one way: cut short, a size or an offset that points past its end, bad codes, or
/// images that overlap.
std::vector<CorruptFile> CorruptPictureFiles();

/// Bitmap resources, DIBs without a file header, whose header claims more than the resource holds.
std::vector<CorruptFile> UnsoundBitmapResources();
/// Icon files of one 16 x 16 image whose header is unsound, to be kept by a module as a group and its image.
std::vector<CorruptFile> UnsoundIconImages();

} // namespace testing

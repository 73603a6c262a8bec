// Checks of the compressed formats that OLE decodes: each segment or block lies inside the file, and the file
// goes on to its end marker.
#include "core/picture_files/checks.h"

#include <algorithm>
#include <string_view>

namespace zorui::files {
namespace {

// A marker is this byte followed by a code, one of those below.
constexpr BYTE kJpegMarkerStart = 0xFF;
constexpr BYTE kJpegStartOfImage = 0xD8;
constexpr BYTE kJpegEndOfImage = 0xD9;
constexpr BYTE kJpegStartOfScan = 0xDA;
constexpr BYTE kJpegTemporary = 0x01;
constexpr BYTE kJpegFirstRestart = 0xD0;
constexpr BYTE kJpegLastRestart = 0xD7;
constexpr BYTE kJpegStuffedZero = 0x00;
constexpr BYTE kJpegFirstFrame = 0xC0;
constexpr BYTE kJpegLastFrame = 0xCF;
/// Among the frame markers, these three are the Huffman tables, an extension and the arithmetic tables.
constexpr BYTE kJpegNotFrames[] = {0xC4, 0xC8, 0xCC};
// The length of a frame header without its components, counting the two length bytes: 2 + 1 for
// the precision + 2 + 2 for the sides + 1 for the number of components.
constexpr std::uint16_t kJpegFrameBytes = 8;
// Likewise for a scan header: 2 length bytes, 1 for the number of components and 3 that follow the
// component list.
constexpr std::uint16_t kJpegScanBytes = 6;
// Also the largest sampling factor that a component may have.
constexpr BYTE kJpegMostComponents = 4;
constexpr BYTE kJpegPrecisions[] = {8, 12};

// Both have the same length, which IsSoundGif relies on when it steps over the signature.
constexpr std::string_view kGifSignatures[] = {"GIF87a", "GIF89a"};
constexpr BYTE kGifExtension = 0x21;
constexpr BYTE kGifImage = 0x2C;
constexpr BYTE kGifTrailer = 0x3B;
constexpr BYTE kGifHasColorTable = 0x80;
constexpr BYTE kGifTableSizeBits = 0x07;
constexpr std::size_t kGifScreenBytes = 7;
constexpr std::size_t kGifImageBytes = 9;
constexpr BYTE kGifSmallestCodeSize = 2;
constexpr BYTE kGifLargestCodeSize = 8;

bool IsRestart(BYTE marker) {
    return marker >= kJpegFirstRestart && marker <= kJpegLastRestart;
}

// These markers carry no length and no segment, so nothing may be read after them as if they did.
bool IsStandalone(BYTE marker) {
    return marker == kJpegTemporary || IsRestart(marker);
}

bool IsFrame(BYTE marker) {
    return marker >= kJpegFirstFrame && marker <= kJpegLastFrame &&
           std::ranges::find(kJpegNotFrames, marker) == std::end(kJpegNotFrames);
}

/// The marker after any fill bytes; 0 when the file ends first or no marker starts here.
BYTE NextMarker(ByteCursor& jpeg) {
    if (jpeg.Byte() != kJpegMarkerStart) {
        return 0;
    }
    // Peeking leaves the code itself unread: in FF FF D8 both FF bytes are consumed here and D8 is
    // returned.
    while (jpeg.Peek() == kJpegMarkerStart) {
        jpeg.Byte();
    }
    return jpeg.Failed() ? BYTE{0} : jpeg.Byte();
}

bool IsSoundFrame(Bytes segment) {
    ByteCursor frame{segment};
    const BYTE precision = frame.Byte();
    const std::uint64_t height = frame.BigWord();
    const std::uint64_t width = frame.BigWord();
    const BYTE components = frame.Byte();
    // The sides are 64-bit, so their product can't overflow. The segment must match its component
    // count exactly: 6 bytes and 3 for each, which makes 15 for three components. A height of 0 is
    // refused, although JPEG lets a later marker supply it.
    if (frame.Failed() || std::ranges::find(kJpegPrecisions, precision) == std::end(kJpegPrecisions) || height == 0 ||
        width == 0 || width * height > kMaxPixels || components == 0 || components > kJpegMostComponents ||
        segment.size() != kJpegFrameBytes - 2 + 3u * components) {
        return false;
    }
    // The size test above guarantees three bytes for each component: an id, the sampling factors
    // and a table number. Only the factors are checked.
    for (BYTE component = 0; component < components; ++component) {
        frame.Byte();
        const BYTE sampling = frame.Byte();
        frame.Byte();
        const auto isFactor = [](int factor) { return factor >= 1 && factor <= kJpegMostComponents; };
        // The two factors share a byte: 0x21 means 2 across and 1 down and passes, while 0x05
        // fails on both halves.
        if (!isFactor(sampling >> 4) || !isFactor(sampling & 0x0F)) {
            return false;
        }
    }
    return true;
}

bool IsSoundScanHeader(Bytes segment) {
    // An empty segment counts as having no components and is refused. Three components need 4 + 2
    // * 3 = 10 bytes.
    const BYTE components = segment.empty() ? BYTE{0} : segment[0];
    return components >= 1 && components <= kJpegMostComponents &&
           segment.size() == kJpegScanBytes - 2 + 2u * components;
}

/// Steps over the coded data of a scan, to the marker that ends it. False when the file ends first.
bool SkipCodedData(ByteCursor& jpeg) {
    while (!jpeg.AtEnd()) {
        if (jpeg.Peek() != kJpegMarkerStart) {
            jpeg.Byte();
            continue;
        }
        // The position is kept so that the caller's NextMarker can read the ending marker again
        // from its first byte.
        const std::size_t markerStart = jpeg.Position();
        jpeg.Byte();
        while (jpeg.Peek() == kJpegMarkerStart) {
            jpeg.Byte();
        }
        const BYTE next = jpeg.Byte();
        if (jpeg.Failed()) {
            return false;
        }
        // FF 00 stands for a data byte of FF, and restart markers belong to the scan, so both are
        // stepped over. In 12 FF 00 34 FF D3 56 FF D9 the cursor stops at offset 7, on the FF
        // before D9.
        if (next != kJpegStuffedZero && !IsRestart(next)) {
            jpeg.MoveTo(markerStart);
            return true;
        }
    }
    return false;
}

/// The sub-blocks of a GIF extension or image, to the empty one that ends them.
bool SkipGifSubBlocks(ByteCursor& gif) {
    // Each block starts with its size: 03 a b c 00 is one block of three bytes and the end.
    // Testing Failed tells a real empty block from a file that has run out.
    for (BYTE size = gif.Byte(); size != 0 && !gif.Failed(); size = gif.Byte()) {
        gif.Skip(size);
    }
    return !gif.Failed();
}

void SkipGifColorTable(ByteCursor& gif, BYTE flags) {
    if (flags & kGifHasColorTable) {
        // The low three bits give the number of colours as a power of two, at 3 bytes each: flags
        // of 0x80 skip 6 bytes for 2 colours, 0x87 skip 768 for 256. A table that runs past the
        // end is noticed by the callers' later tests of Failed.
        gif.Skip(3u << ((flags & kGifTableSizeBits) + 1));
    }
}

bool SkipGifImage(ByteCursor& gif) {
    const Bytes descriptor = gif.Take(kGifImageBytes);
    if (gif.Failed()) {
        return false;
    }
    // Starts past the image's left and top, two words that are not checked.
    ByteCursor fields{descriptor, 4};
    const std::uint64_t width = fields.LittleWord();
    const std::uint64_t height = fields.LittleWord();
    const BYTE flags = fields.Byte();
    if (width == 0 || height == 0 || width * height > kMaxPixels) {
        return false;
    }
    SkipGifColorTable(gif, flags);
    // The order is fixed by the format: descriptor, optional colour table, code size, then the
    // coded data in sub-blocks.
    const BYTE codeSize = gif.Byte();
    return codeSize >= kGifSmallestCodeSize && codeSize <= kGifLargestCodeSize && SkipGifSubBlocks(gif);
}

} // namespace

bool IsSoundJpeg(Bytes file) {
    ByteCursor jpeg{file};
    if (NextMarker(jpeg) != kJpegStartOfImage) {
        return false;
    }
    bool hasFrame = false;
    bool hasScan = false;
    // A marker of 0 means that the file ended or something else stood where a marker was due; the
    // loop then ends and the file is refused.
    for (BYTE marker = NextMarker(jpeg); marker != 0; marker = NextMarker(jpeg)) {
        if (marker == kJpegEndOfImage) {
            // An end marker counts only after a frame and a scan. Bytes after it are not looked
            // at.
            return hasFrame && hasScan;
        }
        if (IsStandalone(marker)) {
            continue;
        }
        // The length counts its own two bytes.
        const std::uint16_t length = jpeg.BigWord();
        // A length below 2 would wrap round in the subtraction below. A second start of image is
        // refused as well.
        if (length < 2 || marker == kJpegStartOfImage) {
            return false;
        }
        const Bytes segment = jpeg.Take(length - 2u);
        if (jpeg.Failed()) {
            return false;
        }
        if (IsFrame(marker)) {
            // One frame is allowed, and it must come before the first scan; several scans may
            // follow it.
            if (hasFrame || !IsSoundFrame(segment)) {
                return false;
            }
            hasFrame = true;
        } else if (marker == kJpegStartOfScan) {
            // SkipCodedData stops in front of the next marker, which the loop then reads as usual.
            if (!hasFrame || !IsSoundScanHeader(segment) || !SkipCodedData(jpeg)) {
                return false;
            }
            hasScan = true;
        }
    }
    return false;
}

bool IsSoundGif(Bytes file) {
    const bool hasSignature = std::ranges::any_of(kGifSignatures, [file](std::string_view signature) {
        // The size is compared first, because first() needs that many bytes to be there.
        return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
    });
    if (!hasSignature) {
        return false;
    }
    ByteCursor gif{file, kGifSignatures[0].size()};
    const Bytes screen = gif.Take(kGifScreenBytes);
    if (gif.Failed()) {
        return false;
    }
    // The flags follow the screen's width and height, two words, at offset 4.
    SkipGifColorTable(gif, screen[4]);
    bool hasImage = false;
    while (!gif.Failed()) {
        const BYTE block = gif.Byte();
        if (block == kGifTrailer) {
            return hasImage && !gif.Failed();
        }
        if (block == kGifExtension) {
            // The extension's label is skipped unread, so an extension of any kind passes if its
            // sub-blocks are complete.
            gif.Byte();
            if (!SkipGifSubBlocks(gif)) {
                return false;
            }
        } else if (block == kGifImage) {
            if (!SkipGifImage(gif)) {
                return false;
            }
            // A file with extensions alone is not enough: the trailer is accepted only after at
            // least one image.
            hasImage = true;
        } else {
            return false;
        }
    }
    return false;
}

} // namespace zorui::files

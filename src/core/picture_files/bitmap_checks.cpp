// Checks of bitmap files, and of the bitmaps inside icon files.
#include "core/picture_files/checks.h"

#include <algorithm>
#include <array>
#include <climits>

namespace zorui::files {
namespace {

constexpr WORD kBitmapSignature = 0x4D42; // "BM"
/// The OS/2 header, BITMAPINFOHEADER, its two extensions with masks, then the V4 and V5 headers.
constexpr DWORD kKnownHeaderSizes[] = {sizeof(BITMAPCOREHEADER), sizeof(BITMAPINFOHEADER), 52, 56,
                                       sizeof(BITMAPV4HEADER),   sizeof(BITMAPV5HEADER)};
constexpr WORD kPaletteDepths[] = {1, 4, 8};
constexpr WORD kCoreDepths[] = {1, 4, 8, 24};
constexpr WORD kInfoDepths[] = {1, 4, 8, 16, 24, 32};
constexpr DWORD kLargestPalette = 256;
constexpr DWORD kMaskCount = 3;

/// What the header of a DIB says, whichever kind of header it is.
struct DibShape {
    /// Plain BITMAPINFOHEADER fields; biClrUsed is the number of entries in the colour table.
    BITMAPINFOHEADER header{};
    // The size given in the file. header.biSize is rewritten to that of a BITMAPINFOHEADER, so
    // only this value leads to the colour table.
    DWORD storedHeaderSize = 0;
    /// BI_BITFIELDS masks after a BITMAPINFOHEADER; larger headers hold them.
    DWORD maskBytesAfterHeader = 0;
    /// An OS/2 colour table has no fourth byte.
    DWORD tableEntrySize = sizeof(RGBQUAD);

    bool IsCore() const { return tableEntrySize == sizeof(RGBTRIPLE); }
    bool HasMasks() const { return header.biCompression == BI_BITFIELDS; }
    // A BITMAPINFOHEADER with BI_BITFIELDS has its table at 40 + 12 = 52; with 256 colours and no
    // masks, the table runs from 40 to 1064.
    DWORD TableStart() const { return storedHeaderSize + maskBytesAfterHeader; }
    std::uint64_t TableEnd() const { return TableStart() + std::uint64_t{header.biClrUsed} * tableEntrySize; }
    // The height is negative for a picture stored top-down.
    std::uint64_t Rows() const { return static_cast<std::uint64_t>(std::abs(std::int64_t{header.biHeight})); }
};

template <class Value, std::size_t size>
bool IsOneOf(Value value, const Value (&values)[size]) {
    return std::ranges::find(values, value) != std::end(values);
}

// Rows are padded to whole DWORDs: 5 pixels at 24 bits are 120 bits, which round up to 4 DWORDs,
// or 16 bytes.
std::uint64_t RowBytes(LONG width, WORD bitCount) {
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

bool HasSoundSize(LONG width, LONG height) {
    // LONG_MIN has no positive counterpart, so it must be refused before std::abs below.
    if (width < 1 || height == 0 || height == LONG_MIN) {
        return false;
    }
    // A pixel takes at most 4 bytes even with a row's padding, so this limit keeps uncompressed
    // pixels within 2^28 bytes, which fit the DWORD in biSizeImage.
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(std::abs(height)) <= kMaxPixels;
}

bool HasSoundCompression(const BITMAPINFOHEADER& header) {
    switch (header.biCompression) {
    case BI_RGB:
        return true;
    case BI_RLE8:
        // Run-length codes are defined only for bottom-up pictures, hence the positive height.
        return header.biBitCount == 8 && header.biHeight > 0;
    case BI_RLE4:
        return header.biBitCount == 4 && header.biHeight > 0;
    case BI_BITFIELDS:
        return header.biBitCount == 16 || header.biBitCount == 32;
    default:
        return false;
    }
}

/// Pictures of up to 8 bits index a table that has all their colours; deeper ones may carry a short table.
std::optional<DWORD> TableEntries(WORD bitCount, DWORD colorsUsed) {
    if (!IsOneOf(bitCount, kPaletteDepths)) {
        return colorsUsed <= kLargestPalette ? std::optional{colorsUsed} : std::nullopt;
    }
    // A count of 0 stands for the full table, which is 16 entries at 4 bits. A count above the
    // full table is refused.
    const DWORD all = 1u << bitCount;
    return colorsUsed <= all ? std::optional{colorsUsed != 0 ? colorsUsed : all} : std::nullopt;
}

/// Each mask picks bits of the pixel that no other mask picks.
bool HasSoundMasks(Bytes dib, WORD bitCount) {
    // The masks lie at offset 40 both when they follow a BITMAPINFOHEADER and when a larger header
    // contains them, so one read serves both.
    const auto masks = ReadAt<std::array<DWORD, kMaskCount>>(dib, sizeof(BITMAPINFOHEADER));
    if (!masks) {
        return false;
    }
    // The shift is 64-bit because a 32-bit one by 32 would be undefined. At 16 bits the limit is
    // 0xFFFF.
    const std::uint64_t pixelBits = (std::uint64_t{1} << bitCount) - 1;
    DWORD taken = 0;
    for (const DWORD mask : *masks) {
        // 0x7C00, 0x03E0 and 0x001F pass, as they share no bit; an empty mask does not.
        if (mask == 0 || mask > pixelBits || (mask & taken) != 0) {
            return false;
        }
        taken |= mask;
    }
    return true;
}

std::optional<DibShape> ReadCoreShape(Bytes dib) {
    const auto core = ReadAt<BITMAPCOREHEADER>(dib, 0);
    if (!core || core->bcPlanes != 1 || !IsOneOf(core->bcBitCount, kCoreDepths) ||
        !HasSoundSize(core->bcWidth, core->bcHeight)) {
        return std::nullopt;
    }
    // From here on an OS/2 header looks like any other: its fields move into a BITMAPINFOHEADER,
    // and only the stored header size and the 3-byte table entries still tell them apart.
    DibShape shape{.storedHeaderSize = sizeof(BITMAPCOREHEADER), .tableEntrySize = sizeof(RGBTRIPLE)};
    shape.header.biSize = sizeof(BITMAPINFOHEADER);
    shape.header.biWidth = core->bcWidth;
    shape.header.biHeight = core->bcHeight;
    shape.header.biPlanes = 1;
    shape.header.biBitCount = core->bcBitCount;
    shape.header.biCompression = BI_RGB;
    // This header has no colour count, so the table is the full one, or none at 24 bits. A count
    // of 0 is never refused, so the result can be read without a check.
    shape.header.biClrUsed = *TableEntries(core->bcBitCount, 0);
    return shape;
}

std::optional<DibShape> ReadInfoShape(Bytes dib, DWORD headerSize) {
    const auto header = ReadAt<BITMAPINFOHEADER>(dib, 0);
    if (!header || header->biPlanes != 1 || !IsOneOf(header->biBitCount, kInfoDepths) ||
        !HasSoundSize(header->biWidth, header->biHeight) || !HasSoundCompression(*header)) {
        return std::nullopt;
    }
    const std::optional<DWORD> entries = TableEntries(header->biBitCount, header->biClrUsed);
    if (!entries) {
        return std::nullopt;
    }
    DibShape shape{.header = *header, .storedHeaderSize = headerSize};
    // InfoFor writes only the plain header, so the size must not go on claiming the extra fields
    // of a V4 or V5 header.
    shape.header.biSize = sizeof(BITMAPINFOHEADER);
    shape.header.biClrUsed = *entries;
    shape.header.biClrImportant = 0;
    if (shape.HasMasks()) {
        if (!HasSoundMasks(dib, header->biBitCount)) {
            return std::nullopt;
        }
        shape.maskBytesAfterHeader = headerSize == sizeof(BITMAPINFOHEADER) ? kMaskCount * sizeof(DWORD) : 0;
    }
    return shape;
}

std::optional<DibShape> ReadDibShape(Bytes dib) {
    const auto headerSize = ReadAt<DWORD>(dib, 0);
    // The first DWORD decides the kind of header, and the whole header must be present before its
    // fields are used.
    if (!headerSize || !IsOneOf(*headerSize, kKnownHeaderSizes) || !Slice(dib, 0, *headerSize)) {
        return std::nullopt;
    }
    return *headerSize == sizeof(BITMAPCOREHEADER) ? ReadCoreShape(dib) : ReadInfoShape(dib, *headerSize);
}

/// How many bytes of `data` a run-length encoded picture takes, when each code stays inside the data and
/// each pixel inside the picture, and the codes end with the end of the bitmap.
std::optional<std::size_t> RleLength(Bytes data, const BITMAPINFOHEADER& header) {
    constexpr BYTE kEndOfLine = 0;
    constexpr BYTE kEndOfBitmap = 1;
    constexpr BYTE kDelta = 2;
    const std::int64_t width = header.biWidth;
    const std::int64_t height = header.biHeight;
    std::int64_t x = 0;
    std::int64_t y = 0;
    // A run may end exactly at the right edge. The row needs its own check because an end of line
    // can leave y equal to the height.
    const auto fits = [&](std::int64_t pixels) { return y < height && x + pixels <= width; };

    ByteCursor codes{data};
    // A read past the end gives zeros and fails the cursor, so data that stops before the end of
    // the bitmap leaves the loop and is refused.
    while (!codes.Failed()) {
        const BYTE count = codes.Byte();
        const BYTE code = codes.Byte();
        if (count > 0) {
            if (!fits(count)) {
                return std::nullopt;
            }
            x += count;
        } else if (code == kEndOfLine) {
            x = 0;
            // The last row may have its own end of line, so y may reach the height; any pixels
            // after that are refused by `fits`.
            if (++y > height) {
                return std::nullopt;
            }
        } else if (code == kEndOfBitmap) {
            return codes.Failed() ? std::nullopt : std::optional{codes.Position()};
        } else if (code == kDelta) {
            // A delta moves right and down by the next two bytes. Unlike an end of line, it may
            // not leave the last row.
            x += codes.Byte();
            y += codes.Byte();
            if (x > width || y >= height) {
                return std::nullopt;
            }
        } else {
            // A literal run of `code` pixels, padded to a whole number of words.
            const std::size_t bytes = header.biBitCount == 8 ? code : (code + 1u) / 2;
            if (!fits(code)) {
                return std::nullopt;
            }
            // Five pixels take 5 bytes at 8 bits and skip 6; at 4 bits they take 3 bytes and skip
            // 4.
            codes.Skip((bytes + 1) & ~std::size_t{1});
            x += code;
        }
    }
    return std::nullopt;
}

/// The pixels that follow the colour table, in `rest` of the file.
std::optional<Bytes> PixelBytes(const DibShape& shape, Bytes rest) {
    const BITMAPINFOHEADER& header = shape.header;
    if (header.biCompression != BI_RLE8 && header.biCompression != BI_RLE4) {
        // The length comes from the dimensions and not from biSizeImage, so a wrong value there
        // does no harm: 5 x 2 pixels at 24 bits need 32 bytes.
        return Slice(rest, 0, RowBytes(header.biWidth, header.biBitCount) * shape.Rows());
    }
    // A biSizeImage of 0 leaves the whole rest to the codes. Either way the result is cut to the
    // bytes that they use.
    const std::optional<Bytes> data = header.biSizeImage != 0 ? Slice(rest, 0, header.biSizeImage) : rest;
    const std::optional<std::size_t> length = data ? RleLength(*data, header) : std::nullopt;
    return length ? std::optional{data->first(*length)} : std::nullopt;
}

/// The header, masks and colour table in the form that GDI takes, with the size of the pixels.
std::vector<BYTE> InfoFor(const DibShape& shape, Bytes dib, std::size_t pixelBytes) {
    // The copies below do not check bounds, so callers first make sure that the colour table ends
    // inside `dib`.
    const DWORD maskBytes = shape.HasMasks() ? kMaskCount * sizeof(DWORD) : 0;
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + maskBytes + shape.header.biClrUsed * sizeof(RGBQUAD));
    BITMAPINFOHEADER header = shape.header;
    header.biSizeImage = static_cast<DWORD>(pixelBytes);
    std::memcpy(info.data(), &header, sizeof header);
    std::memcpy(info.data() + sizeof header, dib.data() + sizeof header, maskBytes);

    BYTE* table = info.data() + sizeof header + maskBytes;
    for (DWORD entry = 0; entry < shape.header.biClrUsed; ++entry) {
        const BYTE* stored = dib.data() + shape.TableStart() + std::size_t{entry} * shape.tableEntrySize;
        // Three bytes are copied from either kind of entry, and the fourth stays 0 from the
        // vector's initialisation.
        std::memcpy(table + std::size_t{entry} * sizeof(RGBQUAD), stored, sizeof(RGBTRIPLE));
    }
    return info;
}

} // namespace

std::optional<CheckedDib> CheckBitmapFile(Bytes file) {
    const auto fileHeader = ReadAt<BITMAPFILEHEADER>(file, 0);
    if (!fileHeader || fileHeader->bfType != kBitmapSignature) {
        return std::nullopt;
    }
    const Bytes dib = file.subspan(sizeof(BITMAPFILEHEADER));
    const std::optional<DibShape> shape = ReadDibShape(dib);
    if (!shape) {
        return std::nullopt;
    }
    // Without an offset, the pixels follow the colour table.
    const std::uint64_t tableEnd = sizeof(BITMAPFILEHEADER) + shape->TableEnd();
    const std::uint64_t pixelOffset = fileHeader->bfOffBits != 0 ? fileHeader->bfOffBits : tableEnd;
    // This also proves that the colour table lies inside the file, since it ends no later than the
    // pixels begin. A gap between the two is allowed.
    if (pixelOffset < tableEnd || pixelOffset > file.size()) {
        return std::nullopt;
    }
    const std::optional<Bytes> bits = PixelBytes(*shape, file.subspan(static_cast<std::size_t>(pixelOffset)));
    if (!bits) {
        return std::nullopt;
    }
    // `info` is a copy, but the pixels are a view of the caller's bytes, which must outlive the
    // result.
    return CheckedDib{InfoFor(*shape, dib, bits->size()), *bits};
}

std::optional<CheckedDib> CheckPackedDib(Bytes dib) {
    const std::optional<DibShape> shape = ReadDibShape(dib);
    // There is no pixel offset to compare with here, so the end of the table is checked directly,
    // before the subspan that relies on it.
    if (!shape || shape->TableEnd() > dib.size()) {
        return std::nullopt;
    }
    const std::optional<Bytes> bits = PixelBytes(*shape, dib.subspan(static_cast<std::size_t>(shape->TableEnd())));
    if (!bits) {
        return std::nullopt;
    }
    return CheckedDib{InfoFor(*shape, dib, bits->size()), *bits};
}

bool IsSoundIconDib(Bytes image) {
    const std::optional<DibShape> shape = ReadDibShape(image);
    // The height counts colour rows and mask rows together, so it must be positive and even: a 32
    // x 32 icon stores 64.
    if (!shape || shape->header.biCompression != BI_RGB || shape->header.biHeight < 2 ||
        shape->header.biHeight % 2 != 0) {
        return false;
    }
    const std::uint64_t rows = shape->Rows() / 2;
    const std::uint64_t colorBytes = RowBytes(shape->header.biWidth, shape->header.biBitCount) * rows;
    // The mask has 1 bit per pixel and padded rows of its own. At 32 x 32 and 32 bits, 4096 colour
    // bytes and 128 mask bytes must follow the table.
    const std::uint64_t maskBytes = RowBytes(shape->header.biWidth, 1) * rows;
    return Slice(image, shape->TableEnd(), colorBytes + maskBytes).has_value();
}

} // namespace zorui::files

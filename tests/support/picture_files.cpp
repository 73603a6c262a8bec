#include "support/picture_files.h"

#include "core/picture_files/icon_records.h"

#include <cstddef>
#include <cstring>

namespace testing {
namespace {

constexpr DWORD kFileHeaderBytes = sizeof(BITMAPFILEHEADER);
constexpr DWORD kInfoHeaderBytes = sizeof(BITMAPINFOHEADER);
constexpr BYTE kRleEscape = 0;
constexpr BYTE kRleEndOfLine = 0;
constexpr BYTE kRleEndOfBitmap = 1;

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string BigEndian(WORD value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

std::string BigEndian(DWORD value) {
    return BigEndian(HIWORD(value)) + BigEndian(LOWORD(value));
}

/// The checksum of a PNG chunk: CRC-32 of its type and data.
DWORD Crc32(const std::string& bytes) {
    DWORD crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<BYTE>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

DWORD Adler32(const std::string& bytes) {
    DWORD low = 1;
    DWORD high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<BYTE>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

std::string PngChunk(const char (&type)[5], const std::string& data) {
    const std::string typed = type + data;
    return BigEndian(static_cast<DWORD>(data.size())) + typed + BigEndian(Crc32(typed));
}

/// A zlib stream of one stored block: no compression needed.
std::string StoredZlib(const std::string& data) {
    const auto length = static_cast<WORD>(data.size());
    const std::string header = {0x78, 0x01, 0x01};
    return header + BytesOf(length) + BytesOf(static_cast<WORD>(~length)) + data + BigEndian(Adler32(data));
}

BITMAPINFOHEADER InfoHeader(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB) {
    return {kInfoHeaderBytes, width, height, 1, bitCount, compression, 0, 0, 0, 0, 0};
}

/// The file header, with the pixels right after the header and table that follow it.
std::string FileHeader(std::size_t headersAndTable, std::size_t pixels) {
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfSize = static_cast<DWORD>(kFileHeaderBytes + headersAndTable + pixels);
    header.bfOffBits = static_cast<DWORD>(kFileHeaderBytes + headersAndTable);
    return BytesOf(header);
}

std::string FileOf(const BITMAPINFOHEADER& header, const std::string& table, const std::string& pixels) {
    return FileHeader(sizeof header + table.size(), pixels.size()) + BytesOf(header) + table + pixels;
}

std::string Quad(COLORREF color) {
    return BytesOf(RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0});
}

std::string Rows24(SIZE size, COLORREF color) {
    std::string row;
    for (int x = 0; x < size.cx; ++x) {
        row += BytesOf(RGBTRIPLE{GetBValue(color), GetGValue(color), GetRValue(color)});
    }
    row.resize((row.size() + 3) / 4 * 4);
    std::string rows;
    for (int y = 0; y < size.cy; ++y) {
        rows += row;
    }
    return rows;
}

std::string Codes(std::initializer_list<BYTE> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string JpegSegment(BYTE marker, const std::string& contents) {
    return Codes({0xFF, marker}) + BigEndian(static_cast<WORD>(contents.size() + 2)) + contents;
}

/// One code of one bit, for the symbol 0: a DC difference of 0, or the end of a block.
std::string OneCodeHuffmanTable(BYTE classAndId) {
    std::string table = Codes({classAndId, 1});
    table.append(15, '\0');
    return table + '\0';
}

using zorui::files::GroupIconEntry;
using zorui::files::IconDirectory;
using zorui::files::IconDirectoryEntry;

/// `field` is the offset of a DWORD in an entry.
void SetEntryField(std::string& icon, int entry, std::size_t field, DWORD value) {
    std::memcpy(icon.data() + sizeof(IconDirectory) + entry * sizeof(IconDirectoryEntry) + field, &value, sizeof value);
}

/// PNG images each of which starts inside a chunk of the one before, so that every image walks the chunks of
/// all those after it: the header of the next image is the data and checksum of a text chunk.
std::string OverlappingPngsIcon(int images) {
    const std::string png = PngFileOf(RGB(255, 0, 0));
    constexpr std::size_t kHeadBytes = 8 + 25;
    const std::string head = png.substr(0, kHeadBytes);
    const std::string textHeader = BigEndian(static_cast<DWORD>(kHeadBytes - 4)) + "tEXt";
    std::string chain = head;
    for (int image = 1; image < images; ++image) {
        chain += textHeader + head;
    }
    chain += png.substr(kHeadBytes);

    std::string icon = IconFileSharing(chain, images);
    const auto first = static_cast<DWORD>(sizeof(IconDirectory) + images * sizeof(IconDirectoryEntry));
    const auto step = static_cast<DWORD>(textHeader.size() + head.size());
    for (int image = 0; image < images; ++image) {
        const DWORD offset = first + static_cast<DWORD>(image) * step;
        SetEntryField(icon, image, offsetof(IconDirectoryEntry, offset), offset);
        SetEntryField(icon, image, offsetof(IconDirectoryEntry, bytes), static_cast<DWORD>(icon.size()) - offset);
    }
    return icon;
}

} // namespace

std::string BitmapFileOf(SIZE size, COLORREF color) {
    return FileOf(InfoHeader(size.cx, size.cy, 24), {}, Rows24(size, color));
}

std::string RleBitmapFileOf(SIZE size, COLORREF left, COLORREF right) {
    BITMAPINFOHEADER header = InfoHeader(size.cx, size.cy, 8, BI_RLE8);
    header.biClrUsed = 2;
    std::string codes;
    const auto half = static_cast<BYTE>(size.cx / 2);
    for (int y = 0; y < size.cy; ++y) {
        codes += Codes({half, 0, static_cast<BYTE>(size.cx - half), 1, kRleEscape, kRleEndOfLine});
    }
    codes += Codes({kRleEscape, kRleEndOfBitmap});
    header.biSizeImage = static_cast<DWORD>(codes.size());
    return FileOf(header, Quad(left) + Quad(right), codes);
}

std::string IconFileOf(int side, COLORREF color) {
    const BITMAPINFOHEADER header = InfoHeader(side, 2 * side, 32);
    std::string image = BytesOf(header);
    for (int pixel = 0; pixel < side * side; ++pixel) {
        image += BytesOf(RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 255});
    }
    const int maskRowBytes = (side + 31) / 32 * 4;
    image.append(static_cast<std::size_t>(maskRowBytes * side), '\0');

    const WORD directory[] = {0, 1, 1};
    const auto sideByte = static_cast<char>(side);
    std::string file = BytesOf(directory);
    file += std::string{sideByte, sideByte, 0, 0} + BytesOf(WORD{1}) + BytesOf(WORD{32});
    file += BytesOf(static_cast<DWORD>(image.size())) + BytesOf(static_cast<DWORD>(file.size() + 8));
    return file + image;
}

std::string PngFileOf(COLORREF color, int textChunks) {
    constexpr BYTE kDepth = 8;
    constexpr BYTE kRgba = 6;
    constexpr BYTE kNoFilter = 0;
    const std::string signature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    std::string png =
        signature + PngChunk("IHDR", BigEndian(DWORD{1}) + BigEndian(DWORD{1}) + Codes({kDepth, kRgba, 0, 0, 0}));
    const std::string emptyText = PngChunk("tEXt", {});
    for (int chunk = 0; chunk < textChunks; ++chunk) {
        png += emptyText;
    }
    const std::string row = Codes({kNoFilter, GetRValue(color), GetGValue(color), GetBValue(color), 255});
    return png + PngChunk("IDAT", StoredZlib(row)) + PngChunk("IEND", {});
}

std::string GroupIconNaming(WORD firstImageId, std::size_t imageBytes, int entries, int step) {
    GroupIconEntry entry{.width = 1,
                         .height = 1,
                         .colorCount = 0,
                         .reserved = 0,
                         .planes = 1,
                         .bitCount = 32,
                         .bytes = static_cast<DWORD>(imageBytes),
                         .id = firstImageId};
    std::string group = BytesOf(IconDirectory{0, zorui::files::kIconType, static_cast<WORD>(entries)});
    for (int index = 0; index < entries; ++index) {
        group += BytesOf(entry);
        entry.id = static_cast<WORD>(entry.id + step);
    }
    return group;
}

std::string IconFileSharing(const std::string& image, int entries) {
    const IconDirectory directory{0, zorui::files::kIconType, static_cast<WORD>(entries)};
    const auto offset = static_cast<DWORD>(sizeof directory + entries * sizeof(IconDirectoryEntry));
    const std::string entry = BytesOf(IconDirectoryEntry{.width = 1,
                                                         .height = 1,
                                                         .colorCount = 0,
                                                         .reserved = 0,
                                                         .planes = 1,
                                                         .bitCount = 32,
                                                         .bytes = static_cast<DWORD>(image.size()),
                                                         .offset = offset});
    std::string file = BytesOf(directory);
    file.reserve(offset + image.size());
    for (int index = 0; index < entries; ++index) {
        file += entry;
    }
    return file + image;
}

std::string ManyEntriesSharingOnePng(COLORREF color) {
    return IconFileSharing(PngFileOf(color, 100000), 20000);
}

std::string GreyJpegFile() {
    constexpr BYTE kStartOfImage = 0xD8;
    constexpr BYTE kQuantization = 0xDB;
    constexpr BYTE kBaselineFrame = 0xC0;
    constexpr BYTE kHuffman = 0xC4;
    constexpr BYTE kStartOfScan = 0xDA;
    constexpr BYTE kEndOfImage = 0xD9;
    constexpr BYTE kDcTable = 0x00;
    constexpr BYTE kAcTable = 0x10;
    // A difference of 0 from the mid grey, then the end of the block: two zero bits, padded with ones.
    constexpr BYTE kOneGreyBlock = 0x3F;

    std::string quantization{'\0'};
    quantization.append(64, '\1');
    return Codes({0xFF, kStartOfImage}) + JpegSegment(kQuantization, quantization) +
           JpegSegment(kBaselineFrame, Codes({8, 0, 8, 0, 8, 1, 1, 0x11, 0})) +
           JpegSegment(kHuffman, OneCodeHuffmanTable(kDcTable)) + JpegSegment(kHuffman, OneCodeHuffmanTable(kAcTable)) +
           JpegSegment(kStartOfScan, Codes({1, 1, 0x00, 0, 63, 0})) + Codes({kOneGreyBlock, 0xFF, kEndOfImage});
}

std::string RedGifFile() {
    // One pixel of colour 0: the codes "clear", 0 and "end", three bits each.
    return std::string{"GIF89a"} + Codes({1, 0, 1, 0, 0x80, 0, 0}) + Codes({0xFF, 0, 0, 0, 0, 0}) +
           Codes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0}) + Codes({2, 2, 0x44, 0x01, 0}) + Codes({0x3B});
}

std::vector<CorruptFile> CorruptPictureFiles() {
    const std::string sound = BitmapFileOf({4, 4}, RGB(255, 0, 0));

    std::string farPixels = sound;
    const DWORD farOffset = 0x7FFFFF00;
    std::memcpy(farPixels.data() + offsetof(BITMAPFILEHEADER, bfOffBits), &farOffset, sizeof farOffset);

    BITMAPINFOHEADER shortTable = InfoHeader(4, 4, 8);
    shortTable.biClrUsed = 256;
    std::string tableTail;
    for (int entry = 0; entry < 10; ++entry) {
        tableTail += Quad(RGB(entry, 0, 0));
    }
    std::string shortTableFile = FileHeader(sizeof shortTable + 256 * sizeof(RGBQUAD), 16) + BytesOf(shortTable);
    shortTableFile += tableTail;

    const auto rle = [](std::initializer_list<BYTE> codes) {
        BITMAPINFOHEADER header = InfoHeader(4, 2, 8, BI_RLE8);
        header.biClrUsed = 1;
        return FileOf(header, Quad(RGB(0, 0, 255)), Codes(codes));
    };

    const std::string icon = IconFileOf(16, RGB(0, 0, 255));
    std::string cutShort = IconFileSharing(PngFileOf(RGB(0, 0, 255)), 2);
    SetEntryField(cutShort, 1, offsetof(IconDirectoryEntry, bytes),
                  static_cast<DWORD>(PngFileOf(RGB(0, 0, 255)).size() - 1));
    const std::string jpeg = GreyJpegFile();
    return {
        {"an empty file", {}},
        {"a file cut inside its header", sound.substr(0, 30)},
        {"64 x 64 x 24 bits claimed in 100 bytes", FileOf(InfoHeader(64, 64, 24), {}, {}).append(46, '\x7F')},
        {"a pixel offset far past the end", farPixels},
        {"30000 x 30000 x 24 bits claimed in 1000 bytes",
         FileOf(InfoHeader(30000, 30000, 24), {}, std::string(946, 'x'))},
        {"a negative width", FileOf(InfoHeader(-4, 4, 24), {}, Rows24({4, 4}, RGB(255, 0, 0)))},
        {"a colour table that runs past the end", shortTableFile},
        {"an RLE run past the end of its row", rle({10, 0, kRleEscape, kRleEndOfBitmap})},
        {"an RLE literal run past the end of the data", rle({kRleEscape, 200, 0, 0, 0, 0})},
        {"RLE codes without the end of the bitmap", rle({4, 0, kRleEscape, kRleEndOfLine})},
        {"a truncated icon", icon.substr(0, 100)},
        {"an icon whose second entry cuts their shared PNG short", cutShort},
        {"an icon of 200 PNG images that overlap, sharing their chunks", OverlappingPngsIcon(200)},
        {"a truncated JPEG", jpeg.substr(0, jpeg.size() - 3)},
    };
}

std::vector<CorruptFile> UnsoundBitmapResources() {
    const auto dib = [](LONG width, LONG height, WORD bitCount, std::size_t bytes) {
        return BytesOf(InfoHeader(width, height, bitCount)).append(bytes, '\x7F');
    };
    return {
        {"a bare header of 1000 x 1000 x 24 bits", dib(1000, 1000, 24, 0)},
        {"40 x 10 x 24 bits in 160 bytes", dib(40, 10, 24, 160)},
        {"a colour table of 256 entries in 16 bytes", dib(4, 4, 8, 16)},
    };
}

std::vector<CorruptFile> UnsoundIconImages() {
    const auto iconWith = [](std::size_t fieldOffset, DWORD value, std::size_t fieldBytes) {
        constexpr std::size_t kImageStart = 3 * sizeof(WORD) + 16;
        std::string file = IconFileOf(16, RGB(0, 255, 255));
        std::memcpy(file.data() + kImageStart + fieldOffset, &value, fieldBytes);
        return file;
    };
    return {
        {"an odd height", iconWith(offsetof(BITMAPINFOHEADER, biHeight), 33, sizeof(LONG))},
        {"9 bits a pixel", iconWith(offsetof(BITMAPINFOHEADER, biBitCount), 9, sizeof(WORD))},
        {"0x7FFFFFFF colours used", iconWith(offsetof(BITMAPINFOHEADER, biClrUsed), 0x7FFFFFFF, sizeof(DWORD))},
    };
}

} // namespace testing

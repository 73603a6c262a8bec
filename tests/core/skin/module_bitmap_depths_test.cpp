#include "core/drawing/pictures.h"

#include "support/skins.h"

#include <zorui/core/skin_source.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <cstring>

using namespace pictures;

namespace {

constexpr COLORREF kTextColor = kRed;
constexpr COLORREF kBackgroundColor = kBlue;

/// How a made-up bitmap resource stores its pixels.
struct DibFormat {
    DWORD headerSize = sizeof(BITMAPINFOHEADER);
    WORD bitCount = 24;
    DWORD compression = BI_RGB;
    bool topDown = false;
    /// For up to 8 bits a pixel, in the order of the indexes.
    std::vector<COLORREF> palette = {};
    /// Whether the header gives the size of the pixels, which run-length codes leave to the reader.
    bool sizeGiven = true;
};

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

BYTE IndexOf(const DibFormat& format, COLORREF color) {
    return static_cast<BYTE>(std::ranges::find(format.palette, color) - format.palette.begin());
}

/// One pixel of a row that is not run-length encoded, appended as the depth packs it.
void AppendPixel(std::string& row, int x, const DibFormat& format, COLORREF color) {
    const auto [red, green, blue] = std::array{GetRValue(color), GetGValue(color), GetBValue(color)};
    switch (format.bitCount) {
    case 1:
    case 4: {
        const int perByte = 8 / format.bitCount;
        if (x % perByte == 0) {
            row += '\0';
        }
        const int shift = 8 - format.bitCount * (x % perByte + 1);
        row.back() = static_cast<char>(row.back() | IndexOf(format, color) << shift);
        break;
    }
    case 8:
        row += static_cast<char>(IndexOf(format, color));
        break;
    case 16: {
        // 5 bits for each channel, or 5, 6 and 5 with masks.
        const bool wideGreen = format.compression == BI_BITFIELDS;
        const auto value =
            static_cast<WORD>(red >> 3 << (wideGreen ? 11 : 10) | green >> (wideGreen ? 2 : 3) << 5 | blue >> 3);
        row += BytesOf(value);
        break;
    }
    case 24:
        row += BytesOf(RGBTRIPLE{blue, green, red});
        break;
    default:
        row += BytesOf(RGBQUAD{blue, green, red, 0});
    }
}

/// Each pixel is a run of one; rows end with an end-of-line code.
std::string RunLengthCodes(const PixelBuffer& picture, const DibFormat& format) {
    std::string codes;
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (const Pixel pixel : picture.Row(y)) {
            const BYTE index = IndexOf(format, ToColor(pixel));
            codes += {'\1', static_cast<char>(format.bitCount == 8 ? index : index << 4 | index)};
        }
        codes += {'\0', '\0'};
    }
    return codes + std::string{'\0', '\1'};
}

std::string PixelsOf(const PixelBuffer& picture, const DibFormat& format) {
    if (format.compression == BI_RLE8 || format.compression == BI_RLE4) {
        return RunLengthCodes(picture, format);
    }
    std::string pixels;
    for (int row = 0; row < picture.Height(); ++row) {
        const int y = format.topDown ? row : picture.Height() - 1 - row;
        std::string stored;
        for (int x = 0; x < picture.Width(); ++x) {
            AppendPixel(stored, x, format, ToColor(picture.Row(y)[x]));
        }
        stored.resize((stored.size() + 3) / 4 * 4, '\0');
        pixels += stored;
    }
    return pixels;
}

std::string HeaderOf(const PixelBuffer& picture, const DibFormat& format, std::size_t pixelBytes) {
    const LONG height = format.topDown ? -picture.Height() : picture.Height();
    if (format.headerSize == sizeof(BITMAPCOREHEADER)) {
        return BytesOf(BITMAPCOREHEADER{sizeof(BITMAPCOREHEADER), static_cast<WORD>(picture.Width()),
                                        static_cast<WORD>(height), 1, format.bitCount});
    }
    BITMAPV5HEADER header{};
    header.bV5Width = picture.Width();
    header.bV5Height = height;
    header.bV5Planes = 1;
    header.bV5BitCount = format.bitCount;
    header.bV5Compression = format.compression;
    header.bV5SizeImage = format.sizeGiven ? static_cast<DWORD>(pixelBytes) : 0;
    header.bV5ClrUsed = static_cast<DWORD>(format.palette.size());
    const std::array<DWORD, 3> masks = {0xF800, 0x07E0, 0x001F};
    std::memcpy(&header.bV5RedMask, masks.data(), sizeof masks);
    header.bV5CSType = 0x73524742; // sRGB
    header.bV5Size = format.headerSize;
    std::string bytes = BytesOf(header).substr(0, format.headerSize);
    if (format.headerSize == sizeof(BITMAPINFOHEADER) && format.compression == BI_BITFIELDS) {
        bytes += BytesOf(masks);
    }
    return bytes;
}

/// A bitmap resource: a header, the colour table and the pixels, without a file header.
std::string PackedDibOf(std::string_view art, const DibFormat& format) {
    const PixelBuffer picture = Picture(art);
    const std::string pixels = PixelsOf(picture, format);
    std::string dib = HeaderOf(picture, format, pixels.size());
    for (const COLORREF color : format.palette) {
        const RGBQUAD entry{GetBValue(color), GetGValue(color), GetRValue(color), 0};
        dib += BytesOf(entry).substr(0, format.headerSize == sizeof(BITMAPCOREHEADER) ? 3 : 4);
    }
    return dib + pixels;
}

int BitsPerPixel(HBITMAP bitmap) {
    BITMAP shape{};
    ::GetObjectW(bitmap, sizeof shape, &shape);
    return shape.bmBitsPixel;
}

/// What the bitmap shows once it is copied into a DC that has the text and background colours set, as a
/// monochrome bitmap takes them.
std::string ArtDrawnFrom(HBITMAP bitmap) {
    BITMAP shape{};
    ::GetObjectW(bitmap, sizeof shape, &shape);
    const Sheet drawn{shape.bmWidth, shape.bmHeight};
    ::SetTextColor(drawn, kTextColor);
    ::SetBkColor(drawn, kBackgroundColor);
    ::BitBlt(drawn, 0, 0, shape.bmWidth, shape.bmHeight, BitmapDC{bitmap}, 0, 0, SRCCOPY);
    return drawn.Art();
}

/// A picture in black and white, drawn in the DC's colours.
std::string InDrawingColors(std::string art) {
    std::ranges::replace(art, 'k', 'r');
    std::ranges::replace(art, 'w', 'b');
    return art;
}

constexpr std::string_view kBlackAndWhite = "kwkw wwkk";
constexpr std::string_view kFourColors = "rgby bygr";

struct DepthCase {
    const char* what;
    std::string_view art;
    DibFormat format;
    /// Where the system's loader decodes the picture right, the library must make what it makes. This Wine's
    /// draws top-down pictures and run-length codes without a size in black, and takes black and white behind
    /// a V5 header for colours.
    bool systemDecodesIt = true;
};

const std::vector<COLORREF> kBlackWhite = {kBlack, kWhite};
const std::vector<COLORREF> kPalette = {kRed, kGreen, kBlue, kYellow};

/// A core header's colour table is as long as its depth allows: the four colours, then black.
std::vector<COLORREF> PaletteOf(std::size_t entries) {
    std::vector<COLORREF> palette = kPalette;
    palette.resize(entries, kBlack);
    return palette;
}

const DepthCase kDepthCases[] = {
    {"1 bit, black and white", kBlackAndWhite, {.bitCount = 1, .palette = kBlackWhite}},
    {"1 bit, white and black", kBlackAndWhite, {.bitCount = 1, .palette = {kWhite, kBlack}}},
    {"1 bit, two colours", "rgrg ggrr", {.bitCount = 1, .palette = {kRed, kGreen}}},
    {"1 bit, black and white, V5 header",
     kBlackAndWhite,
     {.headerSize = sizeof(BITMAPV5HEADER), .bitCount = 1, .palette = kBlackWhite},
     false},
    {"1 bit, black and white, top-down",
     kBlackAndWhite,
     {.bitCount = 1, .topDown = true, .palette = kBlackWhite},
     false},
    {"1 bit, black and white, core header",
     kBlackAndWhite,
     {.headerSize = sizeof(BITMAPCOREHEADER), .bitCount = 1, .palette = kBlackWhite}},
    {"4 bits", kFourColors, {.bitCount = 4, .palette = kPalette}},
    {"4 bits, core header",
     kFourColors,
     {.headerSize = sizeof(BITMAPCOREHEADER), .bitCount = 4, .palette = PaletteOf(16)}},
    {"4 bits, run-length encoded", kFourColors, {.bitCount = 4, .compression = BI_RLE4, .palette = kPalette}},
    {"8 bits", kFourColors, {.bitCount = 8, .palette = kPalette}},
    {"8 bits, core header",
     kFourColors,
     {.headerSize = sizeof(BITMAPCOREHEADER), .bitCount = 8, .palette = PaletteOf(256)}},
    {"8 bits, top-down", kFourColors, {.bitCount = 8, .topDown = true, .palette = kPalette}, false},
    {"8 bits, run-length encoded", kFourColors, {.bitCount = 8, .compression = BI_RLE8, .palette = kPalette}},
    {"8 bits, run-length encoded without a size",
     kFourColors,
     {.bitCount = 8, .compression = BI_RLE8, .palette = kPalette, .sizeGiven = false},
     false},
    {"16 bits", kFourColors, {.bitCount = 16}},
    {"16 bits, masks", kFourColors, {.bitCount = 16, .compression = BI_BITFIELDS}},
    {"16 bits, masks, V5 header",
     kFourColors,
     {.headerSize = sizeof(BITMAPV5HEADER), .bitCount = 16, .compression = BI_BITFIELDS}},
    {"24 bits", kFourColors, {.bitCount = 24}},
    {"24 bits, top-down", kFourColors, {.bitCount = 24, .topDown = true}, false},
    {"24 bits, core header", kFourColors, {.headerSize = sizeof(BITMAPCOREHEADER), .bitCount = 24}},
    {"24 bits, V5 header", kFourColors, {.headerSize = sizeof(BITMAPV5HEADER), .bitCount = 24}},
    {"32 bits", kFourColors, {.bitCount = 32}},
};

/// The bitmap has the depth and pixels that the row's picture asks for, and those that the system's loader
/// gives it where that decodes the picture right.
void CheckDecoded(HBITMAP ours, HBITMAP system, const DepthCase& row) {
    REQUIRE(ours);
    // Black and white is the one picture that becomes monochrome, whatever its header.
    const bool monochrome = row.format.bitCount == 1 && row.format.palette == kBlackWhite;
    const int screenDepth = ::GetDeviceCaps(ClientDC{nullptr}, BITSPIXEL);
    CHECK(BitsPerPixel(ours) == (monochrome ? 1 : screenDepth));
    CHECK(ArtDrawnFrom(ours) == (monochrome ? InDrawingColors(std::string{row.art}) : std::string{row.art}));
    if (row.systemDecodesIt) {
        REQUIRE(system);
        CHECK(BitsPerPixel(ours) == BitsPerPixel(system));
        CHECK(ArtDrawnFrom(ours) == ArtDrawnFrom(system));
    }
}

std::string BitmapFileOf(const std::string& dib, const DibFormat& format) {
    const std::size_t entryBytes = format.headerSize == sizeof(BITMAPCOREHEADER) ? 3 : 4;
    std::size_t pixelsAt = sizeof(BITMAPFILEHEADER) + format.headerSize + format.palette.size() * entryBytes;
    if (format.headerSize == sizeof(BITMAPINFOHEADER) && format.compression == BI_BITFIELDS) {
        pixelsAt += 3 * sizeof(DWORD);
    }
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfSize = static_cast<DWORD>(sizeof header + dib.size());
    header.bfOffBits = static_cast<DWORD>(pixelsAt);
    return BytesOf(header) + dib;
}

} // namespace

TEST_CASE("a module's bitmap that is not a DIB section is monochrome only in black and white, as the system makes it") {
    MadeUpSkin skin;
    for (UINT id = 1; const DepthCase& row : kDepthCases) {
        skin.AddResource(RT_BITMAP, id++, PackedDibOf(row.art, row.format));
    }
    skin.WriteModule(skin.ModulePath());
    CZorSkinLoadResDll source;
    REQUIRE(source.Open(skin.ModulePath().c_str()));

    for (UINT id = 1; const DepthCase& row : kDepthCases) {
        const std::string what = row.what;
        CAPTURE(what);
        const UniqueBitmap ours{source.LoadBitmap(MAKEINTRESOURCEW(id), FALSE)};
        const UniqueBitmap system{::LoadBitmapW(source.GetModule(), MAKEINTRESOURCEW(id++))};
        CheckDecoded(ours.get(), system.get(), row);
    }
}

TEST_CASE("a skin folder's bitmap that is not a DIB section is made as a module's is, and as the system makes it") {
    const TempFolder folder;
    CZorSkinLoadDirFile source;
    REQUIRE(source.Open(folder.Path().c_str()));
    for (int number = 0; const DepthCase& row : kDepthCases) {
        const std::string what = row.what;
        CAPTURE(what);
        const std::wstring name = std::to_wstring(number++) + L".bmp";
        folder.Write(name, BitmapFileOf(PackedDibOf(row.art, row.format), row.format));
        const UniqueBitmap ours{source.LoadBitmap(name.c_str(), FALSE)};
        const UniqueBitmap system{
            static_cast<HBITMAP>(::LoadImageW(nullptr, (folder / name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))};
        CheckDecoded(ours.get(), system.get(), row);
    }
}

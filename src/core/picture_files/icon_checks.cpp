// Checks of icon files and of the PNG images that newer icons hold.
#include "core/picture_files/checks.h"
#include "core/picture_files/icon_records.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace zorui::files {
namespace {

constexpr std::array<BYTE, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kPngHeaderBytes = 13;
constexpr BYTE kPngDepths[] = {1, 2, 4, 8, 16};
constexpr BYTE kPngColorTypes[] = {0, 2, 3, 4, 6};
constexpr std::uint32_t kLongestPngChunk = 0x7FFFFFFF;

constexpr std::uint32_t ChunkType(const char (&name)[5]) {
    return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
           static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

bool StartsWith(Bytes bytes, std::span<const BYTE> prefix) {
    return bytes.size() >= prefix.size() && std::ranges::equal(bytes.first(prefix.size()), prefix);
}

bool IsSoundPngHeader(Bytes data) {
    ByteCursor header{data};
    const std::uint64_t width = header.BigDword();
    const std::uint64_t height = header.BigDword();
    const BYTE depth = header.Byte();
    const BYTE colorType = header.Byte();
    const BYTE compression = header.Byte();
    const BYTE filter = header.Byte();
    const BYTE interlace = header.Byte();
    return !header.Failed() && width >= 1 && height >= 1 && width * height <= kMaxPixels &&
           std::ranges::find(kPngDepths, depth) != std::end(kPngDepths) &&
           std::ranges::find(kPngColorTypes, colorType) != std::end(kPngColorTypes) && compression == 0 &&
           filter == 0 && interlace <= 1;
}

/// How far from its start the end chunk of the PNG at the start of `bytes` ends, when it is sound: the chunks
/// follow one another to the end chunk, which follows the image data, and the header comes first. Bytes after
/// the end chunk are not the image's. Each chunk walked counts against `chunksLeft`.
std::optional<std::uint64_t> PngLength(Bytes bytes, std::uint64_t& chunksLeft) {
    if (!StartsWith(bytes, kPngSignature)) {
        return std::nullopt;
    }
    ByteCursor chunks{bytes, kPngSignature.size()};
    bool first = true;
    bool hasData = false;
    while (!chunks.Failed() && chunksLeft > 0) {
        --chunksLeft;
        const std::uint32_t length = chunks.BigDword();
        const std::uint32_t type = chunks.BigDword();
        if (length > kLongestPngChunk) {
            return std::nullopt;
        }
        const Bytes data = chunks.Take(length);
        chunks.Skip(sizeof(std::uint32_t)); // The checksum.
        if (chunks.Failed() || first != (type == ChunkType("IHDR"))) {
            return std::nullopt;
        }
        if (first && (length != kPngHeaderBytes || !IsSoundPngHeader(data))) {
            return std::nullopt;
        }
        first = false;
        hasData = hasData || type == ChunkType("IDAT");
        if (type == ChunkType("IEND")) {
            return hasData && length == 0 ? std::optional{chunks.Position()} : std::nullopt;
        }
    }
    return std::nullopt;
}

/// The PNG images of one file, each walked once however many entries lead to it. Every walk counts against
/// the chunks that the file's bytes can hold, so that chunks shared by images that overlap cost no more than a
/// walk over the file.
class PngWalker {
public:
    explicit PngWalker(Bytes file) : m_file(file), m_chunksLeft(PngChunksIn(file.size())) {}

    /// Whether a sound PNG starts at `offset` and ends within `size` bytes.
    bool IsSoundAt(std::uint64_t offset, std::uint64_t size) {
        const auto [known, added] = m_lengths.try_emplace(offset);
        if (added && offset <= m_file.size()) {
            known->second = PngLength(m_file.subspan(static_cast<std::size_t>(offset)), m_chunksLeft);
        }
        return known->second && *known->second <= size;
    }

private:
    Bytes m_file;
    std::uint64_t m_chunksLeft;
    std::unordered_map<std::uint64_t, std::optional<std::uint64_t>> m_lengths;
};

std::optional<Bytes> ImageOf(Bytes file, const IconDirectoryEntry& entry, std::uint64_t directoryEnd, PngWalker& pngs) {
    if (entry.offset < directoryEnd) {
        return std::nullopt;
    }
    const std::optional<Bytes> image = Slice(file, entry.offset, entry.bytes);
    if (!image) {
        return std::nullopt;
    }
    const bool sound =
        StartsWith(*image, kPngSignature) ? pngs.IsSoundAt(entry.offset, entry.bytes) : IsSoundIconDib(*image);
    return sound ? image : std::nullopt;
}

} // namespace

bool IsSoundPng(Bytes file) {
    std::uint64_t chunksLeft = PngChunksIn(file.size());
    return IsSoundPng(file, chunksLeft);
}

bool IsSoundPng(Bytes image, std::uint64_t& chunksLeft) {
    const std::optional<std::uint64_t> length = PngLength(image, chunksLeft);
    return length && *length <= image.size();
}

std::optional<std::vector<IconImage>> CheckIconFile(Bytes file) {
    const auto directory = ReadAt<IconDirectory>(file, 0);
    if (!directory || directory->reserved != 0 || directory->type != kIconType || directory->count == 0) {
        return std::nullopt;
    }
    const std::uint64_t directoryEnd =
        sizeof(IconDirectory) + std::uint64_t{directory->count} * sizeof(IconDirectoryEntry);
    PngWalker pngs{file};
    std::vector<IconImage> images;
    images.reserve(directory->count);
    for (WORD index = 0; index < directory->count; ++index) {
        const auto entry = ReadAt<IconDirectoryEntry>(file, sizeof(IconDirectory) + index * sizeof(IconDirectoryEntry));
        const std::optional<Bytes> image = entry ? ImageOf(file, *entry, directoryEnd, pngs) : std::nullopt;
        if (!image) {
            return std::nullopt;
        }
        images.push_back({entry->width, entry->height, entry->colorCount, entry->planes, entry->bitCount, *image});
    }
    return images;
}

} // namespace zorui::files

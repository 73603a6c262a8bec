#include "core/picture_files/module_pictures.h"

#include "core/picture_files/checks.h"
#include "core/picture_files/decoding.h"
#include "core/picture_files/icon_records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace zorui {
namespace {

using files::Bytes;

constexpr WORD kCursorType = 2;
constexpr std::array<BYTE, 4> kPngStart = {0x89, 'P', 'N', 'G'};

/// What tells icons and cursors apart in a module.
struct PictureKind {
    const wchar_t* groupType;
    const wchar_t* imageType;
    WORD directoryType;
    BOOL isIcon;
    int widthMetric;
    int heightMetric;
    /// A cursor's image starts with its hotspot.
    std::size_t hotspotBytes;
};

const PictureKind kIcons{RT_GROUP_ICON, RT_ICON, files::kIconType, TRUE, SM_CXICON, SM_CYICON, 0};
const PictureKind kCursors{RT_GROUP_CURSOR, RT_CURSOR, kCursorType, FALSE, SM_CXCURSOR, SM_CYCURSOR, 2 * sizeof(WORD)};

/// The low bits of a module loaded as data mark how it was loaded; the rest is where it is mapped.
std::uintptr_t MappingOf(HMODULE module) {
    return reinterpret_cast<std::uintptr_t>(module) & ~std::uintptr_t{3};
}

/// A module's resource directory could point anywhere: its bytes must be readable and the module's own.
bool LiesInModule(HMODULE module, Bytes bytes) {
    const BYTE* const end = bytes.data() + bytes.size();
    for (const BYTE* at = bytes.data(); at < end;) {
        MEMORY_BASIC_INFORMATION region{};
        if (::VirtualQuery(at, &region, sizeof region) != sizeof region || region.State != MEM_COMMIT ||
            (region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) != 0 ||
            reinterpret_cast<std::uintptr_t>(region.AllocationBase) != MappingOf(module)) {
            return false;
        }
        at = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

/// The bytes of a resource, as many as the module says it has, wherever its directory points.
std::optional<Bytes> FindResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type) {
    const HRSRC found = ::FindResourceW(module, name, type);
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    const HGLOBAL loaded = size != 0 ? ::LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!data || size >= files::kMaxFileBytes) {
        return std::nullopt;
    }
    return Bytes{data, size};
}

/// The bytes of a resource that lie in its module.
std::optional<Bytes> ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type) {
    const std::optional<Bytes> bytes = FindResourceBytes(module, name, type);
    return bytes && LiesInModule(module, *bytes) ? bytes : std::nullopt;
}

bool IsSoundImage(Bytes image, const PictureKind& kind, std::uint64_t& pngChunksLeft) {
    if (image.size() < kind.hotspotBytes) {
        return false;
    }
    const Bytes picture = image.subspan(kind.hotspotBytes);
    const bool png =
        picture.size() >= kPngStart.size() && std::ranges::equal(picture.first(kPngStart.size()), kPngStart);
    return png ? files::IsSoundPng(picture, pngChunksLeft) : files::IsSoundIconDib(picture);
}

/// A group whose directory and every image are sound.
struct CheckedGroup {
    /// The directory as the module holds it: what the system's chooser of an image reads.
    std::vector<BYTE> directory;
    /// The images by their resource ids.
    std::unordered_map<WORD, Bytes> images;
};

/// Where an image's bytes start and how many they are: ids that a module's directory aliases share it.
using Span = std::pair<std::uintptr_t, std::size_t>;

Bytes BytesOf(const Span& span) {
    return {reinterpret_cast<const BYTE*>(span.first), span.second};
}

std::vector<Span> DistinctImages(const CheckedGroup& group) {
    std::vector<Span> spans;
    spans.reserve(group.images.size());
    for (const auto& [id, image] : group.images) {
        spans.emplace_back(reinterpret_cast<std::uintptr_t>(image.data()), image.size());
    }
    std::ranges::sort(spans);
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    return spans;
}

/// How many bytes lie between the first image's start and the last end, for images sorted by their start.
std::uint64_t ExtentOf(const std::vector<Span>& spans) {
    const auto endOf = [](const Span& span) { return std::uint64_t{span.first} + span.second; };
    return endOf(std::ranges::max(spans, {}, endOf)) - spans.front().first;
}

/// Each distinct image is checked once, however many entries or ids lead to it, and the PNG walks of all of
/// them share one budget as large as the module's bytes they span: the work grows with the module's bytes.
bool AreSoundImages(HMODULE module, const CheckedGroup& group, const PictureKind& kind) {
    const std::vector<Span> spans = DistinctImages(group);
    if (!std::ranges::all_of(spans, [&](const Span& span) { return LiesInModule(module, BytesOf(span)); })) {
        return false;
    }
    std::uint64_t pngChunksLeft = files::PngChunksIn(ExtentOf(spans));
    return std::ranges::all_of(spans,
                               [&](const Span& span) { return IsSoundImage(BytesOf(span), kind, pngChunksLeft); });
}

std::optional<CheckedGroup> CheckGroup(HMODULE module, const wchar_t* name, const PictureKind& kind) {
    const std::optional<Bytes> group = ResourceBytes(module, name, kind.groupType);
    const auto header = group ? files::ReadAt<files::IconDirectory>(*group, 0) : std::nullopt;
    if (!header || header->reserved != 0 || header->type != kind.directoryType || header->count == 0) {
        return std::nullopt;
    }
    const std::optional<Bytes> directory =
        files::Slice(*group, 0, sizeof(files::IconDirectory) + header->count * sizeof(files::GroupIconEntry));
    if (!directory) {
        return std::nullopt;
    }
    CheckedGroup checked{{directory->begin(), directory->end()}, {}};
    for (WORD index = 0; index < header->count; ++index) {
        const auto entry = files::ReadAt<files::GroupIconEntry>(*directory, sizeof(files::IconDirectory) +
                                                                                index * sizeof(files::GroupIconEntry));
        if (checked.images.contains(entry->id)) {
            continue;
        }
        const std::optional<Bytes> image = FindResourceBytes(module, MAKEINTRESOURCEW(entry->id), kind.imageType);
        if (!image) {
            return std::nullopt;
        }
        checked.images.emplace(entry->id, *image);
    }
    return AreSoundImages(module, checked, kind) ? std::optional{std::move(checked)} : std::nullopt;
}

/// Without a size, the system's loader looks for the size of the first image. A cursor's entry holds words
/// for its sides, and counts the mask's rows in its height.
SIZE FirstImageSize(const CheckedGroup& group, const PictureKind& kind) {
    const Bytes entry = Bytes{group.directory}.subspan(sizeof(files::IconDirectory));
    if (!kind.isIcon) {
        const auto sides = files::ReadAt<std::array<WORD, 2>>(entry, 0);
        return {(*sides)[0], (*sides)[1] / 2};
    }
    return {files::IconSide(entry[0]), files::IconSide(entry[1])};
}

UniqueIcon Decode(const CheckedGroup& group, const PictureKind& kind, SIZE size, UINT flags) {
    if (flags & LR_DEFAULTSIZE) {
        size.cx = size.cx != 0 ? size.cx : ::GetSystemMetrics(kind.widthMetric);
        size.cy = size.cy != 0 ? size.cy : ::GetSystemMetrics(kind.heightMetric);
    }
    const SIZE choosing = size.cx != 0 || size.cy != 0 ? size : FirstImageSize(group, kind);
    std::vector<BYTE> directory = group.directory;
    const int id =
        ::LookupIconIdFromDirectoryEx(directory.data(), kind.isIcon, choosing.cx, choosing.cy, LR_DEFAULTCOLOR);
    const auto chosen = id > 0 && id <= MAXWORD ? group.images.find(static_cast<WORD>(id)) : group.images.end();
    if (chosen == group.images.end()) {
        return {};
    }
    return files::DecodeIconImage(chosen->second, kind.isIcon != FALSE, size);
}

UniqueIcon LoadGroup(HMODULE module, const wchar_t* name, const PictureKind& kind, SIZE size, UINT flags) {
    if (!module) {
        const UINT type = kind.isIcon ? IMAGE_ICON : IMAGE_CURSOR;
        return UniqueIcon{static_cast<HICON>(::LoadImageW(nullptr, name, type, size.cx, size.cy, flags))};
    }
    const std::optional<CheckedGroup> group = name ? CheckGroup(module, name, kind) : std::nullopt;
    return group ? Decode(*group, kind, size, flags) : UniqueIcon{};
}

} // namespace

UniqueBitmap LoadModuleBitmap(HMODULE module, const wchar_t* name, bool asDIB) {
    if (!module) {
        const UINT flags = asDIB ? LR_CREATEDIBSECTION : 0;
        return UniqueBitmap{static_cast<HBITMAP>(::LoadImageW(nullptr, name, IMAGE_BITMAP, 0, 0, flags))};
    }
    const std::optional<Bytes> resource = name ? ResourceBytes(module, name, RT_BITMAP) : std::nullopt;
    const std::optional<files::CheckedDib> dib = resource ? files::CheckPackedDib(*resource) : std::nullopt;
    return dib ? files::DecodeBitmap(*dib, asDIB) : UniqueBitmap{};
}

UniqueIcon LoadModuleIcon(HMODULE module, const wchar_t* name, SIZE size, UINT flags) {
    return LoadGroup(module, name, kIcons, size, flags);
}

UniqueIcon LoadModuleCursor(HMODULE module, const wchar_t* name, SIZE size, UINT flags) {
    return LoadGroup(module, name, kCursors, size, flags);
}

} // namespace zorui

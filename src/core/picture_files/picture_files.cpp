/*
 * Reads a picture file whole into global memory, checks the locked bytes and lets the system
 * decode only what passed. A bitmap goes from its check to DecodeBitmap, which makes either a DIB
 * section or a bitmap for the screen. An icon file's images are listed in a group directory built
 * in memory, the system picks one by size, and DecodeIconImage decodes that one. The lock is held
 * through both checking and decoding. Failures travel as empty values: a file that can't be read
 * becomes an empty view, which the checks then see. The two files:: decoders also serve pictures
 * that come from modules.
 */
#include "core/picture_files/picture_files.h"

#include "core/picture_files/checks.h"
#include "core/picture_files/decoding.h"
#include "core/picture_files/icon_records.h"

#include <zorui/toolkit/gdi.h>

namespace zorui {
namespace {

using files::Bytes;

// The format version that CreateIconFromResourceEx takes for icon and cursor resources.
constexpr DWORD kIconFormatVersion = 0x00030000;

/// The memory of a file's contents, locked for the scope.
class LockedContents : Pinned {
public:
    // The members are initialised in the order of their declaration, and each depends on the one
    // before. Null memory or a failed lock leaves a null pointer and a size of 0, so View() is
    // empty whatever size the file claims.
    explicit LockedContents(const FileContents& file)
        : m_memory(file.memory.get()), m_data(m_memory ? static_cast<BYTE*>(::GlobalLock(m_memory)) : nullptr),
          m_size(m_data ? file.size : 0) {}
    // Only a lock that succeeded is undone. The memory itself is borrowed, so the FileContents
    // must outlive this object.
    ~LockedContents() {
        if (m_data) {
            ::GlobalUnlock(m_memory);
        }
    }

    BYTE* Data() const { return m_data; }
    Bytes View() const { return {m_data, m_size}; }

private:
    HGLOBAL m_memory;
    BYTE* m_data;
    std::size_t m_size;
};

// A read that ends early counts as a failure, as ReadFile can succeed with fewer bytes than asked.
// The lock ends on return, so the caller may move the contents afterwards.
bool ReadInto(HANDLE file, const FileContents& contents) {
    const LockedContents locked{contents};
    DWORD bytesRead = 0;
    return locked.Data() && ::ReadFile(file, locked.Data(), contents.size, &bytesRead, nullptr) &&
           bytesRead == contents.size;
}

/// Other readers may share the file while it is read; writers may not.
FileContents ReadPictureFile(const wchar_t* path) {
    const HANDLE handle =
        path ? ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr) : nullptr;
    // CreateFileW reports failure as INVALID_HANDLE_VALUE; turning that into null lets one test of
    // the wrapper cover both a failed open and a null path.
    const UniqueKernelHandle file{handle != INVALID_HANDLE_VALUE ? handle : nullptr};
    LARGE_INTEGER size{};
    // The limit is applied to the 64-bit size before LowPart is taken for the whole of it, which
    // holds only below 4 GiB. An empty file is refused here too.
    if (!file || !::GetFileSizeEx(handle, &size) || size.QuadPart < 1 ||
        static_cast<std::uint64_t>(size.QuadPart) >= files::kMaxFileBytes) {
        return {};
    }
    // A failed allocation needs no test here: the lock in ReadInto then gives no data and the read
    // counts as failed.
    FileContents contents{UniqueGlobal{::GlobalAlloc(GMEM_MOVEABLE, size.LowPart)}, size.LowPart};
    return ReadInto(handle, contents) ? std::move(contents) : FileContents{};
}

/// A DIB section has no compression and no masks of its own: the pixels are converted into it.
std::vector<BYTE> SectionInfoFor(const files::CheckedDib& dib) {
    BITMAPINFOHEADER header = dib.Header();
    // With BI_BITFIELDS three colour masks stand between the header and any colours. They are left
    // out: 40 bytes of header and 12 of masks, 52 in all, become an info of 40 bytes.
    const std::size_t maskBytes = header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    header.biCompression = BI_RGB;
    // BI_RGB allows a size of 0, while the size of compressed data would not fit the section.
    header.biSizeImage = 0;
    std::vector<BYTE> info(dib.info.size() - maskBytes);
    std::memcpy(info.data(), &header, sizeof header);
    std::memcpy(info.data() + sizeof header, dib.info.data() + sizeof header + maskBytes, info.size() - sizeof header);
    return info;
}

UniqueBitmap DecodeSection(const files::CheckedDib& dib, HDC screen) {
    const std::vector<BYTE> info = SectionInfoFor(dib);
    void* bits = nullptr;
    // The section's own info describes plain pixels; SetDIBits below gets the picture's original
    // info, masks and compression included, and converts between the two.
    UniqueBitmap section{::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                                            &bits, nullptr, 0)};
    // A negative height marks rows stored from the top down, but SetDIBits takes a plain count of
    // rows.
    const auto rows = static_cast<UINT>(std::abs(dib.Header().biHeight));
    if (!section || ::SetDIBits(screen, section.get(), 0, rows, dib.bits.data(), dib.Info(), DIB_RGB_COLORS) == 0) {
        return {};
    }
    return section;
}

/// Two colours, black and then white, whichever header held them.
bool IsBlackAndWhite(const files::CheckedDib& dib) {
    const BITMAPINFOHEADER& header = dib.Header();
    // Both tests come before the colours are read, so that there are two entries to read. A
    // picture with white first and black second is not a match.
    if (header.biBitCount != 1 || header.biClrUsed != 2) {
        return false;
    }
    const RGBQUAD* colors = dib.Info()->bmiColors;
    const auto rgb = [](const RGBQUAD& color) { return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue); };
    return rgb(colors[0]) == RGB(0, 0, 0) && rgb(colors[1]) == RGB(255, 255, 255);
}

/// Compatible with the screen, or monochrome for a black and white picture, as the system's own loader makes
/// it: hosts draw such a bitmap in the text and background colours of their DC.
UniqueBitmap DecodeDeviceBitmap(const files::CheckedDib& dib, HDC screen) {
    const int width = dib.Header().biWidth;
    const int height = std::abs(dib.Header().biHeight);
    // The sides passed here must be positive, so the sign of the height is dropped; SetDIBits
    // still learns the order of the rows from the picture's info.
    UniqueBitmap bitmap{IsBlackAndWhite(dib) ? ::CreateBitmap(width, height, 1, 1, nullptr)
                                             : ::CreateCompatibleBitmap(screen, width, height)};
    if (!bitmap || ::SetDIBits(screen, bitmap.get(), 0, static_cast<UINT>(height), dib.bits.data(), dib.Info(),
                               DIB_RGB_COLORS) == 0) {
        return {};
    }
    return bitmap;
}

/// The images are numbered from 1.
std::vector<BYTE> GroupDirectoryOf(const std::vector<files::IconImage>& images) {
    // The records are packed to 6 and 14 bytes, so two images take 6 + 2 * 14 = 34 bytes, with the
    // second entry at 20. The count and the ids are WORDs, which bounds how many images fit.
    std::vector<BYTE> directory(sizeof(files::IconDirectory) + images.size() * sizeof(files::GroupIconEntry));
    const files::IconDirectory header{0, files::kIconType, static_cast<WORD>(images.size())};
    std::memcpy(directory.data(), &header, sizeof header);
    for (std::size_t index = 0; index < images.size(); ++index) {
        const files::IconImage& image = images[index];
        // An id is the image's index plus 1, which keeps 0 free for the system's answer that
        // nothing was found. DecodeIcon turns the id back into an index.
        const files::GroupIconEntry entry{.width = image.width,
                                          .height = image.height,
                                          .colorCount = image.colorCount,
                                          .reserved = 0,
                                          .planes = image.planes,
                                          .bitCount = image.bitCount,
                                          .bytes = static_cast<DWORD>(image.image.size()),
                                          .id = static_cast<WORD>(index + 1)};
        std::memcpy(directory.data() + sizeof header + index * sizeof entry, &entry, sizeof entry);
    }
    return directory;
}

/// Without a size, the system's loader looks for the size of the first image.
SIZE ChoosingSize(const std::vector<files::IconImage>& images, SIZE requested) {
    // One side other than 0 is enough to keep the request as it is: 32 x 0 is passed on unchanged.
    // The fallback below needs at least one image.
    if (requested.cx != 0 || requested.cy != 0) {
        return requested;
    }
    return {files::IconSide(images.front().width), files::IconSide(images.front().height)};
}

UniqueIcon DecodeIcon(const std::vector<files::IconImage>& images, SIZE size) {
    std::vector<BYTE> directory = GroupDirectoryOf(images);
    const SIZE choosing = ChoosingSize(images, size);
    const int id = ::LookupIconIdFromDirectoryEx(directory.data(), TRUE, choosing.cx, choosing.cy, LR_DEFAULTCOLOR);
    // The id is checked before it becomes an index: of three images, id 3 leads to images[2],
    // while 0 or 4 gives no icon.
    if (id < 1 || static_cast<std::size_t>(id) > images.size()) {
        return {};
    }
    // The requested size is passed, not the one used for choosing, so 0 x 0 keeps the chosen
    // image's own size.
    return files::DecodeIconImage(images[static_cast<std::size_t>(id) - 1].image, true, size);
}

// One format that accepts the bytes is enough; the checks run in this order and stop at the first
// success.
bool IsSoundOlePicture(Bytes file) {
    return files::IsSoundJpeg(file) || files::IsSoundGif(file) || files::CheckBitmapFile(file).has_value() ||
           files::CheckIconFile(file).has_value();
}

} // namespace

UniqueBitmap files::DecodeBitmap(const CheckedDib& dib, bool asDIB) {
    const ClientDC screen{nullptr};
    return asDIB ? DecodeSection(dib, screen) : DecodeDeviceBitmap(dib, screen);
}

// For a cursor, the image must still start with its hotspot, as in a cursor resource; isIcon tells
// the system which layout to expect.
UniqueIcon files::DecodeIconImage(Bytes image, bool isIcon, SIZE size) {
    // A copy, which starts on an address that the system may read a header from.
    std::vector<BYTE> copy(image.begin(), image.end());
    return UniqueIcon{::CreateIconFromResourceEx(copy.data(), static_cast<DWORD>(copy.size()), isIcon,
                                                 kIconFormatVersion, size.cx, size.cy, LR_DEFAULTCOLOR)};
}

UniqueBitmap LoadBitmapFile(const wchar_t* path, bool asDIB) {
    const FileContents file = ReadPictureFile(path);
    // Declared after the file, so it is destroyed first: the memory is unlocked before it is
    // freed.
    const LockedContents view{file};
    const std::optional<files::CheckedDib> dib = files::CheckBitmapFile(view.View());
    return dib ? files::DecodeBitmap(*dib, asDIB) : UniqueBitmap{};
}

UniqueIcon LoadIconFile(const wchar_t* path, int width, int height) {
    const FileContents file = ReadPictureFile(path);
    const LockedContents view{file};
    const std::optional<std::vector<files::IconImage>> images = files::CheckIconFile(view.View());
    return images ? DecodeIcon(*images, {width, height}) : UniqueIcon{};
}

FileContents ReadOlePictureFile(const wchar_t* path) {
    FileContents file = ReadPictureFile(path);
    // The temporary lock ends with this statement, so the memory is already unlocked when it is
    // handed to the caller.
    const bool sound = IsSoundOlePicture(LockedContents{file}.View());
    return sound ? std::move(file) : FileContents{};
}

} // namespace zorui

#include <zorui/toolkit/pixel_buffer.h>

#include <limits>

namespace zorui {
namespace {

constexpr WORD kBitsPerPixel = 32;
constexpr std::uint64_t kMaxPixels = std::numeric_limits<int>::max() / sizeof(Pixel);

BITMAPINFO TopDownFormat(SIZE size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = kBitsPerPixel;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

} // namespace

PixelBuffer::PixelBuffer(SIZE size) {
    const auto count = static_cast<std::uint64_t>(size.cx) * static_cast<std::uint64_t>(size.cy);
    if (size.cx <= 0 || size.cy <= 0 || count > kMaxPixels) {
        return;
    }
    const BITMAPINFO format = TopDownFormat(size);
    void* bits = nullptr;
    m_bitmap.reset(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (m_bitmap) {
        m_size = size;
        m_pixels = {static_cast<Pixel*>(bits), static_cast<std::size_t>(count)};
    }
}

PixelBuffer PixelBuffer::FromBitmap(HBITMAP bitmap) {
    BITMAP source{};
    if (::GetObjectType(bitmap) != OBJ_BITMAP || !::GetObjectW(bitmap, sizeof source, &source)) {
        return {};
    }
    PixelBuffer copy{{source.bmWidth, source.bmHeight}};
    BITMAPINFO format = TopDownFormat(copy.m_size);
    const UniqueDC dc{::CreateCompatibleDC(nullptr)};
    if (!copy || !::GetDIBits(dc.get(), bitmap, 0, copy.Height(), copy.m_pixels.data(), &format, DIB_RGB_COLORS)) {
        return {};
    }
    return copy;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    m_bitmap = std::move(other.m_bitmap);
    m_size = std::exchange(other.m_size, {});
    m_pixels = std::exchange(other.m_pixels, {});
    return *this;
}

std::span<Pixel> PixelBuffer::Pixels() const {
    ::GdiFlush();
    return m_pixels;
}

UniqueBitmap PixelBuffer::TakeBitmap() {
    m_size = {};
    m_pixels = {};
    return std::move(m_bitmap);
}

} // namespace zorui

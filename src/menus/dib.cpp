#include <zorui/menus/dib.h>

#include "core/picture_files/module_pictures.h"
#include "core/picture_files/picture_files.h"

#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

using namespace zorui;

namespace {

constexpr WORD kTrueColorDepth = 24;
constexpr WORD kDeepestPalette = 8;

/// Leaves room for the header and the largest colour table within a signed 32-bit size.
constexpr std::uint64_t kMaxImageBytes =
    std::numeric_limits<std::int32_t>::max() - sizeof(BITMAPINFOHEADER) - (sizeof(RGBQUAD) << kDeepestPalette);

WORD SupportedDepth(WORD bitCount) {
    for (const WORD depth : {WORD{1}, WORD{4}, kDeepestPalette}) {
        if (bitCount <= depth) {
            return depth;
        }
    }
    return kTrueColorDepth;
}

std::uint64_t RowBytes(int width, WORD depth) {
    return (static_cast<std::uint64_t>(width) * depth + 31) / 32 * 4;
}

} // namespace

CDib& CDib::operator=(const CDib& other) {
    other.CopyTo(*this);
    return *this;
}

BOOL CDib::Create(int width, int height, WORD bitCount) {
    Free();
    if (width < 1 || height < 1) {
        return FALSE;
    }
    const WORD depth = SupportedDepth(bitCount);
    const std::uint64_t imageBytes = RowBytes(width, depth) * static_cast<std::uint64_t>(height);
    if (imageBytes > kMaxImageBytes) {
        return FALSE;
    }

    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = depth;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(imageBytes);
    return Allocate(header);
}

BOOL CDib::Allocate(const BITMAPINFOHEADER& header) {
    m_header = header;
    m_block.reset(new (std::nothrow) BYTE[GetSize()]);
    if (!m_block) {
        Free();
        return FALSE;
    }
    std::memcpy(m_block.get(), &m_header, sizeof(m_header));
    return TRUE;
}

BOOL CDib::CreateFromBitmap(HBITMAP bitmap, WORD bitCount) {
    const SIZE size = BitmapSize(bitmap);
    if (!Create(size.cx, size.cy, bitCount)) {
        return FALSE;
    }
    const ClientDC screen{nullptr};
    if (::GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), GetBits(), Info(), DIB_RGB_COLORS) != size.cy) {
        Free();
        return FALSE;
    }
    return TRUE;
}

BOOL CDib::LoadFile(const wchar_t* path) {
    return CreateFromBitmap(LoadBitmapFile(path, true).get(), kTrueColorDepth);
}

BOOL CDib::LoadResource(WORD id, HINSTANCE module) {
    return LoadFromModule(module, MAKEINTRESOURCEW(id));
}

BOOL CDib::LoadResource32(WORD id, HINSTANCE module) {
    return LoadResource(id, module);
}

BOOL CDib::LoadFromModule(HINSTANCE module, const wchar_t* name) {
    return CreateFromBitmap(LoadModuleBitmap(module, name, true).get(), kTrueColorDepth);
}

BOOL CDib::CopyTo(CDib& target) const {
    if (&target == this) {
        return TRUE;
    }
    target.Free();
    if (IsEmpty()) {
        return TRUE;
    }
    if (!target.Allocate(m_header)) {
        return FALSE;
    }
    std::copy_n(m_block.get(), GetSize(), target.m_block.get());
    return TRUE;
}

void CDib::Free() {
    m_block.reset();
    m_header = {};
}

BOOL CDib::Draw(HDC dc, int x, int y) const {
    if (IsEmpty() || !dc) {
        return FALSE;
    }
    const ScopedStretchMode mode{dc, COLORONCOLOR};
    const auto width = static_cast<DWORD>(GetWidth());
    const auto height = static_cast<DWORD>(GetHeight());
    ::SetDIBitsToDevice(dc, x, y, width, height, 0, 0, 0, height, GetBits(), Info(), DIB_RGB_COLORS);
    return TRUE;
}

BOOL CDib::Stretch(HDC dc, int x, int y, int width, int height) const {
    if (IsEmpty() || !dc) {
        return FALSE;
    }
    const ScopedStretchMode mode{dc, COLORONCOLOR};
    ::StretchDIBits(dc, x, y, width, height, 0, 0, GetWidth(), GetHeight(), GetBits(), Info(), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

BOOL CDib::StretchRect(HDC dc, int left, int top, int right, int bottom) const {
    return Stretch(dc, left, top, right - left, bottom - top);
}

BYTE* CDib::GetBits() const {
    return IsEmpty() ? nullptr : m_block.get() + m_header.biSize + GetPaletteSize();
}

DWORD CDib::GetRowBytes() const {
    return static_cast<DWORD>(RowBytes(GetWidth(), GetBitCount()));
}

WORD CDib::GetPaletteEntries() const {
    const WORD depth = GetBitCount();
    return depth > 0 && depth <= kDeepestPalette ? static_cast<WORD>(1u << depth) : WORD{0};
}

BITMAPINFO* CDib::Info() const {
    return reinterpret_cast<BITMAPINFO*>(m_block.get());
}

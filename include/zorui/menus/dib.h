// A packed device-independent bitmap: header, colour table and bottom-up rows in one block.
#pragma once

#include <zorui/export.h>

#include <memory>

class ZORUI_API CDib {
public:
    CDib() = default;
    CDib(const CDib& other) { other.CopyTo(*this); }
    CDib& operator=(const CDib& other);

    /// The depth is rounded up to 1, 4, 8 or 24 bits; more than 24 become 24. The pixels are not set.
    /// On failure, here and below, the bitmap is left empty.
    BOOL Create(int width, int height, WORD bitCount);
    BOOL CreateFromBitmap(HBITMAP bitmap, WORD bitCount);

    /// All three give 24 bits.
    BOOL LoadFile(const wchar_t* path);
    BOOL LoadResource(WORD id, HINSTANCE module);
    BOOL LoadResource32(WORD id, HINSTANCE module);

    BOOL CopyTo(CDib& target) const;
    void Free();

    /// These return FALSE for an empty bitmap or a null DC.
    BOOL Draw(HDC dc, int x, int y) const;
    BOOL Stretch(HDC dc, int x, int y, int width, int height) const;
    BOOL StretchRect(HDC dc, int left, int top, int right, int bottom) const;

    BOOL IsEmpty() const { return m_block == nullptr; }
    /// The bottom row; null when empty.
    BYTE* GetBits() const;
    /// Of the whole block, in bytes.
    DWORD GetSize() const { return m_header.biSize + GetPaletteSize() + m_header.biSizeImage; }
    int GetWidth() const { return m_header.biWidth; }
    int GetHeight() const { return m_header.biHeight; }
    WORD GetBitCount() const { return m_header.biBitCount; }
    DWORD GetRowBytes() const;
    DWORD GetBytesPerPixel() const { return GetBitCount() / 8u; }
    WORD GetPaletteEntries() const;
    DWORD GetPaletteSize() const { return GetPaletteEntries() * DWORD{sizeof(RGBQUAD)}; }

private:
    BOOL Allocate(const BITMAPINFOHEADER& header);
    BOOL LoadFromModule(HINSTANCE module, const wchar_t* name);
    BITMAPINFO* Info() const;

    std::unique_ptr<BYTE[]> m_block;
    BITMAPINFOHEADER m_header{};
};

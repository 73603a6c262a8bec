// Drawing into a 32-bit bitmap without ruining its alpha channel, as plain GDI calls do.
#pragma once

#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <optional>

/// Edits a copy of one image and writes it back in its destructor. The image is either the bitmap
/// selected into a memory DC, which must not be drawn on meanwhile, or one cell of a strip.
/// Coordinates count from the image's top-left. Each operation returns whether it drew.
class ZORUI_API CZorUIAlphaTextBitmap {
public:
    explicit CZorUIAlphaTextBitmap(HDC target) : CZorUIAlphaTextBitmap(nullptr, 0, target, TRUE) {}
    /// Edits the bitmap of `target` when `fromDC` is set, else cell `index` of `strip` (cell 0 when out
    /// of range). Either must outlive this object.
    CZorUIAlphaTextBitmap(CZorAlphaStrip* strip, int index, HDC target, BOOL fromDC);
    ~CZorUIAlphaTextBitmap();
    CZorUIAlphaTextBitmap(const CZorUIAlphaTextBitmap&) = delete;
    CZorUIAlphaTextBitmap& operator=(const CZorUIAlphaTextBitmap&) = delete;

    /// False when there was no image to edit: an empty strip, or a DC without a 32-bit bitmap.
    BOOL IsValid() const { return static_cast<bool>(m_work); }

    /// Blends text in at opacity `alpha`; `blur` then softens the whole image. A null font is the UI
    /// font at 8 points.
    BOOL DrawText(const wchar_t* text, UINT format, RECT* rect, COLORREF textColor, HFONT font = nullptr,
                  BYTE alpha = 255, BOOL blur = FALSE, COLORREF ignored = 0);

    /// Composites a bitmap by its alpha (opaque when it has none), leaving out ZOR_COLOR_KEY.
    BOOL DrawBmp(HBITMAP bitmap, int x, int y);

    /// An opaque dotted frame. The rectangle must fit the image.
    BOOL DrawFocusRect(RECT rect);

    /// Composites one image of another strip (the first when out of range). Only when editing a strip.
    BOOL DrawStripImage(const CZorAlphaStrip* source, int index, int x, int y, int ignored1 = 0, int ignored2 = 0);

private:
    void BorrowBitmapOf(HDC target);

    zorui::PixelBuffer m_work;
    CZorAlphaStrip m_image;
    int m_index = 0;
    /// Stands in the target DC while its own bitmap is edited.
    zorui::UniqueBitmap m_replacement;
    std::optional<zorui::ScopedSelect> m_replacementSelection;
};

/// New objects for the caller to delete; null when memory runs out.
ZORUI_API CZorUIAlphaTextBitmap* CreateAlphaTextBitmap(HDC target);
ZORUI_API CZorUIAlphaTextBitmap* CreateAlphaTextBitmapFromStrip(CZorAlphaStrip* strip, int index);

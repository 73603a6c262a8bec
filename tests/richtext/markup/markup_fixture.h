// A markup engine with a canvas to draw on, and GDI's own idea of how large text is.
#pragma once

#include "support/testing.h"

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/gdi.h>

namespace testing {

/// Ten points at 96 DPI.
constexpr int kBodySize = 13;
constexpr const wchar_t* kPicturesModule = L"markup_pictures.dll";

inline UniqueFont BodyFont(int size = kBodySize, int weight = FW_NORMAL) {
    return UniqueFont{::CreateFontW(size, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, L"Tahoma")};
}

inline SIZE TextSize(std::wstring_view text, int size = kBodySize, int weight = FW_NORMAL) {
    const ClientDC screen{nullptr};
    const UniqueFont font = BodyFont(size, weight);
    const ScopedSelect selected{screen, font.get()};
    return TextExtent(screen, text);
}

inline int TextWidth(std::wstring_view text) {
    return TextSize(text).cx;
}

inline int LineHeight() {
    return TextSize(L"x").cy;
}

inline std::wstring Number(const void* handle) {
    return std::to_wstring(reinterpret_cast<std::intptr_t>(handle));
}

inline std::wstring Repeated(std::wstring_view text, int count) {
    std::wstring result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

/// `<ilst index=0>` to `<ilst index=2>` are red, green and blue squares of 10 pixels.
struct MarkupFixture {
    MarkupFixture() { drawer.SetImageList(images.get()); }

    /// Without the extra pixel that PreMeasure adds.
    SIZE Measure(const std::wstring& markup) {
        SIZE size{};
        drawer.PreMeasure(canvas, markup.c_str(), &size);
        return {size.cx - 1, size.cy - 1};
    }

    /// Measures, then draws at the origin into `width`: by default the maximum width, else the measured one.
    SIZE Draw(const std::wstring& markup, int width = 0) {
        const SIZE size = Measure(markup);
        const int natural = drawer.GetMaxWidth() != 0 ? drawer.GetMaxWidth() : size.cx;
        area = {0, 0, width != 0 ? width : natural, size.cy};
        Repaint();
        return size;
    }

    void Repaint() {
        FillSolid(canvas, canvas.Bounds(), kWhite);
        drawer.DrawInRect(canvas, &area);
    }

    /// The distinct pieces of the last draw, joined by spaces.
    std::wstring Drawn() const {
        wchar_t text[2048];
        drawer.GetDrawnText(text, std::size(text));
        return text;
    }

    bool LooksAlike(const std::wstring& markup, const std::wstring& other) {
        Draw(markup);
        const Canvas first{canvas.Buffer().Bitmap()};
        Draw(other);
        return canvas.SameColorsAs(first);
    }

    UniqueImageList images = MakeImageList({10, 10}, {kRed, kGreen, kBlue});
    Canvas canvas{SIZE{240, 120}};
    CZorUIHtmlDrawer drawer;
    RECT area{};
};

} // namespace testing

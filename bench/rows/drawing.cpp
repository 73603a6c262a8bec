#include "bench.h"
#include "support/canvas.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/effects.h>
#include <zorui/core/resource_module.h>

#include <algorithm>
#include <vector>

using namespace testing;
using namespace zorui;

namespace {

double StretchCaption() {
    const Canvas target{{1920, 30}};
    const UniqueBitmap picture = MakeStrip({10, 30}, {kRed, kGreen, kBlue, kYellow});
    const Canvas source{picture.get()};
    ::SetStretchBltMode(target, COLORONCOLOR);
    return bench::Ratio([&] { ZorUI_DrawStretchImageEx(target, picture.get(), 0, 0, 1920, 30, FALSE); },
                        [&] { ::StretchBlt(target, 0, 0, 1920, 30, source, 0, 0, 40, 30, SRCCOPY); });
}

double ShapeOfWindow() {
    constexpr SIZE kSize{800, 600};
    const UniqueBitmap picture = MakeStrip(kSize, {ZOR_COLOR_KEY});
    ::RoundRect(BitmapDC{picture.get()}, 0, 0, kSize.cx, kSize.cy, 24, 24);

    const ClientDC screen{nullptr};
    std::vector<Pixel> pixels(kSize.cx * kSize.cy);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, kSize.cx, kSize.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return bench::Ratio(
        [&] { const UniqueRegion shape{ZorUI_BitmapToRegion(picture.get(), ZOR_COLOR_KEY, 0)}; },
        [&] { ::GetDIBits(screen, picture.get(), 0, kSize.cy, pixels.data(), &format, DIB_RGB_COLORS); });
}

/// Both sides select their font and put the old one back.
double TextInLibraryFont() {
    constexpr const wchar_t* kText = L"Quarterly figures, final";
    const Canvas ours{{200, 20}};
    const Canvas theirs{{200, 20}};
    const UniqueFont font{GetDefaultUIFont(FALSE, 9)};
    RECT bounds = ours.Bounds();
    return bench::Ratio([&] { ZorUI_DrawText(ours, kText, &bounds, 0, ZOR_ALIGN_LEFT, kBlack, nullptr, FALSE); },
                        [&] {
                            const ScopedTextStyle style{theirs, font.get(), kBlack};
                            ::DrawTextW(theirs, kText, -1, &bounds, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
                        });
}

/// The worst of a small kernel, and of one that grows with the picture.
double SoftShadowGrowth() {
    const Canvas target{{400, 400}};
    const UniqueBitmap mask = MakeStrip({400, 400}, {kBlack});
    const auto shadow = [&](int side, int kernel) {
        return [&, side, kernel] { DrawBitmapShadow(target, 0, 0, side, side, mask.get(), TRUE, kernel, kernel); };
    };
    return std::max(bench::Ratio(shadow(400, 7), shadow(200, 7)), bench::Ratio(shadow(400, 101), shadow(200, 51)));
}

const bench::Row stretch{"drawing: 40 x 30 stretched to 1920 x 30 / StretchBlt", 3.0, StretchCaption};
const bench::Row region{"drawing: region of 800 x 600 / GetDIBits", 5.0, ShapeOfWindow};
const bench::Row text{"drawing: text in the library's font / SelectObject and DrawTextW", 1.5, TextInLibraryFont};
const bench::Row softShadow{"drawing: soft shadow of 4 times the pixels / of 1", 5.0, SoftShadowGrowth};

} // namespace

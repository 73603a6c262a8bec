#include "mixin_host.h"

#include <zorui/c_api.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/toolkit/gdi.h>

#include <numeric>

namespace {

using BitmapHost = MixinHost<CZorBmpWndMap>;

/// Two cells of 10 x 10: red with a magenta left column, and blue.
UniqueBitmap MakeNotchedStrip() {
    UniqueBitmap strip = MakeStrip({10, 10}, {kRed, kBlue});
    FillSolid(BitmapDC{strip.get()}, {0, 0, 1, 10}, kMagenta);
    return strip;
}

} // namespace

TEST_CASE("mixin: the bitmap window takes its settings by message and passes on what it rejects") {
    HostWindow parent;
    const UniqueBitmap strip = MakeStrip({4, 4}, {kRed, kGreen, kBlue, kCyan, kYellow});
    const UniqueImageList images = MakeImageList({4, 4}, {kRed, kGreen});
    BitmapHost host{0u};
    host.Create(parent, {0, 0, 4, 4});
    host.UpdateWindow();

    host.Send(ZOR_UM_BMPWND_SETBITMAP, strip.get(), MAKELPARAM(0, ZOR_BMPWND_NOREDRAW));
    CHECK(host.Take(ZOR_UM_BMPWND_SETBITMAP).size() == 1);
    host.Send(ZOR_UM_BMPWND_SETBITMAP, strip.get(), MAKELPARAM(5, ZOR_BMPWND_NOREDRAW));
    CHECK(host.Take(ZOR_UM_BMPWND_SETBITMAP).empty());
    CHECK(!::GetUpdateRect(host, nullptr, FALSE));
    host.Send(ZOR_UM_BMPWND_SETBITMAP, strip.get(), 3);
    CHECK(host.Take(ZOR_UM_BMPWND_SETBITMAP).size() == 1);
    CHECK(host.SetBitmap(reinterpret_cast<HBITMAP>(DefaultGuiFont()), 1) == nullptr);
    CHECK(host.GetBitmapCount() == 5);

    host.Send(ZOR_UM_BMPWND_SETCURIMAGE, 7);
    host.Send(ZOR_UM_BMPWND_SETCURIMAGE, -1);
    CHECK(host.Send(ZOR_UM_BMPWND_GETCURIMAGE) == 2);
    CHECK(Canvas::AsShown(host).Count(kBlue) == 16);

    host.Send(ZOR_UM_BMPWND_SETSTYLE, ZOR_BMPWND_NOREGION);
    host.Send(ZOR_UM_BMPWND_SETIMAGELIST, images.get());
    CHECK(host.Take(ZOR_UM_BMPWND_SETIMAGELIST).size() == 1);
    CHECK(Canvas::AsShown(host).Count(kRed) == 16);

    CHECK(host.Send<HBITMAP>(ZOR_UM_BMPWND_GETPROPERTY, ZOR_UM_BMPWND_SETBITMAP) == strip.get());
    CHECK(host.Send<HIMAGELIST>(ZOR_UM_BMPWND_GETPROPERTY, ZOR_UM_BMPWND_SETIMAGELIST) == images.get());
    CHECK(host.Send(ZOR_UM_BMPWND_GETPROPERTY, ZOR_UM_BMPWND_SETSTYLE) == ZOR_BMPWND_NOREGION);
    CHECK(host.Send(ZOR_UM_BMPWND_GETPROPERTY, ZOR_UM_BMPWND_SETCURIMAGE) == 0);
    host.Send(ZOR_UM_BMPWND_GETPROPERTY, ZOR_UM_BMPWND_GETCURIMAGE);
    CHECK(host.Take(ZOR_UM_BMPWND_GETPROPERTY).size() == 1);
}

TEST_CASE("mixin: the bitmap window's style decides its size and shape") {
    HostWindow parent;
    const UniqueBitmap strip = MakeNotchedStrip();
    const struct {
        UINT style;
        SIZE size;
        std::optional<RECT> shape;
    } cases[] = {
        {0, {40, 20}, {}},
        {ZOR_BMPWND_AUTOSIZE, {10, 10}, {}},
        {ZOR_BMPWND_REGION, {40, 20}, RECT{1, 0, 10, 10}},
        {ZOR_BMPWND_STRETCH, {40, 20}, RECT{1, 0, 40, 20}},
        {ZOR_BMPWND_REGION | ZOR_BMPWND_STRETCH | ZOR_BMPWND_NOREGION, {40, 20}, {}},
    };
    for (const auto& [style, size, shape] : cases) {
        BitmapHost host{style};
        host.SetBitmap(strip.get(), 2);
        host.Create(parent, {30, 40, 70, 60});
        CHECK(host.RectInParent() == RectAt({30, 40}, size));
        CHECK(ShapeBox(host) == shape);
        CHECK(Canvas::AsShown(host).Count(kMagenta) == 0);
    }
}

TEST_CASE("mixin: the bitmap window's shape follows its cell, its size and a redrawn bitmap") {
    HostWindow parent;
    const UniqueBitmap strip = MakeNotchedStrip();
    BitmapHost host{ZOR_BMPWND_SKINNED};
    host.SetBitmap(strip.get(), 2);
    host.Create(parent, {0, 0, 40, 20});

    host.SetCurImage(1);
    CHECK(ShapeBox(host) == RECT{0, 0, 40, 20});
    host.MoveWindow({0, 0, 0, 0});
    host.MoveWindow({0, 0, 50, 30});
    CHECK(ShapeBox(host) == RECT{0, 0, 50, 30});

    FillSolid(BitmapDC{strip.get()}, {10, 0, 20, 2}, kMagenta);
    host.SetCurImage(1);
    CHECK(ShapeBox(host) == RECT{0, 2, 50, 30});
    const Canvas shown = Canvas::AsShown(parent);
    CHECK(shown.BoundsOf(kBlue) == RECT{0, 2, 50, 30});
    CHECK(shown.Count(kMagenta) == 0);

    const RECT target{0, 0, 25, 15};
    host.Send(ZOR_UM_BMPWND_REDRAW, 0, &target);
    CHECK(ShapeBox(host) == RECT{0, 2, 25, 15});
}

TEST_CASE("mixin: the bitmap window stretches at the edge rectangle's corner, else in the middle") {
    const UniqueBitmap picture = MakeStrip({10, 10}, {kRed});
    FillSolid(BitmapDC{picture.get()}, {1, 1, 3, 3}, kBlue);
    CZorBmpWndMap map{nullptr, ZOR_BMPWND_STRETCH};
    map.SetBitmap(picture.get(), 1);
    const auto bluePart = [&] {
        const RECT target{0, 0, 30, 20};
        return Canvas{UniqueBitmap{map.GetActiveStretchBitmap(&target)}.get()}.BoundsOf(kBlue);
    };

    map.SetEdgeRect(2, 2, 2, 2);
    CHECK(bluePart() == RECT{1, 1, 3, 3});
    map.SetEdgeRect(2, 2, 8, 8);
    CHECK(bluePart() == RECT{1, 1, 23, 13});
}

TEST_CASE("mixin: the bitmap window grows and shrinks a picture exactly as the C function does") {
    for (const SIZE size : {SIZE{1, 1}, SIZE{2, 3}, SIZE{9, 8}}) {
        const PixelBuffer picture{size};
        std::iota(picture.Pixels().begin(), picture.Pixels().end(), Pixel{1});
        CZorBmpWndMap map{nullptr, ZOR_BMPWND_STRETCH};
        map.SetBitmap(picture.Bitmap(), 1);
        for (const RECT target : {RectOf(size), RECT{0, 0, 1, 1}, RECT{0, 0, 5, 4}, RECT{3, 3, 40, 30}}) {
            const UniqueBitmap expected{ZorUI_GetStretchImageEx(picture.Bitmap(), 0, 0, Width(target), Height(target))};
            const UniqueBitmap stretched{map.GetActiveStretchBitmap(&target)};
            CHECK(Canvas{stretched.get()}.SameColorsAs(Canvas{expected.get()}));
        }
    }
}

TEST_CASE("mixin: the bitmap window paints its picture between the host's two turns") {
    HostWindow parent;
    const UniqueImageList images = MakeImageList({10, 10}, {kRed});
    BitmapHost host{0u};
    host.Create(parent, {0, 0, 30, 10});
    const auto fill = [](RECT area, COLORREF color) {
        return [=](Message& message) {
            FillSolid(message.DC(), area, color);
            return 0;
        };
    };
    host.On(WM_PRINTCLIENT, fill({0, 0, 30, 10}, kYellow));
    host.On(ZOR_UM_BMPWND_PREPAINT, fill({0, 0, 20, 10}, kGreen));
    host.On(ZOR_UM_BMPWND_PAINTCONTENT, fill({0, 0, 5, 10}, kBlue));
    CHECK(Canvas::OfClient(host).BoundsOf(kYellow) == RECT{20, 0, 30, 10});

    host.SetImageList(images.get());
    host.Take(WM_PRINTCLIENT);
    const Canvas shown = Canvas::AsShown(host);
    CHECK(shown.BoundsOf(kBlue) == RECT{0, 0, 5, 10});
    CHECK(shown.BoundsOf(kRed) == RECT{5, 0, 10, 10});
    CHECK(shown.BoundsOf(kGreen) == RECT{10, 0, 20, 10});
    CHECK(shown.Count(kMagenta) == 0);
    CHECK(host.Take(WM_PRINTCLIENT).empty());
}

TEST_CASE("mixin: a bitmap window may be deleted while it paints or takes its size") {
    HostWindow parent;
    const UniqueBitmap strip = MakeNotchedStrip();
    for (const UINT fatal : {ZOR_UM_BMPWND_PREPAINT, ZOR_UM_BMPWND_PAINTCONTENT, UINT{WM_SIZE}}) {
        auto host = std::make_unique<BitmapHost>(ZOR_BMPWND_AUTOSIZE | ZOR_BMPWND_REGION);
        const CWindow window = host->Create(parent, {0, 0, 30, 30});
        host->On(fatal, [&](Message&) {
            host.reset();
            return 0;
        });
        host->SetBitmap(strip.get(), 2);
        window.UpdateWindow();
        CHECK(!host);
    }
}

#include "support/testing.h"

#include <zorui/controls/progress_bar.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <climits>

TEST_CASE("progress bar: it loses its border and takes the height of its images") {
    HostWindow host;
    CProgressBarCtrl system;
    system.Create(host, {5, 5, 107, 45}, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER);
    CZorProgressBar bar;
    REQUIRE(bar.SubclassWindow(system));
    CHECK_FALSE(bar.HasStyle(WS_BORDER));
    CHECK(bar.ClientRect() == RectOf({102, ImageSize(CZorSkinMgrUILib::GetProgressImageList()).cy}));

    const UniqueImageList images = MakeImageList({8, 6}, {kRed, kBlue});
    CHECK(bar.SetImageList(images.get()) == nullptr);
    CHECK(bar.RectInParent() == RECT{5, 5, 107, 11});
    bar.MoveWindow({5, 5, 107, 45});
    CHECK(bar.SetImageList(images.get()) == images.get());
    CHECK(Canvas::OfClient(bar).Count(kRed) == 102 * 40);

    const UniqueImageList tooFew = MakeImageList({8, 6}, {kRed});
    bar.SetImageList(tooFew.get());
    CHECK(bar.GetImageList() == nullptr);
    CHECK(Height(bar.WindowRect()) == 40);
    CHECK(Canvas::AsShown(bar).Count(kRed) == 0);
}

TEST_CASE("progress bar: the fill is the done share of the inner width") {
    HostWindow host;
    const UniqueImageList images = MakeImageList({8, 6}, {kRed, kBlue});
    CZorProgressBar bar;
    bar.SetImageList(images.get());
    bar.Create(host, {0, 0, 102, 20});

    const struct {
        int low, high, position, inset;
        RECT fill;
    } cases[] = {{0, 100, 50, 1, {1, 0, 51, 6}},          {20, 30, 25, 1, {1, 0, 51, 6}},  {5, 5, 5, 1, {}},
                 {INT_MIN, INT_MAX, 0, 1, {1, 0, 51, 6}}, {0, 100, 100, 4, {4, 0, 98, 6}}, {0, 100, 100, 60, {}}};
    for (const auto& [low, high, position, inset, fill] : cases) {
        bar.SetInset(inset);
        bar.SetRange(low, high);
        bar.SetPos(position);
        const Canvas shown = Canvas::OfClient(bar);
        CHECK(shown.BoundsOf(kBlue) == fill);
        CHECK(shown.Count(kRed) + shown.Count(kBlue) == 102 * 6);
    }
}

TEST_CASE("progress bar: key pixels show what is beneath, and tiles keep their place in a partial repaint") {
    HostWindow host;
    const UniqueImageList images{::ImageList_Create(8, 6, ILC_COLOR24 | ILC_MASK, 2, 0)};
    ::ImageList_AddMasked(images.get(), MakeStrip({4, 6}, {kRed, kMagenta, kBlue, kMagenta}).get(), kMagenta);
    CZorProgressBar bar;
    bar.SetImageList(images.get());
    bar.Create(host, {0, 0, 102, 6});
    bar.SetPos(16);

    const Canvas canvas{{102, 6}, kGreen};
    ::IntersectClipRect(canvas, 7, 0, 102, 6);
    bar.Send(WM_PAINT, HDC{canvas});
    CHECK(canvas.BoundsOf(kBlue) == RECT{9, 0, 13, 6});
    CHECK(canvas.At(8, 3) == kRed);
    CHECK(canvas.At(101, 3) == kGreen);

    // The list is the host's to change.
    ::ImageList_Remove(images.get(), 1);
    ::ImageList_AddMasked(images.get(), MakeStrip({8, 6}, {kYellow}).get(), kMagenta);
    CHECK(Canvas::OfClient(bar).BoundsOf(kYellow) == RECT{1, 0, 17, 6});
}

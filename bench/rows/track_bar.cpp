/*
 * Times a change of position with its repaint, for a track bar drawn from pictures and for the
 * system's.
 */
#include "bench.h"
#include "support/canvas.h"

#include <zorui/bars/track_bar_ex.h>
#include <zorui/toolkit/track_bar_ctrl.h>

using namespace testing;
using namespace zorui;

namespace {

double ChangePosition() {
    // The image lists are declared before the bar that uses them, so they are destroyed after it.
    const UniqueImageList channel = MakeImageList({12, 6}, {kGray});
    const UniqueImageList fill = MakeImageList({4, 6}, {kBlue});
    const UniqueImageList thumb = MakeImageList({14, 14}, {kRed});
    const bench::Parent parent;

    CZorTrackBarEx ours;
    ours.Create(parent, {10, 10, 310, 40});
    ours.SetChannelImageList(channel.get());
    ours.SetFillImageList(fill.get());
    ours.SetSecondFillImageList(fill.get());
    ours.SetThumbImageList(thumb.get());
    ours.SetPos(40);
    ours.SetSecondPos(20);

    CTrackBarCtrl reference;
    reference.Create(parent, {10, 50, 310, 80}, nullptr, kChildWindowStyle);

    const auto step = [](auto& bar) {
        // Alternates so that each step is a real change: `ours` starts at 40 and goes to 41, then
        // back. The reference starts at 0, goes to 40 and alternates from there.
        bar.SetPos(bar.GetPos() == 40 ? 41 : 40);
        bar.UpdateWindow();
    };
    return bench::Ratio([&] { step(ours); }, [&] { step(reference); });
}

const bench::Row position{"picture track bar: position change with repaint / msctls_trackbar32", 2.0, ChangePosition};

} // namespace

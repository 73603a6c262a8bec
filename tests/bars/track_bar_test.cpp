#include "support/testing.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/bars/track_bar.h>
#include <zorui/bars/track_bar_ex.h>

#include <climits>

namespace {

/// Its channel runs from 10 to 210 and is 6 thick, in the middle of 30.
struct PictureBar {
    explicit PictureBar(bool vertical = false) {
        ParkCursor();
        host.Answer(WM_CTLCOLORSTATIC, ToParam(::GetStockObject(WHITE_BRUSH)));
        bar.Create(host, vertical ? RECT{0, 0, 30, 220} : RECT{0, 0, 220, 30}, nullptr,
                   kChildWindowStyle | (vertical ? TBS_VERT : 0));
        bar.SetChannelImageList(channel.get());
        bar.SetFillImageList(fill.get());
        bar.SetSecondFillImageList(secondFill.get());
        bar.SetThumbImageList(thumb.get());
    }

    RECT Get(void (CZorTrackBarEx::*getter)(RECT*) const) const {
        RECT rect{};
        (bar.*getter)(&rect);
        return rect;
    }

    std::vector<UINT> TakeEvents() {
        std::vector<UINT> codes = host.TakeNotifications();
        std::erase_if(codes, [](UINT code) { return code == ZOR_NM_TRACKBAR_DRAWPART; });
        return codes;
    }

    UniqueImageList channel = MakeImageList({6, 6}, {kGray});
    UniqueImageList fill = MakeImageList({4, 4}, {kBlue});
    UniqueImageList secondFill = MakeImageList({4, 4}, {kGreen, kYellow});
    UniqueImageList thumb = MakeImageList({16, 16}, {kRed});
    HostWindow host;
    CZorTrackBarEx bar;
};

constexpr UINT kReleased = NM_RELEASEDCAPTURE;

} // namespace

TEST_CASE("track bar: the thumb's image follows shape and state") {
    std::vector<COLORREF> cells;
    for (BYTE i = 0; i < 9; ++i) {
        cells.push_back(RGB(200, 8 * i, 16));
    }
    const UniqueImageList thumbs = MakeImageList({8, 8}, cells);
    const struct {
        DWORD style;
        int cell;
    } cases[] = {{TBS_TOP, 0}, {TBS_BOTH, 3}, {TBS_BOTH | WS_DISABLED, 5}, {0, 6}, {TBS_VERT, -1}};
    HostWindow host{HostWindow::kReflects};
    for (const auto& [style, cell] : cases) {
        CZorTrackBar bar;
        bar.Create(host, {0, 0, 100, 100}, nullptr, kChildWindowStyle | style);
        bar.SetThumbImageList(thumbs.get(), nullptr);
        const Canvas shown = Canvas::OfClient(bar);
        for (int i = 0; i < 9; ++i) {
            CHECK((shown.Count(cells[i]) > 0) == (i == cell));
        }
        if (style == 0) {
            NMCUSTOMDRAW pressed{{bar, 0, UINT(NM_CUSTOMDRAW)},
                                 CDDS_ITEMPREPAINT,
                                 shown,
                                 {50, 50, 58, 58},
                                 TBCD_THUMB,
                                 CDIS_SELECTED,
                                 0};
            CHECK(host.Send(WM_NOTIFY, 0, &pressed) == CDRF_SKIPDEFAULT);
            CHECK(shown.At(52, 52) == cells[7]);
        }
        bar.DestroyWindow();
    }
}

TEST_CASE("track bar: the channel is green from the minimum to the position") {
    HostWindow host{HostWindow::kReflects};
    for (const bool vertical : {false, true}) {
        CZorTrackBar bar;
        bar.Create(host, {0, 0, 100, 100}, nullptr, kChildWindowStyle | (vertical ? TBS_VERT : 0));
        bar.SetBkColor(kYellow);
        bar.SetDrawChannel(TRUE);
        bar.SetRange(100, 200);
        bar.SetPos(125);
        const Canvas canvas{{40, 40}};
        NMCUSTOMDRAW draw{
            {bar, 0, UINT(NM_CUSTOMDRAW)}, CDDS_ITEMPREPAINT, canvas, canvas.Bounds(), TBCD_CHANNEL, 0, 0};
        host.Send(WM_NOTIFY, 0, &draw);
        CHECK(canvas.BoundsOf(kGreen) == (vertical ? RECT{0, 0, 40, 10} : RECT{0, 0, 10, 40}));
        CHECK(canvas.Count(kGray) == 30 * 40);
        CHECK(Canvas::OfClient(bar).At(90, 90) == kYellow);
        bar.DestroyWindow();
    }
}

TEST_CASE("picture track bar: parts are painted where the geometry says, lying and standing") {
    for (const bool vertical : {false, true}) {
        PictureBar t{vertical};
        const auto oriented = [&](RECT r) { return vertical ? RECT{r.top, r.left, r.bottom, r.right} : r; };
        t.bar.SetPos(50);
        t.bar.SetSecondPos(20);
        t.bar.SetSecondFillIndex(1);
        CHECK(t.Get(&CZorTrackBarEx::GetChannelRect) == oriented({10, 12, 210, 18}));
        CHECK(t.Get(&CZorTrackBarEx::GetFillRect) == oriented({12, 12, 112, 18}));

        const Canvas shown = Canvas::OfClient(t.bar);
        CHECK(shown.BoundsOf(kGray) == oriented({10, 12, 210, 18}));
        CHECK(shown.BoundsOf(kYellow) == oriented({12, 12, 52, 18}));
        CHECK(shown.BoundsOf(kBlue) == oriented({52, 12, 102, 18}));
        CHECK(shown.BoundsOf(kRed) == oriented({102, 7, 118, 23}));
        CHECK(shown.At(1, 1) == kWhite);

        t.bar.SetTileChannelMiddle(TRUE);
        t.bar.SetChannelInsets(1, 1, 1, 1);
        t.bar.SetSecondPos(INT_MAX);
        CHECK(Canvas::AsShown(t.bar).BoundsOf(kYellow) == oriented({11, 12, 209, 18}));

        t.bar.SetChannelMargins(20, 20, 6, 6);
        t.bar.SetUseChannelMargins(TRUE);
        CHECK(t.Get(&CZorTrackBarEx::GetChannelRect) == oriented({20, 13, 214, 17}));
    }
}

TEST_CASE_FIXTURE(PictureBar, "picture track bar: any range maps onto the whole channel") {
    const struct {
        int minimum, maximum, middle;
    } cases[] = {{0, 100, 50}, {100, 200, 150}, {-50, 50, 0}, {0, 50'000'000, 25'000'000}, {-INT_MAX, INT_MAX, 0}};
    for (const auto& [minimum, maximum, middle] : cases) {
        bar.SetRange(maximum, minimum);
        CHECK(bar.ValueToPixels(middle) == 100);
        CHECK(bar.ValueFromPoint({110, 0}) == middle);
        CHECK(bar.ValueFromPoint({-5, 0}) == minimum);
        CHECK(bar.ValueFromPoint({999, 0}) == maximum);
    }
}

TEST_CASE_FIXTURE(PictureBar, "picture track bar: moving leaves no stale fill, and pulls the second value down") {
    bar.SetThumbImageList(nullptr);
    bar.SetPos(80);
    bar.SetSecondPos(60);
    bar.RedrawWindow();
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { bar.SetSecondPos(40); }, [&] { bar.SetPos(10); }, [&] { bar.SetPos(90); }}) {
        change();
        const Canvas shown = Canvas::AsShown(bar);
        CHECK(shown.SameColorsAs(Canvas::OfClient(bar)));
    }
    CHECK(bar.GetSecondPos() == 10);
    CHECK(bar.SetPos(-5) == 0);

    CZorTrackBarEx windowless;
    CHECK(windowless.SetPos(30) == 30);
    CHECK(windowless.GetPos() == 0);
}

TEST_CASE_FIXTURE(PictureBar, "picture track bar: a click jumps, and a press on the thumb drags") {
    MoveMouse(bar, {110, 15});
    CHECK(TakeEvents().back() == ZOR_NM_TRACKBAR_HOVERVALUE);
    MouseDown(bar, {110, 15});
    CHECK(bar.GetPos() == 50);
    CHECK((bar.HasFocus() && !bar.HasCapture()));
    MouseUp(bar, {110, 15});
    std::vector<UINT> events = TakeEvents();
    std::erase(events, ZOR_NM_TRACKBAR_HOVERVALUE);
    CHECK(events == std::vector{ZOR_NM_TRACKBAR_POSCHANGED, ZOR_NM_TRACKBAR_BUTTONDOWN, kReleased});

    MouseDown(bar, {114, 15});
    CHECK(bar.HasCapture());
    MoveMouse(bar, {400, 100});
    CHECK(bar.GetPos() == 100);
    MouseUp(bar, {400, 100});
    CHECK_FALSE(bar.HasCapture());

    TakeEvents();
    bar.Send(WM_MOUSELEAVE);
    CHECK(TakeEvents() == std::vector{ZOR_NM_TRACKBAR_MOUSELEAVE});
}

TEST_CASE_FIXTURE(PictureBar, "picture track bar: keys step, page and jump to the ends, and stop there") {
    const struct {
        int minimum, maximum, from;
        WORD key;
        int to;
    } cases[] = {{0, 100, 50, VK_RIGHT, 60},  {0, 100, 95, VK_UP, 100},
                 {0, 100, 5, VK_LEFT, 0},     {0, 5, 3, VK_DOWN, 2},
                 {0, 100, 50, 'A', 50},       {0, INT_MAX, INT_MAX - 1, VK_RIGHT, INT_MAX},
                 {0, 100, 50, VK_PRIOR, 70},  {0, 100, 50, VK_NEXT, 30},
                 {0, 100, 90, VK_PRIOR, 100}, {0, 3, 1, VK_NEXT, 0},
                 {20, 120, 50, VK_HOME, 20},  {20, 120, 50, VK_END, 120},
                 {0, 100, 100, VK_END, 100},  {INT_MIN, INT_MAX, 0, VK_PRIOR, 858'993'459}};
    InstallKeyboardHook();
    bar.SetFocus();
    for (const auto& [minimum, maximum, from, key, to] : cases) {
        CAPTURE(key);
        bar.SetRange(minimum, maximum);
        bar.SetPos(from);
        TakeEvents();
        PressKey(key);
        CHECK(bar.GetPos() == to);
        const std::vector<UINT> events = TakeEvents();
        CHECK(std::ranges::count(events, ZOR_NM_TRACKBAR_POSCHANGED) == (to != from));
        CHECK(std::ranges::count(events, UINT(NM_KEYDOWN)) == (key != 'A'));
    }
    UninstallKeyboardHook();
}

TEST_CASE("picture track bar: the parent never hears of a position but the bar's own") {
    for (const bool vertical : {false, true}) {
        CAPTURE(vertical);
        PictureBar t{vertical};
        std::vector<WORD> scrolls;
        const auto onScroll = [&](Message& message) {
            scrolls.push_back(LOWORD(message.wParam));
            CHECK(t.bar.Send(TBM_GETPOS) == t.bar.GetPos());
            return 0;
        };
        t.host.On(WM_HSCROLL, onScroll);
        t.host.On(WM_VSCROLL, onScroll);
        t.bar.SetPos(50);
        t.bar.SetFocus();

        // Vertical bars take the keys as the arrows are: Up and Page Up add.
        const struct {
            WORD key;
            int to;
        } keys[] = {{VK_RIGHT, 60}, {VK_END, 100}, {VK_NEXT, 80}, {VK_HOME, 0}, {VK_UP, 10}, {VK_PRIOR, 30}};
        for (const auto& [key, to] : keys) {
            PressKey(key);
            CHECK(t.bar.GetPos() == to);
            CHECK(t.bar.Send(TBM_GETPOS) == to);
        }
        const auto along = [&](int at) { return vertical ? POINT{15, at} : POINT{at, 15}; };
        Click(t.bar, along(160));
        CHECK(t.bar.Send(TBM_GETPOS) == 75);
        MouseDown(t.bar, along(160));
        MoveMouse(t.bar, along(60));
        MouseUp(t.bar, along(60));
        CHECK(t.bar.Send(TBM_GETPOS) == 25);
        CHECK_FALSE(scrolls.empty());
        CHECK(std::ranges::all_of(scrolls, [](WORD code) { return code == TB_ENDTRACK; }));

        t.bar.SetRange(120, 20);
        CHECK(t.bar.Send(TBM_GETRANGEMIN) == 20);
        CHECK(t.bar.Send(TBM_GETRANGEMAX) == 120);
        t.TakeEvents();
        t.bar.Send(TBM_SETPOS, TRUE, 200);
        CHECK(t.bar.GetPos() == 120);
        CHECK(t.TakeEvents() == std::vector{ZOR_NM_TRACKBAR_POSCHANGED});
    }
}

TEST_CASE_FIXTURE(PictureBar, "picture track bar: the owner may draw a part, or delete the bar meanwhile") {
    std::vector<UINT> parts;
    host.OnNotify(ZOR_NM_TRACKBAR_DRAWPART, [&](Message& message) {
        const auto& offer = *message.As<ZorTrackBarDrawPart>();
        const bool background = offer.part == ZOR_TRACKBAR_PART_BACKGROUND;
        CHECK((offer.vertical == background && !offer.picture == background));
        parts.push_back(offer.part);
        return offer.part == ZOR_TRACKBAR_PART_THUMB;
    });
    const Canvas canvas{{220, 30}, kBlack};
    bar.Draw(canvas);
    CHECK(parts == std::vector<UINT>{1, 2, 3, 4, 5});
    CHECK(canvas.Count(kRed) == 0);
    CHECK(canvas.Count(kGray) == 200 * 6);

    auto copy = std::make_unique<CZorTrackBarEx>(bar);
    copy->Create(host, {0, 50, 220, 80});
    host.OnNotify(ZOR_NM_TRACKBAR_DRAWPART, [&](Message& message) {
        if (message.As<ZorTrackBarDrawPart>()->part == ZOR_TRACKBAR_PART_CHANNEL) {
            copy.reset();
        }
        return 0;
    });
    copy->Draw(canvas);
    CHECK(copy == nullptr);
}

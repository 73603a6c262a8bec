#include "float_testing.h"

#include <zorui/frames/bitmap_window.h>
#include <zorui/frames/float_bar.h>
#include <zorui/frames/float_tray.h>
#include <zorui/frames/float_window.h>
#include <zorui/toolkit/gdi.h>

namespace {

struct Captioned {
    Captioned() {
        window.Create(host, {10, 10, 210, 110});
        window.SetBitmap(picture.get(), 1);
        window.SetLeftIcons(leftIcons.get());
        window.SetRightIcons(rightIcons.get());
    }

    HostWindow host;
    UniqueBitmap picture = MakeStrip({20, 20}, {kYellow});
    UniqueImageList leftIcons = MakeImageList({10, 10}, {kRed});
    UniqueImageList rightIcons = MakeImageList({12, 12}, {kBlue});
    CZorFloatWnd window;
};

struct Tray {
    Tray() {
        tray.Create(host, {0, 0, 200, 100}, nullptr, 0, 0, 77);
        tray.AddWindow(first, TRUE);
        tray.AddWindow(second, TRUE);
        tray.AddWindow(nextToLast, FALSE);
        tray.AddWindow(last, FALSE);
    }

    std::vector<POINT> Places() const {
        return {TopLeft(first.RectInParent()), TopLeft(second.RectInParent()), TopLeft(nextToLast.RectInParent()),
                TopLeft(last.RectInParent())};
    }

    HostWindow host;
    CZorFloatTrayWnd tray;
    CWindow first = MakeGuest(host, {20, 10}, 1);
    CWindow second = MakeGuest(host, {30, 12}, 2);
    CWindow nextToLast = MakeGuest(host, {16, 14}, 3);
    CWindow last = MakeGuest(host, {10, 8}, 4);
};

} // namespace

TEST_CASE("float: a bitmap window takes its picture's size and is dragged only by its rectangle") {
    HostWindow host;
    const auto picture = MakeStrip({20, 30}, {kMagenta, kRed});
    CZorBmpWnd window;
    window.Create(host, {5, 5, 6, 6}, nullptr, WS_CHILD | WS_VISIBLE | WS_CAPTION);
    window.SetBitmap(picture.get(), 1);
    CHECK_FALSE(window.HasStyle(WS_CAPTION));
    CHECK(window.RectInParent() == RECT{5, 5, 45, 35});
    CHECK(ShapeHolds(window, {20, 5}));
    CHECK_FALSE(ShapeHolds(window, {19, 5}));

    Interceptor drags{window, WM_NCLBUTTONDOWN};
    const RECT handle{20, 0, 40, 10};
    window.Send(ZOR_UM_BMPWINDOW_SETDRAGRECT, &handle);
    window.Send(ZOR_UM_BMPWINDOW_SETDRAGRECT, nullptr);
    window.Send(WM_LBUTTONDOWN, 0, PackPoint({25, 10}));
    CHECK(drags.TakeCount() == 0);
    window.Send(WM_LBUTTONDOWN, 0, PackPoint({25, 9}));
    CHECK(drags.TakeCount() == 1);
}

TEST_CASE_FIXTURE(Captioned, "float: the caption strip holds the text between the two icons") {
    window.SetTextColor(kGreen);
    CHECK(window.SetCaption(std::wstring(80, L'H').c_str()) == 80);
    CHECK(window.SetCaption(nullptr) == 0);
    const Canvas plain = Canvas::OfClient(window);
    CHECK(plain.BoundsOf(kRed) == RECT{5, 7, 15, 17});
    CHECK(plain.BoundsOf(kBlue) == RECT{183, 5, 195, 17});
    CHECK(plain.Count(kGreen) > 0);
    CHECK(plain.Count(kGreen, {20, 0, 178, 23}) == plain.Count(kGreen));
    CHECK(plain.At(199, 99) == kYellow);

    CHECK(window.SetMargins(40, 1, 9, 30));
    CHECK_FALSE(window.SetMargins(1, 1, 1, -1));
    CHECK_FALSE(window.SetMargins(nullptr));
    RECT margins{};
    window.GetMargins(&margins);
    CHECK(margins == RECT{9, 40, 30, 1});
    window.SetCaptionHeight(20);
    const Canvas lowered = Canvas::OfClient(window);
    CHECK(lowered.BoundsOf(kRed) == RECT{9, 25, 19, 35});
    CHECK(lowered.BoundsOf(kBlue) == RECT{179, 4, 191, 16});
}

TEST_CASE("float: without the caption flag the picture is painted over behind the text") {
    struct Filled : CZorFloatWnd {
        Filled() { m_captionFlags = 0; }
    } window;
    HostWindow host;
    const auto picture = MakeStrip({12, 60}, {kYellow, kCyan, kCyan, kCyan, kCyan, kCyan, kCyan, kCyan, kCyan, kCyan});
    window.Create(host, {0, 0, 120, 60});
    window.SetBitmap(picture.get(), 1);
    window.SetCaption(L"Hello");
    const Canvas canvas = Canvas::OfClient(window);
    CHECK(canvas.At(20, 0) == kCyan);
    CHECK(canvas.At(20, 1) == kYellow);
    CHECK(canvas.At(100, 1) == kCyan);
}

TEST_CASE_FIXTURE(Captioned, "float: the strip drags, the right icon reports, and nothing closes the window") {
    Interceptor drags{window, WM_NCLBUTTONDOWN};
    const struct {
        POINT point;
        int drags;
        std::size_t events;
    } cases[] = {{{100, 10}, 1, 0}, {{8, 10}, 0, 0}, {{190, 10}, 0, 1}, {{100, 23}, 0, 0}};
    for (const auto& c : cases) {
        window.Send(WM_LBUTTONDOWN, 0, PackPoint(c.point));
        window.Send(WM_LBUTTONUP, 0, PackPoint(c.point));
        CHECK(drags.TakeCount() == c.drags);
        CHECK(host.Take(ZOR_UM_TRAY_ITEMEVENT).size() == c.events);
    }

    HostWindow listener;
    window.SetNotifyWnd(listener);
    window.Send(WM_LBUTTONUP, 0, PackPoint({190, 10}));
    const auto events = listener.Take(ZOR_UM_TRAY_ITEMEVENT);
    REQUIRE(events.size() == 1);
    CHECK(events[0].WParamAs<HWND>() == window.m_hWnd);
    CHECK(events[0].lParam == 0);

    CHECK(window.Send(WM_SYSCOMMAND, SC_CLOSE) == 1);
    CHECK(window.IsWindow());
}

TEST_CASE_FIXTURE(Tray, "float: a tray lines its groups up from both ends") {
    const POINT inset{20, 25};
    tray.SetLeadingInset(&inset);
    tray.SetTrailingInset(&inset);
    const struct {
        int kind;
        short alignment;
        std::vector<POINT> places;
        int leading, trailing;
    } cases[] = {
        {1, 1, {{20, 25}, {44, 25}, {150, 25}, {170, 25}}, 54, 30},
        {1, 2, {{20, 15}, {44, 13}, {150, 11}, {170, 17}}, 54, 30},
        {4, 3, {{20, 20}, {44, 19}, {150, 18}, {170, 21}}, 54, 30},
        {5, 1, {{20, 25}, {20, 39}, {20, 49}, {20, 67}}, 26, 26},
        {6, 2, {{0, 25}, {-10, 39}, {4, 49}, {10, 67}}, 26, 26},
        {5, 3, {{10, 25}, {5, 39}, {12, 49}, {15, 67}}, 26, 26},
        {1, 9, {{10, 25}, {5, 39}, {12, 49}, {15, 67}}, 54, 30},
    };
    for (const auto& c : cases) {
        tray.SetLayoutKind(c.kind);
        tray.SetAlignment(c.alignment);
        tray.Relayout();
        CHECK(Places() == c.places);
        int leading = 0;
        int trailing = 0;
        tray.MeasureGroups(&leading, &trailing);
        CHECK(leading == c.leading);
        CHECK(trailing == c.trailing);
    }

    first.ShowWindow(SW_HIDE);
    tray.SetAlignment(ZOR_FLOATTRAY_ALIGN_NEAR);
    tray.MoveWindow({0, 0, 300, 100});
    CHECK(TopLeft(second.RectInParent()) == inset);
    CHECK(last.RectInParent().right == 280);
}

TEST_CASE_FIXTURE(Tray, "float: a tray's subclasser can move one window, or remove them, during the layout") {
    bool removing = false;
    Interceptor adjuster{tray, ZOR_UM_FLOATTRAY_ADJUSTPOS, [&](Message& message) {
                             auto& place = *message.As<ZorFloatTrayAdjustPos>();
                             CHECK(message.wParam == 77);
                             if (removing) {
                                 tray.RemoveWindow(first, FALSE);
                                 tray.RemoveWindow(second, TRUE);
                             } else if (place.window == first.m_hWnd) {
                                 place.x += 100;
                             }
                         }};
    tray.Relayout();
    CHECK(Places() == std::vector<POINT>{{104, 5}, {28, 5}, {166, 5}, {186, 5}});
    CHECK(adjuster.TakeCount() == 4);
    tray.MeasureGroups(nullptr, nullptr);
    CHECK(adjuster.TakeCount() == 0);

    removing = true;
    tray.Relayout();
    CHECK(first.RectInParent() == RECT{-20, -10, 0, 0});
    CHECK_FALSE(first.IsWindowVisible());
    CHECK_FALSE(second.IsWindow());
    int leading = 0;
    tray.MeasureGroups(&leading, nullptr);
    CHECK(leading == -4);
}

TEST_CASE_FIXTURE(Tray, "float: a tray keeps its windows and their tools, and passes their commands on") {
    const CWindow guest = MakeGuest(host, {5, 5}, 9);
    const int tools = tray.GetToolTip().GetToolCount();
    CHECK_FALSE(tray.AddWindow(first, FALSE));
    CHECK_FALSE(tray.AddWindow(nullptr, TRUE));
    CHECK_FALSE(tray.InsertWindow(3, guest, TRUE));
    CHECK(guest.GetParent().m_hWnd == host.m_hWnd);
    CHECK(tray.FindWindow(guest) == ZOR_FLOATTRAY_ABSENT);

    CHECK(tray.InsertWindow(1, guest, TRUE));
    CHECK(tray.GetToolTip().GetToolCount() == tools + 1);
    CHECK(tray.GetWindowAt(1, TRUE) == guest.m_hWnd);
    CHECK(tray.GetWindowAt(2, FALSE) == nullptr);
    CHECK(tray.FindWindow(last) == ZOR_FLOATTRAY_TRAILING);
    BOOL leading = FALSE;
    CHECK(tray.GetWindowIndex(second, &leading) == 2);
    CHECK(leading);

    tray.Send(WM_COMMAND, 9, guest.m_hWnd);
    CHECK(host.TakeCommands().size() == 1);
    HostWindow owner;
    tray.SetOwner(owner);
    tray.SetOwner(nullptr);
    tray.Send(WM_COMMAND, 9, guest.m_hWnd);
    CHECK(owner.TakeCommands().size() == 1);

    tray.RemoveWindow(guest, FALSE);
    CHECK(tray.GetToolTip().GetToolCount() == tools);
    tray.Send(WM_COMMAND, 9, guest.m_hWnd);
    CHECK(owner.TakeCommands().empty());
    CHECK(CZorFloatTrayWnd{tray}.GetLeadingCount() == 0);
}

TEST_CASE("float: windows that are attached are set up as those that are created") {
    HostWindow host;
    const UniqueBitmap picture = MakeStrip({20, 30}, {kYellow});
    CZorBmpWnd badge;
    badge.SetBitmap(picture.get(), 1);
    badge.SubclassWindow(MakeGuest(host, {5, 5}));
    CHECK(SizeOf(badge.WindowRect()) == SIZE{20, 30});

    CZorFloatTrayWnd tray;
    tray.SubclassWindow(MakeGuest(host, {100, 30}));
    tray.AddWindow(MakeGuest(host, {10, 10}), TRUE);
    tray.Send(WM_COMMAND, BN_CLICKED, tray.GetWindowAt(0, TRUE));
    CHECK(host.TakeCommands().size() == 1);

    CZorFloatBar bar;
    bar.SubclassWindow(MakeGuest(host, {200, 28}));
    CHECK(bar.GetParent() == host.m_hWnd);
    CHECK(CWindow{bar.GetButton2Wnd()}.RectInParent().right == 200);
}

#include "support/testing.h"

#include <zorui/controls/move_bar.h>
#include <zorui/controls/static_text.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

/// The float bar itself belongs to a later layer; the move bar knows it only by its class name.
class FloatBarLookalike : public CWindowImpl<> {
public:
    WindowClass GetWindowClass() const override { return {.name = L"zorfloatbar"}; }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_FLOATBAR_ISDRAGGABLE, [this] { return draggable; })
            .On(WM_NCLBUTTONDOWN, [this](const Message& message) { pressedParts.push_back(message.wParam); })
            .Handled();
    }

    bool draggable = false;
    // The hit-test code that each WM_NCLBUTTONDOWN carried in its wParam.
    std::vector<WPARAM> pressedParts;
};

} // namespace

TEST_CASE("static: the style places the text") {
    HostWindow host;
    // The label's background is yellow, so the bounds of everything that is not yellow are the
    // bounds of the text. Each call makes and destroys its own label, so no style carries over to
    // the next.
    const auto inkOf = [&](DWORD style, const wchar_t* text) {
        CZorStatic label;
        label.Create(host, {0, 0, 120, 80}, text, kChild | style);
        label.SetBkColor(kYellow);
        const RECT ink = Canvas::AsShown(label).BoundsOfAllBut(kYellow);
        label.DestroyWindow();
        return ink;
    };
    const wchar_t* sentence = L"HHHH HHHH HHHH HHHH HHHH HHHH";
    const RECT word = inkOf(SS_LEFT, L"HH");
    CHECK(word.left < 4);
    CHECK(std::abs(CenterOf(inkOf(SS_CENTER, L"HH")).x - 60) <= 2);
    CHECK(inkOf(SS_RIGHT, L"HH").right > 116);
    // SS_SIMPLE is 0x0B, which contains 0x01 and 0x02. Code that tested single bits would centre
    // or right-align it, so the type has to be compared as a whole.
    CHECK(inkOf(SS_SIMPLE, L"HH") == word); // Its type has the bits of SS_CENTER and SS_RIGHT.
    // The sentence is wider than 120 pixels: SS_LEFT wraps it to more than two lines, while
    // SS_LEFTNOWORDWRAP keeps it on one.
    CHECK(Height(inkOf(SS_LEFT, sentence)) > 2 * Height(word));
    CHECK(Height(inkOf(SS_LEFTNOWORDWRAP, sentence)) < 2 * Height(word));

    const RECT centered = inkOf(SS_CENTERIMAGE, sentence);
    CHECK(Height(centered) < 2 * Height(word));
    CHECK(std::abs(CenterOf(centered).y - 40) <= 2);
    CHECK(Width(inkOf(SS_NOPREFIX | SS_REALSIZECONTROL, L"H&H")) > Width(inkOf(SS_NOPREFIX, L"H&H")));
}

TEST_CASE("static: setters show at once, also under a parent that clips its children") {
    HostWindow host;
    // A parent with this style does not paint beneath its children, so repainting the parent alone
    // would leave the old label on show.
    host.ModifyStyle(0, WS_CLIPCHILDREN);
    CStatic system;
    system.Create(host, {0, 0, 120, 30}, L"HHH", kChild);
    CZorStatic label;
    REQUIRE(label.SubclassWindow(system));
    // (119, 29) is the last pixel of the 120 x 30 label, away from the text, so it shows the
    // background.
    CHECK(Canvas::OfClient(label).At(119, 29) == RGB(0, 102, 204));

    label.SetBkColor(kGreen);
    CHECK(Canvas::AsShown(label).At(119, 29) == kGreen);
    label.SetTextFont(DefaultGuiFont());
    label.SetTextFont(nullptr);
    CHECK(label.GetFont() == DefaultGuiFont());
    CHECK(label.SetText(L""));
    CHECK(Canvas::AsShown(label).Count(kGreen) == 120 * 30);
}

TEST_CASE("static: a bitmap replaces the type, and its key colour shows the parent when transparent") {
    HostWindow host;
    const UniqueBitmap picture = MakeStrip({10, 10}, {kRed, kBlue});
    // The flag also places the label, at x = 0 or x = 100, so the two never share a spot.
    for (const BOOL transparent : {FALSE, TRUE}) {
        CZorStatic label;
        // Starts with a text type and SS_CENTERIMAGE so that the check below can show that
        // SetBitmap removes both.
        label.Create(host, RectAt({transparent * 100, 0}, {50, 50}), nullptr, kChild | SS_CENTER | SS_CENTERIMAGE);
        label.SetTransparent(transparent);
        label.SetBitmap(picture.get(), kBlue);

        CHECK((label.GetStyle() & (SS_TYPEMASK | SS_CENTERIMAGE)) == SS_BITMAP);
        const Canvas canvas{{20, 10}, kGreen};
        // The canvas travels in wParam as the DC to paint on. Its green stands for the parent and
        // shows at x = 15, in the blue key half, only when the label is transparent.
        label.Send(WM_PAINT, HDC{canvas});
        CHECK(canvas.At(5, 5) == kRed);
        CHECK(canvas.At(15, 5) == (transparent ? kGreen : kBlue));
    }
}

TEST_CASE("move bar: a strip gives the size and an image for each state, and a bad one changes nothing") {
    HostWindow host;
    CZorMoveBar bar;
    bar.Create(host, {7, 9, 50, 50});
    CHECK(Canvas::OfClient(bar).At(5, 5) == RGB(200, 200, 200));

    const UniqueBitmap strip = MakeStrip({10, 12}, {kRed, kGreen, kBlue, kYellow});
    REQUIRE(bar.SetMoveBarBitmap(strip.get(), 4));
    // A strip 40 pixels wide with 4 images gives a bar of 10 x 12, and the corner stays at (7, 9).
    CHECK(bar.RectInParent() == RectAt({7, 9}, {10, 12}));
    CHECK_FALSE(bar.SetMoveBarBitmap(nullptr, 4));
    CHECK_FALSE(bar.SetMoveBarBitmap(strip.get(), 0));
    // 41 images in 40 pixels would leave less than one pixel for each.
    CHECK_FALSE(bar.SetMoveBarBitmap(strip.get(), 41));
    CHECK_FALSE(bar.SetMoveBarImageList(nullptr));

    // State 9 has no image and shows the first one, red. It follows state 1 so that the change
    // from green can be seen.
    for (const auto& [state, color] : {std::pair{1, kGreen}, {9, kRed}, {2, kBlue}, {3, kYellow}}) {
        bar.SetMoveBarState(state);
        CHECK(Canvas::AsShown(bar).Count(color) == 10 * 12);
    }
    bar.Send(WM_CANCELMODE);
    CHECK(Canvas::AsShown(bar).At(5, 5) == kRed);

    // Copied before the original gets another strip, so the red pixel shows that the copy does not
    // follow later changes.
    CZorMoveBar copy = bar;
    bar.SetMoveBarBitmap(MakeStrip({5, 5}, {kCyan}).get(), 1);
    copy.Create(host, {100, 0, 110, 12});
    CHECK(Canvas::OfClient(copy).At(5, 5) == kRed);
}

TEST_CASE("move bar: the middle rows repeat, the key is cut out, and the parent paints last") {
    HostWindow host;
    const Canvas image{{3, 10}, kRed};
    FillSolid(image, {0, 4, 3, 6}, kGreen);
    FillSolid(image, {0, 6, 3, 10}, kBlue);
    FillSolid(image, {0, 0, 1, 1}, kMagenta);
    // The parent paints columns from x = 2 on in yellow. Green and blue then end at x = 2, which
    // shows that this notice comes after the image is drawn.
    host.OnNotify(ZOR_NM_PAINTBKGND, [](Message& message) {
        const auto& notice = *message.As<ZorPaintBkgndNotify>();
        FillSolid(notice.dc, Deflated(notice.bounds, {2, 0, 0, 0}), kYellow);
        return 0;
    });
    CZorMoveBar bar;
    bar.Create(host, {0, 0, 3, 10});
    bar.SetMoveBarBitmap(PixelBuffer::FromBitmap(image.Buffer().Bitmap()).Bitmap(), 1);
    bar.MoveWindow({0, 0, 3, 40});

    const Canvas shown = Canvas::OfClient(bar);
    // The 4 red rows and the 4 blue rows keep their height, and the 2 green ones fill the rest: 40
    // - 4 - 4 = 32 rows, from 4 to 36.
    CHECK(shown.BoundsOf(kGreen) == RECT{0, 4, 2, 36});
    CHECK(shown.BoundsOf(kBlue) == RECT{0, 36, 2, 40});
    CHECK(shown.BoundsOf(kYellow) == RECT{2, 0, 3, 40});

    // GetWindowRgn copies into a region that must already exist.
    const UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    ::GetWindowRgn(bar, shape.get());
    CHECK_FALSE(::PtInRegion(shape.get(), 0, 0));
    CHECK(::PtInRegion(shape.get(), 0, 39));
}

TEST_CASE("move bar: a press drags only a float bar that allows it") {
    HostWindow host;
    // The host would agree to a drag, but it has another class name, so the press must not reach
    // it.
    host.Answer(ZOR_UM_FLOATBAR_ISDRAGGABLE, TRUE);
    CZorMoveBar bar;
    bar.Create(host, {0, 0, 10, 10});
    bar.Send(WM_LBUTTONDOWN);
    CHECK(host.Take(WM_NCLBUTTONDOWN).empty());

    FloatBarLookalike floatBar;
    ::SetParent(bar, floatBar.Create(host, {0, 0, 50, 20}));
    bar.Send(WM_LBUTTONDOWN);
    CHECK(floatBar.pressedParts.empty());
    floatBar.draggable = true;
    bar.Send(WM_LBUTTONDOWN);
    CHECK(floatBar.pressedParts == std::vector<WPARAM>{HTCAPTION});
}

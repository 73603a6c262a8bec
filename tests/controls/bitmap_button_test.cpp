#include "support/skins.h"
#include "support/testing.h"

#include <zorui/controls/bitmap_button.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr SIZE kPicture{40, 19};
constexpr UINT_PTR kCursorArrivalTimer = 2004;
constexpr UINT_PTR kCursorDepartureTimer = 2005;

using Codes = std::vector<WORD>;

struct Fixture {
    void Make(int kind, SIZE size = kPicture, const wchar_t* text = L"") {
        button.DestroyWindow();
        button.Create(host, RectAt({10, 10}, size), text);
        button.SetStyle(kind);
    }

    Canvas Drawn(UINT itemState, SIZE size = kPicture) {
        Canvas canvas{size};
        DRAWITEMSTRUCT item{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, itemState, button, canvas, canvas.Bounds(), 0};
        host.Send(WM_DRAWITEM, 0, &item);
        return Canvas{canvas.Buffer().Bitmap()};
    }

    HostWindow host{HostWindow::kReflects};
    CZorBmpButton button;
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "bitmap button: its height picks the look, and the skin's face decides the large one") {
    MadeUpSkin skin;
    skin.AddStrip(ZOR_IDB_DIALOG_BUTTON_HIGH, {12, 28}, {kGray, kRed, kGreen, kBlue, kYellow}).Load();
    Make(ZOR_BMPBUTTON_TEXT, {60, 20});
    CHECK(Canvas::OfClient(button).Bounds() == RECT{0, 0, 60, 19});

    Make(ZOR_BMPBUTTON_TEXT, {60, 21});
    CHECK(Height(button.WindowRect()) == 25);
    PumpMessages();
    CHECK(Canvas::AsShown(button).BoundsOf(kGray) == RECT{0, 0, 60, 28});
    for (const auto& [state, face] : {std::pair{ODS_SELECTED, kRed}, {ODS_FOCUS, kGreen}, {ODS_DISABLED, kYellow}}) {
        CHECK(Drawn(state).At(20, 10) == face);
    }
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: without the skin's face it keeps its height and draws a background") {
    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_UI_STYLE, L"0").Load();
    Make(ZOR_BMPBUTTON_TEXT, {60, 25});
    CHECK(Drawn(ODS_FOCUS).At(20, 0) == RGB(87, 87, 87));
    CHECK(Height(button.WindowRect()) == 25);
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: under the system style a pressed text turns white on a dark face only") {
    MadeUpSkin skin;
    skin.AddStrip(ZOR_IDB_DIALOG_BUTTON_HIGH, {12, 25}, {kGray, kBlue, kGray, kGray, kGray}).Load();
    const ScopedUIStyle systemLook{UIStyle::kSystemAlways};
    LOGFONTW sharp{};
    sharp.lfHeight = -14;
    sharp.lfWeight = FW_BOLD;
    sharp.lfQuality = NONANTIALIASED_QUALITY;

    constexpr int kTextAlone = 0;
    const struct {
        int kind;
        LONG height;
        bool white;
    } cases[] = {{ZOR_BMPBUTTON_TEXT, 25, true},
                 {ZOR_BMPBUTTON_TEXT, 19, false},
                 {ZOR_BMPBUTTON_SPLIT_TEXT, 19, false},
                 {kTextAlone, 19, true}};
    for (const auto& [kind, height, white] : cases) {
        CAPTURE(kind);
        CAPTURE(height);
        Make(kind, {80, height}, L"MMM");
        button.SetTextFont(sharp);
        button.SetTextColor(kRed);
        const Canvas drawn = Drawn(ODS_SELECTED, {80, height});
        CHECK((drawn.Count(kRed) > 0) != white);
        CHECK((drawn.Count(kWhite, {0, 4, 60, height - 4}) > 0) == white);
    }
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: each bitmap kind picks the bitmap of its state") {
    const UniqueBitmap normal = MakeStrip(kPicture, {kGray}), pressed = MakeStrip(kPicture, {kRed}),
                       focused = MakeStrip(kPicture, {kGreen}), hovered = MakeStrip(kPicture, {kBlue}),
                       disabled = MakeStrip(kPicture, {kYellow}), active = MakeStrip(kPicture, {kCyan});
    enum Extra { kNone, kHovering, kChecked, kActive };
    const struct {
        int kind;
        UINT state;
        Extra extra;
        COLORREF shown;
    } cases[] = {
        {ZOR_BMPBUTTON_STATE_BITMAP, 0, kHovering, kGray},
        {ZOR_BMPBUTTON_STATE_BITMAP, ODS_FOCUS, kNone, kGreen},
        {ZOR_BMPBUTTON_STATE_BITMAP, ODS_SELECTED, kActive, kCyan},
        {ZOR_BMPBUTTON_SHAPED_CHECK, ODS_SELECTED, kNone, kGray},
        {ZOR_BMPBUTTON_SHAPED_CHECK, 0, kChecked, kRed},
        {ZOR_BMPBUTTON_SHAPED_CHECK, ODS_DISABLED, kChecked, kYellow},
        {ZOR_BMPBUTTON_SHAPED_STATE, ODS_FOCUS, kHovering, kBlue},
        {ZOR_BMPBUTTON_BITMAP_TEXT, ODS_FOCUS, kHovering, kBlue},
        {ZOR_BMPBUTTON_BITMAP_TEXT, ODS_SELECTED, kActive, kRed},
        {ZOR_BMPBUTTON_TOGGLE, ODS_DISABLED, kNone, kYellow},
        {ZOR_BMPBUTTON_ICON_TEXT, ODS_SELECTED, kNone, kRed},
        {ZOR_BMPBUTTON_SPLIT_BITMAP, ODS_FOCUS, kNone, kGreen},
    };
    for (const auto& row : cases) {
        CAPTURE(row.kind);
        Make(row.kind);
        button.SetBmpNormal(normal.get());
        button.SetBmpPressed(pressed.get());
        button.SetBmpFocus(focused.get());
        button.SetBmpOver(hovered.get());
        button.SetBmpDisable(disabled.get());
        button.SetBmpActive(active.get());
        button.SetCheck(row.extra == kChecked);
        button.SetActive(row.extra == kActive);
        button.Send(row.extra == kHovering ? WM_MOUSEHOVER : WM_NULL);
        CHECK(Drawn(row.state).At(15, 9) == row.shown);
    }
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: a shaped kind takes its outline once and then rests") {
    const UniqueBitmap half = MakeStrip({20, 19}, {kRed, kMagenta});
    Make(ZOR_BMPBUTTON_SHAPED_STATE);
    button.SetBmpNormal(half.get());
    button.RedrawWindow();
    PumpMessages();

    RECT shape{};
    ::GetWindowRgnBox(button, &shape);
    CHECK(shape == RECT{0, 0, 20, 19});
    button.RedrawWindow();
    CHECK_FALSE(::GetUpdateRect(button, nullptr, FALSE));
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: the icon goes to its place, and the ideal width makes room for it") {
    const UniqueBitmap icon = MakeStrip({10, 5}, {kRed});
    Make(ZOR_BMPBUTTON_ICON_TEXT, {80, 19}, L"Go");
    const int textOnly = button.GetIdealWidth();
    button.SetIconBitmap(icon.get());
    CHECK(button.GetIdealWidth() == textOnly + 18);

    for (const auto& [place, left] :
         {std::pair{ZOR_ICON_PLACE_LEFT, 8}, {ZOR_ICON_PLACE_RIGHT, 62}, {ZOR_ICON_PLACE_CENTER, 35}}) {
        button.SetTextAlign(place);
        CHECK(Drawn(0, {80, 19}).BoundsOf(kRed) == RectAt({left, 7}, {10, 5}));
        CHECK(Drawn(ODS_SELECTED, {80, 19}).BoundsOf(kRed) == RectAt({left + 1, 8}, {10, 5}));
    }
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: clicks toggle, and a split button tells its arrow apart") {
    Make(ZOR_BMPBUTTON_TOGGLE);
    button.SetActive(TRUE);
    Click(button, {5, 5});
    CHECK(button.GetCheck());
    CHECK_FALSE(button.GetActive());
    CHECK(host.TakeCommands() == Codes{BN_CLICKED});

    Make(ZOR_BMPBUTTON_SPLIT_BITMAP);
    Click(button, {27, 5});
    Click(button, {28, 5});
    CHECK(host.TakeCommands() == Codes{BN_CLICKED, ZOR_BN_RIGHTPART});
    CHECK_FALSE(button.HasCapture());

    MSG enter{button, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    CHECK((button.Send(WM_GETDLGCODE, VK_RETURN, &enter) & DLGC_WANTALLKEYS) != 0);
    CHECK(host.TakeCommands() == Codes{BN_CLICKED});
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: a map in front can take the drawing over") {
    struct Blank : CWindowImpl<> {
        BOOL ProcessWindowMessage(HWND, UINT id, WPARAM, LPARAM, LRESULT& result, DWORD) override {
            result = TRUE;
            return id == ZOR_UM_BMPBUTTON_DRAWITEM;
        }
    } blank;
    Make(ZOR_BMPBUTTON_ARROW);
    CHECK_FALSE(IsEmpty(Drawn(0).BoundsOfAllBut(kWhite)));
    blank.SubclassWindow(button);
    CHECK(IsEmpty(Drawn(0).BoundsOfAllBut(kWhite)));
}

TEST_CASE_FIXTURE(Fixture, "bitmap button: a disabled one shows its tip while the cursor rests on it") {
    Make(ZOR_BMPBUTTON_TEXT);
    button.SetToolTipText(L"Why not");
    button.EnableWindow(FALSE);
    const CWindow tip = ::FindWindowW(L"CZorToolTip ", nullptr);
    const auto tipShows = [&] { return tip.IsWindowVisible() && !IsEmpty(tip.WindowRect()); };

    MoveMouse(button, {5, 5});
    button.Send(WM_TIMER, kCursorArrivalTimer);
    CHECK(WaitUntil(tipShows));
    ParkCursor();
    button.Send(WM_TIMER, kCursorDepartureTimer);
    CHECK_FALSE(tipShows());

    button.UnsubclassWindow();
    CHECK_FALSE(tip.IsWindow());
}

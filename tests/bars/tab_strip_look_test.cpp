/*
 * Checks what the strip paints by reading pixels back from a canvas: which bitmap cell a state
 * picks, colours of titles and frames, the room a title gets and the tool tip. The flat cell
 * colours of the fixture turn a pixel into a cell index. The cursor counts as state too, so tests
 * put it in a known place before they look.
 */
#include "bars/tab_strip_fixture.h"

#include <zorui/toolkit/gdi.h>

namespace {

constexpr COLORREF kGreyTitle = RGB(172, 168, 153);
constexpr wchar_t kStems[] = L"IIIII"; ///< Has pixels of the pure text colour, however the font is smoothed.

Color CellShown(const Strip& s, const RECT& tab) {
    // One pixel inside the corner is enough, as the cell is a flat colour there and the title
    // starts further in.
    return Canvas::AsShown(s.tabs).At(tab.left + 1, tab.top + 1);
}

class StripWithIcons : public CZorTabCtrlRX {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The indent request is answered in the strip's own message handling, not by the host;
        // everything else goes on to the base class. An iconWidth of 0 stands for no icon.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_TABRX_GETTEXTINDENT,
                      [this](Message& message) { message.As<ZorTabRXTextIndent>()->rect.right = iconWidth; })
            .Chain<CZorTabCtrlRX>()
            .Handled();
    }

    int iconWidth = 0;
};

} // namespace

TEST_CASE("tab strip: the cell follows the tab's state and the cursor, as far as the list goes") {
    enum Cursor { kAway, kOnTab, kOnClose };
    constexpr UINT kOn = ZOR_TABRX_ENABLED;
    constexpr UINT kSelected = ZOR_TABRX_ENABLED | ZOR_TABRX_SELECTED;
    // In the full list, even cells are for unselected tabs and odd ones for selected tabs. The
    // pairs are plain, hot, disabled, hot close button and no close button. A missing cell falls
    // back to a simpler one of the same parity: with 6 cells, 7 becomes 3 and 9 becomes 1; with 3
    // cells, 3 becomes 1. A blocked tab stays at 0 under the cursor.
    const struct {
        int cells;
        UINT flags;
        Cursor cursor;
        int expected;
    } cases[] = {{10, kOn, kAway, 0},
                 {10, kSelected, kAway, 1},
                 {10, kOn, kOnTab, 2},
                 {10, kSelected, kOnTab, 3},
                 {10, 0, kOnTab, 4},
                 {10, ZOR_TABRX_SELECTED, kAway, 5},
                 {10, kOn, kOnClose, 6},
                 {10, kSelected, kOnClose, 7},
                 {10, kOn | ZOR_TABRX_NOCLOSE, kOnClose, 8},
                 {10, kSelected | ZOR_TABRX_NOCLOSE, kAway, 9},
                 {10, kOn | ZOR_TABRX_BLOCKED, kOnTab, 0},
                 {6, kSelected, kOnClose, 3},
                 {6, kSelected | ZOR_TABRX_NOCLOSE, kOnTab, 1},
                 {3, kOn, kOnClose, 2},
                 {3, kSelected, kOnTab, 1},
                 {2, kOn, kOnTab, 0}};
    Strip s{L"a"};
    for (const auto& [cells, flags, cursor, expected] : cases) {
        // This point is right of the tab and below the bar, so no hot state is left over from the
        // previous case.
        MoveMouse(s.tabs, {500, 40});
        s.tabs.SetNormalBitmap(MakeCells(119, cells).get(), cells);
        s.tabs.SetTabStyle(0, flags);
        s.tabs.RedrawWindow();
        // The cursor enters the tab first and goes on to its close button from there, as a real
        // mouse would.
        if (cursor != kAway) {
            MoveMouse(s.tabs, s.On(L'a'));
        }
        if (cursor == kOnClose) {
            MoveMouse(s.tabs, s.OnClose(L'a'));
        }
        CHECK(CellShown(s, s.Rect(L'a')) == CellColor(expected));
    }
}

TEST_CASE("tab strip: hiding a tab repaints those that move up") {
    Strip s{L"ab"};
    // Everything is painted first, so the change seen later must come from HideTab itself.
    s.tabs.RedrawWindow();
    const RECT second = s.Rect(L'b');
    s.tabs.HideTab(0, TRUE);
    // b has moved to the left, so its old place, read before the hiding, must show the bare
    // background.
    CHECK(CellShown(s, second) == RGB(245, 245, 245));
}

TEST_CASE("tab strip: UI style 2 has a hot more button, and greys what the owner does not call active") {
    Strip s{L"abcd", UIStyle::kSystemAlways};
    CHECK(s.tabs.GetTabBarHeight() == 24);
    MoveMouse(s.tabs, CenterOf(s.tabs.GetMoreRect()));
    CHECK(CellShown(s, s.tabs.GetMoreRect()) == CellColor(3));
    MoveMouse(s.tabs, {590, 10});
    CHECK(CellShown(s, s.tabs.GetMoreRect()) == CellColor(0));
    s.tabs.EnableCloseButton(FALSE); // Tabs would take cell 8 now, the more button does not.
    s.tabs.RedrawWindow();
    CHECK(CellShown(s, s.tabs.GetMoreRect()) == CellColor(0));
    // Without this the selected c would take cell 9 below, and not cell 1.
    s.tabs.EnableCloseButton(TRUE);

    // SetTabText takes the tab's id, which is the letter, and not its index.
    s.tabs.SetTabText(L'a', kStems);
    s.tabs.SetTabText(L'b', kStems);
    s.Tab(L'b').flags |= ZOR_TABRX_BLOCKED;
    s.Select(L'c');
    s.tabs.SetFocus();
    s.host.AnswerNotify(ZOR_NM_TABRX_QUERYACTIVE, FALSE);
    const Canvas picture = Canvas::OfClient(s.tabs);
    CHECK(picture.Count(kGreyTitle, s.Rect(L'a')) > 0);
    // The blocked b keeps a black title although the owner says that the strip is not active.
    CHECK(picture.Count(kBlack, s.Rect(L'b')) > 0);
    // The focus frame lies three pixels inside the selected tab.
    CHECK(picture.BoundsOf(RGB(0, 146, 204)) == Deflated(s.Rect(L'c'), 3, 3));
    // Row 23 is the last of the 24: a line runs there under unselected tabs, but the selected one
    // covers it with its own cell.
    CHECK(picture.At(s.On(L'a').x, 23) == RGB(204, 204, 204));
    CHECK(picture.At(s.On(L'c').x, 23) == CellColor(1));
}

TEST_CASE("tab strip: the owner's font and colour count only together") {
    Strip s{L"a"};
    s.Select(L'a');
    s.tabs.SetTabText(L'a', kStems);
    // The handler claims to have answered both times, but without a font its green must be
    // ignored.
    for (const HFONT font : {HFONT{}, static_cast<HFONT>(::GetStockObject(SYSTEM_FONT))}) {
        s.host.OnNotify(ZOR_NM_TABRX_GETTEXTFORMAT, [font](Message& message) {
            auto& format = *message.As<ZorTabRXTextFormat>();
            CHECK(format.state == (ZOR_TABRX_TEXT_NORMAL | ZOR_TABRX_TEXT_SELECTED));
            format.font = font;
            format.color = kGreen;
            return TRUE;
        });
        CHECK((Canvas::OfClient(s.tabs).Count(kGreen) > 0) == (font != nullptr));
    }
}

TEST_CASE("tab strip: margins and an icon take their room from the title") {
    HostWindow host;
    StripWithIcons tabs;
    tabs.Create(host, {0, 0, 400, 30});
    tabs.AddTab(L"Title", 1);
    const Canvas canvas{{400, 30}};
    host.OnNotify(ZOR_NM_TABRX_GETTEXTFORMAT, [](Message& message) {
        auto& format = *message.As<ZorTabRXTextFormat>();
        // A new device context starts with the system font, so TextExtent on the canvas measures
        // the same font that the strip is given here.
        format.font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
        format.color = kBlack;
        format.margins = {2, 0, 3, 0};
        return TRUE;
    });
    // With an icon the title starts at 2 + 16 + 6 = 24: the left margin, the icon and a gap. The
    // right margin of 3 is added to the width below.
    for (const auto& [iconWidth, indent] : {std::pair{0, 15}, std::pair{16, 2 + 16 + 6}}) {
        tabs.iconWidth = iconWidth;
        const int needed = indent + TextExtent(canvas, L"Title").cx + 3;
        // DrawItem tells whether the title fits: exactly `needed` pixels are enough, and one less
        // is not.
        CHECK(tabs.DrawItem(canvas, 0, 0, needed, 20, tabs.GetTab(0), TRUE));
        CHECK_FALSE(tabs.DrawItem(canvas, 0, 0, needed - 1, 20, tabs.GetTab(0), TRUE));
    }
    // The last argument asks for measuring only, so the canvas must still be blank.
    CHECK(canvas.BoundsOfAllBut(kWhite) == RECT{});
}

TEST_CASE("tab strip: only a cut title gets a tip, which lies over its tab for a while") {
    Strip s{L"ab"};
    const CWindow tip = s.tabs.GetToolTipCtrl();
    s.tabs.SetTabText(L'b', L"A title that is far too long for one tab");
    const auto rest = [&](wchar_t letter) {
        MoveMouse(s.tabs, s.On(letter));
        // Sending timer 1 by hand stands for the cursor resting on the tab, so the test need not
        // wait; timer 2 below ends the tip's time.
        s.tabs.Send(WM_TIMER, 1);
    };
    rest(L'a');
    CHECK_FALSE(tip.IsWindowVisible());
    rest(L'b');
    CHECK(tip.IsWindowVisible());
    const POINT corner = s.tabs.ToScreen(POINT{s.Rect(L'b').left + 2, s.Rect(L'b').top});
    CHECK(Contains(Inflated(RectAt(corner, {1, 1}), 1, 1), TopLeft(tip.WindowRect()))); // Give or take its border.
    // The tip is wider than the 119 pixels of the tab, as it has to show the whole title.
    CHECK(Width(tip.WindowRect()) > 119);
    s.tabs.Send(WM_TIMER, 2);
    CHECK_FALSE(tip.IsWindowVisible());
    s.tabs.DestroyWindow();
    // The tip belongs to the strip and must go with it.
    CHECK_FALSE(tip.IsWindow());
}

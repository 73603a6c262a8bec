/*
 * Checks the sizes and pixels that the command bar gives its menus, its buttons and the toolbars
 * added to it. Measure and draw requests are sent straight to the bar with a canvas of known size,
 * so item drawing does not depend on the popup's real layout, while borders are read from the
 * shown windows. Settings, images and the frame's replies are changed between drawings to see
 * which of them take effect. The last cases turn to the rebar: band heights, row notifications and
 * colours.
 */
#include "command_bar_fixture.h"

#include <zorui/toolkit/gdi.h>

namespace {

constexpr COLORREF kGutter = 0xE8E5E6;
constexpr COLORREF kHighlight = 0x036AFE;

struct LookFixture : BarFixture {
    // Call this and Draw from within WhileOpen, because items carry the bar's owner-draw records
    // only while their menu is open.
    SIZE Measure(int position) const {
        MEASUREITEMSTRUCT request = MeasureRequest(Submenu(kFile), position);
        bar->Send(WM_MEASUREITEM, 0, &request);
        return {static_cast<LONG>(request.itemWidth), static_cast<LONG>(request.itemHeight)};
    }

    // Returns the shared canvas, so the next call draws over the previous result.
    const Canvas& Draw(int position, UINT state = 0) const {
        DRAWITEMSTRUCT request = DrawRequest(Submenu(kFile), position, item, state);
        // Undoes what the handler selects or sets in the DC, so that one drawing cannot affect the
        // next.
        const ScopedSaveDC saved{item};
        bar->Send(WM_DRAWITEM, 0, &request);
        return item;
    }

    Color ButtonCorner(int button) const { return Canvas::OfClient(*bar).At(TopLeft(bar->ItemRect(button))); }

    Canvas item{SIZE{200, 23}, kCyan};
};

UINT BandHeight(CReBarCtrl rebar, int index) {
    auto band = CReBarCtrl::BandInfo(RBBIM_CHILDSIZE);
    rebar.GetBandInfo(index, &band);
    return band.cyMinChild;
}

} // namespace

TEST_CASE_FIXTURE(LookFixture, "only the menu under the button has a gap in its border") {
    bar->SetFrameColor(kRed);
    // The frame colour set by the host must survive a change of the system's settings.
    frame.Send(WM_SETTINGCHANGE);
    RunSteps(
        {[&] { bar->DoPopupMenu(kFile, false); },
         [&] {
             const Canvas shown = Canvas::OfWindow(WindowShowing(Submenu(kFile)));
             const int buttonWidth = Width(bar->ItemRect(kFile));
             // The gap ends where the button does: for a button 40 wide, pixel 39 of the top row
             // has the gutter's colour and pixel 40 the border's.
             CHECK(shown.At(buttonWidth - 1, 0) == kGutter);
             CHECK(shown.At(buttonWidth, 0) == kRed);
             CHECK(ButtonCorner(kFile) == Skin::GetCmdBarAccentColor());
             // Opens the Recent submenu, which hangs under no button and so must have an unbroken
             // border.
             QueueKeys({'R'});
         },
         [&] { CHECK(Canvas::OfWindow(WindowShowing(::GetSubMenu(Submenu(kFile), kRecentItem))).At(5, 0) == kRed); }});
}

TEST_CASE_FIXTURE(LookFixture, "the bar's items are measured in its font, which outlasts a change of the system's") {
    LOGFONTW font{};
    ::GetObjectW(bar->GetFont(), sizeof(font), &font);
    // A height this far from the usual menu font makes it plain whether the bar's font or the
    // system's is in use.
    font.lfHeight = -30;
    bar->SetMenuFont(font);
    frame.Send(WM_SETTINGCHANGE);
    // The expected width has to be measured in the same font, so it is selected into the canvas
    // first.
    const ScopedSelect selected{item, bar->GetFont()};
    const int textWidth = TextExtent(item, L"Exit").cx;

    WhileOpen(kFile, [&] {
        CHECK(Measure(kExitItem) == SIZE{textWidth + 37, 40});
        frame.On(ZOR_UM_MENU_MEASUREITEM, [](Message& message) {
            auto& extra = *message.WParamAs<ZorMenuItemExtraRec*>();
            // Sets the flag and returns it as the message's result. The icon column adds 25
            // pixels, taking the width from text plus 37 to text plus 62.
            return extra.bIconColumn = extra.pItem == nullptr;
        });
        CHECK(Measure(kExitItem).cx == textWidth + 62);
        CHECK(Measure(kSeparatorItem) == SIZE{0, 5});
    });
    ::SetMenuDefaultItem(Submenu(kFile), kExit, FALSE);
    // A default item is drawn in bold, which makes its text wider than the measured one. The
    // frame's handler still adds the icon column here.
    WhileOpen(kFile, [&] { CHECK(Measure(kExitItem).cx > textWidth + 62); });
}

TEST_CASE_FIXTURE(LookFixture, "the bar highlights one enabled item, and none at first") {
    WhileOpen(kFile, [&] {
        CHECK(Draw(kSeparatorItem).Count(kHighlight) == 0);
        bar->SetHighlightItem(kExit);
        // The highlight leaves the first 24 pixels to the image column and fills the rest of the
        // 200 by 23 item.
        CHECK(Draw(kExitItem).BoundsOf(kHighlight) == RECT{24, 0, 200, 23});
        // A disabled item stays without the highlight even though its command is the chosen one.
        CHECK(Draw(kExitItem, ODS_GRAYED).Count(kHighlight) == 0);
        bar->ResetHighlightItem();
        CHECK(Draw(kExitItem).Count(kHighlight) == 0);
        CHECK(frame.Take(ZOR_UM_MENU_DRAWITEMTEXT).empty());
    });
}

TEST_CASE_FIXTURE(LookFixture, "a command's image is plain, raised or grey, and follows its command") {
    // The bitmaps made here die at the end of each statement below, so the bar has to keep a copy
    // of the pixels.
    const auto image = [](COLORREF color) { return MakeStrip({16, 15}, {color}); };
    CHECK(bar->AddBitmap(image(kGreen).get(), kAbout));
    CHECK(bar->AddBitmap(image(kBlue).get(), kOpen));
    // A command can have one image: adding a second is refused, and ReplaceBitmap is the way to
    // change it.
    CHECK_FALSE(bar->AddBitmap(image(kBlue).get(), kOpen));
    CHECK_FALSE(bar->AddBitmap(nullptr, kExit));
    CHECK_FALSE(bar->SetImageSize({32, 32}));
    CHECK(bar->ReplaceBitmap(image(kRed).get(), kOpen));
    // This image was added before the one for Open, so its removal also tests that Open still
    // finds its own.
    CHECK(bar->RemoveImage(kAbout));
    CHECK_FALSE(bar->RemoveImage(kAbout));

    WhileOpen(kFile, [&] {
        CHECK(Draw(kOpenItem).BoundsOf(kRed) == RECT{3, 4, 19, 19});
        // A selected item's image moves one pixel up and left, from (3, 4) to (2, 3), over a grey
        // shadow. The shadow shows at (19, 19), just outside the image.
        CHECK(Draw(kOpenItem, ODS_SELECTED).BoundsOf(kRed) == RECT{2, 3, 18, 18});
        CHECK(item.At(19, 19) == ::GetSysColor(COLOR_GRAYTEXT));
        CHECK(Draw(kOpenItem, ODS_GRAYED).At(10, 10) == ::GetSysColor(COLOR_GRAYTEXT));
        // With flat images, selecting an item no longer moves its image.
        bar->SetCommandBarExtendedStyle(kCommandBarFlatImages);
        CHECK(Draw(kOpenItem, ODS_SELECTED).BoundsOf(kRed) == RECT{3, 4, 19, 19});
        CHECK(Draw(kExitItem, ODS_CHECKED).Count(kBlack, {0, 0, 22, 23}) > 0);
    });
}

TEST_CASE("a separator of the bar's menus is placed by the UI style") {
    // The start point is where the one-pixel line begins; it runs to the right edge at 200, so a
    // start of 29 means 171 pixels of the colour.
    const struct {
        UIStyle style;
        POINT start;
        COLORREF color;
    } cases[] = {{UIStyle::kClassic, {29, 11}, kGutter},
                 {UIStyle::kSystemOnVista, {23, 0}, 0xEBEBEB},
                 {UIStyle::kSystemAlways, {29, 11}, 0xEBEBEB}};
    for (const auto& row : cases) {
        // The style is set before the fixture is built, so the bar is created under it.
        const ScopedUIStyle style{row.style};
        const LookFixture fixture;
        fixture.WhileOpen(kFile, [&] {
            const RECT line{row.start.x, row.start.y, 200, row.start.y + 1};
            CHECK(fixture.Draw(kSeparatorItem).Count(row.color, line) == Width(line));
        });
    }
}

TEST_CASE_FIXTURE(LookFixture, "the host can paint the bar's background, and a button's background or text") {
    CHECK(ButtonCorner(kFile) == Skin::GetCmdBarBkColor());
    bar->SetBarBkColor(kYellow);
    bar->ModifyXPStyle(CCommandBarXPCtrl::kNoSystemLook, 0);
    CHECK(ButtonCorner(kFile) == kYellow);
    bar->SetHotItem(kEdit);
    CHECK(ButtonCorner(kEdit) == Skin::GetMenuSelBkColor());

    frame.OnNotify(ZOR_NM_CMDBAR_DRAWBKGND, [](Message& message) {
        const auto& record = *message.As<ZorCmdBarBkgndRec>();
        // 77 is the ID that the fixture gave the bar.
        CHECK(record.hdr.idFrom == 77);
        FillSolid(record.hdc, record.rc, kGreen);
        return 1;
    });
    frame.OnNotify(ZOR_NM_CMDBAR_DRAWBUTTON, [](Message& message) {
        auto& record = *message.As<ZorCmdBarButtonRec>();
        record.bBkDone = TRUE;
        // Claiming the text of every button but Edit leaves the bar to draw that one text itself.
        record.bTextDone = record.pszText != std::wstring_view{L"&Edit"};
        return 1;
    });
    // What is not green must be the text of Edit, and it has to lie inside that button, a pixel
    // from its edges.
    const RECT painted = Canvas::OfClient(*bar).BoundsOfAllBut(kGreen);
    CHECK_FALSE(IsEmpty(painted));
    CHECK(Intersection(painted, Deflated(bar->ItemRect(kEdit), 1, 1)) == painted);
}

TEST_CASE_FIXTURE(LookFixture, "an added toolbar is painted in the bar's look, and its menus hang under their button") {
    const UniqueImageList normal = MakeImageList({16, 16}, {kRed});
    const UniqueImageList hot = MakeImageList({16, 16}, {kBlue});
    toolbar.SetImageList(normal.get());
    toolbar.SetHotImageList(hot.get());
    TBBUTTON button{};
    button.idCommand = kOpen;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_DROPDOWN;
    toolbar.AddButtons(1, &button);
    bar->AddToolBar(toolbar);

    const RECT resting = Canvas::OfClient(toolbar).BoundsOf(kRed);
    toolbar.SetHotItem(0);
    const Canvas shown = Canvas::OfClient(toolbar);
    // The hot image is raised by one pixel up and left, like the image of a selected menu item.
    CHECK(shown.BoundsOf(kBlue) == Offset(resting, -1, -1));
    CHECK(shown.At(TopLeft(toolbar.ItemRect(0))) == Skin::GetMenuSelBkColor());

    NMTOOLBARW dropDown{};
    dropDown.hdr.hwndFrom = toolbar;
    dropDown.iItem = kOpen;
    BOOL handled = TRUE;
    // The handler is called directly with a hand-made notification. It leaves handled at FALSE so
    // that the host still gets the notification, and it remembers the button. The button then
    // takes the gutter's colour, and the menu tracked next has a gap in its border.
    bar->OnToolBarDropDown(0, &dropDown, handled);
    CHECK_FALSE(handled);
    CHECK(Canvas::OfClient(toolbar).At(TopLeft(toolbar.ItemRect(0))) == kGutter);
    RunSteps({[&] { bar->TrackPopupMenu(Submenu(kFile), 0, 200, 200); },
              [&] { CHECK(Canvas::OfWindow(WindowShowing(Submenu(kFile))).At(5, 0) == kGutter); }});
}

TEST_CASE("each wrapping bar fits its own band, and reports a new number of rows once") {
    // The second pass repeats everything with a new bar: a row count shared between bars would
    // spoil its first report.
    for (int bars = 0; bars < 2; ++bars) {
        BarFixture fixture{TBSTYLE_WRAPABLE};
        const auto reportsAfterResize = [&](int width) {
            // Empties the list first, so that notifications from the set-up or an earlier resize
            // are not counted.
            fixture.frame.TakeNotifications();
            fixture.frame.MoveWindow(RectAt(TopLeft(fixture.frame.WindowRect()), {width, 480}));
            fixture.rebar.Send(WM_SIZE);
            PumpMessages();
            return std::ranges::count(fixture.frame.TakeNotifications(), ZOR_NM_CMDBAR_ROWSCHANGED);
        };
        const UINT rowHeight = Height(fixture.bar->ItemRect(0));
        // The width ends 20 pixels after the third button, too little for Help, which wraps to a
        // second row.
        const int narrow = fixture.bar->ItemRect(kLocked).right + 20;
        CHECK(reportsAfterResize(narrow) == 1);
        CHECK(BandHeight(fixture.rebar, 1) == 2 * rowHeight);
        CHECK(BandHeight(fixture.rebar, 0) == 28);
        // One more pixel still gives two rows, so nothing is reported, but the stored parent width
        // must follow.
        CHECK(reportsAfterResize(narrow + 1) == 0);
        CHECK(fixture.bar->GetParentWidth() == narrow + 1);
    }
}

TEST_CASE_FIXTURE(BarFixture, "preparing the rebar colours its bands; a copy of the bar takes only its settings") {
    auto band = CReBarCtrl::BandInfo(RBBIM_STYLE | RBBIM_COLORS);
    rebar.GetBandInfo(0, &band);
    // The toolbar's band keeps its gripper and gets the gutter's colour, while the bar's own band
    // loses the gripper and takes the bar's background.
    CHECK(band.clrBack == kGutter);
    CHECK((band.fStyle & RBBS_NOGRIPPER) == 0);
    rebar.GetBandInfo(1, &band);
    CHECK(band.clrBack == Skin::GetCmdBarBkColor());
    CHECK((band.fStyle & RBBS_NOGRIPPER) != 0);

    bar->SetUserData(5);
    // The original has a window and a menu at this point; the copy must take over neither.
    const CCommandBarXPCtrl copy = *bar;
    CHECK(copy.GetUserData() == 5);
    CHECK_FALSE(copy.IsWindow());
    CHECK(copy.GetMenu() == nullptr);
}

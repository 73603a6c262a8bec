/*
 * Drives CZorPopupMenu against real Win32 menus and checks what it stores in them, how it measures
 * and paints items, and what it lets the owner change. Measure and Draw build owner-draw requests
 * by hand and call the library directly, while Track enters the system's modal menu loop, inside
 * which RunSteps performs the steps that follow. The tests of the owner's ZOR_UM_ messages combine
 * the two: the requests are made by hand while the host window is tracking the menu. The highlight
 * and the magic window flag belong to no single menu, so they have to be cleared or put back.
 */
#include "menu_testing.h"

#include <zorui/c_api.h>
#include <zorui/core/window_helpers.h>
#include <zorui/menus/popup_menu.h>

namespace {

// A COLORREF is 0x00BBGGRR, so this is red 0xFF, green 0x6B and blue 0x05, an orange.
constexpr COLORREF kHighlight = 0x056BFF;

// Positions in the fixture's menu, in the order in which MakeMenu lists the items. They are not
// command IDs: kOpen is position 0 with ID 1, and the ID 2 belongs to the item inside the submenu.
enum Position { kOpen, kSeparator, kMore, kOption };

// The constructor attaches the menu once all members exist, and the destructor detaches it before
// `owned` destroys it, so the library still finds a live menu to restore.
struct PopupFixture {
    PopupFixture() {
        host.On(WM_MEASUREITEM, &CZorPopupMenu::OnOwnerDraw);
        host.On(WM_DRAWITEM, &CZorPopupMenu::OnOwnerDraw);
        ParkCursor();
        CZorPopupMenu::GetMenuColors();
        CZorPopupMenu::AttachMenu(menu);
    }
    ~PopupFixture() { CZorPopupMenu::DetachMenu(menu); }

    // Blocks until the menu closes. TPM_RETURNCMD makes the result the ID of the chosen item, or 0
    // when the menu is dismissed.
    int Track(ZorPopupMenuStyle style = {}, int x = 100) {
        return CZorPopupMenu::TrackPopupMenu(menu, TPM_RETURNCMD, x, 100, host, nullptr, style);
    }

    // Track does not return while the menu is up, so `look` runs from the timer of RunSteps inside
    // the menu's own loop. It need not close the menu, since RunSteps ends whatever is still open.
    void WhileTracked(std::function<void()> look) {
        RunSteps({[this] { Track(); }, std::move(look)});
    }

    // The request starts with a size of 0 by 0, so an item that the library declines to measure
    // comes back as zeros.
    SIZE Measure(int position) const {
        MEASUREITEMSTRUCT request = MeasureRequest(menu, position);
        CZorPopupMenu::MeasureItem(&request);
        return {static_cast<LONG>(request.itemWidth), static_cast<LONG>(request.itemHeight)};
    }

    // The saved DC keeps fonts and colours selected by one draw from leaking into the next; the
    // pixels stay on the canvas.
    void Draw(int position, const Canvas& canvas, UINT state = 0) const {
        DRAWITEMSTRUCT request = DrawRequest(menu, position, canvas, state);
        const ScopedSaveDC saved{canvas};
        CZorPopupMenu::DrawItem(&request);
    }

    HostWindow host;
    // `menu` and `submenu` are initialised from this member and must stay declared after it.
    UniqueMenu owned = MakeMenu({{L"&Open\tCtrl+O", 1}, {}, {L"&More", 0, 0, {{L"&Inner", 2}}}, {L"Option", 3}});
    HMENU menu = owned.get();
    HMENU submenu = ::GetSubMenu(menu, kMore);
    Canvas item{SIZE{200, 22}, kCyan};
};

} // namespace

TEST_CASE("detaching a popup menu gives every item back as it was, however it was attached") {
    const std::wstring longText(300, L'x');
    const UniqueBitmap picture = MakeStrip({8, 8}, {kRed});
    const UniqueMenu owned = MakeMenu({{longText.c_str(), 1}, {}, {L"More", 0, 0, {{L"Inner", 2}}}});
    const HMENU menu = owned.get();
    const HMENU submenu = ::GetSubMenu(menu, 2);
    ::AppendMenuW(menu, MF_BITMAP, 3, FromParam<const wchar_t*>(picture.get()));
    ::AppendMenuW(menu, MF_OWNERDRAW, 4, FromParam<const wchar_t*>(LPARAM{44}));
    SetItemData(submenu, 0, 22);

    CZorPopupMenu::AttachMenu(menu);
    // Attaching twice must not save the library's own data as the original: the old item data
    // checked below has to be 22, not a pointer to a record.
    CZorPopupMenu::AttachMenu(menu);
    CZorPopupMenu::SetHighlightItem(1);
    CHECK(CZorPopupMenu::IsOwnerDrawMenu(submenu));
    // The record holds only the first 255 of the 300 characters, so the full text checked after
    // detaching cannot come from it.
    CHECK(FromParam<ZorMenuItemRec*>(InfoAt(menu, 0).dwItemData)->szText == longText.substr(0, 255));
    CHECK(FromParam<ZorMenuItemRec*>(InfoAt(submenu, 0).dwItemData)->dwOldItemData == 22);

    ::AppendMenuW(menu, MF_OWNERDRAW, 5, FromParam<const wchar_t*>(LPARAM{55}));
    // This item joined after the menu was attached, so its data is the plain number 55 and not a
    // record. Reading it as a pointer would crash; the library must leave the size at 0 and paint
    // nothing.
    MEASUREITEMSTRUCT measure = MeasureRequest(menu, 5);
    CZorPopupMenu::MeasureItem(&measure);
    CHECK(measure.itemHeight == 0);
    const Canvas canvas{SIZE{50, 20}, kCyan};
    DRAWITEMSTRUCT draw = DrawRequest(menu, 5, canvas);
    CZorPopupMenu::DrawItem(&draw);
    CHECK(canvas.BoundsOfAllBut(kCyan) == RECT{});

    CZorPopupMenu::DetachMenu(menu);
    CHECK_FALSE(CZorPopupMenu::IsOwnerDrawMenu(menu));
    CHECK_FALSE(CZorPopupMenu::IsHighlightItem(1));
    CHECK(TextAt(menu, 0) == longText);
    CHECK(InfoAt(menu, 1).fType == MFT_SEPARATOR);
    CHECK(InfoAt(submenu, 0).dwItemData == 22);
    CHECK(InfoAt(menu, 3).hbmpItem == picture.get());
    // Only the item that was owner-drawn from the start, at position 4, keeps that flag after
    // detaching.
    CHECK((InfoAt(menu, 3).fType & MFT_OWNERDRAW) == 0);
    CHECK(InfoAt(menu, 4).fType == MFT_OWNERDRAW);
    CHECK(InfoAt(menu, 4).dwItemData == 44);
    CHECK(InfoAt(menu, 5).dwItemData == 55);
}

TEST_CASE_FIXTURE(PopupFixture, "the owner's handlers leave the requests of controls to the rest of its map") {
    MEASUREITEMSTRUCT request = MeasureRequest(menu, kOpen);
    request.CtlType = ODT_LISTBOX;
    // Starts as TRUE so that the check fails if the handler never touches it.
    BOOL handled = TRUE;
    CZorPopupMenu::OnMeasureItem(WM_MEASUREITEM, 0, ToParam(&request), handled);
    CHECK_FALSE(handled);
    CHECK(request.itemHeight == 0);
}

TEST_CASE_FIXTURE(PopupFixture, "a tracked popup menu has a flat border and answers to mnemonics") {
    int command = 0;
    // At x = -5000 the menu would be off the screen; it has to be moved back to the left edge, 0.
    RunSteps({[&] { command = Track({}, -5000); },
              [&] {
                  const CWindow window = WindowShowing(menu);
                  CHECK(window.WindowRect().left == 0);
                  const Canvas shown = Canvas::OfWindow(window);
                  CHECK(shown.At(0, 10) == Skin::GetMenuFrameColor());
                  CHECK(shown.At(1, 10) == kWhite);
                  CHECK_FALSE(ZorUI_IsMagicWindow(window));
                  QueueKeys({'M'});
              },
              [&] {
                  CHECK(Canvas::OfWindow(WindowShowing(submenu)).At(10, 0) == Skin::GetMenuFrameColor());
                  QueueKeys({'I'});
              }});
    CHECK(command == 2);
}

TEST_CASE_FIXTURE(PopupFixture, "a popup menu is a magic window as its mode and the process's flag say") {
    // Mode 0 follows the process's flag, while 3 and 1 override it: 3 is magic although the flag
    // is off, 1 is not although it is on.
    const struct {
        int mode;
        BOOL flag;
        bool magic;
    } cases[] = {{0, TRUE, true}, {3, FALSE, true}, {1, TRUE, false}};
    for (const auto& row : cases) {
        ZorUI_SetMagicWindowFlag(row.flag);
        RunSteps({[&] {
                      Track({row.mode, TRUE, 0});
                  },
                  [&] {
                      CHECK((ZorUI_IsMagicWindow(WindowShowing(menu)) != FALSE) == row.magic);
                      CHECK((::GetPropW(WindowShowing(menu), kNoRemoteControlProp) != nullptr) == row.magic);
                  }});
    }
    ZorUI_SetMagicWindowFlag(FALSE);
}

TEST_CASE_FIXTURE(PopupFixture, "a nested popup menu leaves the outer one its hook, and the effects come back after") {
    const auto isOn = [](UINT action) {
        BOOL on = FALSE;
        ::SystemParametersInfoW(action, 0, &on, 0);
        return on;
    };
    // These SPI_SET actions take the value itself in the pointer argument, unlike the SPI_GET
    // ones, which write through it.
    const auto set = [](UINT action, BOOL on) { ::SystemParametersInfoW(action, 0, FromParam<void*>(LPARAM{on}), 0); };
    // The effects belong to the whole desktop session, so the user's settings are kept here and
    // put back at the end. Both are switched on in between, or their being off during tracking
    // would prove nothing.
    const BOOL animation = isOn(SPI_GETMENUANIMATION);
    const BOOL fade = isOn(SPI_GETSELECTIONFADE);
    set(SPI_SETMENUANIMATION, TRUE);
    set(SPI_SETSELECTIONFADE, TRUE);

    const UniqueMenu inner = MakeMenu({{L"&Close", 9}});
    int innerCommand = 0;
    // The second step blocks in the inner menu until the third one types C. Its checks therefore
    // run after the inner menu has closed but while the outer call is still tracking, when the
    // effects must still be off.
    RunSteps({[&] { Track(); },
              [&] {
                  innerCommand = CZorPopupMenu::TrackPopupMenu(inner.get(), TPM_RETURNCMD | TPM_RECURSE, 400, 9, host);
                  CHECK_FALSE(isOn(SPI_GETMENUANIMATION));
                  CHECK_FALSE(isOn(SPI_GETSELECTIONFADE));
                  // Wine ends the outer menu with the inner one, so a bare menu window stands for its submenu.
                  const CWindow later = CreateWindowOfClass(L"#32768", {host, {}, nullptr, WS_POPUP, 0, {}, submenu});
                  CHECK(::GetPropW(later, L"ZOR_UI_POPU_MENU_PROC"));
                  later.DestroyWindow();
              },
              [&] { QueueKeys({'C'}); }});
    CHECK(innerCommand == 9);
    CHECK(isOn(SPI_GETMENUANIMATION));
    CHECK(isOn(SPI_GETSELECTIONFADE));
    set(SPI_SETMENUANIMATION, animation);
    set(SPI_SETSELECTIONFADE, fade);
}

TEST_CASE_FIXTURE(PopupFixture, "the owner of a popup menu has its say in an item's size") {
    // Measured before tracking, with no owner to ask, this gives the library's own sizes. Open is
    // wider than Option because of its shortcut.
    CHECK(Measure(kSeparator) == SIZE{37, 5});
    const SIZE plain = Measure(kOpen);
    CHECK(plain.cy == 22);
    CHECK(plain.cx > Measure(kOption).cx);

    WhileTracked([&] {
        host.On(ZOR_UM_MENU_MEASUREITEM, [](Message& message) {
            auto& extra = *message.WParamAs<ZorMenuItemExtraRec*>();
            // lParam carries the command ID, 1 for Open. The text keeps its ampersand, so the O is
            // at index 1.
            extra.bIconColumn = message.lParam == 1 && extra.pItem->szText[1] == L'O';
            return 0;
        });
        CHECK(Measure(kOpen) == SIZE{plain.cx + 25, 22});

        host.On(ZOR_UM_MENU_MEASUREITEMEX, [](Message& message) {
            *message.As<ZorMenuItemSizeRec>() = {0, 900, 40};
            // A result of 1 makes the owner's size replace the library's, but the width is still
            // limited: 900 comes back as 536, while the height of 40 is kept.
            return 1;
        });
        CHECK(Measure(kOpen) == SIZE{536, 40});
    });
}

TEST_CASE_FIXTURE(PopupFixture, "the owner of a popup menu can take over the check area, the text or the whole item") {
    WhileTracked([&] {
        RECT textBox{};
        host.On(ZOR_UM_MENU_DRAWITEMEXTRA, [](Message& message) {
            auto& extra = *message.WParamAs<ZorMenuItemExtraRec*>();
            CHECK(extra.rcCheck == RECT{0, 0, 25, 22});
            CHECK(extra.rcIcon == RECT{30, 2, 55, 20});
            // Moving the icon's right edge from 55 to 70 moves the start of the text to 70, as the
            // text box below shows. With bCheckDone set, the library draws no check mark of its
            // own.
            extra.rcIcon.right = 70;
            extra.bIconColumn = extra.bCheckDone = TRUE;
            return 0;
        });
        host.On(ZOR_UM_MENU_DRAWITEMTEXT, [&](Message& message) {
            const auto& text = *message.As<ZorMenuDrawTextRec>();
            CHECK(std::wstring{text.szText} == L"Option");
            CHECK(text.bChecked);
            textBox = text.rcText;
            return 1;
        });
        Draw(kOption, item, ODS_CHECKED | ODS_SELECTED);
        CHECK(textBox == RECT{70, 2, 188, 20});
        // The owner claimed both the check area and the text without painting either, so only the
        // selection's background is left.
        CHECK(item.BoundsOfAllBut(Skin::GetMenuSelBkColor()) == RECT{});

        // Taking the messages of the first draw leaves only those of the second to be found below.
        // Once the owner has drawn the whole item, the later stages must not be asked for.
        host.Take(ZOR_UM_MENU_DRAWITEMEXTRA);
        host.Answer(ZOR_UM_MENU_DRAWITEM, 1);
        Draw(kOption, item);
        CHECK(host.Take(ZOR_UM_MENU_DRAWITEMEXTRA).empty());

        // The owner detaches the menu in the middle of a draw, and DrawItem has to return
        // unharmed. There is no check here: a crash would keep this step from finishing, which
        // RunSteps reports. The fixture then detaches the menu a second time.
        host.On(ZOR_UM_MENU_DRAWITEM, [&](Message&) {
            CZorPopupMenu::DetachMenu(menu);
            return 0;
        });
        Draw(kOption, item, ODS_CHECKED);
    });
}

TEST_CASE("a popup menu's gutter, separator, highlight and text follow the UI style") {
    for (const UIStyle uiStyle : {UIStyle::kClassic, UIStyle::kSystemAlways}) {
        const ScopedUIStyle style{uiStyle};
        const bool classic = uiStyle == UIStyle::kClassic;
        // Created after the style is set, because its constructor fetches the menu colours.
        const PopupFixture popup;
        const Canvas& item = popup.item;

        const Canvas separator{SIZE{200, 5}};
        popup.Draw(kSeparator, separator);
        CHECK(separator.At(5, 0) == (classic ? 0xE8E5E6 : 0xFFFFFF));
        CHECK(separator.BoundsOf(classic ? 0x99A8AC : 0xEBEBEB) ==
              (classic ? RECT{34, 2, 200, 3} : RECT{24, 0, 200, 5}));

        popup.Draw(kOpen, item, ODS_SELECTED);
        const RECT text = item.BoundsOfAllBut(Skin::GetMenuSelBkColor());
        // Glyphs do not fill their cells exactly, hence the tolerance of 4 pixels around the text
        // box from 30 to 188. The shortcut ends at its right edge.
        CHECK(std::abs(text.left - 30) <= 4);
        CHECK(std::abs(text.right - 188) <= 4);

        // Takes the command ID, not the position. The highlight starts right of the 25 pixel check
        // column and leaves the bottom row free; a greyed item does not get it.
        CZorPopupMenu::SetHighlightItem(3);
        popup.Draw(kOption, item);
        CHECK(item.BoundsOf(kHighlight) == RECT{25, 0, 200, 21});
        popup.Draw(kOption, item, ODS_GRAYED);
        CHECK(item.Count(kHighlight) == 0);

        popup.Draw(kOption, item, ODS_CHECKED);
        CHECK(item.Count(kBlack, {0, 0, 24, 22}) > 0);
        CHECK((item.At(1, 1) == Skin::GetMenuSelFrameColor()) == classic);
    }
}

TEST_CASE_FIXTURE(PopupFixture, "a radio item shows its dot only when it is checked") {
    const UniqueBitmap unchecked = MakeStrip({8, 8}, {kRed});
    ::SetMenuItemBitmaps(menu, kOption, MF_BYPOSITION, unchecked.get(), nullptr);
    ::CheckMenuRadioItem(menu, kOption, kOption, kOption, MF_BYPOSITION);
    ::DeleteMenu(menu, kOpen, MF_BYPOSITION);

    // With Open deleted, the option has moved from position 3 to 2. Both draws are of a selected
    // item, whose label is not black, so the black pixels counted are the dot's alone.
    Draw(kOption - 1, item, ODS_CHECKED | ODS_SELECTED);
    CHECK(item.BoundsOf(kBlack) == RECT{7, 7, 13, 13});
    Draw(kOption - 1, item, ODS_SELECTED);
    CHECK(item.Count(kBlack) == 0);
}

TEST_CASE("the submenu arrow comes from the skin's strip, its single image, or neither") {
    // Three cells stand for disabled, normal and selected, in that order. Two cells draw nothing,
    // and a single image serves the disabled state only. Without any image the library draws its
    // own arrow, white when selected and grey when disabled.
    const struct {
        std::vector<COLORREF> cells;
        BOOL selected, enabled;
        std::optional<COLORREF> drawn;
    } cases[] = {{{kRed, kGreen, kBlue}, TRUE, TRUE, kBlue},
                 {{kRed, kGreen, kBlue}, FALSE, TRUE, kGreen},
                 {{kRed, kGreen, kBlue}, FALSE, FALSE, kRed},
                 {{kRed, kGreen}, FALSE, FALSE, {}},
                 {{kRed}, FALSE, FALSE, kRed},
                 {{kRed}, FALSE, TRUE, {}},
                 {{}, TRUE, TRUE, kWhite},
                 {{}, FALSE, FALSE, 0xC0C0C0}};
    for (const auto& [cells, selected, enabled, drawn] : cases) {
        // With no cells the skin gets an unrelated string instead, so that it loads but has no
        // arrow image.
        MadeUpSkin skin;
        (cells.empty() ? skin.AddString(1, L"x") : skin.AddStrip(ZOR_IDB_MENU_ARROW, {6, 6}, cells)).Load();
        const Canvas canvas{SIZE{18, 22}, kCyan};
        CHECK((CZorPopupMenu::DrawSubMenuArrow(canvas, canvas.Bounds(), selected, enabled) != 0) == drawn.has_value());
        CHECK(canvas.At(8, 11) == drawn.value_or(kCyan));
    }
}

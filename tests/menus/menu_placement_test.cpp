// Where menus open near the edges of the screen: the system's menu bar, the command bar and the popup
// menu, which should all leave uncovered what they open from.
#include "command_bar_fixture.h"

#include <zorui/menus/popup_menu.h>

namespace {

RECT WorkArea() {
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT ShownMenu() {
    const CWindow window = ::FindWindowW(L"#32768", nullptr);
    return window.IsWindowVisible() ? window.WindowRect() : RECT{};
}

void QueueWithAlt(WORD key) {
    QueueKey(VK_MENU, true);
    QueueKeys({key});
    QueueKey(VK_MENU, false);
}

enum class Across { kMiddle, kRightEdge, kPartlyOffLeft };
enum class Down { kMiddle, kBottomEdge };

/// Where a bar's item is put, and where its menu should open.
struct Spot {
    const char* name;
    Across across;
    Down down;
    bool above;
    bool fromRight; ///< Ends at the item's right edge, rather than starting at its left edge or the screen's.
};

constexpr int kMargin = 4;

const Spot kSpots[] = {
    {"in the middle", Across::kMiddle, Down::kMiddle, false, false},
    {"at the bottom edge", Across::kMiddle, Down::kBottomEdge, true, false},
    {"at the right edge", Across::kRightEdge, Down::kMiddle, false, true},
    {"at the bottom-right corner", Across::kRightEdge, Down::kBottomEdge, true, true},
    {"at the bottom-left corner, partly off the screen", Across::kPartlyOffLeft, Down::kBottomEdge, true, false},
};

/// The bar's last item goes to the right edge, its first elsewhere.
bool UsesLastItem(const Spot& spot) {
    return spot.across == Across::kRightEdge;
}

POINT CornerFor(const Spot& spot, SIZE item) {
    const RECT area = WorkArea();
    const int x = spot.across == Across::kMiddle      ? area.left + 300
                  : spot.across == Across::kRightEdge ? area.right - kMargin - item.cx
                                                      : area.left - item.cx / 2;
    const int y = spot.down == Down::kMiddle ? area.top + 200 : area.bottom - kMargin - item.cy;
    return {x, y};
}

/// Moves `window` so that `item` (on the screen) gets its spot, and returns the item's new rectangle.
RECT MoveItemTo(HWND window, const std::function<RECT()>& item, const Spot& spot) {
    const RECT before = item();
    const POINT wanted = CornerFor(spot, SizeOf(before));
    const RECT frame = CWindow{window}.WindowRect();
    ::SetWindowPos(window, nullptr, frame.left + wanted.x - before.left, frame.top + wanted.y - before.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    PumpMessages();
    return item();
}

/// The menu hangs at its item's bottom edge, `overlap` pixels up, or ends at its top; it starts at the item's
/// left edge, or at the screen's if that is further right, or ends at the item's right edge.
void CheckBeside(const RECT& menu, const RECT& item, const Spot& spot, int overlap) {
    CHECK(Width(menu) > 0);
    if (spot.above) {
        CHECK(menu.bottom == item.top);
    } else {
        CHECK(menu.top == item.bottom - overlap);
    }
    if (spot.fromRight) {
        CHECK(menu.right == item.right);
    } else {
        CHECK(menu.left == std::max(item.left, WorkArea().left));
    }
    CHECK(IsEmpty(Intersection(menu, {item.left, item.top, item.right, item.bottom - overlap})));
}

} // namespace

TEST_CASE("a system menu bar opens a menu below its item, or above where there is no room, and within the screen") {
    HostWindow frame;
    const UniqueMenu menu = MakeMenu({{L"&File", 0, 0, {{L"&Open", 1}, {L"&Save", 2}, {L"Save &as...", 3}}},
                                      {L"&Help", 0, 0, {{L"&About this program", 4}}}},
                                     ::CreateMenu());
    ::SetMenu(frame, menu.get());
    for (const Spot& spot : kSpots) {
        INFO(spot.name);
        const int index = UsesLastItem(spot) ? ::GetMenuItemCount(menu.get()) - 1 : 0;
        const auto itemRect = [&] {
            RECT bounds{};
            ::GetMenuItemRect(frame, menu.get(), index, &bounds);
            return bounds;
        };
        const RECT item = MoveItemTo(frame, itemRect, spot);
        ::SetForegroundWindow(frame);
        RECT shown{};
        RunSteps({[&] { QueueWithAlt(index == 0 ? 'F' : 'H'); },
                  [&] {
                      shown = ShownMenu();
                      QueueKeys({VK_ESCAPE, VK_ESCAPE});
                  }});
        CheckBeside(shown, item, spot, 0);
    }
}

// Wine takes no notice of the rectangle to exclude, and pushes a menu that has no room back over its point;
// the library's menus cannot leave their placement to it.
TEST_CASE("the system's TrackPopupMenuEx covers its point near the screen's edge, and what it should exclude") {
    HostWindow owner;
    const UniqueMenu menu = MakeMenu({{L"&Open", 1}, {L"&Save", 2}, {L"Save &as...", 3}});
    const RECT area = WorkArea();
    const POINT corner{area.right - kMargin, area.bottom - kMargin};
    TPMPARAMS params{sizeof(params), {corner.x - 40, corner.y - 20, corner.x, corner.y}};
    for (const UINT flags : {UINT{0}, UINT{TPM_VERTICAL}}) {
        RECT shown{};
        RunSteps({[&] { ::TrackPopupMenuEx(menu.get(), flags | TPM_RETURNCMD, corner.x, corner.y, owner, &params); },
                  [&] {
                      shown = ShownMenu();
                      QueueKeys({VK_ESCAPE});
                  }});
        CHECK(shown.right == area.right);
        CHECK(shown.bottom == area.bottom);
        CHECK(Contains(shown, {corner.x - 1, corner.y - 1}));
    }
}

TEST_CASE("a command bar's menu never covers its item: it opens below, else above, and within the screen") {
    for (const Spot& spot : kSpots) {
        INFO(spot.name);
        BarFixture fixture;
        const int button = UsesLastItem(spot) ? kHelp : kFile;
        const RECT item = MoveItemTo(
            fixture.frame, [&] { return fixture.bar->ToScreen(fixture.bar->ItemRect(button)); }, spot);
        RECT shown{};
        Color topBorder = kCyan;
        RunSteps({[&] { QueueWithAlt(button == kFile ? 'F' : 'H'); },
                  [&] {
                      shown = ShownMenu();
                      topBorder = Canvas::OfWindow(WindowShowing(fixture.Submenu(button))).At(kMargin, 0);
                      QueueKeys({VK_ESCAPE, VK_ESCAPE});
                  }});
        CheckBeside(shown, item, spot, 1);
        // The gap in the border joins a menu to the button that it hangs under, and only that.
        CHECK((topBorder == Skin::GetMenuFrameColor()) == (spot.above || spot.fromRight));
    }
}

TEST_CASE("a popup menu opens beside its point, on the side where it fits, and leaves its exclusion uncovered") {
    HostWindow owner;
    owner.On(WM_MEASUREITEM, &CZorPopupMenu::OnOwnerDraw);
    owner.On(WM_DRAWITEM, &CZorPopupMenu::OnOwnerDraw);
    const UniqueMenu menu = MakeMenu({{L"&Open", 1}, {L"&Save", 2}, {L"Save &as...", 3}});
    CZorPopupMenu::AttachMenu(menu.get());

    const RECT area = WorkArea();
    const POINT middle{area.left + 400, area.top + 300};
    const POINT farCorner{area.right - kMargin, area.bottom - kMargin};
    const RECT button{farCorner.x - 40, farCorner.y - 20, farCorner.x, farCorner.y};
    enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
    const struct {
        POINT at;
        UINT flags;
        std::optional<RECT> exclusion;
        Corner corner;
        POINT cornerAt;
    } cases[] = {
        {middle, 0, {}, kTopLeft, middle},
        {middle, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {}, kBottomRight, middle},
        {{farCorner.x, middle.y}, 0, {}, kTopRight, {farCorner.x, middle.y}},
        {{middle.x, farCorner.y}, 0, {}, kBottomLeft, {middle.x, farCorner.y}},
        {farCorner, 0, {}, kBottomRight, farCorner},
        {{area.left + kMargin, area.top + kMargin},
         TPM_RIGHTALIGN | TPM_BOTTOMALIGN,
         {},
         kTopLeft,
         {area.left + kMargin, area.top + kMargin}},
        {{button.left, button.bottom}, TPM_VERTICAL, button, kBottomRight, {button.right, button.top}},
        {{button.right, button.top}, 0, button, kBottomRight, {button.left, button.bottom}},
    };
    for (const auto& row : cases) {
        CAPTURE(row.at);
        CAPTURE(row.flags);
        TPMPARAMS params{sizeof(params), row.exclusion.value_or(RECT{})};
        RECT shown{};
        int command = 0;
        RunSteps({[&] {
                      command = CZorPopupMenu::TrackPopupMenu(menu.get(), row.flags | TPM_RETURNCMD, row.at.x, row.at.y,
                                                              owner, row.exclusion ? &params : nullptr);
                  },
                  [&] {
                      // The middle item, where the library has moved the menu, which follows the mouse there.
                      shown = ShownMenu();
                      QueueMouseMove(CenterOf(shown));
                      QueueMouseButton(Button::kLeft, true);
                      QueueMouseButton(Button::kLeft, false);
                  }});
        const POINT corners[] = {
            {shown.left, shown.top}, {shown.right, shown.top}, {shown.left, shown.bottom}, {shown.right, shown.bottom}};
        CHECK(Width(shown) > 0);
        CHECK(corners[row.corner] == row.cornerAt);
        CHECK(command == 2);
    }
    CZorPopupMenu::DetachMenu(menu.get());
}

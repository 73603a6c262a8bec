/*
 * Checks a popup toolbar that sizes itself to its content, hides itself after use unless pinned,
 * and sends its button clicks to the host as WM_COMMAND. Most geometry follows from three buttons
 * of 28 pixels with gaps of 2 and a grip of 15 behind them. The popup is held by pointer because
 * the host may delete it from within a command, and messages are pumped after the changes whose
 * effects arrive later.
 */
#include "support/testing.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/bars/popup_toolbar.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

struct Fixture {
    Fixture() { popup->Create(host, {100, 100, 101, 101}); }

    void AddThree() const {
        for (const UINT id : {1, 2, 3}) {
            REQUIRE(popup->AddButton(id, images.get()));
        }
        PumpMessages();
    }

    // The box of the window region, which is the shape that the popup really shows.
    RECT ShapeBounds() const {
        RECT bounds{};
        ::GetWindowRgnBox(*popup, &bounds);
        return bounds;
    }

    HostWindow host;
    UniqueImageList images = MakeImageList({32, 32}, {kRed});
    // Declared last so that it is destroyed first, while its host and the image list that its
    // buttons draw from still exist.
    std::unique_ptr<CZorTBPopWindow> popup = std::make_unique<CZorTBPopWindow>();
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "popup toolbar: it fits its buttons, or an attached window, and its grip") {
    CHECK(popup->WindowRect() == RECT{100, 100, 115, 128});
    AddThree();
    CHECK_FALSE(popup->AddButton(2, images.get()));
    // The buttons start at 2, 32 and 62, the last one ends at 90, and a margin of 2 makes 92. The
    // grip adds 15, which gives 107.
    CHECK(popup->ClientRect() == RECT{0, 0, 107, 28});
    CHECK(popup->GetDlgItem(3).RectInParent() == RECT{62, 1, 90, 27});
    CHECK(Canvas::AsShown(popup->GetDlgItem(3)).At(10, 10) == kRed);
    CHECK(ShapeBounds() == RECT{0, 0, 107, 28});
    popup->ShowGrip(FALSE);
    CHECK(ShapeBounds() == RECT{0, 0, 92, 28});

    const UniqueImageList small = MakeImageList({16, 16}, {kBlue});
    popup->AddButton(4, small.get());
    popup->AddButton(5, small.get());
    // Button 4 spans 92 to 108, so button 5 starts at 110. Its 16 pixels are centred in the height
    // of 28: (28 - 16) / 2 = 6.
    CHECK(popup->GetDlgItem(5).RectInParent() == RECT{110, 6, 126, 22});

    const CWindow edit = CEdit{}.Create(host, {0, 0, 100, 20}, nullptr, kChildWindowStyle);
    CHECK(popup->AttachWindow(edit));
    CHECK_FALSE(popup->AttachWindow(edit));
    CHECK_FALSE(popup->HasButton(1));
    popup->SetMoveBarImageList(small.get());
    // The edit's 100 by 20 with margins of 2 makes 104 by 24, and the 16 pixels of the move bar
    // image make the width 120.
    CHECK(popup->ClientRect() == RECT{0, 0, 120, 24});
    CHECK(edit.RectInParent() == RECT{2, 2, 102, 22});
    CHECK(popup->DetachWindow(TRUE) == nullptr);
    CHECK_FALSE(edit.IsWindow());
}

TEST_CASE_FIXTURE(Fixture, "popup toolbar: pinning stops only the transient reasons to hide") {
    AddThree();
    const struct {
        std::function<void()> event;
        bool hidesPinned;
    } cases[] = {{[&] {
                      Click(*popup, {10, 10});
                  },
                  false},
                 {[&] { ::SetActiveWindow(host); }, false},
                 {[&] {
                      // The grip begins at 92, behind the buttons, so this point is 5 pixels into
                      // it.
                      Click(*popup, {92 + 5, 8});
                  },
                  true},
                 {[&] { CHECK(popup->Send(ZOR_UM_KBNAV_ESCAPE) == 1); }, true}};
    for (const auto& [event, hidesPinned] : cases) {
        for (const bool pinned : {true, false}) {
            // Hiding and showing again clears the pin, so each run starts from the same state.
            popup->ShowWindow(SW_HIDE);
            PumpMessages();
            popup->ShowWindow(SW_SHOW);
            PumpMessages();
            CHECK_FALSE(popup->IsPinned());
            popup->SetPinned(pinned);
            event();
            PumpMessages();
            CHECK((popup->IsWindowVisible() != FALSE) == (pinned && !hidesPinned));
        }
    }
    // Only the first event clicks a button, once pinned and once not.
    CHECK(host.TakeCommands().size() == 2);

    host.Answer(ZOR_UM_ACC_GETTOOLTIPTEXT, 9);
    CHECK(popup->Send(ZOR_UM_ACC_GETTOOLTIPTEXT) == 9);
}

TEST_CASE_FIXTURE(Fixture, "popup toolbar: only a sideways drag pins") {
    /// Stands in for the system's move loop.
    struct Mover : CWindowImpl<> {
        BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                  DWORD mapId) override {
            return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
                .On(WM_NCLBUTTONDOWN, [this] { MoveWindow(Offset(WindowRect(), dx, 10)); })
                .Handled();
        }
        int dx = 0;
    } mover;
    mover.SubclassWindow(*popup);
    for (const int dx : {0, 10}) {
        mover.dx = dx;
        Click(*popup, {7, 22});
        CHECK((popup->IsPinned() != FALSE) == (dx != 0));
    }
    // The two drags add up to 0 + 10 across and 10 + 10 down from the start at 100, 100.
    CHECK(TopLeft(popup->WindowRect()) == POINT{110, 120});
}

TEST_CASE_FIXTURE(Fixture, "popup toolbar: the host may remove the clicked button or delete the popup") {
    AddThree();
    const auto addAndRemove = [&] {
        popup->AddButton(9, images.get());
        popup->RemoveButton(9);
    };
    CHECK(LastingGrowth(10, addAndRemove).gdiObjects == 0);

    // Pinned, the popup stays open after the first click, so that the second one can reach it.
    popup->SetPinned(TRUE);
    host.On(WM_COMMAND, [&](Message& command) { return popup->RemoveButton(command.CommandId()); });
    Click(*popup, {10, 10});
    CHECK(popup->FindButton(2) == 0);

    host.On(WM_COMMAND, [&](Message&) { return popup.reset(), 0; });
    // Button 1 is gone, so this point hits button 3, now the second. The handler deletes the popup
    // while the popup is still working on the click.
    Click(*popup, {40, 10});
    CHECK_FALSE(popup);
}

/*
 * Drives the command bar through queued mouse and key input and checks which menu opens, where the
 * focus goes and which commands reach the frame. RunSteps carries most cases: a step queues input,
 * and the next one looks at the result while the menu's own loop is still running. The remaining
 * cases cover who owns a menu, how items turn owner-drawn and back around a popup, and what
 * happens when the bar vanishes in the middle of one.
 */
#include "command_bar_fixture.h"

#include <zorui/core/resource_module.h>
#include <zorui/toolkit/module.h>

namespace {

// ALT stays down around the key, which makes it a menu mnemonic and not typed text.
void QueueWithAlt(WORD key) {
    QueueKey(VK_MENU, true);
    QueueKeys({key});
    QueueKey(VK_MENU, false);
}

} // namespace

TEST_CASE_FIXTURE(BarFixture, "the command bar has a button for each top-level item, and its frame can find it") {
    CHECK(bar->ClassName() == L"WTL_CommandBarXP");
    CHECK(bar->GetButtonCount() == 4);
    CHECK(bar->IsButtonEnabled(kEdit));
    CHECK_FALSE(bar->IsButtonEnabled(kLocked));
    // The frame needs no pointer to the bar: it answers this message with its window handle.
    CHECK(frame.Send<HWND>(CCommandBarXPCtrl::GetGetBarMessage()) == bar->m_hWnd);

    // Neither a handle that is no menu nor a missing resource may disturb the menu already
    // attached. A null handle, in contrast, succeeds and leaves the bar without buttons.
    CHECK_FALSE(bar->AttachMenu(FromParam<HMENU>(LPARAM{0x1234})));
    CHECK_FALSE(bar->LoadMenu(MAKEINTRESOURCEW(9999)));
    CHECK(bar->GetMenu() == menu.get());
    CHECK(bar->AttachMenu(nullptr));
    CHECK(bar->GetButtonCount() == 0);
}

TEST_CASE_FIXTURE(BarFixture, "a menu that the bar has loaded works, and goes when it is replaced or the bar ends") {
    const auto load = [&] {
        // LoadMenu looks in the module's resource instance, so that is pointed at the library's
        // resources for the call and put back afterwards.
        const HINSTANCE previous = Module::SetResourceInstance(GetUILibResModule());
        CHECK(bar->LoadMenu(MAKEINTRESOURCEW(ZOR_IDM_EDIT_CONTEXT)));
        Module::SetResourceInstance(previous);
        return bar->GetMenu();
    };
    const HMENU first = load();
    // The fixture's menu was attached, not loaded, so replacing it must not destroy it.
    CHECK(::IsMenu(menu.get()));
    // Attaching the very menu that the bar loaded must not destroy it as the old one. The bar
    // still owns it afterwards, as the next load shows by destroying it.
    CHECK(bar->AttachMenu(first));
    CHECK(bar->GetButtonCount() == 1);
    WhileOpen(0, [&] { CHECK(WindowShowing(::GetSubMenu(first, 0))); });

    const HMENU second = load();
    CHECK_FALSE(::IsMenu(first));
    bar->AttachMenu(menu.get());
    CHECK_FALSE(::IsMenu(second));

    const HMENU third = load();
    bar->DestroyWindow();
    CHECK_FALSE(::IsMenu(third));
}

TEST_CASE_FIXTURE(BarFixture, "a click opens a menu, the mouse moves on to its neighbours, and a second click closes") {
    RunSteps({[&] { QueueClick(kFile); },
              [&] {
                  CHECK(OpenMenu() == kFile);
                  CHECK(bar->IsButtonPressed(kFile));
                  const RECT button = bar->ToScreen(bar->ItemRect(kFile));
                  // The menu overlaps the button by one pixel row: with the button's bottom at y =
                  // 24, the menu starts at 23.
                  CHECK(TopLeft(WindowShowing(Submenu(kFile)).WindowRect()) == POINT{button.left, button.bottom - 1});
                  // The button is disabled, so passing over it must leave the File menu open.
                  QueueMoveTo(kLocked);
              },
              [&] {
                  CHECK(OpenMenu() == kFile);
                  QueueMoveTo(kHelp);
              },
              [&] {
                  CHECK(OpenMenu() == kHelp);
                  CHECK_FALSE(bar->IsButtonPressed(kFile));
                  // This click lands on the button whose menu is open, so it closes that menu and
                  // must not open it again.
                  QueueClick(kHelp);
              },
              [&] {
                  CHECK(OpenMenu() == kNoMenu);
                  QueueClick(kHelp);
              },
              [&] {
                  // The Help menu has a single item, so the centre of its window is sure to hit
                  // About.
                  QueueMouseMove(CenterOf(WindowShowing(Submenu(kHelp)).WindowRect()));
                  QueueMouseButton(Button::kLeft, true);
                  QueueMouseButton(Button::kLeft, false);
              }});
    CHECK(TakeMenuCommands() == std::vector<UINT>{kAbout});
    CHECK(edit.HasFocus());
}

TEST_CASE_FIXTURE(BarFixture, "ALT and F10 lend the bar the keyboard until they, ESC or a click take it back") {
    const std::function<void()> waysBack[] = {[] { PressKey(VK_MENU); }, [] { PressKey(VK_ESCAPE); },
                                              [&] {
                                                  Click(frame, {400, 300});
                                              }};
    WORD wayIn = VK_F10;
    for (const auto& wayBack : waysBack) {
        // The exchange gives F10 on the first pass and ALT on the later ones, so the pairs tried
        // are F10 with ALT, ALT with ESC, and ALT with a click.
        PressKey(std::exchange(wayIn, VK_MENU));
        CHECK(bar->HasFocus());
        CHECK(bar->GetHotItem() == kFile);
        // Left from the first button wraps to the last, and the next press skips the disabled one
        // between Help and Edit.
        PressKey(VK_LEFT);
        CHECK(bar->GetHotItem() == kHelp);
        PressKey(VK_LEFT);
        CHECK(bar->GetHotItem() == kEdit);
        wayBack();
        CHECK(edit.HasFocus());
        CHECK(bar->GetHotItem() == -1);
    }
    // Keys pressed while the bar had the keyboard must not end up as text in the edit box.
    CHECK(edit.Text().empty());
}

TEST_CASE_FIXTURE(BarFixture,
                  "arrow keys go through submenus and on to the next menu, and ESC backs out step by step") {
    const HMENU recent = ::GetSubMenu(Submenu(kFile), kRecentItem);
    // Builds a step that checks the state left by the previous step and then queues the keys for
    // the next. The arguments are captured by copy because the step runs after this call has
    // returned. The walk starts on Open, where Down skips the separator to Recent and Right enters
    // it. Right on an item without a submenu goes on to Edit, then past the disabled button to
    // Help, and round to File.
    const auto expect = [&](int button, bool inRecent, std::vector<WORD> thenKeys) {
        return [=, this] {
            CHECK(OpenMenu() == button);
            CHECK((WindowShowing(recent) != nullptr) == inRecent);
            for (const WORD key : thenKeys) {
                QueueKeys({key});
            }
        };
    };
    // The cursor rests on another button all the while.
    RunSteps({[&] { QueueMoveTo(kEdit); }, [] { QueueWithAlt('F'); }, expect(kFile, false, {VK_DOWN, VK_RIGHT}),
              expect(kFile, true, {VK_LEFT}), expect(kFile, false, {VK_RIGHT}), expect(kFile, true, {VK_RIGHT}),
              expect(kEdit, false, {VK_RIGHT}), expect(kHelp, false, {VK_RIGHT}), expect(kFile, false, {VK_LEFT}),
              expect(kHelp, false, {VK_ESCAPE}),
              [&] {
                  // ESC closes a top-level menu but leaves the keyboard with the bar, so Down can
                  // open the same menu again.
                  CHECK(bar->HasFocus());
                  CHECK(bar->GetHotItem() == kHelp);
              },
              expect(kNoMenu, false, {VK_DOWN}), expect(kHelp, false, {VK_RETURN})});
    CHECK(TakeMenuCommands() == std::vector<UINT>{kAbout});
    CHECK(edit.HasFocus());
}

TEST_CASE_FIXTURE(BarFixture, "mnemonics open menus and run items, and a top-level command runs at once") {
    ::AppendMenuW(menu.get(), MF_STRING, 500, L"&Go");
    // The item was appended after the fixture had attached the menu, so the bar has to take the
    // menu in again.
    bar->AttachMenu(menu.get());
    RunSteps({[] {
                  // Here ALT is a key press of its own before F, where QueueWithAlt holds it down.
                  QueueKeys({VK_MENU, 'F'});
              },
              [] { QueueKeys({'X'}); }, [] { QueueWithAlt('H'); }, [] { QueueKeys({'A'}); }, [] { QueueWithAlt('L'); },
              [&] { CHECK(OpenMenu() == kNoMenu); }, [] { QueueWithAlt('G'); }});
    // ALT+L adds nothing, as that button is disabled. The last item has no submenu, so its
    // mnemonic sends command 500 straight away.
    CHECK(TakeMenuCommands() == std::vector<UINT>{kExit, kAbout, 500});

    WhileOpen(kEdit, [&] {
        // The answer holds the item's position in the low word and the action in the high word.
        // Copy and Cut share the letter c, so the first is merely selected; x belongs to Exit
        // alone and runs it at position 3.
        CHECK(bar->Send(WM_MENUCHAR, L'c', Submenu(kEdit)) == MAKELRESULT(0, MNC_SELECT));
        QueueKeys({VK_DOWN});
    });
    WhileOpen(kFile, [&] {
        CHECK(bar->Send(WM_MENUCHAR, L'x', Submenu(kFile)) == MAKELRESULT(kExitItem, MNC_EXECUTE));
        CHECK(bar->Send(WM_MENUCHAR, L'z', Submenu(kFile)) == MNC_IGNORE);
    });
}

TEST_CASE_FIXTURE(BarFixture, "the frame updates plain items before they become owner-drawn, and gets them back") {
    const HMENU editMenu = Submenu(kEdit);
    SetItemData(editMenu, 0, 42);
    // The frame must still find its own 42 here, so the conversion to owner-drawn has to wait
    // until this handler returns. That order also lets the appended item be converted with the
    // others.
    frame.On(WM_INITMENUPOPUP, [&](Message& message) {
        CHECK(message.lParam == kEdit);
        CHECK(InfoAt(editMenu, 0).dwItemData == 42);
        return ::AppendMenuW(editMenu, MF_STRING, 600, L"Added");
    });
    RunSteps({[] { QueueWithAlt('E'); },
              [&] {
                  const auto* record = FromParam<CommandBarItem*>(InfoAt(editMenu, 2).dwItemData);
                  CHECK(InfoAt(editMenu, 2).fType == MFT_OWNERDRAW);
                  CHECK(record->magic == 0x1313);
                  CHECK(record->text == L"Added");
                  // A menu opened from the keyboard starts with its first item selected.
                  CHECK(LOWORD(frame.Take(WM_MENUSELECT).back().wParam) == kCopy);
              }});
    CHECK(InfoAt(editMenu, 0).fType == MFT_STRING);
    CHECK(InfoAt(editMenu, 0).dwItemData == 42);
    CHECK(TextAt(editMenu, 2) == L"Added");

    // Without images there is nothing to draw specially, and the items stay plain strings while
    // the menu is open.
    bar->SetImagesVisible(FALSE);
    WhileOpen(kEdit, [&] { CHECK(InfoAt(editMenu, 0).fType == MFT_STRING); });
}

TEST_CASE_FIXTURE(BarFixture, "a context menu returns its command and does not switch to the bar's menus") {
    const UniqueMenu context = MakeMenu({{L"&Paste", 700}});
    int command = 0;
    // TPM_RETURNCMD makes the call return the chosen command, which it can do only once the menu
    // has closed.
    RunSteps({[&] { command = bar->TrackPopupMenu(context.get(), TPM_RETURNCMD, 300, 300); },
              [&] {
                  // Either input would switch to a neighbour if the menu belonged to a bar button.
                  QueueKeys({VK_RIGHT});
                  QueueMoveTo(kEdit);
              },
              [&] {
                  CHECK(OpenMenu() == kNoMenu);
                  QueueKeys({'P'});
              }});
    CHECK(command == 700);
    CHECK(InfoAt(context.get(), 0).dwItemData == 0);
}

TEST_CASE("the host may destroy or delete the command bar at any point of a menu") {
    // The frame receives these messages while the menu is being opened, measured, drawn or
    // navigated, with the bar's own code still on the call stack. Five moments and two ways to end
    // the bar make ten runs, each with a fresh fixture.
    for (const UINT moment : {UINT{WM_INITMENUPOPUP}, ZOR_UM_MENU_MEASUREITEM, ZOR_UM_MENU_DRAWITEM,
                              ZOR_UM_MENU_DRAWITEMEXTRA, UINT{WM_MENUSELECT}}) {
        for (const bool deletes : {false, true}) {
            BarFixture fixture;
            fixture.frame.On(moment, [&](Message&) {
                if (deletes) {
                    // The message can arrive again later, when resetting an empty pointer does
                    // nothing.
                    fixture.bar.reset();
                } else {
                    fixture.bar->DestroyWindow();
                }
                return 0;
            });
            RunSteps({[] { QueueWithAlt('F'); }, [] {}});
            CHECK((!fixture.bar || !fixture.bar->IsWindow()));
            // The items must be plain again although the bar that converted them is gone, since
            // the menu belongs to the fixture and outlives it.
            CHECK(InfoAt(fixture.Submenu(kFile), kOpenItem).fType == MFT_STRING);
            CHECK(InfoAt(fixture.Submenu(kFile), kOpenItem).dwItemData == 0);
        }
    }
}

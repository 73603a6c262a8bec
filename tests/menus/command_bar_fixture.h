// A frame window with a rebar, a command bar in its second band, and an edit box that has the focus.
#pragma once

#include "menu_testing.h"

#include <zorui/menus/command_bar.h>
#include <zorui/toolkit/basic_controls.h>

namespace testing {

// The values are positions in the menu built below and must keep its order, since Submenu and
// ItemRect take them as indexes.
enum BarButton { kFile, kEdit, kLocked, kHelp, kNoMenu = -1 };
enum FileItem { kOpenItem, kSeparatorItem, kRecentItem, kExitItem };
// Values run on from 100, so kExit is 102 and kAbout is 105.
enum Command : UINT { kOpen = 100, kFirstRecent, kExit, kCopy, kCut, kAbout };

struct BarFixture {
    explicit BarFixture(DWORD extraStyle = 0) {
        ParkCursor();
        rebar.Create(frame, {0, 0, 640, 60}, nullptr, kChildWindowStyle | RBS_VARHEIGHT | CCS_NODIVIDER);
        toolbar.Create(rebar, {}, nullptr, kRebarChildStyle | TBSTYLE_FLAT);
        toolbar.SetButtonStructSize();
        AddBand(toolbar);
        // 77 is the control ID, which the bar's notifications carry in idFrom.
        bar->Create(rebar, {0, 0, 640, 24}, nullptr, kRebarChildStyle | extraStyle, 0, 77);
        REQUIRE(bar->AttachMenu(menu.get()));
        AddBand(*bar);
        // Both bands must exist by now, because this call colours them.
        bar->PrepareRebar();
        edit.Create(frame, {10, 400, 200, 420}, nullptr, WS_CHILD | WS_VISIBLE);
        // The edit box starts with the focus so that tests can see whether a menu gives it back.
        edit.SetFocus();
        PumpMessages();
    }

    void AddBand(HWND child) const {
        auto band = CReBarCtrl::BandInfo(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE);
        // The break puts each band on a row of its own. Index -1 below appends, so the toolbar is
        // band 0 and the bar is band 1.
        band.fStyle = RBBS_BREAK;
        band.hwndChild = child;
        band.cyMinChild = 28;
        rebar.InsertBand(-1, &band);
    }

    HMENU Submenu(int button) const { return ::GetSubMenu(menu.get(), button); }

    int OpenMenu() const {
        for (const int button : {kFile, kEdit, kLocked, kHelp}) {
            if (WindowShowing(Submenu(button))) {
                return button;
            }
        }
        return kNoMenu;
    }

    void QueueMoveTo(int button) const { QueueMouseMove(bar->ToScreen(CenterOf(bar->ItemRect(button)))); }

    void QueueClick(int button) const {
        QueueMoveTo(button);
        QueueMouseButton(Button::kLeft, true);
        QueueMouseButton(Button::kLeft, false);
    }

    // DoPopupMenu does not return until the menu closes, so the second step runs from inside the
    // menu's message loop.
    void WhileOpen(int button, std::function<void()> look) const {
        RunSteps({[&] { bar->DoPopupMenu(button, false); }, std::move(look)});
    }

    /// The commands that menus have sent to the frame.
    std::vector<UINT> TakeMenuCommands() {
        std::vector<UINT> commands;
        for (const Message& message : frame.Take(WM_COMMAND)) {
            // WM_COMMAND from a control carries that control's window, while one from a menu
            // carries none.
            if (!message.Control()) {
                commands.push_back(message.CommandId());
            }
        }
        return commands;
    }

    // Members are destroyed in reverse order, so the frame goes before the bar object, and the
    // menu goes last.
    UniqueMenu menu =
        MakeMenu({{L"&File",
                   0,
                   0,
                   {{L"&Open\tCtrl+O", kOpen}, {}, {L"&Recent", 0, 0, {{L"&1", kFirstRecent}}}, {L"E&xit", kExit}}},
                  {L"&Edit", 0, 0, {{L"&Copy", kCopy}, {L"&Cut", kCut}}},
                  {L"&Locked", 0, MF_GRAYED, {{L"Never", 1}}},
                  {L"Q&&A &Help", 0, 0, {{L"&About", kAbout}}}},
                 ::CreateMenu());
    // Held by pointer so that a test can delete the bar while its menu is open.
    std::unique_ptr<CCommandBarXPCtrl> bar = std::make_unique<CCommandBarXPCtrl>();
    HostWindow frame;
    CReBarCtrl rebar;
    CToolBarCtrl toolbar;
    CEdit edit;
};

} // namespace testing

/*
 * Soaks menus: popup menus with attached drawing, a command bar in a rebar, the flat frame of a
 * menu window and a shadow window. Opening a menu blocks in a modal loop, so the code queues the
 * keys that will close it before it opens one. Items are changed only while the thread is not in
 * menu mode. The menu handles belong to the owner objects and are kept when SetUp runs again on
 * the same object.
 */
#include "soak/soak.h"
#include "support/input.h"

#include <zorui/menus/command_bar.h>
#include <zorui/menus/flat_menu_window.h>
#include <zorui/menus/popup_menu.h>

using namespace soak;
using namespace zorui;

namespace {

constexpr POINT kMenuPlace{70, 70};

void AppendItem(HMENU menu, Dice& d) {
    // The last argument of AppendMenuW depends on the flag: text for a string item, an opaque item
    // value for MF_OWNERDRAW, and ignored for a separator.
    const auto flags = d.OneOf<UINT>({MF_STRING, MF_CHECKED, MF_GRAYED, MF_SEPARATOR, MF_OWNERDRAW});
    ::AppendMenuW(menu, flags, d.Index(), d.Text());
}

/// Three items and, down to `depth`, a submenu before them.
HMENU MakePopup(Dice& d, int depth = 1) {
    // With the default depth of 1 the result has four entries, the cascade at position 0 and three
    // items at 1 to 3, and the cascade holds three items. Destroying the outer menu destroys the
    // inner one with it.
    const HMENU menu = ::CreatePopupMenu();
    if (depth > 0) {
        ::AppendMenuW(menu, MF_POPUP, ToParam(MakePopup(d, depth - 1)), L"&Cascade");
    }
    for (int item = 0; item < 3; ++item) {
        AppendItem(menu, d);
    }
    return menu;
}

/// Wine keeps pointers into the items of a menu that it is measuring or drawing.
bool MayChangeItems() {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the size is filled in. A failed query counts as no, so the
    // items are then left alone.
    thread.cbSize = sizeof(thread);
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && !(thread.flags & GUI_INMENUMODE);
}

void ChangeItems(HMENU menu, Dice& d) {
    // Position 0, the cascade, is spared. One of the three items behind it goes and a new one is
    // appended, so a menu from MakePopup is back at four entries.
    if (MayChangeItems()) {
        ::DeleteMenu(menu, d.Between(1, 3), MF_BYPOSITION);
        AppendItem(menu, d);
    }
}

/// For the menu that opens next: a few moves, and then a way out.
void QueueMenuKeys(Dice& d) {
    // DOWN selects the cascade, RIGHT opens it, and 'C' is its mnemonic. ESCAPE closes just one
    // level: after DOWN, RIGHT, ESCAPE the submenu is gone, the next ESCAPE closes the menu, and
    // one is left to spare.
    for (const WORD key : {WORD{VK_DOWN}, d.OneOf<WORD>({VK_RIGHT, VK_LEFT, VK_UP, 'C'}),
                           d.OneOf<WORD>({VK_RETURN, VK_ESCAPE}), WORD{VK_ESCAPE}, WORD{VK_ESCAPE}}) {
        testing::QueueKey(key, true);
        testing::QueueKey(key, false);
    }
}

/// Owns a popup menu, and lets its parent answer the menu's questions.
class MenuOwner : public CWindowImpl<> {
public:
    // The destructor's body runs before the members are destroyed, so the menu is still valid when
    // it is detached.
    ~MenuOwner() override { CZorPopupMenu::DetachMenu(menu.get()); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On({WM_MEASUREITEM, WM_DRAWITEM}, &CZorPopupMenu::OnOwnerDraw)
            .OnRange(ZOR_UM_MENU_DRAWITEMTEXT, ZOR_UM_MENU_MEASUREITEMEX,
                     [this](Message& message) { return message.SendTo(GetParent()); })
            .On(WM_MOUSEHOVER, &MenuOwner::ShowBriefly)
            .Handled();
    }

    void Show(ZorPopupMenuStyle style = {}) const {
        // TPM_RETURNCMD makes the chosen command the return value instead of a WM_COMMAND message,
        // and here it is dropped.
        CZorPopupMenu::TrackPopupMenu(menu.get(), TPM_RETURNCMD, kMenuPlace.x, kMenuPlace.y, m_hWnd, nullptr, style);
    }

    UniqueMenu menu;

private:
    void ShowBriefly() const {
        // Show blocks until the menu closes, so the key that closes it must already be waiting in
        // the queue.
        Post(WM_KEYDOWN, VK_ESCAPE);
        Show();
    }
};

void SetUp(MenuOwner& owner, HWND parent, Dice& d) {
    // The menu outlives the window. A second SetUp on the same owner keeps it, attaches it again
    // and creates just the window anew.
    if (!owner.menu) {
        owner.menu.reset(MakePopup(d));
    }
    CZorPopupMenu::AttachMenu(owner.menu.get());
    owner.Create(parent, kBounds);
}

void Poke(MenuOwner& owner, Dice& d) {
    const HMENU menu = owner.menu.get();
    const auto attach = [&] { CZorPopupMenu::AttachMenu(menu); };
    const auto show = [&] {
        // The keys go first, as Show returns only once they have dismissed the menu.
        QueueMenuKeys(d);
        owner.Show({d.Between(0, 3), d.Flag(), d.Color()});
    };
    Pick(
        d, attach, attach, show, [&] { CZorPopupMenu::DetachMenu(menu); }, [&] { ChangeItems(menu, d); },
        [&] { CZorPopupMenu::SetHighlightItem(d.Index()); }, [] { CZorPopupMenu::UninstallHook(); });
}

/// A rebar with a command bar and a toolbar. The notifications of their painting end here: no toolbar
/// survives being changed or destroyed in the middle of it.
class BarHolder : public CWindowImpl<> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The test for WM_NOTIFY must stay in front: with other messages lParam need not be a
        // pointer, and reading it as an NMHDR could crash.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_MOUSEHOVER, &BarHolder::ShowBriefly)
            .OnIf(id == WM_NOTIFY && FromParam<NMHDR*>(lParam)->code == NM_CUSTOMDRAW, &ForwardToParent)
            .Handled();
    }

    void ShowBriefly() {
        Post(WM_KEYDOWN, VK_ESCAPE);
        bar.DoPopupMenu(0, false);
    }

    void AddBand(HWND child) const {
        // The rebar looks only at the fields whose mask bits are given here, so a further field
        // needs its bit as well. RBBS_BREAK starts a new row for each band, and the index -1
        // appends it.
        auto band = CReBarCtrl::BandInfo(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE);
        band.fStyle = RBBS_BREAK;
        band.hwndChild = child;
        band.cyMinChild = 24;
        rebar.InsertBand(-1, &band);
    }

    // Declared first and so destroyed last, after the bar that it is attached to.
    UniqueMenu menu;
    CReBarCtrl rebar;
    CToolBarCtrl toolbar;
    CCommandBarXPCtrl bar;
};

void SetUp(BarHolder& h, HWND parent, Dice& d) {
    if (!h.menu) {
        // The letters A and C are the mnemonics that OpenMenu sends. The third entry is a plain
        // command without a popup.
        h.menu.reset(::CreateMenu());
        ::AppendMenuW(h.menu.get(), MF_POPUP, ToParam(MakePopup(d)), L"&A");
        ::AppendMenuW(h.menu.get(), MF_POPUP, ToParam(MakePopup(d)), L"&Commands");
        ::AppendMenuW(h.menu.get(), MF_STRING, 1, d.Text());
    }
    h.Create(parent, kBounds);
    // kBounds is relative to the parent. Inside the holder the rebar needs the same size, but at
    // the origin.
    h.rebar.Create(h, RectOf(SizeOf(kBounds)), nullptr, kChildWindowStyle | RBS_VARHEIGHT);

    h.bar.Create(h.rebar, {}, nullptr, kRebarChildStyle | TBSTYLE_WRAPABLE);
    h.bar.AttachMenu(h.menu.get());
    h.bar.AddBitmap(d.Strip(), 1);
    h.AddBand(h.bar);

    h.toolbar.Create(h.rebar, {}, nullptr, kRebarChildStyle | TBSTYLE_FLAT);
    // The toolbar must learn the size of TBBUTTON before AddButtons, as it uses it to tell the
    // version of the structure.
    h.toolbar.SetButtonStructSize();
    h.toolbar.SetImageList(d.Icons());
    TBBUTTON button{};
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_DROPDOWN;
    // Zero would mean the first string of the toolbar's own list; -1 stands for none.
    button.iString = -1;
    h.toolbar.AddButtons(1, &button);
    h.AddBand(h.toolbar);
    h.bar.AddToolBar(h.toolbar);
    // Runs last, when both bands are in the rebar and the bar knows the toolbar.
    h.bar.PrepareRebar();
}

void OpenMenu(BarHolder& h, Dice& d) {
    // Null for index 2, the plain command, and for an index out of range; TrackPopupMenu is then
    // called with that null.
    const HMENU popup = ::GetSubMenu(h.menu.get(), d.Index());
    const CWindow frame = h.GetParent();
    QueueMenuKeys(d);
    Pick(
        d, [&] { h.bar.DoPopupMenu(d.Index(), d.Flag()); },
        [&] { h.bar.TrackPopupMenu(popup, 0, kMenuPlace.x, kMenuPlace.y); },
        [&] {
            // The last parameter of SC_KEYMENU is the character typed with Alt. 'a' and 'c' match
            // the two popups, and zero just activates the menu bar. The command goes to the
            // holder's parent, not to the holder.
            frame.Send(WM_SYSCOMMAND, SC_KEYMENU, d.OneOf({L'\0', L'a', L'c'}));
        });
}

void ChangeImages(CCommandBarXPCtrl& bar, Dice& d) {
    // LoadIconW returns a shared system icon here, which must not be destroyed.
    const HICON icon = d.Flag() ? ::LoadIconW(nullptr, IDI_WARNING) : nullptr;
    Pick(
        d, [&] { bar.AddBitmap(d.Bitmap(), d.Index()); }, [&] { bar.AddIcon(icon, d.Index()); },
        [&] { bar.ReplaceBitmap(d.Bitmap(), d.Index()); }, [&] { bar.ReplaceIcon(icon, d.Index()); },
        [&] { bar.RemoveImage(d.Index()); }, [&] { bar.RemoveAllImages(); }, [&] { bar.SetAlphaImages(d.Flag()); },
        [&] { bar.SetImagesVisible(!d.OneIn(4)); },
        [&] {
            bar.SetImageSize({d.Between(-1, 40), d.Between(-1, 40)});
        });
}

void Poke(BarHolder& h, Dice& d) {
    CCommandBarXPCtrl& bar = h.bar;
    const auto setFont = [&] {
        // Zeroed, so that if GetObjectW cannot read the font, SetMenuFont gets an empty
        // description and not stray memory.
        LOGFONTW font{};
        ::GetObjectW(d.Font(), sizeof font, &font);
        bar.SetMenuFont(font);
    };
    // ChangeItems works on the first popup, whose layout is that of MakePopup. AttachMenu gets
    // null one time in four, while the menu itself stays with the holder, so a later call can
    // attach it again.
    Pick(
        d, setFont, [&] { OpenMenu(h, d); }, [&] { OpenMenu(h, d); }, [&] { ChangeImages(bar, d); },
        [&] { ChangeImages(bar, d); }, [&] { ChangeItems(::GetSubMenu(h.menu.get(), 0), d); },
        [&] { bar.AttachMenu(d.OneIn(4) ? nullptr : h.menu.get()); },
        [&] { bar.ModifyXPStyle(d.Flag(), d.Flag(), d.Flag()); }, [&] { bar.SetBarBkColor(d.Color()); },
        [&] { bar.SetHighlightItem(d.Index()); }, [&] { bar.PrepareRebar(); }, [&] { bar.UpdateBandHeight(); },
        [&] { h.rebar.MoveWindow(d.Rect()); }, [&] { bar.Relayout(); });
}

/// Stands for a menu window, as those of the system have a shadow of their own.
class FlatPopup : public CWindowImpl<> {
public:
    // Handles nothing, which leaves each message to the frame that subclasses the window and to
    // the default procedure.
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }

    CFlatMenuWindow* frame = nullptr; ///< Lives as long as the window.
};

void SetUp(FlatPopup& popup, HWND parent, Dice& d) {
    popup.Create(parent, kBounds, nullptr, WS_POPUP | WS_BORDER);
    popup.frame = new CFlatMenuWindow{d.Number(), d.Color(), d.Color(), d.Color(), d.Rect()};
    popup.frame->SetLayered(d.Flag());
    // The window is created hidden and shown only after this, so the frame is in place before the
    // first painting.
    popup.frame->SubclassWindow(popup);
    popup.ShowWindow(SW_SHOWNA);
}

void Poke(FlatPopup& popup, Dice& d) {
    // The frame goes with the window, so the pointer may dangle once the window is destroyed. This
    // test must come before any use of it.
    if (popup.IsWindow()) {
        Pick(
            d, [&] { popup.frame->SetShadow(d.Flag()); }, [&] { popup.frame->_ShowShadows(); },
            [&] { popup.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME); });
    }
}

void Poke(CShadowWindow& shadow, Dice& d) {
    const RECT strip = d.Rect();
    shadow.CreateShadowBitmap(nullptr, d.OneIn(6) ? nullptr : &strip, d.Flag());
    shadow.Invalidate();
}

void SetUp(CShadowWindow& shadow, HWND parent, Dice& d) {
    // The bitmap is made before ShowBehind, so the shadow has its picture when it first appears.
    // ShowBehind is also the only call here that is given the parent.
    shadow.CreateShadowBitmap(nullptr, &kBounds, d.Flag());
    shadow.ShowBehind(parent, kBounds, d.Flag());
}

const Subject<MenuOwner> popupMenu{"CZorPopupMenu", SetUp, Poke};
const Subject<BarHolder> commandBar{"CCommandBarXPCtrl", SetUp, Poke};
const Subject<FlatPopup> flatMenuWindow{"CFlatMenuWindow", SetUp, Poke};
const Subject<CShadowWindow> shadowWindow{"CShadowWindow", SetUp, Poke};

} // namespace

// The more menu of CZorTabCtrlRX, and the menu that closes one of its entries.
#include "bars/tab_strip/tab_strip_layout.h"
#include "menus/menu_tracking.h"

#include <zorui/core/resource_module.h>
#include <zorui/menus/popup_menu.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr int kMaxCloseLabelLength = 32;
constexpr int kCloseCommand = 1;
constexpr int kCloseMenuOverlap = 3;

std::wstring LoadCloseLabel() {
    wchar_t label[kMaxCloseLabelLength + 1]{};
    LoadUILibString(label, std::size(label), ZOR_IDS_TAB_CLOSE);
    return *label ? label : L"Close";
}

// The label is shared by the controls in the process. It is loaded from the resources on first
// use, and SetCloseLabel then replaces it for them together.
std::wstring& CloseLabel() {
    static std::wstring label = LoadCloseLabel();
    return label;
}

BOOL CALLBACK ContinueUnlessOpenMenu(HWND window, LPARAM found) {
    const bool isOpenMenu = IsMenuWindow(window) && ::IsWindowVisible(window);
    *FromParam<bool*>(found) = isOpenMenu;
    // Returning FALSE ends the enumeration, so the flag written for the last window visited is the
    // final answer. Going on would let a later window overwrite a hit.
    return !isOpenMenu;
}

bool ThreadHasOpenMenu() {
    bool found = false;
    ::EnumThreadWindows(::GetCurrentThreadId(), ContinueUnlessOpenMenu, ToParam(&found));
    return found;
}

void AppendEntry(HMENU menu, int command, const std::wstring& text, bool enabled) {
    ::AppendMenuW(menu, enabled ? MF_ENABLED : MF_GRAYED, command, text.c_str());
}

/// An entry's command is the tab's index + 1.
UniqueMenu MakeMoreMenu(const std::vector<StripTab>& tabs, const TabStripLayout& layout) {
    UniqueMenu menu{::CreatePopupMenu()};
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const CZorTabCtrlRXItem& tab = *tabs[index];
        // Tabs left out here make menu positions differ from tab indexes, so the index travels in
        // the command. The added 1 keeps 0 free for "nothing chosen". Doubling the ampersand shows
        // "R&D" as it is, instead of underlining the D.
        if (!layout.IsShown(index) && !tab.IsHidden() && !tab.IsDefault() && tab.text) {
            AppendEntry(menu.get(), index + 1, ReplaceAll(*tab.text, L"&", L"&&"), tab.IsUsable());
        }
    }
    return menu;
}

StripTab TabOfCommand(const std::vector<StripTab>& tabs, int command) {
    return command >= 1 && command <= std::ssize(tabs) ? tabs[command - 1] : nullptr;
}

POINT PlaceBesideEntry(HMENU menu, UINT position) {
    RECT entry{};
    // The rectangle is asked for without a window first and then with the topmost one; if both
    // fail, the menu opens at the cursor.
    const bool known = ::GetMenuItemRect(nullptr, menu, position, &entry) ||
                       ::GetMenuItemRect(::GetTopWindow(nullptr), menu, position, &entry);
    const POINT corner = known ? POINT{entry.right, entry.top} : CursorPosition();
    return {corner.x - kCloseMenuOverlap, corner.y + kCloseMenuOverlap};
}

} // namespace

void CZorTabCtrlRX::SetCloseLabel(const wchar_t* label) {
    if (label) {
        CloseLabel() = ViewOf(label).substr(0, kMaxCloseLabelLength);
    }
}

void CZorTabCtrlRX::DismissOpenMenu() const {
    if (ThreadHasOpenMenu()) {
        // Posted and not sent, so that the message loop of the open menu picks the key up and
        // closes the menu itself.
        Post(WM_KEYDOWN, VK_ESCAPE);
    }
}

/// Returns the command that was chosen, or 0.
int CZorTabCtrlRX::TrackMenu(HMENU menu, UINT flags, POINT onScreen) const {
    CZorPopupMenu::AttachMenu(menu);
    const int command = CZorPopupMenu::TrackPopupMenu(menu, flags | TPM_RETURNCMD, onScreen.x, onScreen.y, m_hWnd,
                                                      nullptr, {.clrBorder = kAccentColor});
    CZorPopupMenu::DetachMenu(menu);
    return command;
}

BOOL CZorTabCtrlRX::ShowMoreMenu() {
    const TabStripLayout layout = Layout();
    const UniqueMenu menu = MakeMoreMenu(m_tabs, layout);
    // A filled m_menuTabs means that a more menu is already open, and a second one is refused. A
    // menu without entries isn't opened either.
    if (!IsWindow() || !m_menuTabs.empty() || ::GetMenuItemCount(menu.get()) < 1) {
        return FALSE;
    }

    const auto alive = Watch();
    const RECT button = ToScreen(layout.MoreButton());
    // Tabs can be added, moved or closed while the menu is open. This copy keeps each command tied
    // to the tab it was made for, and keeps that tab's record alive.
    m_menuTabs = m_tabs;
    const int command = TrackMenu(menu.get(), 0, {button.left + 1, button.bottom + 1});
    // Just the object is tested at first: if it outlives its window, the copy still has to be
    // emptied, or later calls would take the menu for open.
    if (!alive.ObjectExists()) {
        return FALSE;
    }
    const StripTab chosen = TabOfCommand(std::exchange(m_menuTabs, {}), command);
    if (!alive || !IsListed(chosen)) {
        return FALSE;
    }

    // The index is looked up again, because the one in the command dates from when the menu was
    // opened.
    SelectTab(GetIndexOfTab(chosen.get()));
    if (alive) {
        InvalidateTabs();
    }
    // The selection may not have taken effect, so the owner hears of it only if the chosen tab is
    // now the current one.
    if (alive && GetTab(GetCurSel()) == chosen.get()) {
        Notify(ZOR_NM_TABRX_MENUSELECT, chosen->id);
    }
    return TRUE;
}

void CZorTabCtrlRX::OnMenuRightClick(const Message& message) {
    const auto moreMenu = message.LParamAs<HMENU>();
    const auto position = message.WParamAs<int>();
    const auto command = static_cast<int>(::GetMenuItemID(moreMenu, position));
    // While the more menu is open its commands refer to the copied list, so that list has to
    // translate them. A position without a command yields no tab.
    const StripTab tab = TabOfCommand(m_menuTabs.empty() ? m_tabs : m_menuTabs, command);
    if (!m_closeMenuEnabled || !IsListed(tab)) {
        return;
    }

    const UniqueMenu menu{::CreatePopupMenu()};
    AppendEntry(menu.get(), kCloseCommand, CloseLabel(), HasCloseButton(*tab) && tab->IsUsable());
    const auto alive = Watch();
    // TPM_RECURSE allows this menu to open while the more menu is still being tracked. The tab's
    // record is held by a local, so it survives whatever happens during the loop.
    const int chosen = TrackMenu(menu.get(), TPM_NONOTIFY | TPM_RECURSE, PlaceBesideEntry(moreMenu, position));
    if (alive && chosen == kCloseCommand && tab->IsEnabled()) {
        CloseTab(tab.get());
    }
    if (alive) {
        Send(WM_CANCELMODE); // Ends the more menu.
    }
}

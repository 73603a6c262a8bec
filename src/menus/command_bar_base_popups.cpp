// The command bar as the owner of its menus: opening them, and their items while they are open.
#include <zorui/menus/command_bar_base.h>

#include "menus/menu_items.h"

#include <algorithm>

namespace zorui {

std::vector<HWND>& CCommandBarCtrlImpl::OpenMenuWindows() {
    static std::vector<HWND> windows;
    return windows;
}

BOOL CCommandBarCtrlImpl::TrackPopupMenu(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params) {
    if (!IsWindow() || !::IsMenu(menu)) {
        return FALSE;
    }
    const auto alive = Watch();
    const bool wasContextMenu = std::exchange(m_live.contextMenu, true);
    const BOOL result = DoTrackPopupMenu(menu, flags, x, y, params);
    if (alive) {
        m_live.contextMenu = wasContextMenu;
    }
    return result;
}

// Menus open from a posted message, so that the toolbar's own code is not on the stack while the host runs.
void CCommandBarCtrlImpl::OpenMenu(int index, UINT options) {
    Post(GetAutoPopupMessage(), index, options);
}

void CCommandBarCtrlImpl::OnAutoPopup(Message& message) {
    const int index = message.WParamAs<int>();
    const auto options = message.LParamAs<UINT>();
    if (m_live.menuActive || !IsUsable(index)) {
        return;
    }

    // The host updates its items, and runs the command, with the focus where the user was working.
    const auto alive = Watch();
    GiveFocusBack();
    if (!alive) {
        return;
    }

    const MENUITEMINFOW item = MenuItemAt(m_live.menu, index);
    if (!item.hSubMenu) {
        if (item.wID != 0) {
            Frame().Post(WM_COMMAND, LOWORD(item.wID));
        }
        return;
    }
    if (options & kSelectFirstItem) {
        Post(WM_KEYDOWN, VK_DOWN);
    }
    DoPopupMenu(index, (options & kWithoutAnimation) == 0);
}

void CCommandBarCtrlImpl::ShowButtonMenu(int index, bool animate, int leftLimit) {
    const HMENU menu = IsUsable(index) ? ::GetSubMenu(m_live.menu, index) : nullptr;
    if (!menu || m_live.poppedButton != kNoButton) {
        return;
    }
    m_live.poppedButton = index;
    m_live.escaped = false;
    m_live.lastCursor = CursorPosition();

    const auto alive = Watch();
    const CToolBarCtrl toolbar = m_hWnd;
    const RECT button = ToScreen(ItemRect(index));
    toolbar.PressButton(index);
    toolbar.SetHotItem(index);
    toolbar.UpdateWindow();
    if (alive) {
        TPMPARAMS params{sizeof(params), button};
        const UINT flags = TPM_VERTICAL | (animate ? TPM_VERPOSANIMATION : TPM_NOANIMATION);
        DoTrackPopupMenu(menu, flags, std::max<int>(button.left, leftLimit), button.bottom, &params);
    }
    toolbar.PressButton(index, FALSE);
    toolbar.SetHotItem(kNoButton);
    if (alive) {
        SwallowClickOn(button);
    }
    if (!alive) {
        return;
    }

    m_live.poppedButton = kNoButton;
    if (const int next = std::exchange(m_live.nextButton, kNoButton); next != kNoButton) {
        OpenMenu(next, m_live.nextOptions);
    } else if (m_live.escaped) {
        TakeFocus(index);
    }
}

// The click that closed the menu is still in the queue, and would open it again.
void CCommandBarCtrlImpl::SwallowClickOn(const RECT& button) {
    const HWND window = m_hWnd;
    for (const UINT click : {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONDBLCLK}}) {
        MSG pending{};
        if (::PeekMessageW(&pending, window, click, click, PM_NOREMOVE) && Contains(button, pending.pt)) {
            ::PeekMessageW(&pending, window, click, click, PM_REMOVE);
        }
    }
}

BOOL CCommandBarCtrlImpl::RunMenuLoop(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params) {
    const auto alive = Watch();
    const std::size_t outerMenus = m_poppedMenus.size();
    const bool wasActive = std::exchange(m_live.menuActive, true);
    const BOOL result = ::TrackPopupMenuEx(menu, flags, x, y, m_hWnd, params);
    if (alive) {
        m_live.menuActive = wasActive;
        ReleaseMenus(outerMenus);
    }
    return result;
}

LRESULT CCommandBarCtrlImpl::OnInitMenuPopup(Message& message) {
    const auto menu = message.WParamAs<HMENU>();
    if (m_live.poppedButton != kNoButton && menu == ::GetSubMenu(m_live.menu, m_live.poppedButton)) {
        message.lParam = MAKELPARAM(m_live.poppedButton, FALSE);
    }

    // The frame updates plain items, also when a submenu opens for the second time.
    m_items->Release(menu);
    const auto alive = Watch();
    const LRESULT result = SendToFrame(message);
    if (alive && m_live.menuActive && m_settings.imagesVisible) {
        AdoptItems(menu);
    }
    return result;
}

void CCommandBarCtrlImpl::AdoptItems(HMENU menu) {
    m_poppedMenus.push_back(menu);
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MENUITEMINFOW item = MenuItemAt(menu, position);
        std::wstring text = MenuItemText(menu, position);
        const bool isPicture = item.hbmpItem && text.empty();
        if ((item.fType & MFT_OWNERDRAW) || isPicture) {
            continue;
        }
        CommandBarItem& record = m_items->Adopt(menu, position, item);
        record.text = std::move(text);
        record.type = item.fType;
        record.state = item.fState;
        record.image = ImageOf(item.wID);
    }
}

void CCommandBarCtrlImpl::ReleaseMenus(std::size_t keep) {
    for (; m_poppedMenus.size() > keep; m_poppedMenus.pop_back()) {
        m_items->Release(m_poppedMenus.back());
    }
}

LRESULT CCommandBarCtrlImpl::OnMeasureItem(Message& message) {
    auto* const request = message.As<MEASUREITEMSTRUCT>();
    if (!request || request->CtlType != ODT_MENU || !m_items->Find(request->itemData)) {
        return SendToFrame(message);
    }
    MeasureItem(request);
    return TRUE;
}

LRESULT CCommandBarCtrlImpl::OnDrawItem(Message& message) {
    auto* const request = message.As<DRAWITEMSTRUCT>();
    if (!request || request->CtlType != ODT_MENU || !m_items->Find(request->itemData)) {
        return SendToFrame(message);
    }
    DrawItem(request);
    return TRUE;
}

// A mnemonic that one item has runs it; one that several share selects each in turn.
LRESULT CCommandBarCtrlImpl::OnMenuChar(Message& message) {
    const auto menu = message.LParamAs<HMENU>();
    const auto key = static_cast<wchar_t>(LOWORD(message.wParam));
    std::vector<int> matches;
    int selected = -1;
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MENUITEMINFOW item = MenuItemAt(menu, position);
        if (item.fState & MFS_HILITE) {
            selected = position;
        }
        if (const CommandBarItem* record = m_items->Find(item.dwItemData); record && HasMnemonic(record->text, key)) {
            matches.push_back(position);
        }
    }
    if (matches.empty()) {
        return SendToFrame(message);
    }
    const auto next = std::ranges::upper_bound(matches, selected);
    return MAKELRESULT(next == matches.end() ? matches.front() : *next, matches.size() == 1 ? MNC_EXECUTE : MNC_SELECT);
}

LRESULT CCommandBarCtrlImpl::SendToFrame(Message& message) {
    return Frame() ? message.SendTo(Frame()) : message.PassOn();
}

} // namespace zorui

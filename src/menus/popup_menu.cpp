// Preparing and tracking a popup menu, and the hook that gives its windows their frame.
#include <zorui/menus/popup_menu.h>

#include "core/drawing/surface.h"
#include "menus/menu_tracking.h"
#include "menus/popup_menu_state.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/skin_manager.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

PopupMenuState& zorui::PopupState() {
    static PopupMenuState state;
    return state;
}

namespace {

constexpr wchar_t kPreviousProcedureProp[] = L"ZOR_UI_POPU_MENU_PROC";
constexpr int kOpaquePercent = 100;

bool SystemSupportsFlatMenus() {
    return ZorUI_GetOSVersion() >= ZOR_OS_95;
}

void SetWhiteBackground(HMENU menu) {
    if (const auto setMenuInfo =
            FindExport<decltype(::SetMenuInfo)>(::GetModuleHandleW(L"User32.dll"), "SetMenuInfo")) {
        MENUINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = MIM_BACKGROUND;
        info.hbrBack = StockBrush(WHITE_BRUSH);
        setMenuInfo(menu, &info);
    }
}

void ReleaseItems(HMENU menu) {
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (const HMENU submenu = ::GetSubMenu(menu, position)) {
            ReleaseItems(submenu);
        }
    }
    PopupState().items.Release(menu);
}

// The first menu window of a call shows the menu itself; its submenus are placed beside it by the system.
void PlaceFirstMenuWindow(HWND window) {
    PopupMenuState& state = PopupState();
    if (state.tracked.empty()) {
        return;
    }
    if (const std::optional<MenuAnchor> anchor = std::exchange(state.tracked.back().anchor, std::nullopt)) {
        KeepMenuPlaced(window, *anchor);
    }
}

void DressMenuWindow(HWND window) {
    if (!::GetPropW(window, kPreviousProcedureProp)) {
        const LONG_PTR previous = ::SetWindowLongPtrW(window, GWLP_WNDPROC, ToParam(&CZorPopupMenu::PopupMenuWndProc));
        ::SetPropW(window, kPreviousProcedureProp, FromParam<HANDLE>(previous));
    }
    if (!SystemSupportsFlatMenus()) {
        return;
    }

    PopupMenuState& state = PopupState();
    if (GetSkinMgr()) {
        state.border = CZorSkinMgrUILib::GetMenuFrameColor();
    }
    auto frame = std::make_unique<CFlatMenuWindow>(0, state.border, kWhiteColor, kWhiteColor, RECT{});
    frame->SetShadow(state.Current().shadow);
    frame->SetLayered(state.Current().magicMode == ZorPopupMenuStyle::kMagicAlways || ZorUI_GetMagicWindowFlag());
    GiveFlatFrame(window, std::move(frame));
}

bool WantsMagicWindow(int mode) {
    return mode == ZorPopupMenuStyle::kMagicAlways ||
           (mode == ZorPopupMenuStyle::kMagicWithFlag && ZorUI_GetMagicWindowFlag());
}

} // namespace

CZorPopupMenu::~CZorPopupMenu() = default;

void CZorPopupMenu::AttachMenu(HMENU menu) {
    if (menu && SystemSupportsFlatMenus()) {
        SetWhiteBackground(menu);
        MakeOwnerDraw(menu);
    }
}

void CZorPopupMenu::MakeOwnerDraw(HMENU menu) {
    auto& items = PopupState().items;
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MENUITEMINFOW item = MenuItemAt(menu, position);
        if (item.hSubMenu) {
            MakeOwnerDraw(item.hSubMenu);
        }
        if (!items.Find(item.dwItemData)) {
            const std::wstring text = MenuItemText(menu, position);
            ZorMenuItemRec& record = items.Adopt(menu, position, item);
            record.bPopup = item.hSubMenu != nullptr;
            record.bSeparator = (item.fType & MFT_SEPARATOR) != 0;
            CopyTruncated(record.szText, text);
        }
    }
}

void CZorPopupMenu::DetachMenu(HMENU menu) {
    if (menu && SystemSupportsFlatMenus()) {
        ReleaseItems(menu);
        PopupState().items.ForgetDestroyedMenus();
        PopupState().highlighted.clear();
        PopupState().font.reset();
    }
}

BOOL CZorPopupMenu::IsOwnerDrawMenu(HMENU menu) {
    return (MenuItemAt(menu, 0).fType & MFT_OWNERDRAW) != 0;
}

void CZorPopupMenu::SetHighlightItem(UINT id) {
    PopupState().highlighted.push_back(id);
}

BOOL CZorPopupMenu::IsHighlightItem(UINT id) {
    return std::ranges::find(PopupState().highlighted, id) != PopupState().highlighted.end();
}

BOOL CZorPopupMenu::TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, TPMPARAMS* params,
                                   ZorPopupMenuStyle style) {
    const ScopedEffectOff noSelectionFade{kSelectionFade};
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(CursorPosition())};
    x = std::max<int>(x, monitor.GetMonitorRect().left);
    PopupMenuState& state = PopupState();
    state.tracked.push_back({owner, style.nMagicMode, style.bShadow, AnchorOf(flags, x, y, params)});
    state.border = style.clrBorder;
    InstallHook();

    const BOOL result = ::TrackPopupMenuEx(menu, flags, x, y, owner, params);

    state.tracked.pop_back();
    // An outer menu still needs the hook for the submenus that it has yet to open.
    if (state.tracked.empty()) {
        UninstallHook();
    }
    return result;
}

void CZorPopupMenu::InstallHook() {
    if (!SystemSupportsFlatMenus()) {
        return;
    }
    GetMenuColors();
    PopupMenuState& state = PopupState();
    if (!state.hook) {
        state.font.reset();
        state.hook.reset(::SetWindowsHookExW(WH_CBT, CBTProc, nullptr, ::GetCurrentThreadId()));
    }
}

void CZorPopupMenu::UninstallHook() {
    PopupMenuState& state = PopupState();
    if (!state.hook) {
        return;
    }
    state.hook.reset();
    state.font.reset();
    if (std::exchange(state.animationWasOn, false)) {
        kMenuAnimation.Switch(true);
    }
}

LRESULT CALLBACK CZorPopupMenu::CBTProc(int code, WPARAM wParam, LPARAM lParam) {
    if (kMenuAnimation.IsOn()) {
        PopupState().animationWasOn = true;
        kMenuAnimation.Switch(false);
    }

    const auto window = FromParam<HWND>(wParam);
    if (code == HCBT_CREATEWND && IsMenuWindow(window)) {
        PlaceFirstMenuWindow(window);
        DressMenuWindow(window);
    } else if (code == HCBT_DESTROYWND && IsMenuWindow(window)) {
        ::ShowWindow(window, SW_HIDE);
        ZorUI_ClearMagicWindow(window);
    }
    return ::CallNextHookEx(PopupState().hook.get(), code, wParam, lParam);
}

LRESULT CALLBACK CZorPopupMenu::PopupMenuWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = FromParam<WNDPROC>(::GetPropW(window, kPreviousProcedureProp));
    if (!previous) {
        return 0;
    }
    const LRESULT result = ::CallWindowProcW(previous, window, message, wParam, lParam);
    if (message == WM_CREATE && WantsMagicWindow(PopupState().Current().magicMode)) {
        // Also one that the system has made layered itself, which SetOpaqueMagic would leave alone.
        ZorUI_SetMagicWindow(window, kOpaquePercent);
        SetPropWithShellFallback(window, kNoRemoteControlProp, PropValue());
    } else if (message == WM_NCDESTROY) {
        ::RemovePropW(window, kPreviousProcedureProp);
        RemovePropWithShellFallback(window, kNoRemoteControlProp);
    }
    return result;
}

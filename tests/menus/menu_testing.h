// Building menus, and looking at them while they are tracked.
#pragma once

#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/skin_manager.h>

#include <functional>

namespace testing {

using Skin = CZorSkinMgrUILib;

struct Item {
    const wchar_t* text = nullptr; ///< Null for a separator.
    UINT id = 0;
    UINT state = 0;
    std::vector<Item> submenu = {};
};

inline void AppendItems(HMENU menu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.submenu.empty()) {
            ::AppendMenuW(menu, item.text ? item.state : MF_SEPARATOR, item.id, item.text);
        } else {
            const HMENU submenu = ::CreatePopupMenu();
            AppendItems(submenu, item.submenu);
            ::AppendMenuW(menu, MF_POPUP | item.state, ToParam(submenu), item.text);
        }
    }
}

inline UniqueMenu MakeMenu(const std::vector<Item>& items, HMENU empty = ::CreatePopupMenu()) {
    AppendItems(empty, items);
    return UniqueMenu{empty};
}

inline MENUITEMINFOW InfoAt(HMENU menu, int position) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_BITMAP;
    ::GetMenuItemInfoW(menu, position, TRUE, &item);
    return item;
}

inline void SetItemData(HMENU menu, int position, ULONG_PTR data) {
    MENUITEMINFOW item = InfoAt(menu, position);
    item.fMask = MIIM_DATA;
    item.dwItemData = data;
    ::SetMenuItemInfoW(menu, position, TRUE, &item);
}

inline std::wstring TextAt(HMENU menu, int position) {
    wchar_t text[1024]{};
    ::GetMenuStringW(menu, position, text, 1024, MF_BYPOSITION);
    return text;
}

inline MEASUREITEMSTRUCT MeasureRequest(HMENU menu, int position) {
    const MENUITEMINFOW item = InfoAt(menu, position);
    return {ODT_MENU, 0, item.wID, 0, 0, item.dwItemData};
}

inline DRAWITEMSTRUCT DrawRequest(HMENU menu, int position, const Canvas& canvas, UINT state = 0) {
    const MENUITEMINFOW item = InfoAt(menu, position);
    const auto asWindow = FromParam<HWND>(menu);
    return {ODT_MENU, 0, item.wID, ODA_DRAWENTIRE, state, asWindow, canvas, canvas.Bounds(), item.dwItemData};
}

/// The visible window that shows `menu`, or null.
inline CWindow WindowShowing(HMENU menu) {
    HWND window = nullptr;
    while ((window = ::FindWindowExW(nullptr, window, L"#32768", nullptr))) {
        if (::IsWindowVisible(window) && Send<HMENU>(window, MN_GETHMENU) == menu) {
            break;
        }
    }
    return window;
}

inline void QueueKeys(std::initializer_list<WORD> keys) {
    for (const WORD key : keys) {
        QueueKey(key, true);
        QueueKey(key, false);
    }
}

/// Runs each step once the queue has run dry, in whichever message loop is innermost then: a step that
/// opens a menu is followed by the next while that menu is up. Menus left open at the end are closed.
inline void RunSteps(std::vector<std::function<void()>> steps) {
    static std::vector<std::function<void()>> waiting;
    static std::size_t finished;
    finished = 0;
    waiting.assign(steps.rbegin(), steps.rend());
    const UINT_PTR timer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        if (waiting.empty()) {
            ::EndMenu();
            return;
        }
        const auto step = std::move(waiting.back());
        waiting.pop_back();
        step();
        ++finished;
    });
    // The system swallows a crash inside a timer procedure; that step then never finishes.
    CHECK(WaitUntil([&] { return finished == steps.size(); }));
    PumpMessages();
    ::KillTimer(nullptr, timer);
}

/// Presses the key on the focus, whose action opens a popup menu. True when a menu is still up once the
/// queue has run dry; ESC then closes it.
inline bool MenuStaysUpAfter(WORD key) {
    bool shown = false;
    RunSteps({[key] { QueueKeys({key}); },
              [&] {
                  shown = ::IsWindowVisible(::FindWindowW(L"#32768", nullptr)) != FALSE;
                  QueueKeys({VK_ESCAPE});
              }});
    return shown;
}

} // namespace testing

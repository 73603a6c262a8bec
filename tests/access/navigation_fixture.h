// Windows to move the focus among, and the hook that moves it.
#pragma once

#include "support/testing.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/access/navigation_container.h>

class ScopedKeyboardHook : Pinned {
public:
    ScopedKeyboardHook() { REQUIRE(InstallKeyboardHook()); }
    ~ScopedKeyboardHook() { UninstallKeyboardHook(); }
};

/// A window that takes the focus and is known by its text.
inline CWindow MakeStop(HWND parent, const wchar_t* name, DWORD style = WS_TABSTOP, DWORD exStyle = 0) {
    return CreateWindowOfClass(L"STATIC", {parent, {0, 0, 40, 20}, name, kChildWindowStyle | style, exStyle, {}});
}

inline std::wstring FocusName() {
    return CWindow{::GetFocus()}.Text();
}

/// The names of the windows that have the focus after each of several presses.
inline std::wstring Tour(int presses, WORD key, std::initializer_list<WORD> modifiers = {}) {
    std::wstring names;
    for (int press = 0; press < presses; ++press) {
        PressKey(key, modifiers);
        names += FocusName();
    }
    return names;
}

template <class Map = CZorUIKeyboardNavigateContainerTABMap>
class Group : public CWindowImpl<>, public Map {
public:
    explicit Group(HWND parent, DWORD flags = 0) : Map(this) {
        Map::SetFlags(flags);
        Create(parent, {0, 0, 200, 100}, L"G", kChildWindowStyle | WS_TABSTOP);
    }
    Group(const Group&) = delete;
    ~Group() override { DestroyWindow(); }

    CWindow Add(const wchar_t* name, DWORD style = WS_TABSTOP, DWORD exStyle = 0) {
        const CWindow stop = MakeStop(m_hWnd, name, style, exStyle);
        Map::AddItem(stop);
        return stop;
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).template Chain<Map>().Handled();
    }
};

// A form whose controls TAB steps through, as a page of the host's does.
#pragma once

#include "access/navigation_fixture.h"

/// A child window that lists its controls for TAB and reflects their notifications.
class TabForm : public CWindowImpl<>, public CZorUIKeyboardNavigateContainerTABMap {
public:
    TabForm(HWND parent, const RECT& bounds) : CZorUIKeyboardNavigateContainerTABMap(this) {
        Create(parent, bounds, L"Form", kChildWindowStyle);
    }
    TabForm(const TabForm&) = delete;
    ~TabForm() override { DestroyWindow(); }

    CWindow AddButton(const wchar_t* text, const RECT& bounds) {
        const CWindow button =
            CreateWindowOfClass(L"BUTTON", {m_hWnd, bounds, text, kChildWindowStyle | WS_TABSTOP, 0, {}});
        AddItem(button);
        return button;
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorUIKeyboardNavigateContainerTABMap>()
            .ReflectNotifications()
            .Handled();
    }
};

// A child window that holds controls, chained as the keyboard guide shows: its background, the page's colour
// for check boxes and labels, and reflection.
#pragma once

#include "support/testing.h"

#include <zorui/core/mixins/background.h>

class ControlPage : public CWindowImpl<>, public CZorPaintBkgnd, public CZorTransparentButtonBk {
public:
    ControlPage() : CZorPaintBkgnd(this), CZorTransparentButtonBk(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorPaintBkgnd>()
            .Chain<CZorTransparentButtonBk>()
            .ReflectNotifications()
            .Handled();
    }
};

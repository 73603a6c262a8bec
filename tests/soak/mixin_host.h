// A window around one mixin, for the table of subjects.
#pragma once

#include "soak/soak.h"

namespace soak {

/// Lets its parent, where the storm makes mischief, act inside every message that a mixin can cause.
template <class Mixin>
class MixinHost : public zorui::CWindowImpl<>, public Mixin {
public:
    template <class... Argument>
    explicit MixinHost(Argument... arguments) : Mixin(this, arguments...) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        const auto tellParent = [this] { GetParent().Send(WM_APP); };
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe({WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_STYLECHANGED, WM_SETFOCUS}, tellParent)
            .Observe(id >= WM_USER ? id : WM_USER, tellParent)
            .template Chain<Mixin>()
            .Handled();
    }
};

} // namespace soak

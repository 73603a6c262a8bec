#include "menus/menu_tracking.h"

namespace zorui {

void GiveFlatFrame(HWND menuWindow, std::unique_ptr<CFlatMenuWindow> frame) {
    if (frame->SubclassWindow(menuWindow)) {
        frame.release()->SetWindowPos(nullptr, {},
                                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

bool MenuEffect::IsOn() const {
    BOOL on = FALSE;
    return ::SystemParametersInfoW(getAction, 0, &on, 0) && on;
}

void MenuEffect::Switch(bool on, UINT announce) const {
    ::SystemParametersInfoW(setAction, 0, FromParam<void*>(ToParam(on)), announce);
}

ScopedEffectOff::ScopedEffectOff(MenuEffect effect, UINT announce)
    : m_effect(effect), m_announce(announce), m_wasOn(effect.IsOn()) {
    if (m_wasOn) {
        m_effect.Switch(false, m_announce);
    }
}

ScopedEffectOff::~ScopedEffectOff() {
    if (m_wasOn) {
        m_effect.Switch(true, m_announce);
    }
}

} // namespace zorui

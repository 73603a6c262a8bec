// What the popup menu and the command bar both do around a tracked menu.
#pragma once

#include <zorui/menus/flat_menu_window.h>

#include <memory>

namespace zorui {

inline bool IsMenuWindow(CWindow window) {
    return window.IsOfClass(L"#32768");
}

/// Hands `frame` over to the menu window, which keeps it until it is destroyed.
void GiveFlatFrame(HWND menuWindow, std::unique_ptr<CFlatMenuWindow> frame);

/// One of the user's visual effects that would show the system's frame before ours is painted.
struct MenuEffect {
    UINT getAction;
    UINT setAction;

    bool IsOn() const;
    /// `announce` is 0 or SPIF_SENDCHANGE.
    void Switch(bool on, UINT announce = 0) const;
};

inline constexpr MenuEffect kMenuAnimation{SPI_GETMENUANIMATION, SPI_SETMENUANIMATION};
inline constexpr MenuEffect kMenuFade{SPI_GETMENUFADE, SPI_SETMENUFADE};
inline constexpr MenuEffect kSelectionFade{SPI_GETSELECTIONFADE, SPI_SETSELECTIONFADE};

/// Switches an effect off until the end of the scope. One that is off already costs no broadcast.
class ScopedEffectOff : Pinned {
public:
    explicit ScopedEffectOff(MenuEffect effect, UINT announce = 0);
    ~ScopedEffectOff();

private:
    MenuEffect m_effect;
    UINT m_announce;
    bool m_wasOn;
};

} // namespace zorui

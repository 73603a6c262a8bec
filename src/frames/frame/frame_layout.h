// Where the pieces of the skinned frame lie, in window coordinates.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

enum class CaptionButton { kClose, kMaximize, kMinimize };
enum class ButtonPresence { kAbsent, kEnabled, kDisabled };

inline constexpr CaptionButton kCaptionButtons[] = {CaptionButton::kClose, CaptionButton::kMaximize,
                                                    CaptionButton::kMinimize};

/// The caption-button bitmap has this many rows, and as many columns.
inline constexpr int kButtonGridSize = 5;

int HitCodeOf(CaptionButton button);
bool IsCaptionButton(int hitCode);
ButtonPresence PresenceOf(CaptionButton button, DWORD style);

/// Whether the button brings the window back from the state that it put it in.
bool Restores(CaptionButton button, DWORD style);

/// How thick the system would make the frame on each side, without a menu.
RECT SystemFrameThickness(CWindow window);

struct FrameMeasures {
    SIZE window{};
    DWORD style = 0;
    RECT thickness{};
    RECT systemThickness{}; ///< Needed only for a maximized window, whose system frame lies off the screen.
    SIZE button{};
    SIZE icon{};
    bool collapseButtons = false;
    bool tightButtons = false;
};

class FrameLayout {
public:
    explicit FrameLayout(const FrameMeasures& measures);

    DWORD Style() const { return m_measures.style; }
    bool IsMaximized() const { return (Style() & WS_MAXIMIZE) != 0; }

    const RECT& Band() const { return m_band; }
    const RECT& Button(CaptionButton button) const { return m_buttons[static_cast<int>(button)]; }
    /// Where the icon goes if there is one.
    RECT Icon() const;
    RECT Text(bool hasIcon) const;
    /// The part of the band by which the window is dragged; its rim sizes the window.
    RECT DragArea() const;

    RECT LeftBorder() const;
    RECT RightBorder() const;
    RECT BottomBorder() const;

private:
    void PlaceButtons();
    int TopForCentering(int height) const;

    FrameMeasures m_measures;
    RECT m_band{};
    RECT m_buttons[std::size(kCaptionButtons)]{};
};

} // namespace zorui

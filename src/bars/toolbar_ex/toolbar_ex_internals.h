// What the files of CZorToolBarEx share.
#pragma once

#include <zorui/bars/toolbar_ex.h>
#include <zorui/controls/combo_box.h>

namespace zorui {

inline constexpr int kToolBarArrowWidth = 13;

constexpr RECT ArrowPartOf(const RECT& splitButton) {
    return {splitButton.right - kToolBarArrowWidth, splitButton.top, splitButton.right, splitButton.bottom};
}

/// The font of one operation. It is not kept longer, since the host may change its mind at any time.
class ToolBarFont {
public:
    /// For a toolbar without texts.
    ToolBarFont() = default;
    /// The host's answer if that is a font, else the default one.
    explicit ToolBarFont(HFONT answer);
    HFONT Handle() const { return m_handle; }

private:
    UniqueFont m_default;
    HFONT m_handle = nullptr;
};

/// The buttons' rectangles, found by letting them flow into the client area one by one.
class ToolBarLayout {
public:
    struct Room {
        SIZE client;
        SIZE margin;
        int buttonHeight;
        bool wraps;
    };

    explicit ToolBarLayout(const Room& room) : m_room(room), m_next{room.margin.cx, room.margin.cy} {}

    bool IsFull() const { return m_overflowed || m_next.x > m_room.client.cx || m_next.y > m_room.client.cy; }
    void Place(int width);
    void Skip() { m_buttons.emplace_back(); }

    /// No button from this index on has a rectangle.
    int End() const { return static_cast<int>(m_buttons.size()); }
    RECT RectOf(int index) const { return index >= 0 && index < End() ? m_buttons[index] : RECT{}; }
    /// -1 for none.
    int IndexAt(POINT point) const;

private:
    Room m_room;
    POINT m_next;
    bool m_overflowed = false;
    std::vector<RECT> m_buttons;
};

/// The layout, and where the real cursor is in it.
struct ToolBarSurvey {
    ToolBarLayout layout;
    int underCursor; ///< Also where another window covers the toolbar.
    bool onArrow;
    bool overWindow;
};

/// Owns the combo box of a created slot, whose GWLP_USERDATA points here.
struct ToolBarSlotHolder {
    ~ToolBarSlotHolder() { combo->DestroyWindow(); }

    BOOL external = FALSE;
    std::unique_ptr<CZorComboBox> combo = std::make_unique<CZorComboBox>();
};

} // namespace zorui

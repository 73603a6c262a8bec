// How wide the buttons of a CZorTrayWindow are, and where they go.
#include <zorui/bars/tray_window.h>

#include "toolkit/transposed.h"

#include <zorui/core/settings.h>

#include <algorithm>

using namespace zorui;

namespace {

/// A text that has to be cut shorter than this is hidden instead.
constexpr int kFewestCharacters = 3;

// Returns the argument and not the setting: a call with 0 returns 0 and leaves the setting as it
// was.
int StoreIfPositive(int& setting, int value) {
    if (value > 0) {
        setting = value;
    }
    return value;
}

/// Hands out the places of a row one after another. A column is a row mirrored in the diagonal.
class Row {
public:
    struct Place {
        RECT bounds;
        bool overflows; ///< This button, or one before it, has been put away.
        bool fits;
    };

    // Keeps a reference to the arrangement, which therefore has to outlive the row.
    Row(const TrayArrangement& arrangement, const RECT& client)
        : m_arrangement(arrangement), m_vertical(arrangement.Has(ZOR_TRAY_VERTICAL)),
          m_client(TransposedIf(m_vertical, client)), m_area(Deflated(m_client, arrangement.margins)),
          m_end(m_area.left) {}

    RECT Area() const { return TransposedIf(m_vertical, m_area); }

    // Takes the next place and moves m_end past it, so the buttons have to be passed in list
    // order. With an area from 0 to 100, a spacing of 2 and buttons 40 wide, the first two get 2
    // to 42 and 44 to 84. The third would end at 126 and does not fit.
    Place Take(int buttonWidth) {
        const int length = m_vertical ? m_arrangement.minButtonWidth : buttonWidth;
        LONG start = m_end + m_arrangement.spacing;
        // Only with ZOR_TRAY_DETECT_OVERFLOW is a button that would be cut off put away whole.
        // Starting it past the area also pushes all later ones out. Without the flag it stays
        // partly visible, and only buttons that start beyond the area are put away.
        if (!m_overflows && m_arrangement.Has(ZOR_TRAY_DETECT_OVERFLOW) && start + length > m_area.right) {
            m_overflows = true;
            start = m_area.right + 1;
        }
        // Set before `start` may jump to the client edge, so that `fits` and the next place are
        // worked out from the row and not from the parking spot.
        m_end = start + length;
        if (start >= m_area.right) {
            start = m_client.right + 1; // The margin must not show it either.
        }
        const LONG top = m_area.top + m_arrangement.inset;
        const int height = m_arrangement.buttonHeight;
        // std::max keeps the rectangle from turning inside out when the parking spot lies to the
        // right of m_end.
        const RECT bounds{start, top, std::max(start, m_end),
                          height > 0 ? top + height : m_area.bottom - m_arrangement.inset};
        return {TransposedIf(m_vertical, bounds), m_overflows, m_end <= m_area.right};
    }

private:
    // The order of these members matters: m_client is built from m_vertical, m_area from m_client
    // and m_end from m_area.
    const TrayArrangement& m_arrangement;
    bool m_vertical;
    RECT m_client;
    RECT m_area;
    LONG m_end;
    bool m_overflows = false;
};

// Holds copies, so the moves can go on even if the messages they send change the list or destroy
// the bar.
struct Move {
    CWindow window;
    RECT bounds;
};

/// A row also gets its z-order, and so its dialog tab order, from the list.
void MoveButtons(const std::vector<Move>& moves, TrayArrangement arrangement) {
    const bool vertical = arrangement.Has(ZOR_TRAY_VERTICAL);
    // With the system style a row stays where it is unless ZOR_TRAY_ALWAYS_REPOSITION is set. A
    // column is moved in either case.
    if (!vertical && IsUISystemStyleAlways() && !arrangement.Has(ZOR_TRAY_ALWAYS_REPOSITION)) {
        return;
    }
    for (const auto& [window, bounds] : moves) {
        // Each window goes beneath the one before it, which leaves the z-order in list order. A
        // column keeps the z-order it has.
        window.SetWindowPos(HWND_BOTTOM, bounds, SWP_NOACTIVATE | (vertical ? SWP_NOZORDER : 0));
    }
}

} // namespace

// Settings

void CZorTrayWindow::SetStyle(UINT style) {
    m_arrangement.style = style;
    // A column needs the fixed width. Going back to a row does not undo it; that takes
    // SetFixedWidth(FALSE).
    if (IsVertical()) {
        SetFixedWidth(TRUE);
    }
}

void CZorTrayWindow::SetSpacing(int inset, int spacing) {
    // Both values are taken or neither is.
    if (inset >= 0 && spacing >= 0) {
        m_arrangement.inset = inset;
        m_arrangement.spacing = spacing;
    }
}

// Returns the height in force, so a call with 0 just reads it. Heights above the bar's thickness
// are cut to it.
int CZorTrayWindow::SetButtonHeight(int height) {
    if (height > 0) {
        m_arrangement.buttonHeight = std::min(height, m_thickness);
    }
    return m_arrangement.buttonHeight;
}

int CZorTrayWindow::SetMinButtonWidth(int width) {
    return StoreIfPositive(m_arrangement.minButtonWidth, width);
}

int CZorTrayWindow::SetMaxButtonWidth(int width) {
    return StoreIfPositive(m_arrangement.maxButtonWidth, width);
}

int CZorTrayWindow::SetPreferredLength(int length) {
    return StoreIfPositive(m_preferredLength, length);
}

// Lengths

RECT CZorTrayWindow::GetLayoutRect() const {
    // The margins turn with the bar: in a column the left margin lies at the top.
    return Row{m_arrangement, ClientRect()}.Area();
}

int CZorTrayWindow::GetMinLength() const {
    const int count = GetVisibleButtonCount();
    // There is one spacing before the first button and one after each: 3 buttons of 20 with a
    // spacing of 2 need 2 + 3 * 22 = 68.
    return count == 0 ? 0 : m_arrangement.spacing + count * (m_arrangement.minButtonWidth + m_arrangement.spacing);
}

int CZorTrayWindow::GetNaturalLength() const {
    // Row::Take gives each button of a column the minimum width as its length, so the widths of
    // the buttons don't count there.
    if (IsVertical() || GetVisibleButtonCount() == 0) {
        return GetMinLength();
    }
    int length = m_arrangement.spacing;
    for (const OwnedButton& button : m_buttons) {
        length += button->IsHidden() ? 0 : button->GetWidth() + m_arrangement.spacing;
    }
    return length;
}

// With automatic sizing this is the length the bar wants, not the one it has. Otherwise it is the
// client area without margins, or 0 if the margins leave nothing.
int CZorTrayWindow::GetAvailableLength() const {
    if (!m_autoSize) {
        return std::max(Width(GetLayoutRect()), 0);
    }
    return std::max(m_fixedWidth ? GetMinLength() : GetNaturalLength(), m_preferredLength);
}

SIZE CZorTrayWindow::GetIdealSize() const {
    if (!m_autoSize) {
        return SizeOf(WindowRect());
    }
    const RECT& margins = m_arrangement.margins;
    const SIZE asRow{GetNaturalLength() + margins.left + margins.right, m_thickness + margins.top + margins.bottom};
    return TransposedIf(IsVertical(), asRow);
}

// Widths

void CZorTrayWindow::SetButtonWidth(CZorTrayBtn* button, int width) const {
    if (!button) {
        return;
    }
    // A button at the minimum width shows no text. Stacked buttons are left out of this rule and
    // keep their text setting.
    if (button->GetBtnLayout() != ZOR_BUTTON_LAYOUT_STACKED) {
        button->HideText(width == m_arrangement.minButtonWidth);
    }
    button->SetWidth(width);
}

bool CZorTrayWindow::AllTextsFit(int width) const {
    return std::ranges::all_of(
        m_buttons, [width](const OwnedButton& button) { return button->CanShowText(width, kFewestCharacters); });
}

// Hidden buttons have a say in whether texts are shown, and take their share of the spare pixels.
void CZorTrayWindow::AdjustButtonWidths() {
    const int count = GetVisibleButtonCount();
    if (count == 0) {
        return;
    }
    // For 3 visible buttons, 200 pixels and a spacing of 4, `room` is 196 and `share` is (196 -
    // 12) / 3 = 61. If the maximum is below the minimum, the maximum wins.
    const int room = GetAvailableLength() - m_arrangement.spacing;
    const int share = (room - count * m_arrangement.spacing) / count;
    int width = std::min(m_arrangement.maxButtonWidth, std::max(share, m_arrangement.minButtonWidth));

    const bool hideTexts = m_fixedWidth || !AllTextsFit(width);
    const bool equalWidths = m_arrangement.Has(ZOR_TRAY_EQUAL_WIDTHS);
    if (hideTexts && !equalWidths) {
        width = m_arrangement.minButtonWidth;
    }
    // Spare pixels exist only if the share was neither raised nor cut. In the example 196 % 3
    // leaves 1, so the first button becomes 62 wide and the three fill the room exactly.
    int sparePixels = equalWidths && width == share ? room % count : 0;
    for (const OwnedButton& button : m_buttons) {
        SetButtonWidth(button.get(), sparePixels-- > 0 ? width + 1 : width);
        // Has to follow SetButtonWidth, which decides about the text by width alone. Buttons of
        // equal width show their texts all together or not at all.
        if (equalWidths) {
            button->HideText(hideTexts);
        }
    }
}

// Places

void CZorTrayWindow::RepositionButtons() {
    // Items and overflow counts are built anew in each pass, and only buttons that fit completely
    // become items again.
    RemoveAllItems();
    m_overflowCount = 0;
    m_firstOverflowId = 0;

    Row row{m_arrangement, ClientRect()};
    std::vector<Move> moves;
    for (const OwnedButton& button : m_buttons) {
        if (button->IsHidden()) {
            continue;
        }
        const Row::Place place = row.Take(button->GetWidth());
        // The counter rises only for buttons put away, and the first of them leaves its id.
        if (place.overflows && m_overflowCount++ == 0) {
            m_firstOverflowId = button->GetID();
        }
        if (place.fits) {
            AddItem(*button);
        }
        moves.push_back({button->m_hWnd, place.bounds});
    }

    // All places are known before the first window moves, because the moves send messages that may
    // end the bar. ValidateFocus needs a living one.
    const auto alive = Watch();
    MoveButtons(moves, m_arrangement);
    if (alive) {
        ValidateFocus();
    }
}

// When nothing overflows, the count and the id are both 0.
int CZorTrayWindow::GetOverflowInfo(UINT* firstId) const {
    StoreIfAsked(firstId, m_firstOverflowId);
    return m_overflowCount;
}

void CZorTrayWindow::RecalcLayout() {
    if (!IsWindow()) {
        return;
    }
    const auto alive = Watch();
    const CWindow window = m_hWnd;
    // Marks this pass. If the move below causes a nested layout, that one raises the number, say
    // from 7 to 8, and the outer pass sees that its 7 is outdated and stops.
    const UINT serial = ++m_layoutSerial;
    AdjustButtonWidths();
    if (m_autoSize) {
        const RECT now = RectInParent();
        const SIZE ideal = GetIdealSize();
        // The lower right corner stays put, so the bar grows to the left and upwards: with its
        // right edge at 300 and an ideal width of 120 it starts at 180.
        MoveWindow({now.right - ideal.cx, now.bottom - ideal.cy, now.right, now.bottom});
    }
    // A new size has brought a WM_SIZE, and with it a layout that leaves nothing to do.
    if (alive && m_layoutSerial == serial) {
        RepositionButtons();
        window.Invalidate();
    }
}

void CZorTrayWindow::Refresh() {
    // Copied because the layout may destroy the bar. The window is invalidated here even if
    // RecalcLayout left the work to a nested pass.
    const CWindow window = m_hWnd;
    RecalcLayout();
    window.Invalidate();
}

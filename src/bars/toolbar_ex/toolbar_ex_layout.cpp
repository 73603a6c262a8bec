// Sizes and places. Each operation asks for the font once and lays the buttons out once.
#include "bars/toolbar_ex/toolbar_ex_internals.h"

#include <zorui/core/drawing/text.h>
#include <zorui/core/resource_module.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kDefaultSeparatorWidth = 8;
constexpr int kTextPadding = 8;
constexpr int kSlotInset = 3;

/// A DC for measuring the texts of a toolbar; one that has none is spared the cost.
class TextRuler {
public:
    TextRuler(HWND toolbar, HFONT font) {
        // A null font stands for a toolbar without texts. Both members then stay empty and the
        // ruler yields a null DC, which Measure does not use for an empty text.
        if (font) {
            m_font.emplace(m_dc.emplace(toolbar), font);
        }
    }
    operator HDC() const { return m_dc ? static_cast<HDC>(*m_dc) : nullptr; }

private:
    // The order of these two matters: m_font is destroyed first, so the old font is selected back
    // while the DC still exists.
    std::optional<WindowDC> m_dc;
    std::optional<ScopedSelect> m_font;
};

int TextWidth(HDC dc, std::wstring_view text) {
    RECT extent{};
    DrawTextCore(dc, text.data(), static_cast<int>(text.size()), &extent,
                 DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_CENTER);
    return Width(extent);
}

bool IsComboBox(HWND window) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails without the size, even for a real combo box.
    info.cbSize = sizeof info;
    return ::GetComboBoxInfo(window, &info) != FALSE;
}

} // namespace

// A font from the host is only borrowed. Just the default font, fetched when the answer is null or
// not a font, is owned and deleted with this object.
ToolBarFont::ToolBarFont(HFONT answer) : m_handle(answer) {
    if (!answer || ::GetObjectType(answer) != OBJ_FONT) {
        m_default.reset(GetDefaultUIFont());
        m_handle = m_default.get();
    }
}

// Puts one button at m_next and moves on by its width and two margins. With a client width of 100,
// margins of 2 and buttons of 40 by 20, the first spans 2 to 42 and the second 46 to 86. The third
// would span 90 to 130. When wrapping it goes to x 2, y 26, and m_next becomes 44, 26. Otherwise
// it stays there and fills the layout.
void ToolBarLayout::Place(int width) {
    const int rowHeight = m_room.buttonHeight + 2 * m_room.margin.cy;
    const int advance = width + 2 * m_room.margin.cx;
    const POINT nextRow{m_room.margin.cx, m_next.y + rowHeight};
    const bool fits = m_next.x + width <= m_room.client.cx;

    if (!fits && m_room.wraps) {
        m_buttons.push_back(RectAt(nextRow, {width, m_room.buttonHeight}));
        m_next = {advance, nextRow.y}; // The rest of such a row sits one margin further left.
        return;
    }
    // Without wrapping, the button that overhangs the edge keeps its whole rectangle and is the last.
    m_buttons.push_back(RectAt(m_next, {width, m_room.buttonHeight}));
    m_overflowed = !fits;
    m_next.x += advance;
    // The row is changed at once here, or IsFull would see x beyond the edge and end a layout that
    // still has rows left.
    if (m_room.wraps && m_next.x > m_room.client.cx) {
        m_next = nextRow;
    }
}

int ToolBarLayout::IndexAt(POINT point) const {
    const auto found = std::ranges::find_if(m_buttons, [point](const RECT& button) { return Contains(button, point); });
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}

// The host is not asked when no button has a text; the result then holds a null font. An empty
// optional means something else: the toolbar did not survive the question, and the caller must not
// touch it.
std::optional<ToolBarFont> CZorToolBarEx::AskForFont() const {
    if (std::ranges::all_of(m_buttons, [this](const auto& button) { return TextOf(*button).empty(); })) {
        return ToolBarFont{};
    }
    const auto alive = Watch();
    const auto answer = Receiver().Send<HFONT>(ZOR_UM_TOOLBAR_GETFONT);
    return alive ? std::optional<ToolBarFont>{answer} : std::nullopt;
}

int CZorToolBarEx::Measure(HDC dc, const ZorToolBarButton& button) const {
    if (IsButtonHidden(&button)) {
        return 0;
    }
    if (button.fsStyle & BTNS_SEP) {
        // A separator has no image, so its iBitmap carries a width instead.
        return button.iBitmap > 0 ? button.iBitmap : kDefaultSeparatorWidth;
    }
    const std::wstring_view text = TextOf(button);
    // With button.cx at 24, a split button whose text is 30 wide measures 24 + 30 + 8 + 13 = 75. A
    // negative iBitmap drops the 24.
    return (button.iBitmap < 0 ? 0 : m_metrics.button.cx) + (text.empty() ? 0 : TextWidth(dc, text) + kTextPadding) +
           (IsSplitButton(&button) ? kToolBarArrowWidth : 0);
}

std::optional<ToolBarLayout> CZorToolBarEx::LayOut() const {
    const auto font = AskForFont();
    return font ? std::optional{LayOut(font->Handle())} : std::nullopt;
}

// Does not ask the host, so a caller that already has the font can use it without watching for
// destruction. It stops once the client area is full, which is why End may be less than the number
// of buttons.
ToolBarLayout CZorToolBarEx::LayOut(HFONT font) const {
    const TextRuler ruler{m_hWnd, font};
    ToolBarLayout layout{{SizeOf(ClientRect()), m_metrics.margin, m_metrics.button.cy, HasStyle(ZOR_TBS_WRAP)}};
    for (int index = 0; index < GetButtonCount() && !layout.IsFull(); ++index) {
        if (IsButtonHidden(index)) {
            // A hidden button still gets an entry, an empty one, so that layout indexes stay equal
            // to button indexes.
            layout.Skip();
        } else {
            layout.Place(Measure(ruler, *m_buttons[index]));
        }
    }
    return layout;
}

std::optional<ToolBarSurvey> CZorToolBarEx::Survey() const {
    const auto alive = Watch();
    // The cursor and the window under it are read before the host is asked for the font, so both
    // belong to the same moment however long the answer takes.
    const POINT onScreen = CursorPosition();
    const HWND underCursor = ::WindowFromPoint(onScreen);
    auto layout = alive ? LayOut() : std::nullopt;
    if (!layout) {
        return std::nullopt;
    }
    const POINT cursor = ToClient(onScreen);
    const int index = layout->IndexAt(cursor);
    const bool onArrow = IsSplitButton(index) && Contains(ArrowPartOf(layout->RectOf(index)), cursor);
    return ToolBarSurvey{std::move(*layout), index, onArrow, underCursor == m_hWnd};
}

// Questions

BOOL CZorToolBarEx::GetButtonRect(int index, RECT* bounds) const {
    const auto layout = GetButton(index) ? LayOut() : std::nullopt;
    const RECT found = layout ? layout->RectOf(index) : RECT{};
    // The rectangle is stored before it is tested. It is empty for a bad index, a hidden button or
    // one beyond the end of the layout, and the result is then FALSE.
    return StoreIfAsked(bounds, found) && !IsEmpty(found);
}

int CZorToolBarEx::HitTest(int x, int y) const {
    const auto layout = LayOut();
    return layout ? layout->IndexAt({x, y}) : kNone;
}

int CZorToolBarEx::HitTestCursor() const {
    const POINT cursor = ToClient(CursorPosition());
    return HitTest(cursor.x, cursor.y);
}

int CZorToolBarEx::GetButtonWidth(int id) const {
    const auto font = AskForFont();
    // The button is looked up only after the host has answered, since the host may have changed
    // the list and left an earlier pointer dangling.
    const ZorToolBarButton* button = font ? FindButton(id) : nullptr;
    return button ? Measure(TextRuler{m_hWnd, font->Handle()}, *button) : 0;
}

BOOL CZorToolBarEx::GetIdealSize(SIZE* size) const {
    const auto font = AskForFont();
    if (!font) {
        return FALSE;
    }
    const TextRuler ruler{m_hWnd, font->Handle()};
    // Adds up one unwrapped row just as ToolBarLayout::Place advances. Two buttons of 40 with
    // margins of 2 give 2 + 44 + 44 = 90, and at that width the layout is not yet full after the
    // last one.
    SIZE ideal{m_metrics.margin.cx, m_metrics.button.cy + 2 * m_metrics.margin.cy};
    for (const auto& button : m_buttons) {
        if (!IsButtonHidden(button.get())) {
            ideal.cx += Measure(ruler, *button) + 2 * m_metrics.margin.cx;
        }
    }
    return StoreIfAsked(size, ideal);
}

// Sizes

BOOL CZorToolBarEx::SetImageSize(int width, int height) {
    if (width < 1 || height < 1) {
        return FALSE;
    }
    // The image is cut to the present button size. To enlarge both, call SetButtonSize first: with
    // buttons of 24, asking for images of 32 gives 24.
    m_metrics.image = {std::min<int>(width, m_metrics.button.cx), std::min<int>(height, m_metrics.button.cy)};
    Repaint(ClientRect());
    return TRUE;
}

BOOL CZorToolBarEx::SetButtonSize(int width, int height) {
    if (width < 1 || height < 1) {
        return FALSE;
    }
    // A button is kept large enough for its image and the margins around it. An image of 16 with
    // margins of 2 allows no width below 20.
    m_metrics.button = {std::max<int>(width, m_metrics.image.cx + 2 * m_metrics.margin.cx),
                        std::max<int>(height, m_metrics.image.cy + 2 * m_metrics.margin.cy)};
    OnListChanged();
    return TRUE;
}

void CZorToolBarEx::SetButtonMargins(int x, int y) {
    m_metrics.margin = {x, y};
    OnListChanged();
}

void CZorToolBarEx::GetButtonMargins(int* x, int* y) const {
    StoreIfAsked(x, m_metrics.margin.cx);
    StoreIfAsked(y, m_metrics.margin.cy);
}

BOOL CZorToolBarEx::SetBarHeight(int height) {
    // A bar lower than its buttons is refused, and the old height stays.
    if (height < m_metrics.button.cy) {
        return FALSE;
    }
    m_metrics.barHeight = height;
    return TRUE;
}

void CZorToolBarEx::AutoSize() {
    SIZE ideal{};
    // GetIdealSize measures a single row, so a wrapping toolbar keeps the size it has.
    if (m_hWnd && !HasStyle(ZOR_TBS_WRAP) && GetIdealSize(&ideal)) {
        SetWindowPos(nullptr, RectOf({ideal.cx, m_metrics.barHeight}), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The slots' windows

void CZorToolBarEx::LayoutChildren(BOOL repaint) {
    if (repaint) {
        Repaint(ClientRect());
    }
    const auto alive = Watch();
    const bool hasSlots = std::ranges::any_of(m_buttons, [](const auto& button) { return IsWindowSlot(button.get()); });
    const auto layout = hasSlots ? LayOut() : std::nullopt;
    // Moving a slot's window can run other code. The toolbar is therefore tested before each step,
    // and the button is fetched anew by its index.
    for (int index = 0; layout && alive && index < layout->End(); ++index) {
        if (const RECT slot = layout->RectOf(index); IsWindowSlot(index) && !IsEmpty(slot)) {
            DrawChildWindow(nullptr, GetButton(index), slot.left, slot.top, slot.right, slot.bottom);
        }
    }
}

void CZorToolBarEx::DrawChildWindow(HDC, ZorToolBarButton* button, int left, int top, int right, int bottom) {
    const CWindow window = WindowOf(button);
    const int height = Height(window.WindowRect());
    // Centres the window in the slot's height and leaves at least one pixel above and below. In a
    // slot 31 high, a window of 22 gets an inset of 4 and so a height of 23, the spare pixel meant
    // below. A window of 40 is reduced to 29.
    RECT place = Deflated({left, top, right, bottom}, kSlotInset, std::max(1, (bottom - top - height) / 2));
    // A combo box would take a spare pixel for the whole height of its list.
    if (Height(place) > height && IsComboBox(window)) {
        place.bottom = place.top + height;
    }
    window.MoveWindow(place);
    if (!window.HasStyle(WS_VISIBLE)) {
        window.ShowWindow(SW_SHOWNA);
    }
}

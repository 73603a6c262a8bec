// Where a float bar's parts go, and the shape that they give it.
#include <zorui/frames/float_bar.h>

#include "core/drawing/regions.h"

#include <zorui/core/drawing/placement.h>

using namespace zorui;

namespace {

constexpr int kSpacing = 3; ///< Before each text button and after the last.
constexpr int kMargin = 3;  ///< Above and below a text button.

int WidthOf(CWindow window) {
    return Width(window.WindowRect());
}

int TotalWidth(const std::vector<HWND>& windows) {
    int total = 0;
    for (const HWND window : windows) {
        total += WidthOf(window);
    }
    return total;
}

/// What `count` buttons that are `total` wide together need with their gaps.
int RunLength(int count, int total) {
    return count > 0 ? total + (count + 1) * kSpacing : 0;
}

/// The union of the bar's parts.
class Shape {
public:
    void Add(const RECT& part) { CombineWithRect(m_region.get(), part, RGN_OR); }

    /// A window without a region of its own adds nothing.
    void AddRegionOf(HWND window, int left) {
        if (const UniqueRegion part = WindowRegion(window, {left, 0})) {
            ::CombineRgn(m_region.get(), m_region.get(), part.get(), RGN_OR);
        }
    }

    void AddWindows(const std::vector<HWND>& windows, const RECT& bounds) {
        int left = bounds.left;
        for (const HWND window : windows) {
            const int width = WidthOf(window);
            if (HasNoComplexWindowRgn(window)) {
                Add({left, bounds.top, left + width, bounds.bottom});
            } else {
                AddRegionOf(window, left);
            }
            left += width;
        }
    }

    UniqueRegion Take() { return std::move(m_region); }

private:
    UniqueRegion m_region = RectRegion({});
};

} // namespace

/// Of everything but the text buttons; 0 for what is hidden.
struct CZorFloatBar::Widths {
    int grip = 0;
    int button1 = 0;
    int imageChildren = 0;
    int leading = 0;
    int trailing = 0;
    int button2 = 0;

    int Total() const { return grip + button1 + imageChildren + leading + trailing + button2; }
};

struct CZorFloatBar::Move {
    CWindow window;
    RECT bounds;
};

CZorFloatBar::Widths CZorFloatBar::MeasureParts() const {
    Widths widths{.grip = IsPartShown(m_parts.grip) ? m_parts.gripWidth : 0,
                  .button1 = IsPartShown(m_parts.button1) ? m_parts.button1Width : 0,
                  .leading = TotalWidth(m_parts.windows.leading),
                  .trailing = TotalWidth(m_parts.windows.trailing),
                  .button2 = IsPartShown(m_parts.button2) ? m_parts.button2Width : 0};
    for (const auto& child : m_parts.imageChildren) {
        widths.imageChildren += IsPartShown(*child) ? WidthOf(child->m_hWnd) : 0;
    }
    return widths;
}

int CZorFloatBar::ShownButtonCount() const {
    return static_cast<int>(std::ranges::count(m_parts.buttons, false, &CZorFBButton::m_hidden));
}

int CZorFloatBar::AreaWidth(const Widths& widths) const {
    if (!m_parts.floating) {
        return std::max(Width(ClientRect()) - widths.Total(), 0);
    }
    const int count = ShownButtonCount();
    const int iconsOnly = RunLength(count, count * CZorFBButton::kIconWidth);
    return m_iconOnly ? iconsOnly : std::max(iconsOnly, m_minWidth - widths.Total());
}

int CZorFloatBar::FloatingWidth(const Widths& widths) const {
    int buttonWidths = 0;
    for (const auto& button : m_parts.buttons) {
        buttonWidths += button->m_hidden ? 0 : button->m_width;
    }
    const int width = widths.Total() + RunLength(ShownButtonCount(), buttonWidths);
    return m_iconOnly ? width : std::max(width, m_minWidth);
}

CZorFloatBar::Layout CZorFloatBar::LayOut() const {
    const Widths widths = MeasureParts();
    RECT rest = ClientRect();
    const auto takeFromRight = [&rest](int width) {
        rest.right -= width;
        return RECT{rest.right, rest.top, rest.right + width, rest.bottom};
    };
    Layout layout{};
    layout.button2 = takeFromRight(widths.button2);
    layout.trailing = takeFromRight(widths.trailing);
    layout.buttons = takeFromRight(AreaWidth(widths));
    layout.leading = takeFromRight(widths.leading);
    layout.imageChildren = takeFromRight(widths.imageChildren);
    layout.button1 = takeFromRight(widths.button1);
    layout.grip = takeFromRight(m_parts.gripWidth);
    return layout;
}

/// One rectangle for each button, empty for a hidden one.
std::vector<RECT> CZorFloatBar::LayOutButtons(const RECT& area) const {
    std::vector<RECT> bounds;
    LONG left = area.left + kSpacing;
    for (const auto& button : m_parts.buttons) {
        if (button->m_hidden) {
            bounds.push_back({});
        } else {
            bounds.push_back({left, area.top + kMargin, left + button->m_width, area.bottom - kMargin});
            left += button->m_width + kSpacing;
        }
    }
    return bounds;
}

int CZorFloatBar::HitTestButton(int x, int y) const {
    const std::vector<RECT> bounds = LayOutButtons(LayOut().buttons);
    const auto hit = std::ranges::find_if(bounds, [=](const RECT& button) { return Contains(button, {x, y}); });
    return hit == bounds.end() ? -1 : static_cast<int>(hit - bounds.begin());
}

/// Shares the area out among the shown buttons.
void CZorFloatBar::FitButtons(int areaWidth) {
    const int count = ShownButtonCount();
    if (count == 0) {
        return;
    }
    const int squareWidth = m_barHeight - 2 * kMargin;
    const int share = std::min(std::max((areaWidth - kSpacing) / count - kSpacing, squareWidth), m_maxButtonWidth);

    // Captions are measured in the system font, and hidden ones count: hosts have sized their bars to that.
    const ClientDC dc{m_hWnd};
    const auto isUnreadable = [&](const auto& button) { return button->IsCaptionUnreadable(dc, share); };
    const bool iconsOnly =
        m_iconOnly || (m_look == ZOR_FLOATBAR_PLAIN && std::ranges::any_of(m_parts.buttons, isUnreadable));
    for (const auto& button : m_parts.buttons) {
        if (!button->m_hidden) {
            button->m_width = iconsOnly ? CZorFBButton::kIconWidth : share;
        }
    }

    if (m_look == ZOR_FLOATBAR_FRAMED) {
        const auto isCut = [&](const auto& button) { return !button->m_hidden && button->IsCaptionCut(dc); };
        const bool compact = std::ranges::any_of(m_parts.buttons, isCut);
        for (const auto& button : m_parts.buttons) {
            button->SetCompact(compact);
        }
    }
}

UniqueRegion CZorFloatBar::ShapeOf(const Layout& layout) const {
    Shape shape;
    shape.AddRegionOf(m_parts.grip, 0);
    shape.Add(layout.button1);
    shape.Add(layout.imageChildren);
    shape.AddWindows(m_parts.windows.leading, layout.leading);
    shape.Add(layout.buttons);
    shape.AddWindows(m_parts.windows.trailing, layout.trailing);
    if (IsPartShown(m_parts.button2)) {
        shape.AddRegionOf(m_parts.button2, layout.button2.left);
    }
    return shape.Take();
}

std::vector<CZorFloatBar::Move> CZorFloatBar::PlanMoves(const Layout& layout) const {
    std::vector<Move> moves;
    const std::vector<RECT> buttonBounds = LayOutButtons(layout.buttons);
    for (std::size_t index = 0; index < buttonBounds.size(); ++index) {
        if (const CZorFBButton& button = *m_parts.buttons[index]; !button.m_hidden) {
            moves.push_back({button.m_hWnd, buttonBounds[index]});
        }
    }

    const auto lineUp = [&moves](RECT& rest, HWND window, SIZE size) {
        moves.push_back({window, RectAt({rest.left, rest.top + (Height(rest) - size.cy) / 2}, size)});
        rest.left += size.cx;
    };
    RECT rest = layout.imageChildren;
    for (const auto& child : m_parts.imageChildren) {
        if (IsPartShown(*child)) {
            lineUp(rest, *child, {WidthOf(child->m_hWnd), Height(rest)});
        }
    }
    for (const BOOL leading : {TRUE, FALSE}) {
        rest = leading ? layout.leading : layout.trailing;
        for (const CWindow window : m_parts.windows.Group(leading)) {
            lineUp(rest, window, SizeOf(window.WindowRect()));
        }
    }

    moves.push_back({GetButton2Wnd(), layout.button2});
    moves.push_back({GetButton1Wnd(), layout.button1});
    moves.push_back({GetGripWnd(), layout.grip});
    return moves;
}

void CZorFloatBar::Relayout() {
    if (!IsWindow()) {
        return;
    }
    // Any window that moves can start a newer layout, as the bar's own WM_SIZE does; that one does the rest.
    const UINT serial = m_layoutSerial = m_layoutSerial + 1;
    const auto alive = Watch();
    const auto overtaken = [&] { return !alive || m_layoutSerial != serial; };

    const Widths widths = MeasureParts();
    FitButtons(AreaWidth(widths));
    if (const RECT bounds = RectInParent(); m_parts.floating) {
        MoveWindow({bounds.right - FloatingWidth(widths), bounds.top, bounds.right, bounds.bottom});
        if (overtaken()) {
            return;
        }
    }

    const Layout layout = LayOut();
    const std::vector<Move> moves = PlanMoves(layout);
    SetWindowRgn(ShapeOf(layout), FALSE);
    for (const auto& [window, bounds] : moves) {
        if (overtaken()) {
            return;
        }
        if (window.IsWindow() && window.RectInParent() != bounds) {
            window.MoveWindow(bounds);
        }
    }
    if (alive) {
        Invalidate();
    }
}

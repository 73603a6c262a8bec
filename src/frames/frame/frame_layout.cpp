#include "frames/frame/frame_layout.h"

#include <algorithm>

namespace zorui {
namespace {

constexpr int kButtonMargin = 8;
constexpr int kButtonGap = 4;
constexpr int kTightButtonMargin = 2;
constexpr int kTightButtonGap = 1;
constexpr int kMaximizedButtonMargin = 1;

constexpr int kIconMargin = 5;
constexpr int kMaximizedIconMargin = 2;
constexpr int kIconToTextGap = 8;
constexpr int kTextMargin = 12;
constexpr int kTextToButtonGap = 2;

} // namespace

int HitCodeOf(CaptionButton button) {
    constexpr int kCodes[] = {HTCLOSE, HTMAXBUTTON, HTMINBUTTON};
    return kCodes[static_cast<int>(button)];
}

bool IsCaptionButton(int hitCode) {
    return hitCode == HTCLOSE || hitCode == HTMAXBUTTON || hitCode == HTMINBUTTON;
}

ButtonPresence PresenceOf(CaptionButton button, DWORD style) {
    if (!(style & WS_SYSMENU)) {
        return ButtonPresence::kAbsent;
    }
    const DWORD ownBox = button == CaptionButton::kMaximize ? WS_MAXIMIZEBOX : WS_MINIMIZEBOX;
    if (button == CaptionButton::kClose || (style & ownBox)) {
        return ButtonPresence::kEnabled;
    }
    return style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX) ? ButtonPresence::kDisabled : ButtonPresence::kAbsent;
}

bool Restores(CaptionButton button, DWORD style) {
    return (button == CaptionButton::kMaximize && (style & WS_MAXIMIZE)) ||
           (button == CaptionButton::kMinimize && (style & WS_MINIMIZE));
}

RECT SystemFrameThickness(CWindow window) {
    RECT frame{};
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

FrameLayout::FrameLayout(const FrameMeasures& measures) : m_measures(measures) {
    const int top = IsMaximized() ? measures.systemThickness.left - measures.thickness.left : 0;
    m_band = {0, top, measures.window.cx, top + measures.thickness.top};
    PlaceButtons();
}

void FrameLayout::PlaceButtons() {
    const FrameMeasures& m = m_measures;
    const int top = TopForCentering(m.button.cy);
    const int gap = m.tightButtons ? kTightButtonGap : kButtonGap;
    int margin = m.tightButtons ? kTightButtonMargin : kButtonMargin;
    if (IsMaximized()) {
        margin = m.systemThickness.right + kMaximizedButtonMargin;
    }

    int nextRight = m.window.cx - margin;
    int collapsedAt = m.window.cx - kButtonMargin;
    for (const CaptionButton button : kCaptionButtons) {
        const bool collapsed = m.collapseButtons && PresenceOf(button, m.style) != ButtonPresence::kEnabled;
        const RECT bounds =
            collapsed ? RectAt({collapsedAt, top}, {0, m.button.cy}) : RectAt({nextRight - m.button.cx, top}, m.button);
        m_buttons[static_cast<int>(button)] = bounds;
        collapsedAt = bounds.left;
        nextRight = bounds.left - gap;
    }
}

int FrameLayout::TopForCentering(int height) const {
    return m_band.top + (Height(m_band) - height) / 2;
}

RECT FrameLayout::Icon() const {
    const int left = IsMaximized() ? m_measures.systemThickness.left + kMaximizedIconMargin : kIconMargin;
    const int top = std::max<int>(TopForCentering(m_measures.icon.cy), m_band.top + 1);
    return RectAt({left, top}, m_measures.icon);
}

RECT FrameLayout::Text(bool hasIcon) const {
    return {hasIcon ? Icon().right + kIconToTextGap : kTextMargin, m_band.top,
            Button(CaptionButton::kMinimize).left - kTextToButtonGap, m_band.bottom};
}

RECT FrameLayout::DragArea() const {
    const RECT& thickness = m_measures.thickness;
    return Deflated(m_band, {thickness.left, thickness.bottom, thickness.right, 0});
}

RECT FrameLayout::LeftBorder() const {
    return {0, m_band.bottom, m_measures.thickness.left, m_measures.window.cy - m_measures.thickness.bottom};
}

RECT FrameLayout::RightBorder() const {
    const auto [width, height] = m_measures.window;
    return {width - m_measures.thickness.right, m_band.bottom, width, height - m_measures.thickness.bottom};
}

RECT FrameLayout::BottomBorder() const {
    const auto [width, height] = m_measures.window;
    return {0, std::max(height - m_measures.thickness.bottom, m_band.bottom), width, height};
}

} // namespace zorui

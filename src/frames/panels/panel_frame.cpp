// A panel's frame, shape and size.
#include <zorui/frames/panel.h>

#include "core/drawing/regions.h"
#include "frames/panels/panel_behavior.h"

#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr COLORREF kGripColor = RGB(217, 229, 242);
constexpr int kGripInset = 3;
constexpr int kGripReaches[] = {12, 9, 6};

void DrawSizeGrip(HDC dc, SIZE window) {
    for (const int reach : kGripReaches) {
        DrawSolidLine(dc, {window.cx - reach, window.cy - kGripInset}, {window.cx - kGripInset, window.cy - reach},
                      kGripColor);
    }
}

} // namespace

// Size

void CZorPanel::LayOut() {
    const RECT window = WindowRect();
    for (RECT* const stored : {&m_state.expandedBounds, &m_state.rolledBounds}) {
        stored->left = window.left;
        stored->right = window.right;
    }
    const auto alive = Watch();
    ShapeWindow();
    if (!alive) {
        return;
    }
    // The strip's own border lies under the panel's frame.
    const int rightOverhang = m_state.floating || !m_state.rolledUp ? 1 : 0;
    m_title.MoveWindow({-1, 0, ClientRect().right + rightOverhang, m_titleHeight});
    DrawFrame();
    RegisterToolTip();
}

void CZorPanel::OnSizing(const Message& message) const {
    RECT* const bounds = message.As<RECT>();
    if (!bounds) {
        return;
    }
    if (m_fixedSize) {
        *bounds = WindowRect();
    } else if (m_state.floating) {
        KeepMinimumSize(*bounds, message.wParam, m_minimumSize);
    }
}

/// A floating panel trades the system's sizing frame for its own.
LRESULT CZorPanel::OnCalculateClientArea(Message& message) const {
    RECT* const client = message.As<RECT>();
    if (!m_state.floating || !client) {
        return message.PassOn();
    }
    const LRESULT result = message.Default();
    const int systemFrame = ::GetSystemMetrics(SM_CXFRAME);
    const bool hasSystemFrame = !m_fixedSize || HasStyle(WS_THICKFRAME);
    const int spare = hasSystemFrame ? systemFrame - ShownFrame().sides : 0;
    client->left -= spare;
    client->right += spare;
    client->top -= m_state.rolledUp ? spare : spare + 1;
    if (!m_fixedSize) {
        client->bottom += systemFrame - m_frame.bottom;
    } else if (hasSystemFrame) {
        client->bottom -= m_fixedFrame.bottom;
    }
    return result;
}

// Shape

void CZorPanel::ShapeWindow() {
    const RECT client = ClientRect();
    SetWindowRgn(m_state.floating ? FloatingShape() : RectRegion({-1, -1, client.right + 2, client.bottom + 2}), TRUE);
}

/// The close button's outline is the panel's top-right corner.
UniqueRegion CZorPanel::FloatingShape() {
    const RECT window = RectOf(SizeOf(WindowRect()));
    const RECT corner{window.right - Width(GetCloseButton().WindowRect()), 0, window.right, m_titleHeight};
    UniqueRegion shape = RectRegion(window);
    ReplaceCorner(shape.get(), corner, WindowRegion(GetCloseButton(), TopLeft(corner)).get());
    return shape;
}

HRGN CZorPanel::CreateRightRoundedRegion(const RECT& bounds) {
    const int w = Width(bounds);
    const int h = Height(bounds);
    const POINT outline[] = {{0, 0},         {w - 5, 0},     {w - 4, 1}, {w - 3, 1},     {w - 2, 2},     {w - 1, 3},
                             {w - 1, 4},     {w, 5},         {w, h - 5}, {w - 1, h - 4}, {w - 1, h - 3}, {w - 2, h - 2},
                             {w - 3, h - 1}, {w - 4, h - 1}, {w - 5, h}, {0, h}};
    return ::CreatePolygonRgn(outline, std::ssize(outline), ALTERNATE);
}

// Painting

CZorPanel::FrameWidths CZorPanel::ShownFrame() const {
    if (!m_state.floating) {
        return {1, 1};
    }
    return m_fixedSize ? m_fixedFrame : m_frame;
}

void CZorPanel::DrawFrame() const {
    const WindowDC dc{m_hWnd};
    const ScopedSaveDC unclipped{dc};
    const RECT window = WindowRect();
    const RECT client = Offset(ToScreen(ClientRect()), -window.left, -window.top);
    ExcludeFromClip(dc, client);

    const auto [width, height] = SizeOf(window);
    const auto [sides, bottom] = ShownFrame();
    for (const RECT& band : {RECT{0, 0, width, sides}, RECT{0, 0, sides, height}, RECT{width - sides, 0, width, height},
                             RECT{0, height - bottom, width, height}}) {
        FillSolid(dc, band, m_frameColor);
    }
    if (m_state.floating && !m_fixedSize && !m_state.rolledUp) {
        DrawSizeGrip(dc, {width, height});
    }
}

void CZorPanel::OnActivate(const Message& message) const {
    const auto alive = Watch();
    message.Default();
    if (alive) {
        DrawFrame();
    }
}

// Where a filter drop-down opens, and how high it is.
#include <zorui/controls/filter_popup.h>

#include "controls/filter/entries.h"

#include <zorui/core/monitor.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kMaxListHeight = 240;
constexpr int kFrameHeight = 4;
constexpr int kGap = 2;

constexpr std::wstring_view kClassesWithCaret[] = {L"EDIT", L"RichEdit20W", L"RichEdit", L"RICHEDIT_CLASS",
                                                   L"ZorRichEdit"};

/// Everything is in screen coordinates.
struct Surroundings {
    RECT host;
    RECT monitor;
    POINT point; ///< The anchor, or the exact position.
    int lineHeight;
    bool alignToHost;
};

bool HasCaret(CWindow host) {
    const std::wstring className = host.ClassName();
    return std::ranges::any_of(kClassesWithCaret, [&](auto name) { return EqualsIgnoreCase(className, name); });
}

POINT CaretOnScreen(CWindow host) {
    POINT caret{};
    ::GetCaretPos(&caret);
    return host.ToScreen(caret);
}

int LineHeightOf(CWindow host) {
    const auto height = host.Send<int>(ZOR_UM_FILTER_GETLINEHEIGHT);
    return height > 0 ? height : Height(host.WindowRect()) + kGap;
}

POINT PreferredOrigin(const Surroundings& around, int placement, int width) {
    const POINT below = around.alignToHost ? POINT{around.host.left, around.host.bottom + kGap}
                                           : POINT{around.point.x + kGap, around.point.y + around.lineHeight};
    switch (placement) {
    case ZOR_FILTER_PLACE_RIGHT:
        return {around.host.right - width, below.y};
    case ZOR_FILTER_PLACE_CENTER:
        return {around.host.left + (Width(around.host) - width) / 2, below.y};
    case ZOR_FILTER_PLACE_EXACT:
        return around.point;
    default:
        return below;
    }
}

/// The room below and to the right is judged from the point, not from the preferred origin.
RECT PlaceDropDown(const Surroundings& around, int placement, SIZE size) {
    POINT origin = PreferredOrigin(around, placement, size.cx);
    if (around.point.y + size.cy > around.monitor.bottom) {
        origin.y = around.point.y - size.cy;
    }
    if (origin.x < around.monitor.left) {
        origin.x = around.monitor.left;
    } else if (around.point.x + size.cx > around.monitor.right) {
        origin.x = around.monitor.right - size.cx;
    }
    return RectAt(origin, size);
}

} // namespace

int CZorUIFilterPopupWnd::HeightForEntries() const {
    const int count = m_list.GetCount();
    int height = 0;
    for (int index = 0; index < count && height < kMaxListHeight; ++index) {
        height += HeightOfEntry(m_list.m_hWnd, index);
    }
    return std::min(height, kMaxListHeight) + kFrameHeight;
}

bool CZorUIFilterPopupWnd::ShowAt(POINT point, int placement, int width) {
    if (m_list.GetCount() < 1) {
        Hide();
        return false;
    }
    m_list.ResetIndices();
    m_keyboardUsed = FALSE;

    const auto alive = Watch();
    const bool atCaret = HasCaret(m_hostWindow);
    const POINT anchor = atCaret ? CaretOnScreen(m_hostWindow) : CursorPosition();
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(anchor)};
    const int lineHeight = atCaret ? LineHeightOf(m_hostWindow) : kGap;
    if (!alive || !monitor) {
        return false;
    }
    const Surroundings around{m_hostWindow.WindowRect(), monitor.GetMonitorRect(),
                              placement == ZOR_FILTER_PLACE_EXACT ? point : anchor, lineHeight, m_alignToHost != FALSE};
    FollowMagicMode();
    return SetWindowPos(HWND_TOPMOST, PlaceDropDown(around, placement, {width, HeightForEntries()}),
                        SWP_NOACTIVATE | (IsWindowVisible() ? 0 : SWP_SHOWWINDOW));
}

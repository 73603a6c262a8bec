// What the link list does with the mouse: the link window, image presses and the tooltip.
#include <zorui/lists/link_list.h>

#include "lists/cell_windows.h"
#include "lists/link/cell_layout.h"
#include "lists/report_geometry.h"

#include <zorui/core/monitor.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/shell.h>

using namespace zorui;
using namespace zorui::link_list;

namespace {

constexpr int kToolTipGap = 5;

} // namespace

void CZorListViewCtrlLink::OnMouseMove(Message& message) {
    // Finding a link lays out a cell, which can call the host, and the host may destroy the list.
    // Hence `alive` is tested again before each later step.
    const auto alive = Watch();
    const auto [item, column] = CellAt(m_hWnd, message.Point());
    const bool moved = item != m_hotItem || column != m_hotColumn;
    // Remembered for `OnToolTipText`, which gets no position of its own.
    m_hotItem = item;
    m_hotColumn = column;

    const std::optional<Link> link = LinkAt(message.Point());
    // Having no link also counts as different from the shown one, so leaving a link closes its
    // window. `m_shownLink` keeps its value after closing; the test for a missing window below is
    // what lets the same link be shown again.
    if (alive && link != m_shownLink) {
        CloseLink();
    }
    if (alive && link && !m_linkWindow) {
        ShowLink(*link);
    }
    if (alive && moved) {
        m_toolTip.Restart();
    }
}

void CZorListViewCtrlLink::OnMouseLeave() {
    // Moving onto the link window also counts as leaving the list, since it is a child window. It
    // stays open as long as it can take over the tracking.
    if (m_linkWindow && !m_linkWindow->TakeOverMouseTracking()) {
        CloseLink();
    }
}

void CZorListViewCtrlLink::OnButtonDown(Message& message) {
    const auto [item, column] = CellAt(m_hWnd, message.Point());
    const int indent = item >= 0 ? IndentOf(m_hWnd, item) : 0;
    // Only indented items report presses on their image. No item at all is treated like an indent
    // of 0.
    if (indent == 0) {
        return;
    }
    // The same left edge that `LayOutCell` gives the image. With the cell at 100, an offset of 4,
    // an indent of 20 and images 16 wide, presses from 124 to 139 count.
    const int x = message.Point().x - (CellRect(m_hWnd, item, column).left + m_iconOffset + indent);
    if (x >= 0 && x < ImageSize(GetImageList(LVSIL_SMALL)).cx) {
        const auto id = static_cast<UINT_PTR>(GetDlgCtrlID());
        ZorLinkListNotify press{{m_hWnd, id, ZOR_NM_LINKLIST_LBUTTONDOWN}, item, column};
        GetParent().Send(WM_NOTIFY, item, &press);
    }
}

// The link window

void CZorListViewCtrlLink::ShowLink(const Link& link) {
    const auto alive = Watch();
    auto window = std::make_unique<CListViewHyperLinkEx>();
    // Creating a child sends messages to the list, which may not survive them. The window
    // therefore stays in a local variable until both checks have passed, and no member is touched
    // before.
    if (!window->Create(m_hWnd, link.bounds, nullptr, WS_CHILD | WS_VISIBLE) || !alive) {
        return;
    }
    window->SetLinkFont(GetLinkFont());
    window->SetLabel(link.label.c_str());
    window->SetHyperLink(link.url.c_str());
    m_linkWindow = std::move(window);
    m_shownLink = link;
    TrackMouseLeave();
}

void CZorListViewCtrlLink::CloseLink() {
    DestroyCellWindow(m_linkWindow);
}

/// Keys and the host can move or change the rows under a resting mouse.
void CZorListViewCtrlLink::CloseStaleLink() {
    const auto alive = Watch();
    // Looks up what now lies at the middle of the shown link. After a scroll or a change of text,
    // that is another link or none, and the window is closed.
    const std::optional<Link> link = m_linkWindow ? LinkAt(CenterOf(m_shownLink.bounds)) : std::nullopt;
    if (alive && link != m_shownLink) {
        CloseLink();
    }
}

void CZorListViewCtrlLink::OnLinkClick(Message& message) {
    if (!m_linkWindow || message.Control() != m_linkWindow->m_hWnd) {
        message.PassOn();
        return;
    }
    const auto [item, column] = CellAt(m_hWnd, ToClient(CursorPosition()));
    if (item < 0) {
        return;
    }
    const auto alive = Watch();
    // Worked out before the parent is told, because its handler may change the shown link or
    // destroy the list.
    const std::wstring address = ToWebAddress(m_shownLink.url);
    ZorLinkListNotify click{{m_hWnd, message.CommandId(), ZOR_NM_LINK_CLICK}, item, column};
    // A nonzero answer means that the parent has dealt with the click, and nothing is opened.
    if (!GetParent().Send(WM_NOTIFY, message.CommandId(), &click) && alive.ObjectExists() && !address.empty()) {
        OpenAddress(address.c_str());
    }
}

void CZorListViewCtrlLink::OpenAddress(const wchar_t* address) {
    OpenLink(address);
}

// The tooltip

void CZorListViewCtrlLink::OnToolTipText(Message& message) {
    const auto alive = Watch();
    // Rows may have been deleted under a resting mouse since the last move, so the remembered item
    // can lie past the end.
    if (m_hotItem < 0 || m_hotItem >= GetItemCount()) {
        return;
    }
    const RECT bounds = CellRect(m_hWnd, m_hotItem, m_hotColumn);
    const CellLayout cell = LayOutCell(m_hotItem, m_hotColumn, bounds);
    if (!alive) {
        return;
    }
    const bool fits = Width(bounds) > m_iconOffset + cell.indent + TextWidth(cell.font, cell.text);
    NMLVGETINFOTIPW request{};
    // Tells the host that the text is already fully visible, so that it can do without a tip.
    request.dwFlags = fits ? LVGIT_UNFOLDED : 0;
    request.iItem = m_hotItem;
    request.iSubItem = m_hotColumn;
    request.lParam = GetItemData(m_hotItem);
    SendNotify(m_hWnd, GetParent(), LVN_GETINFOTIPW, request);
    // No buffer is offered: the host answers by pointing `pszText` at its own string. The tooltip
    // receives that pointer, so the string has to outlive this call.
    if (request.pszText && *request.pszText) {
        message.As<NMTTDISPINFOW>()->lpszText = request.pszText;
    }
}

/// Returns whether it has placed the tip.
BOOL CZorListViewCtrlLink::OnToolTipShow() const {
    const POINT cursor = CursorPosition();
    const RECT screen = CZorUIMonitor{CZorUIMonitor::GetNearestMonitor(cursor)}.GetMonitorRect();
    const RECT tip = m_toolTip.WindowRect();
    if (Height(tip) >= Height(screen) / 2) {
        return FALSE;
    }
    const bool fitsOnRight = tip.right + kToolTipGap <= screen.right;
    // With the cursor at 1900, the tip's right side at 1918 and the screen's at 1920, the shift is
    // -23. The tip then ends at 1895, 5 pixels left of the cursor.
    const int shift = fitsOnRight ? kToolTipGap : cursor.x - kToolTipGap - tip.right;
    m_toolTip.SetWindowPos(HWND_TOPMOST, Offset(tip, shift, 0), SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

/*
 * Gives the hyperlink over a list cell its background, label position and mouse tracking, and
 * leaves the rest to CHyperLinkBase. Since the link covers part of its parent, it also tells the
 * parent when the mouse has left both.
 */
#include <zorui/lists/cell_link.h>

#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

BOOL CCellLink::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    // Windows drops the tracking once it has reported a leave, so each move asks for it again.
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_MOUSEMOVE, [this] { TrackMouseLeave(); })
        .Observe(WM_MOUSELEAVE, &CCellLink::OnMouseLeave)
        .Chain<CHyperLinkBase>()
        .Handled();
}

void CCellLink::SetBackgroundColor(COLORREF color) {
    m_background = color;
    Invalidate();
}

bool CCellLink::TakeOverMouseTracking() const {
    return m_hWnd && ::WindowFromPoint(CursorPosition()) == m_hWnd && TrackMouseLeave();
}

void CCellLink::OnMouseLeave() const {
    const CWindow parent = GetParent();
    // The parent's own tracking ends when the mouse moves on to the link, so the link has to
    // report the leave, unless the mouse went back to the parent.
    if (const HWND entered = ::WindowFromPoint(CursorPosition()); entered != parent && entered != m_hWnd) {
        parent.Send(WM_MOUSELEAVE);
    }
}

void CCellLink::PaintBackground(HDC dc) {
    FillSolid(dc, ClientRect(), m_background);
}

RECT CCellLink::PlaceLabel(HDC dc) const {
    const RECT client = ClientRect();
    // Measured without the ellipsis to get the full width, then cut to the client. In a client 100
    // wide, right-aligned text 60 wide starts at 40, and text 140 wide gets all 100.
    RECT needed = client;
    ::DrawTextW(dc, ShownText().c_str(), -1, &needed, (LabelFormat() & ~UINT{DT_END_ELLIPSIS}) | DT_CALCRECT);
    const SIZE size{std::min(Width(needed), Width(client)), std::min(Height(needed), Height(client))};
    const RECT centered = Centered(size, client);
    switch (Alignment()) {
    case DT_CENTER:
        return centered;
    case DT_RIGHT:
        return RectAt({client.right - size.cx, centered.top}, size);
    default:
        return RectAt({client.left, centered.top}, size);
    }
}

UINT CCellLink::LabelFormat() const {
    return Alignment() | DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE;
}

UINT CListViewHyperLinkEx::LabelFormat() const {
    // An ampersand in a cell is shown as it is, instead of underlining the next character.
    return CCellLink::LabelFormat() | DT_NOPREFIX;
}

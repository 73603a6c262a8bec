/*
 * Handles two non-client jobs: finding the scroll bar under the mouse and drawing a coloured list
 * frame.
 */
#include <zorui/toolkit/non_client.h>

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/window.h>

namespace zorui {
namespace {

constexpr COLORREF kListFrameColor = RGB(38, 71, 107);

RECT VerticalBarBeside(const RECT& client, bool onTheLeft) {
    const int width = ::GetSystemMetrics(SM_CXVSCROLL);
    // The bar lies just outside the client area: with a client from 100 to 300 and a bar 17 wide,
    // it covers 300 to 317, or 83 to 100 on the left.
    return RectAt({onTheLeft ? client.left - width : client.right, client.top}, {width, Height(client)});
}

RECT HorizontalBarBelow(const RECT& client) {
    return RectAt({client.left, client.bottom}, {Width(client), ::GetSystemMetrics(SM_CYHSCROLL)});
}

} // namespace

LRESULT HitTestScrollBars(Message& message) {
    const CWindow window = message.window;
    // Hit-test points are in screen coordinates, so the client rectangle is converted to match.
    const RECT client = window.ToScreen(window.ClientRect());
    const POINT point = message.Point();
    if (window.HasStyle(WS_VSCROLL) &&
        Contains(VerticalBarBeside(client, window.HasExStyle(WS_EX_LEFTSCROLLBAR)), point)) {
        return HTVSCROLL;
    }
    if (window.HasStyle(WS_HSCROLL) && Contains(HorizontalBarBelow(client), point)) {
        return HTHSCROLL;
    }
    return message.PassOn();
}

LRESULT PaintListFrame(Message& message) {
    // The default drawing comes first because it would paint over the frame. It may also destroy
    // the window, hence the check below.
    const LRESULT result = message.Default();
    if (const CWindow window = message.window; window.IsWindow()) {
        const SIZE size = SizeOf(window.WindowRect());
        FrameSolid(WindowDC{window}, {1, 1, size.cx, size.cy}, kListFrameColor);
    }
    return result;
}

} // namespace zorui

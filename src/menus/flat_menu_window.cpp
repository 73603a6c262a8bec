#include <zorui/menus/flat_menu_window.h>

#include <zorui/toolkit/gdi.h>

#include <iterator>

using namespace zorui;

namespace {

constexpr int kCoverPenWidth = 5;
constexpr COLORREF kCoverColor = 0xFFFFFF;

/// WM_NCPAINT gives this, or 0, in place of a region when the whole frame is due.
constexpr WPARAM kWholeFrame = 1;

void CoverSystemFrame(HDC dc, SIZE size) {
    const UniquePen pen{::CreatePen(PS_SOLID, kCoverPenWidth, kCoverColor)};
    const ScopedSelect selectedPen{dc, pen.get()};
    const POINT outline[] = {{0, 0}, {0, size.cy - 1}, {size.cx - 1, size.cy - 1}, {size.cx - 1, 0}, {0, 0}};
    ::Polyline(dc, outline, static_cast<int>(std::size(outline)));
}

} // namespace

CFlatMenuWindow::CFlatMenuWindow(int gapWidth, COLORREF border, COLORREF background, COLORREF gapColor,
                                 const RECT& exclusion)
    : m_border(border), m_background(background), m_gapColor(gapColor), m_gapWidth(gapWidth), m_exclusion(exclusion) {}

WindowClass CFlatMenuWindow::GetWindowClass() const {
    return {.name = L"WTL_XpMenu", .classStyle = 0, .background = kNoBackground};
}

BOOL CFlatMenuWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_NCPAINT, &CFlatMenuWindow::OnNcPaint)
        .On(WM_ERASEBKGND, &CFlatMenuWindow::OnEraseBkgnd)
        .Chain<CDialogShadows>()
        .On(WM_PAINT, &CFlatMenuWindow::OnPaint)
        .Handled();
}

void CFlatMenuWindow::OnFinalMessage(HWND) {
    delete this;
}

LRESULT CFlatMenuWindow::OnNcPaint(Message& message) {
    message.Default();
    PaintFrame(message.wParam > kWholeFrame ? message.WParamAs<HRGN>() : nullptr);
    return 1;
}

LRESULT CFlatMenuWindow::OnEraseBkgnd(Message& message) {
    message.Default();
    PaintFrame();
    return 1;
}

// Wine's menus have no non-client area: they draw their frame with the items, over ours.
LRESULT CFlatMenuWindow::OnPaint(Message& message) {
    if (SizeOf(ClientRect()) != SizeOf(WindowRect())) {
        return message.PassOn();
    }
    const LRESULT result = message.Default();
    PaintFrame();
    return result;
}

void CFlatMenuWindow::PaintFrame(HRGN screenRegion) const {
    if (!m_hWnd) {
        return;
    }
    const RECT onScreen = WindowRect();
    const WindowDC dc{m_hWnd};
    const ScopedSaveDC saved{dc};
    if (screenRegion) {
        ::SelectClipRgn(dc, screenRegion);
        ::OffsetClipRgn(dc, -onScreen.left, -onScreen.top);
    }

    CoverSystemFrame(dc, SizeOf(onScreen));
    FrameSolid(dc, RectOf(SizeOf(onScreen)), m_border);
    if (ShowsGap()) {
        DrawSolidLine(dc, {1, 0}, {m_gapWidth, 0}, m_gapColor);
    }
}

// A menu that scrolls, is too wide for the space beside its button, or had no room below it and opened
// above, does not hang under that button.
bool CFlatMenuWindow::ShowsGap() const {
    const RECT bounds = WindowRect();
    const bool tooWide = Width(bounds) > ::GetSystemMetrics(SM_CXSCREEN) - m_exclusion.left;
    const bool scrolling = Height(bounds) - Height(ClientRect()) >= ::GetSystemMetrics(SM_CXVSCROLL);
    const bool above = bounds.top < m_exclusion.top;
    return m_gapWidth > 0 && !tooWide && !scrolling && !above;
}

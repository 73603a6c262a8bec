/*
 * Docks a status bar to the bottom of a host and compares pane rectangles after the host, the bar
 * or a pane's window changes. The client area is as large as the host window, so the numbers
 * follow from the size given to Resize. Panes are laid out in the order they were added, from the
 * left or the right end, each taking what it can of the space still free. Ownership and tooltip
 * text are checked on the panes themselves.
 */
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/bars/status_bar.h>
#include <zorui/toolkit/basic_controls.h>

namespace {

CWindow MakeLabel(HWND parent, int width = 10) {
    return CStatic{}.Create(parent, {0, 0, width, 10}, nullptr, WS_CHILD | WS_VISIBLE);
}

struct DockedBar {
    DockedBar() {
        bar.Create(host, {0, 0, 10, 10});
        Resize({303, 200});
    }

    // Keeps the top left corner, so only the size changes and the host gets a WM_SIZE for it.
    void Resize(SIZE size) const { host.MoveWindow(RectAt(TopLeft(host.WindowRect()), size)); }
    RECT PaneRect(UINT id) const { return CWindow{bar.GetPaneWnd(id)}.RectInParent(); }

    ScopedUIStyle style{UIStyle::kClassic};
    HostWindow host;
    CZorStatusBar bar;
};

} // namespace

TEST_CASE_FIXTURE(DockedBar, "status bar: docks to its parent, also after being created again") {
    CHECK(bar.RectInParent() == RECT{0, 170, 303, 200});
    bar.SetBkColor(kBlue);
    CHECK(Canvas::OfClient(bar).Count(kBlue) == 303 * 30);

    bar.DestroyWindow();
    // Drops what earlier resizes left in the record, so that the counts below start from zero.
    host.Take(WM_SIZE);
    Resize({400, 100});
    CHECK(host.Take(WM_SIZE).size() == 1);

    bar.Create(host, {0, 0, 10, 10});
    Resize({200, 20});
    CHECK(host.Take(WM_SIZE).size() == 2);
    // The host is only 20 high, less than the bar's 30, so the bar is cut to fit instead of
    // starting above the client area.
    CHECK(bar.RectInParent() == RECT{0, 0, 200, 20});
}

TEST_CASE_FIXTURE(DockedBar, "status bar: panes fill a centred band from both ends until it is used up") {
    bar.SetHeight(50);
    Resize({303, 201});
    const CWindow gone = MakeLabel(bar);
    bar.AddPane(9, gone, 77);
    // A pane whose window is gone takes no room, so pane 1 starts at 0 and not at 77. It keeps its
    // place in the list, which is why pane 4 gets index 4.
    gone.DestroyWindow();
    bar.AddPane(1, MakeLabel(bar), 100);
    bar.AddPane(new CZorStatusBarPane{2, MakeLabel(bar, 60), 0, FALSE, 0, TRUE});
    bar.AddPane(3, MakeLabel(host), 500);
    CHECK(bar.AddPane(4, MakeLabel(bar), 20) == 4);

    CHECK(PaneRect(1) == RECT{0, 10, 100, 40});
    CHECK(PaneRect(2) == RECT{240, 10, 300, 40});
    // This label is a child of the host, so its rectangle is in host coordinates: the bar starts
    // at 201 - 50 = 151, and the band 10 below. It asked for 500 but gets the 140 between panes 1
    // and 2.
    CHECK(PaneRect(3) == RECT{100, 161, 240, 191});
    // Nothing is left between the two ends, so the pane gets no width.
    CHECK(PaneRect(4) == RECT{240, 10, 240, 40});

    const ScopedUIStyle flat{UIStyle::kSystemAlways};
    bar.RecalcLayout();
    CHECK(PaneRect(1) == RECT{0, 11, 100, 40});
}

TEST_CASE_FIXTURE(DockedBar, "status bar: a pane gets its own width back, unless the host has resized it") {
    const CWindow label = MakeLabel(bar, 120);
    bar.AddPane(1, label);
    Resize({53, 200});
    // The last 3 pixels of the bar stay free, so a width of 53 leaves 50. The label's own 120 is
    // remembered and comes back with the space.
    CHECK(Width(PaneRect(1)) == 50);
    Resize({303, 200});
    CHECK(Width(PaneRect(1)) == 120);

    label.MoveWindow({0, 0, 70, 10});
    bar.RecalcLayout();
    // The host's change to 70 replaces the remembered 120, while position and height are still the
    // layout's to set.
    CHECK(PaneRect(1) == RECT{0, 0, 70, 30});
}

TEST_CASE_FIXTURE(DockedBar, "status bar: only the owning pane destroys a window") {
    const CWindow owned = MakeLabel(bar);
    const CWindow lent = MakeLabel(bar);
    const CWindow refused = MakeLabel(bar);
    bar.AddPane(1, owned, 10, TRUE);
    bar.AddPane(2, lent, 10, FALSE);
    CHECK(bar.AddPane(1, refused, 10, TRUE) == ZOR_STATUSBAR_NOPANE);
    // The bar was given ownership with the call, so it destroys the window even though the id is
    // taken and no pane is made.
    CHECK_FALSE(refused.IsWindow());

    bar.SetPaneTipText(1, L"Tip");
    // The temporary copy dies at the end of this line and must not take the window with it.
    CHECK(CZorStatusBarPane{*bar.GetPane(1)}.toolTip == L"Tip");
    CHECK(owned.IsWindow());

    CHECK(bar.RemovePane(1));
    CHECK(bar.RemovePane(2));
    CHECK_FALSE(bar.RemovePane(2));
    CHECK_FALSE(owned.IsWindow());
    CHECK(lent.IsWindow());
    CHECK(bar.SetPaneWidth(1, 5) == ZOR_STATUSBAR_NOPANE);
}

TEST_CASE_FIXTURE(DockedBar, "status bar: the parent's tooltip text wins over the pane's") {
    bar.AddPane(7, MakeLabel(bar), 100);
    bar.SetPaneTipText(7, L"Default");
    wchar_t cut[4];
    bar.GetPaneTipText(7, cut, 4);
    // The size counts the terminating null, so 4 leaves room for three characters.
    CHECK(std::wstring{cut} == L"Def");

    const HWND tip = ::FindWindowW(L"CZorToolTipEx", nullptr);
    const auto ask = [&] {
        NMTTDISPINFOW request{};
        request.hdr = {tip, 0, TTN_GETDISPINFOW};
        bar.Send(WM_NOTIFY, 0, &request);
        // The host sees the bar as the sender, so the bar has to put the tip's handle back before
        // it returns.
        CHECK(request.hdr.hwndFrom == tip);
        return request.lpszText;
    };
    MoveMouse(bar, {200, 10});
    // The only pane ends at 100, so there is none under x 200 and no text is given.
    CHECK(ask() == nullptr);
    MoveMouse(bar, {20, 10});
    CHECK(std::wstring{ask()} == L"Default");

    host.OnNotify(TTN_GETDISPINFOW, [&](Message& message) {
        NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
        CHECK((message.wParam == 7 && request.hdr.idFrom == 7 && request.hdr.hwndFrom == bar.m_hWnd));
        request.lpszText = MAKEINTRESOURCEW(12);
        return 0;
    });
    // The host's answer is a resource id in the form of a pointer. It must come back as it is,
    // because reading it as a string would fail.
    CHECK(ToParam(ask()) == 12);
    ParkCursor();
}

#include "access/navigation_fixture.h"
#include "menus/menu_testing.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/richtext/rich_static.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

constexpr RECT kBounds{10, 10, 210, 110};
constexpr POINT kOnFirstWord{8, 8};
constexpr UINT kLinkMessage = WM_APP + 1;
constexpr wchar_t kLink[] = L"<a msg='target' tips='own tip'>A link</a>";

struct Fixture {
    explicit Fixture(const wchar_t* markup, DWORD style = 0) {
        host.Answer(WM_CTLCOLORSTATIC, ToParam(StockBrush(WHITE_BRUSH)));
        text.Create(host, kBounds, markup, kChildWindowStyle | style);
        text.SetLinkNotify(host, kLinkMessage);
    }

    RECT Ink() const { return Canvas::OfClient(text).BoundsOfAllBut(kWhite); }

    std::wstring AskForTip() const {
        NMTTDISPINFOW request{};
        request.hdr = {text.GetToolTipWnd(), 0, TTN_GETDISPINFOW};
        request.lpszText = request.szText;
        text.Send(WM_NOTIFY, 0, &request);
        return request.lpszText;
    }

    HostWindow host;
    CZorUIRichStatic text;
};

std::wstring ClipboardText(HWND owner) {
    REQUIRE(::OpenClipboard(owner));
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    const std::wstring text{ViewOf(static_cast<wchar_t*>(::GlobalLock(data)))};
    ::GlobalUnlock(data);
    ::CloseClipboard();
    return text;
}

} // namespace

TEST_CASE("rich static: the background is the colour of the parent's brush, if that has one") {
    const UniqueBrush red{::CreateSolidBrush(kRed)};
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const std::pair<HBRUSH, COLORREF> cases[] = {{red.get(), kRed}, {nullptr, face}, {StockBrush(NULL_BRUSH), face}};
    for (const auto& [brush, expected] : cases) {
        HostWindow host;
        host.Answer(WM_CTLCOLORSTATIC, ToParam(brush));
        CZorUIRichStatic text;
        text.SubclassWindow(CStatic{}.Create(host, kBounds, L"<b>Text</b>", kChildWindowStyle));
        CHECK(Canvas::OfClient(text).At(190, 90) == expected);
    }
}

TEST_CASE("rich static: text wraps at once, is centred on request, and never shows as plain markup") {
    Fixture f{L"<b>several</b> words that are far too many for a single line of this width"};
    const RECT wrapped = f.Ink();
    CHECK(wrapped.right <= 200 - 14);
    CHECK(Height(wrapped) > 20);

    f.text.SetVCenter(TRUE);
    CHECK(std::abs(CenterOf(f.Ink()).y - 50) <= 3);

    const Canvas before = Canvas::OfClient(f.text);
    f.text.EnableWindow(FALSE);
    CHECK(Canvas::AsShown(f.text).SameColorsAs(before));
}

TEST_CASE("rich static: links report clicks and Enter until an empty text clears them") {
    Fixture f{kLink};
    Click(f.text, kOnFirstWord);
    f.text.Send(WM_KEYDOWN, VK_RETURN);
    CHECK(f.host.Take(kLinkMessage).size() == 2);

    f.text.SetWindowText(L"");
    CHECK(Canvas::AsShown(f.text).Count(kWhite) == 200 * 100);
    Click(f.text, kOnFirstWord);
    CHECK(f.host.Take(kLinkMessage).empty());
}

TEST_CASE("rich static: a menu that the host opens for a link's Enter or Space stays up until ESC") {
    const ScopedKeyboardHook hook;
    Fixture f{kLink};
    Click(f.text, kOnFirstWord);
    const UniqueMenu menu = MakeMenu({{L"Copy link", 1}});
    f.host.On(kLinkMessage, [&](Message&) {
        const POINT below = f.text.ToScreen(POINT{0, 20});
        return ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, below.x, below.y, 0, f.host, nullptr);
    });
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        CAPTURE(key);
        CHECK(MenuStaysUpAfter(key));
        CHECK(f.text.HasFocus());
    }
}

TEST_CASE("rich static: a selection survives repaints and is copied by Ctrl+C") {
    Fixture f{L"selected"};
    f.text.EnableSelection(TRUE);
    f.text.UpdateWindow();
    f.text.Send(WM_LBUTTONDBLCLK, 0, PackPoint(kOnFirstWord));
    f.text.RedrawWindow();
    f.text.Send(WM_CHAR, 3);

    CHECK(ClipboardText(f.host) == L"selected");
}

TEST_CASE("rich static: a double-clicked run is highlighted where its glyphs stood") {
    const ScopedUIStyle style{UIStyle::kClassic};
    Fixture f{L"the meeting is <font color=red>recorded</font>."};
    f.text.EnableSelection(TRUE);
    const Canvas plain = Canvas::OfClient(f.text);
    const RECT line = plain.BoundsOfAllBut(kWhite);

    DoubleClick(f.text, {line.left + 2, CenterOf(line).y});
    f.text.Send(WM_CHAR, 3);
    CHECK(ClipboardText(f.host) == L"the meeting is ");

    const Canvas selected = Canvas::AsShown(f.text);
    const RECT band = selected.BoundsOf(::GetSysColor(COLOR_HIGHLIGHT));
    REQUIRE_FALSE(IsEmpty(band));
    const RECT before{line.left, line.top, band.left, line.bottom};
    const RECT after{band.right, line.top, line.right, line.bottom};
    CHECK(selected.InkColumns(kWhite, before) == plain.InkColumns(kWhite, before));
    CHECK(selected.InkColumns(::GetSysColor(COLOR_HIGHLIGHT), band) == plain.InkColumns(kWhite, band));
    CHECK(selected.InkColumns(kWhite, after) == plain.InkColumns(kWhite, after));
}

TEST_CASE("rich static: the context menu offers only Copy, grey while nothing is selected") {
    Fixture f{L"text"};
    f.text.EnableSelection(TRUE);
    struct Spy : CWindowImpl<> {
        BOOL ProcessWindowMessage(HWND, UINT id, WPARAM wParam, LPARAM, LRESULT&, DWORD) override {
            if (id == WM_INITMENUPOPUP) {
                count = ::GetMenuItemCount(FromParam<HMENU>(wParam));
                state = ::GetMenuState(FromParam<HMENU>(wParam), 0, MF_BYPOSITION);
            } else if (id == WM_ENTERIDLE) {
                ::EndMenu();
            }
            return FALSE;
        }
        int count = 0;
        UINT state = 0;
    } spy;
    spy.SubclassWindow(f.text);
    f.text.Send(WM_CONTEXTMENU, f.text.m_hWnd, PackPoint({-1, -1}));
    CHECK(spy.count == 1);
    CHECK((spy.state & MF_GRAYED) != 0);
}

TEST_CASE("rich static: a link's tip comes from the host, else from the markup") {
    Fixture f{kLink};
    MoveMouse(f.text, kOnFirstWord);
    CHECK(f.AskForTip() == L"own tip");

    f.host.OnNotify(TTN_GETDISPINFOW, [](Message& message) {
        auto& request = *message.As<NMTTDISPINFOW>();
        return CopyTruncated(request.szText, FromParam<const wchar_t*>(request.lParam));
    });
    CHECK(f.AskForTip() == L"target");

    MoveMouse(f.text, {150, 80});
    CHECK(f.AskForTip().empty());
}

TEST_CASE("rich static: the tooltip keeps its width when it is remade, and a tracking one shows beside the cursor") {
    CHECK(CZorUIRichStatic{}.GetTipMaxWidth() == ZOR_RICHSTATIC_NO_TOOLTIP);
    ParkCursor();
    Fixture f{kLink};
    f.text.SetTipMaxWidth(123);
    f.text.SetBalloonTip(TRUE);
    CHECK(f.text.IsBalloonTip());
    f.text.SetBalloonTip(FALSE);
    f.text.SetTrackTip(TRUE);
    CHECK(f.text.GetTipMaxWidth() == 123);

    const CWindow tip = f.text.GetToolTipWnd();
    MoveMouse(f.text, kOnFirstWord);
    REQUIRE(tip.IsWindowVisible());
    // Some systems put the tip's border outside the position that they were given.
    CHECK(Contains({27, 27, 29, 29}, f.text.ToClient(TopLeft(tip.WindowRect()))));
    MoveMouse(f.text, {150, 80});
    CHECK_FALSE(tip.IsWindowVisible());
}

TEST_CASE("rich static: a link stops looking hot, and its tip goes, when the mouse leaves for another control") {
    const RECT linkRow{0, 0, 200, 24};
    for (const BOOL tracking : {FALSE, TRUE}) {
        CAPTURE(tracking);
        ParkCursor();
        Fixture f{kLink};
        f.text.SetTrackTip(tracking);
        f.text.SetTipDelayTime(TTDT_INITIAL, 1);
        const CWindow other = CButton{}.Create(f.host, {260, 10, 360, 40}, L"Other", kChildWindowStyle);
        const CWindow tip = f.text.GetToolTipWnd();
        const Canvas before = Canvas::AsShown(f.text);

        MoveMouse(f.text, kOnFirstWord);
        MoveMouse(f.text, {kOnFirstWord.x + 1, kOnFirstWord.y}); // The first move only wakes an idle tip.
        REQUIRE(WaitUntil([&] { return tip.IsWindowVisible(); }));
        CHECK(Canvas::AsShown(f.text).Count(kBlue, linkRow) > before.Count(kBlue, linkRow));

        MoveMouse(other, {50, 15});
        CHECK(WaitUntil([&] { return !tip.IsWindowVisible() && Canvas::AsShown(f.text).SameColorsAs(before); }));
    }
}

TEST_CASE("rich static: it wants every key but TAB") {
    Fixture f{kLink, WS_TABSTOP};
    f.text.SetFocus();
    const auto wanted = [&](WPARAM key) {
        const MSG pending{f.text, WM_KEYDOWN, key, 0, 0, {}};
        return f.text.Send(WM_GETDLGCODE, key, &pending) & (DLGC_WANTTAB | DLGC_WANTALLKEYS);
    };
    CHECK(wanted(VK_TAB) == 0);
    CHECK(wanted(VK_RETURN) == DLGC_WANTALLKEYS);
}

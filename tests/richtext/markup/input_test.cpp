/*
 * Feeds mouse, key and focus events to a drawer tied to a real host window and checks links,
 * selection and clipboard. The drawer answers through two messages, one asking for a repaint and
 * one reporting an activated link, which the fixture collects for the tests to compare. Points are
 * worked out from text widths and line heights, so markup must be drawn before an event can hit
 * anything in it, and measuring again drops the hot link and the selection.
 */
#include "markup_fixture.h"

#include "support/skins.h"

#include <zorui/core/skin_manager.h>

namespace {

constexpr UINT kRepaint = WM_APP + 1;
constexpr UINT kLink = WM_APP + 2;

struct HostedMarkup : MarkupFixture {
    HostedMarkup() {
        drawer.SetOwnerWnd(host);
        drawer.SetRedrawNotify(host, kRepaint, 0);
        drawer.SetLinkNotify(host, kLink, 77);
        host.On(kLink, [this](Message& message) {
            CHECK(message.lParam == 77);
            // The text is copied while the message is being handled, so the list does not depend
            // on how long the sender keeps its string.
            activated.emplace_back(reinterpret_cast<const wchar_t*>(message.wParam));
            return 0;
        });
    }

    // Gives the wParam of each repaint request in order of arrival. For hovering this is the
    // number of the link that became hot, or ZOR_HTML_NO_HOT_LINK when the mouse left it.
    std::vector<INT_PTR> TakeRepaints() {
        std::vector<INT_PTR> causes;
        for (const Message& message : host.Take(kRepaint)) {
            causes.push_back(static_cast<INT_PTR>(message.wParam));
        }
        return causes;
    }

    /// Just inside the character that follows `before`.
    static POINT After(std::wstring_view before, int line = 0) {
        return {TextWidth(before) + 1, line * LineHeight() + 5};
    }

    std::wstring Selected() const {
        wchar_t text[64];
        drawer.GetSelectedText(text, std::size(text));
        return text;
    }

    // Runs a whole drag, press to release, and returns what is selected afterwards; the release
    // leaves the selection standing.
    std::wstring Drag(POINT from, POINT to) {
        drawer.OnLButtonDown(&from);
        drawer.OnMouseMove(&to);
        drawer.OnLButtonUp(&to);
        return Selected();
    }

    HostWindow host;
    std::vector<std::wstring> activated;
};

std::wstring ClipboardText() {
    REQUIRE(::OpenClipboard(nullptr));
    HANDLE memory = ::GetClipboardData(CF_UNICODETEXT);
    const std::wstring text = memory ? static_cast<const wchar_t*>(::GlobalLock(memory)) : L"";
    ::GlobalUnlock(memory);
    ::CloseClipboard();
    return text;
}

} // namespace

TEST_CASE_FIXTURE(HostedMarkup, "markup: hovering reports the hot link, restyles all its pieces and sets the cursor") {
    drawer.SetTextStyle(L"A:HOVER", L"background-color:red");
    Draw(L"<a>none</a><br><a href=x tips='a tip'>one<br>two</a>");
    const POINT plain = After(L"", 0);
    const POINT corner{TextWidth(L"two"), 3 * LineHeight()};
    const POINT outside{corner.x + 1, corner.y};

    CHECK_FALSE(drawer.OnSetCursor(&plain));
    CHECK(drawer.OnSetCursor(&corner));
    CHECK(::GetCursor() == CZorSkinMgrUILib::GetHandCursor());
    CHECK(drawer.GetHref(&corner) == L"x");
    CHECK(drawer.GetLinkTips(&corner) == L"a tip");
    Repaint();
    CHECK(canvas.BoundsOf(kRed).top == LineHeight());
    CHECK(canvas.BoundsOf(kRed).bottom == 3 * LineHeight());

    HCURSOR cross = drawer.SetLinkCursor(::LoadCursorW(nullptr, IDC_CROSS));
    drawer.OnSetCursor(&corner);
    CHECK(::GetCursor() == cross);
    CHECK_FALSE(drawer.OnSetCursor(&outside));
    // Link 0 has no target, so OnSetCursor returned false for it, yet it became hot and asked for
    // a repaint. The second call on the corner adds no entry because the hot link stayed the same.
    CHECK(TakeRepaints() == std::vector<INT_PTR>{0, 1, ZOR_HTML_NO_HOT_LINK});

    drawer.EnableSelection(TRUE);
    CHECK(drawer.OnSetCursor(&outside));
    CHECK(::GetCursor() == ::LoadCursorW(nullptr, IDC_IBEAM));

    Measure(L"");
    CHECK_FALSE(drawer.IsOverLink(&corner));
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: clicks and keys activate links, and Tab focuses a single one") {
    Draw(L"<a msg=first>one</a><br><a msg='the second'><ilst></a><br><a>none</a>");
    for (const POINT point : {After(L"", 1), After(L"", 2), POINT{99, 99}}) {
        drawer.OnLButtonUp(&point);
    }
    BOOL handled = FALSE;
    // Enter and Space each activate the first link, even with several present. Tab and Escape
    // activate nothing, and Tab asks for no repaint until there is a single link to focus.
    for (const WPARAM key : {VK_RETURN, VK_SPACE, VK_TAB, VK_ESCAPE}) {
        drawer.OnKeyDown(WM_KEYDOWN, key, 0, &handled);
    }
    CHECK(activated == std::vector<std::wstring>{L"the second", L"first", L"first"});
    CHECK(TakeRepaints().empty());
    CHECK(drawer.GetSingleLinkHref().empty());

    Draw(L"<a msg=only>one</a>");
    const Canvas unfocused{canvas.Buffer().Bitmap()};
    CHECK_FALSE(drawer.EnableLinkFocusRect(TRUE));
    ::SetFocus(host);
    Repaint();
    CHECK_FALSE(canvas.SameColorsAs(unfocused));
    CHECK(drawer.GetSingleLinkHref() == L"only");
    drawer.OnKeyDown(WM_KEYDOWN, VK_TAB, 0, &handled);
    CHECK(TakeRepaints() == std::vector<INT_PTR>{0});

    CHECK(drawer.NotifyPosition(1, 2) == -1);
    host.On(WM_APP, [](Message& message) { return static_cast<LRESULT>(message.wParam) + message.lParam; });
    CHECK(drawer.SetPositionNotify(host, WM_APP, 5) == 5);
    // The position travels as MAKELONG(1, 2), and the handler adds the lParam of 5 to its low
    // word, which gives 6 and 2.
    CHECK(drawer.NotifyPosition(1, 2) == MAKELONG(6, 2));

    // A target that cannot be opened gives the shell's error code.
    const auto opened = [](const wchar_t* target) {
        return reinterpret_cast<INT_PTR>(CZorUIHtmlDrawer::HandleLinkClick(target, SW_HIDE));
    };
    const INT_PTR missing = opened(L"C:\\no such folder\\no such file.zorui");
    CHECK(missing > 0);
    // ShellExecute reports success with a value above 32, which is HINSTANCE_ERROR, so a failure
    // lies between 1 and 32 here.
    CHECK(missing <= HINSTANCE_ERROR);
    CHECK(opened(nullptr) == 0);
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: the host may replace the text or delete the engine in any message") {
    drawer.EnableSelection(TRUE);
    Draw(L"<a msg='a text too long for a small string'>one</a>");
    const POINT point = After(L"");
    // The copies made below start with this selection, which gives events such as OnKillFocus
    // something to clear and so a repaint to ask for.
    drawer.OnLButtonDblClk(&point);

    std::unique_ptr<CZorUIHtmlDrawer> doomed;
    host.On(kRepaint, [&](Message&) {
        doomed.reset();
        return 0;
    });
    // Deletes the sending engine and redraws the one it was copied from before reading the string,
    // so the text must be held apart from both.
    host.On(kLink, [&](Message& message) {
        doomed.reset();
        Draw(L"other");
        CHECK(std::wstring{reinterpret_cast<const wchar_t*>(message.wParam)} == L"a text too long for a small string");
        return 0;
    });
    // The release comes last because its handler replaces the link in `drawer`, from which each
    // round makes its copy. Every event must get as far as its message, or `doomed` would still be
    // set afterwards.
    const std::function<void()> events[] = {
        [&] { CHECK(doomed->OnSetCursor(&point)); }, [&] { doomed->OnLButtonDown(&point); },
        [&] { doomed->OnLButtonDblClk(&point); },    [&] { doomed->OnKillFocus(); },
        [&] { doomed->OnLButtonUp(&point); },
    };
    for (const auto& event : events) {
        doomed = std::make_unique<CZorUIHtmlDrawer>(drawer);
        event();
        CHECK_FALSE(doomed);
    }
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: a drag selects from one end through the other, whichever way it goes") {
    drawer.EnableSelection(TRUE);
    Draw(L"abc<u>def</u><br>ghk<a msg=m selcopy=no>no</a><br>mnop");
    const POINT drifted{After(L"abcd").x, 2};
    // Both end characters belong to the selection: from inside a to inside c gives abc. A drag
    // across pieces that ends above the last line also yields a closing line break, as in bcde.
    // The sixth case starts in the link marked selcopy=no, whose text is left out, and ends beyond
    // everything, so it gives the whole last line.
    const struct {
        POINT from;
        POINT to;
        const wchar_t* text;
    } cases[] = {
        {After(L""), After(L"ab"), L"abc"},
        {After(L"a"), drifted, L"bcde\r\n"},
        {After(L"abcd"), After(L"mn", 2), L"ef\r\nghk\r\nmno"},
        {{After(L"abcd").x, 0}, After(L"g", 1), L"ef\r\ngh\r\n"},
        {{After(L"g").x, LineHeight()}, After(L"m", 2), L"hk\r\nmn"},
        {{TextWidth(L"ghk") + 2, LineHeight() + 5}, {200, 100}, L"mnop"},
        {After(L"a"), After(L"a"), L""},
    };
    for (const auto& [from, to, text] : cases) {
        CHECK(Drag(from, to) == text);
        CHECK(Drag(to, from) == text);
    }

    const POINT point = After(L"");
    drawer.OnLButtonDown(&point);
    CHECK(::GetCapture() == host.m_hWnd);
    drawer.OnLButtonUp(&point);
    CHECK(::GetCapture() == nullptr);
    // Without a button held, moving must not begin a selection.
    drawer.OnMouseMove(&drifted);
    CHECK_FALSE(drawer.HasSelection());
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: a selection is highlighted until the focus goes or the text is measured") {
    const ScopedUIStyle style{UIStyle::kClassic};
    ExpectGdiGrowth();
    drawer.EnableSelection(TRUE);
    Draw(L"abcdef");
    Drag(After(L"a"), After(L"abc"));
    Repaint();
    CHECK(canvas.BoundsOf(::GetSysColor(COLOR_HIGHLIGHT)) ==
          RECT{TextWidth(L"a"), 0, TextWidth(L"abcd"), LineHeight()});

    drawer.OnKillFocus();
    CHECK_FALSE(drawer.HasSelection());
    const POINT point = After(L"abc");
    drawer.OnLButtonDblClk(&point);
    CHECK(Selected() == L"abcdef");
    Draw(L"abcdef");
    CHECK_FALSE(drawer.ClearSelection());
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: a highlighted selection leaves every glyph where it was") {
    const ScopedUIStyle style{UIStyle::kClassic};
    drawer.EnableSelection(TRUE);
    const RECT line{0, 0, TextWidth(L"the meeting is recorded."), LineHeight()};
    for (const wchar_t* markup : {L"the meeting is recorded.", L"the meeting is <font color=red>recorded</font>."}) {
        CAPTURE(std::wstring{markup});
        Draw(markup);
        const std::vector<int> plain = canvas.InkColumns(kWhite, line);
        CHECK(Drag({0, 5}, {line.right + 10, 5}) == L"the meeting is recorded.");
        Repaint();
        // Just the columns holding ink are compared, so the change of colours does not matter but
        // a glyph shifted by one pixel does, also where the second markup splits the line into
        // pieces.
        CHECK(canvas.InkColumns(::GetSysColor(COLOR_HIGHLIGHT), line) == plain);
    }
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: a range is ordered and clamped") {
    drawer.EnableSelection(TRUE);
    Draw(L"abc<b>def</b>ghi");
    CHECK(drawer.SelectRange(200, 1, 0, 0, 1, 1) == -1);
    // The text has pieces 0 to 2, so an end in piece 3 selects nothing.
    drawer.SelectRange(1, 1, 0, 0, 3, 1);
    CHECK_FALSE(drawer.HasSelection());
    // The ends are given backwards and get swapped: from character 1 of piece 0, b, through
    // character 1 of piece 2, h.
    CHECK(drawer.SelectRange(1, 1, 2, 1, 0, 1) == 0);
    CHECK(Selected() == L"bcdefgh");
    drawer.ClearSelection();
    // Character 99 is pulled back to the last of piece 1 and -5 up to its first, which selects all
    // of def.
    drawer.SelectRange(1, 1, 1, 99, 1, -5);
    CHECK(Selected() == L"def");
}

TEST_CASE_FIXTURE(HostedMarkup, "markup: copying needs selection and an owner, and stops at 1023 characters") {
    // These 1100 characters exceed the limit, so the copy must be cut.
    const std::wstring text = Repeated(L"0123456789", 110);
    const POINT point = After(L"");
    Draw(text);
    drawer.OnLButtonDblClk(&point);
    CHECK_FALSE(drawer.CopySelection());

    drawer.EnableSelection(TRUE);
    Draw(text);
    drawer.OnLButtonDblClk(&point);
    REQUIRE(drawer.CopySelection());
    CHECK(ClipboardText() == text.substr(0, 1023));

    // The selection is still there; the missing owner alone makes the copy fail.
    CHECK(drawer.SetOwnerWnd(nullptr) == host.m_hWnd);
    CHECK_FALSE(drawer.CopySelection());
}

#include "support/testing.h"

#include "controls/tab_form.h"

#include <zorui/controls/rich_edit_container.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace {

constexpr RECT kBounds{220, 20, 520, 100};

std::wstring TokenOf(const CZorUIRichEdit& edit) {
    wchar_t token[600];
    edit.GetCurrentToken(token, 600);
    return token;
}

/// The owner suggests "Ann Lee" and "Anna Ray" for anything, and takes an entry as it is.
struct Fixture {
    explicit Fixture(DWORD style = 0) {
        edit.Create(host, kBounds, nullptr, kChildWindowStyle | WS_BORDER | ES_AUTOHSCROLL | style, 0, 7);
        edit.SetFocus();
        host.OnNotify(ZOR_NM_FILTER_QUERY, [this](Message&) {
            edit.ResetContent();
            edit.AddString(L"Ann Lee");
            edit.AddString(L"Anna Ray");
            return 0;
        });
        host.AnswerNotify(ZOR_NM_RICHEDIT_INSERTTEXT, TRUE);
    }

    void SetText(const std::wstring& text) const {
        edit.SetWindowText(text.c_str());
        edit.Select({edit.CharCount(), edit.CharCount()});
    }

    CHARFORMAT2W FormatAt(LONG index) const {
        edit.Select({index, index + 1});
        return edit.SelectionFormat();
    }

    bool Heard(UINT code) { return std::ranges::count(host.TakeNotifications(), code) > 0; }

    HostWindow host{HostWindow::kReflects};
    UniqueImageList faces = MakeImageList({16, 12}, {kRed, kRed, kRed, kRed, kRed});
    CZorUIRichEdit edit;
};

struct MultiLineFixture : Fixture {
    MultiLineFixture() : Fixture(ES_MULTILINE | ES_WANTRETURN) {}
};

} // namespace

TEST_CASE_FIXTURE(MultiLineFixture, "rich edit: the current token runs from the last separator to the caret") {
    const std::pair<std::wstring, std::wstring> cases[] = {{L"bob;ann", L"ann"}, {L";ann", L"ann"},
                                                           {L"ann", L"ann"},     {L"a;b, c", L" c"},
                                                           {L"bob;", L""},       {L"a;\r\nb;\r\nann", L"ann"}};
    for (const auto& [text, token] : cases) {
        SetText(text);
        CHECK(TokenOf(edit) == token);
    }
    edit.SetSeparator(L' ', 1);
    SetText(L"bob annie,x");
    edit.Select({7, 7});
    CHECK(TokenOf(edit) == L"ann");
    wchar_t small[3];
    CHECK(edit.GetCurrentToken(small, 3) == 2);
}

TEST_CASE_FIXTURE(Fixture, "rich edit: a token is found while the text scrolls under the caret") {
    edit.EnableFilterWhileTyping(FALSE);
    const std::wstring longToken(300, L'm');
    std::wstring reported;
    host.OnNotify(ZOR_NM_RICHEDIT_TEXTCHANGED,
                  [&](Message& message) { return reported = message.As<ZorRichEditTextChanged>()->token, 0; });
    for (const wchar_t character : L"a;" + longToken) {
        edit.Send(WM_CHAR, character);
    }
    CHECK(reported == longToken);
}

TEST_CASE_FIXTURE(Fixture, "rich edit: typing suggests, and Enter replaces the token as the owner says") {
    const struct {
        BOOL decides;
        const wchar_t* inserted;
        const wchar_t* displayed;
        BOOL append;
        const wchar_t* result;
    } cases[] = {{TRUE, L"", L"x", TRUE, L"bob;Ann Lee;"},
                 {TRUE, L"Lee,", L"x", TRUE, L"bob;Lee,"},
                 {TRUE, L"Lee", L"x", FALSE, L"bob;Lee"},
                 {FALSE, L"x", L"A. Lee", TRUE, L"bob;A. Lee"}};
    for (const auto& row : cases) {
        host.OnNotify(ZOR_NM_RICHEDIT_GETDISPLAYTEXT, [&](Message& message) {
            return ::lstrcpyW(message.As<ZorRichEditDisplayText>()->buffer, row.displayed), 0;
        });
        host.OnNotify(ZOR_NM_RICHEDIT_INSERTTEXT, [&](Message& message) {
            return ::lstrcpyW(message.As<ZorRichEditInsertText>()->buffer, row.inserted), row.decides;
        });
        edit.EnableAppendSeparator(row.append);
        SetText(L"bob;");
        TypeText(L"an");
        REQUIRE(edit.IsPopupVisible());
        PressKey(VK_DOWN);
        host.TakeNotifications();
        PressKey(VK_RETURN);
        CHECK(edit.Text() == row.result);
        CHECK_FALSE(edit.IsPopupVisible());
        CHECK_FALSE(Heard(ZOR_NM_RICHEDIT_KEYDOWN));
    }

    SetText(L"");
    TypeText(L"a");
    PressKey(VK_ESCAPE);
    CHECK_FALSE(edit.IsPopupVisible());
    CHECK(Heard(ZOR_NM_RICHEDIT_KEYDOWN));
    CHECK(edit.Text() == L"a");
    edit.EnableFilterWhileTyping(FALSE);
    TypeText(L"n");
    CHECK_FALSE(edit.IsPopupVisible());
}

TEST_CASE_FIXTURE(MultiLineFixture, "rich edit: choosing leaves no line break, by key or by click") {
    int lines = 0;
    host.OnNotify(ZOR_NM_RICHEDIT_LINECOUNT,
                  [&](Message& message) { return lines = message.As<ZorRichEditLineCount>()->lineCount; });
    SetText(L"bob;\r\n");
    TypeText(L"an");
    CHECK(lines == 2);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    CHECK(edit.Text() == L"bob;\r\nAnn Lee;");

    TypeText(L"an");
    REQUIRE(edit.IsPopupVisible());
    host.TakeNotifications();
    Click(edit.Send<HWND>(ZOR_UM_FILTER_GETPOPUP), {20, 30});
    REQUIRE(WaitUntil([&] { return !edit.IsPopupVisible(); }));
    CHECK(Heard(ZOR_NM_FILTER_CHOSEN));
    PressKey(VK_RETURN);
    TypeText(L"x");
    CHECK(edit.Text() == L"bob;\r\nAnn Lee;Anna Ray;x");
    CHECK(lines == 2);
}

TEST_CASE_FIXTURE(Fixture, "rich edit: formats") {
    host.OnNotify(ZOR_NM_RICHEDIT_INSERTTEXT, [](Message& message) {
        auto& request = *message.As<ZorRichEditInsertText>();
        std::fill_n(request.buffer, request.size, L'i');
        request.format = {.color = kBlue, .underline = TRUE};
        return request.applyFormat = TRUE;
    });
    TypeText(L"bob;a");
    edit.SetCurSel(0);
    CHECK(edit.ChooseFromPopup(FALSE, 9999));
    CHECK(edit.Text() == L"bob;" + std::wstring(511, L'i') + L";");
    CHECK(FormatAt(4).crTextColor == kBlue);

    edit.FormatTokens({.color = kGreen, .bold = TRUE});
    CHECK((FormatAt(4).dwEffects & (CFE_BOLD | CFE_UNDERLINE)) == CFE_BOLD);
    CHECK(FormatAt(1).crTextColor != kGreen);

    host.SetFocus();
    host.TakeNotifications();
    edit.SetTextFormat(0, 3, {.color = kRed});
    CHECK(host.HasFocus());
    CHECK_FALSE(Heard(ZOR_NM_RICHEDIT_TEXTCHANGED));
    CHECK(FormatAt(1).crTextColor == kRed);
    CHECK(FormatAt(300).crTextColor == kGreen);

    SetText(L"");
    edit.SetFocus();
    host.OnNotify(ZOR_NM_RICHEDIT_TEXTCHANGED, [](Message& message) {
        auto& change = *message.As<ZorRichEditTextChanged>();
        change.format.color = kCyan;
        return ViewOf(change.token) == L"ok" && !change.endsWithSeparator;
    });
    TypeText(L"ok");
    CHECK(FormatAt(0).crTextColor == kCyan);

    edit.SetDefaultFont(L"Tahoma", 16, FALSE, TRUE, FALSE);
    CHECK(FormatAt(0).yHeight == 16 * 1440 / ::GetDeviceCaps(ClientDC{nullptr}, LOGPIXELSY));
}

TEST_CASE_FIXTURE(Fixture, "rich edit: texts are cut at the limit, and the caller's are left alone") {
    edit.SetLimitText(10);
    edit.SetWindowText(L"0123456789");
    CHECK_FALSE(Heard(ZOR_NM_RICHEDIT_LIMITTEXT));
    edit.SetWindowText(L"abcdefghijklmnopqrst");
    CHECK(edit.Text() == L"abcdefghij");
    CHECK(Heard(ZOR_NM_RICHEDIT_LIMITTEXT));
    edit.Select({2, 4});
    edit.ReplaceSel(L"XYZ");
    CHECK(edit.Text() == L"abXYefghij");
    edit.SetLimitText(5);
    edit.ReplaceSel(L"more");
    CHECK(edit.Text() == L"abXYefghij");
    edit.Send(WM_SETTEXT, 0, nullptr);
    CHECK(edit.Text().empty());
}

TEST_CASE_FIXTURE(Fixture, "rich edit: the clear button shows with text, the drop button without") {
    edit.SetClearImageList(faces.get());
    edit.SetDropImageList(faces.get());
    edit.SetDropButtonTip(L"Everyone");
    edit.EnableClearButton(TRUE);
    edit.EnableDropButton(TRUE);
    CHECK_FALSE(edit.GetClearButton());
    REQUIRE(edit.GetDropButton());
    CZorUIComboButton& drop = *edit.GetDropButton();
    const RECT client = edit.ClientRect();
    CHECK(drop.RectInParent() == RectAt({client.right - 16, (client.bottom - 12) / 2}, {16, 12}));
    CHECK(edit.IsExistTool(drop));

    drop.AddString(L"Everyone");
    host.AnswerNotify(ZOR_NM_RICHEDIT_DROPBUTTON, TRUE);
    Click(drop, {8, 6});
    CHECK_FALSE(drop.IsPopupVisible());
    host.AnswerNotify(ZOR_NM_RICHEDIT_DROPBUTTON, FALSE);
    Click(drop, {8, 6});
    CHECK(drop.IsPopupVisible());

    Click(edit, {20, 8});
    TypeText(L"a");
    REQUIRE(edit.GetClearButton());
    CZorButtonEx& clear = *edit.GetClearButton();
    CHECK(clear.IsWindowVisible());
    CHECK_FALSE(drop.IsWindowVisible());
    CHECK(edit.FindItem(edit) == 0); // TAB from outside comes to the text first.
    CHECK(edit.FindItem(clear) == 2);
    edit.Send(WM_KEYDOWN, VK_TAB);
    CHECK(clear.HasFocus());

    Click(clear, {8, 6});
    CHECK(edit.Text().empty());
    CHECK(Heard(ZOR_NM_RICHEDIT_CLEARBUTTON));
    CHECK(drop.IsWindowVisible());
    CHECK_FALSE(edit.IsPopupVisible());
    edit.EnableWindow(FALSE);
    CHECK_FALSE(drop.IsWindowEnabled());
}

TEST_CASE_FIXTURE(Fixture, "rich edit: the placeholder goes once, and only if it is still the text") {
    CHECK_FALSE(edit.SetPlaceholderText(L"x", 0));
    CHECK(edit.SetPlaceholderText(L"Search here", 6));
    CHECK(edit.Text() == L"Search");
    PressKey('A');
    CHECK(edit.Text() == L"a");

    edit.SetPlaceholderText(L"Search", 6);
    edit.SetWindowText(L"bob");
    Click(edit, {200, 8});
    CHECK(edit.Text() == L"bob");
}

TEST_CASE_FIXTURE(Fixture, "rich edit: menu commands, and plain paste keeps every character but no format") {
    const UniqueMenu menu{::CreatePopupMenu()};
    for (const UINT command : {ID_EDIT_COPY, ID_EDIT_CLEAR_ALL}) {
        ::AppendMenuW(menu.get(), MF_STRING, command, L"");
    }
    SetText(L"\u4E2D\u0416");
    edit.Send(WM_INITMENUPOPUP, menu.get());
    CHECK(Heard(ZOR_NM_RICHEDIT_INITMENU));
    CHECK(::GetMenuState(menu.get(), ID_EDIT_COPY, MF_BYCOMMAND) == MF_GRAYED);
    CHECK(::GetMenuState(menu.get(), ID_EDIT_CLEAR_ALL, MF_BYCOMMAND) == MF_ENABLED);

    edit.SetTextFormat(0, 2, {.bold = TRUE});
    for (const WORD command : {ID_EDIT_SELECT_ALL, ID_EDIT_COPY, ID_EDIT_CLEAR_ALL}) {
        edit.Send(WM_COMMAND, command);
    }
    CHECK(edit.Text().empty());
    SetText(L"a");
    edit.SetTextFormat(0, 1, {});
    edit.EnablePlainPaste(TRUE);
    edit.Send(WM_COMMAND, ID_EDIT_PASTE);
    CHECK(edit.Text() == L"a\u4E2D\u0416");
    CHECK((FormatAt(1).dwEffects & CFE_BOLD) == 0);
}

TEST_CASE_FIXTURE(Fixture, "rich edit: a right click opens the edit menu, whose commands reach the control") {
    SetText(L"bob;");
    host.OnNotify(ZOR_NM_RICHEDIT_INITMENU, [](Message&) {
        QueueKey('L', true); // The mnemonic of Clear All.
        QueueKey('L', false);
        return 0;
    });
    Click(edit, {100, 8}, Button::kRight);
    CHECK(WaitUntil([&] { return edit.Text().empty(); }));
}

TEST_CASE_FIXTURE(MultiLineFixture, "rich edit: TAB is filtered out only with CTRL") {
    std::vector<LRESULT> answers;
    host.OnNotify(EN_MSGFILTER, [&](Message& message) {
        const LRESULT answer = ReflectToChild(message);
        if (const auto& event = *message.As<MSGFILTER>(); event.msg == WM_KEYDOWN && event.wParam == VK_TAB) {
            answers.push_back(answer);
        }
        return answer;
    });
    PressKey(VK_TAB, {VK_CONTROL});
    CHECK(edit.Text().empty());
    PressKey(VK_TAB);
    CHECK(answers == std::vector<LRESULT>{1, 0});
}

TEST_CASE("rich edit: TAB and SHIFT+TAB leave it untyped, and its suggestions close") {
    const ScopedKeyboardHook hook;
    HostWindow host;
    TabForm form{host, {0, 0, 600, 120}};
    const CWindow before = form.AddButton(L"Before", {10, 10, 90, 34});
    CZorUIRichEdit names;
    names.Create(form, {100, 10, 400, 34}, nullptr, kChildWindowStyle | WS_BORDER | ES_AUTOHSCROLL);
    names.SetNotifyWindow(host);
    const UniqueImageList faces = MakeImageList({16, 12}, {kRed, kRed, kRed, kRed, kRed});
    names.SetClearImageList(faces.get());
    form.AddItem(names);
    const CWindow after = form.AddButton(L"After", {410, 10, 490, 34});
    host.OnNotify(ZOR_NM_FILTER_QUERY, [&](Message&) {
        names.ResetContent();
        names.AddString(L"Ann Lee");
        return 0;
    });

    // The clear button, while it shows, is the stop after the text.
    const struct {
        bool backwards;
        BOOL clearButton;
        HWND stop;
    } cases[] = {{false, FALSE, after}, {true, FALSE, before}, {false, TRUE, nullptr}};
    for (const auto& [backwards, clearButton, stop] : cases) {
        CAPTURE(backwards);
        CAPTURE(clearButton);
        names.EnableClearButton(clearButton);
        names.SetWindowText(L"");
        names.SetFocus();
        TypeText(L"Bob Okafor;An");
        REQUIRE(names.IsPopupVisible());
        backwards ? PressKey(VK_TAB, {VK_SHIFT}) : PressKey(VK_TAB);
        CHECK(::GetFocus() == (stop ? stop : names.GetClearButton()->m_hWnd));
        CHECK(names.Text() == L"Bob Okafor;An");
        CHECK_FALSE(names.IsPopupVisible());
    }
}

TEST_CASE_FIXTURE(Fixture, "rich edit: frame, styles and dialog codes") {
    edit.EnableFrame(TRUE);
    edit.SetFrameColor(kGreen);
    edit.SetHotFrameColor(kBlue);
    ParkCursor();
    CHECK(Canvas::OfWindow(edit).At(0, 10) == kBlue);
    CHECK((edit.Send(WM_GETDLGCODE) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) == DLGC_WANTALLKEYS);
    host.SetFocus();
    CHECK(Canvas::OfWindow(edit).At(0, 10) == kGreen);
    CHECK(edit.HasStyle(WS_TABSTOP));
    CHECK(edit.HasExStyle(WS_EX_CONTROLPARENT));

    CRichEditCtrl system;
    system.Create(host, Offset(kBounds, 0, 100), nullptr, kChildWindowStyle);
    CZorUIRichEdit copy = edit;
    REQUIRE(copy.SubclassWindow(system));
    CHECK(copy.GetFrameColor() == kGreen);
    CHECK(copy.HasStyle(WS_TABSTOP));
    CHECK(copy.AddString(L"own list") == 0);
}

TEST_CASE("rich edit: the container keeps margins and reports each change once, whether or not its owner reflects") {
    for (const auto reflection : {HostWindow::kKeepsNotifications, HostWindow::kReflects}) {
        HostWindow host{reflection};
        CZorUIRichEditCon container;
        container.Create(host, kBounds);
        container.SetMargins(1, 2, 3, 4);
        CZorUIRichEdit& edit = *container.GetRichEdit();
        CHECK(edit.RectInParent() == RECT{1, 2, 297, 76});

        host.OnNotify(ZOR_NM_FILTER_QUERY, [&](Message&) { return edit.AddString(L"Ann"), 5; });
        edit.SetFocus();
        TypeText(L"a");
        CHECK(edit.GetCount() == 1);
        CHECK(edit.ShowFilterPopup(nullptr, ZOR_FILTER_PLACE_ANCHOR) == 5);
    }
}

TEST_CASE("rich edit: the owner may delete the control in any notification") {
    for (const UINT code : {ZOR_NM_FILTER_QUERY, ZOR_NM_FILTER_CHOSEN, ZOR_NM_RICHEDIT_TEXTCHANGED,
                            ZOR_NM_RICHEDIT_GETDISPLAYTEXT, ZOR_NM_RICHEDIT_INSERTTEXT, ZOR_NM_RICHEDIT_KEYDOWN}) {
        HostWindow host{HostWindow::kReflects};
        auto edit = std::make_unique<CZorUIRichEdit>();
        const CWindow window = edit->Create(host, kBounds);
        edit->EnableClearButton(TRUE);
        edit->AddString(L"Ann");
        host.OnNotify(code, [&](Message&) { return edit.reset(), 0; });
        window.SetFocus();
        window.Send(WM_CHAR, L'a');
        window.Send(WM_KEYDOWN, VK_DOWN);
        window.Send(WM_KEYDOWN, VK_RETURN);
        CHECK_FALSE(edit);
    }
}

#include "support/testing.h"

#include <zorui/controls/filter_popup_map.h>
#include <zorui/core/monitor.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

namespace {

using Codes = std::vector<UINT>;

/// A host as an application would write one.
class FilterEdit : public CWindowImpl<CEdit>, public CZorUIFilterPopupWndMap {
public:
    FilterEdit() : CZorUIFilterPopupWndMap(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_FILTER_GETEDITTEXT,
                [this](Message& message) {
                    const auto& request = *message.As<ZorFilterEditText>();
                    return ::GetWindowTextW(m_hWnd, request.buffer, request.size);
                })
            .Chain<CZorUIFilterPopupWndMap>()
            .Handled();
    }
};

struct Fixture {
    Fixture() {
        systemEdit.Create(host, {220, 20, 520, 44}, L"an", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 7);
        edit->SubclassWindow(systemEdit);
        edit->CreatePopup();
        edit->SetFocus();
    }

    void Fill(int count, const wchar_t* text = L"Hannah") const {
        edit->ResetContent();
        for (int index = 0; index < count; ++index) {
            edit->AddString(text);
        }
    }

    int Show(int placement = ZOR_FILTER_PLACE_ANCHOR, const POINT* point = nullptr) const {
        const int answer = edit->ShowFilterPopup(point, placement);
        PumpMessages();
        return answer;
    }

    CWindow Popup() const { return systemEdit.Send<HWND>(ZOR_UM_FILTER_GETPOPUP); }
    CListBox List() const { return ::GetWindow(Popup(), GW_CHILD); }

    HostWindow host;
    CEdit systemEdit;
    std::unique_ptr<FilterEdit> edit = std::make_unique<FilterEdit>();
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "filter: the answer to the query shows, closes or leaves the drop-down") {
    Fill(3);
    const struct {
        BOOL showOnPositive;
        int answer;
        bool visible;
    } steps[] = {{FALSE, -1, false}, {FALSE, 0, true}, {FALSE, -1, true}, {FALSE, 2, false},
                 {TRUE, 2, true},    {TRUE, 0, false}, {TRUE, 1, true},   {TRUE, -2, false}};
    for (const auto& step : steps) {
        host.OnNotify(ZOR_NM_FILTER_QUERY, [&](Message& message) {
            CHECK(TextIn(message.As<ZorFilterQuery>()->text) == L"an");
            message.As<ZorFilterQuery>()->showOnPositive = step.showOnPositive;
            return step.answer;
        });
        CHECK(Show() == step.answer);
        CHECK((edit->IsPopupVisible() != FALSE) == step.visible);
    }
}

TEST_CASE_FIXTURE(Fixture, "filter: nothing shows without a text or without entries") {
    Show();
    CHECK(host.TakeNotifications() == Codes{ZOR_NM_FILTER_GETPOSITION, ZOR_NM_FILTER_QUERY});
    Fill(1);
    Show();
    CHECK(host.TakeNotifications() == Codes{ZOR_NM_FILTER_GETPOSITION, ZOR_NM_FILTER_QUERY, ZOR_NM_FILTER_SHOWN});
    CHECK(edit->HasFocus());

    edit->SetWindowText(L"");
    CHECK(Show() == 0);
    CHECK(host.TakeNotifications() == Codes{ZOR_NM_FILTER_GETPOSITION});
    CHECK_FALSE(edit->IsPopupVisible());
    CHECK(edit->ShowPopupAt(nullptr, ZOR_FILTER_PLACE_ANCHOR) == TRUE);
    CHECK(edit->ShowPopupAt(nullptr, ZOR_FILTER_PLACE_EXACT) == -1);
}

TEST_CASE_FIXTURE(Fixture, "filter: size and position") {
    Fill(10);
    edit->AddSeparator(kRed, 1);
    edit->InsertSeparator(2, kRed, 1);
    Show();
    POINT caret{};
    ::GetCaretPos(&caret);
    caret = edit->ToScreen(caret);
    const LONG below = caret.y + edit->Send<LONG>(ZOR_UM_FILTER_GETLINEHEIGHT);
    CHECK(Popup().WindowRect() == RectAt({caret.x + 2, below}, {200, 212}));
    CHECK(List().GetItemHeight(1) == 20);
    CHECK(List().GetItemHeight(2) == 4);

    Fill(20);
    edit->SetPopupWidth(100);
    edit->SetAlignToHost(TRUE);
    const RECT bounds = edit->WindowRect();
    for (const auto& [placement, x] : {std::pair{ZOR_FILTER_PLACE_ANCHOR, bounds.left},
                                       {ZOR_FILTER_PLACE_RIGHT, bounds.right - 100},
                                       {ZOR_FILTER_PLACE_CENTER, bounds.left + 100}}) {
        Show(placement);
        CHECK(Popup().WindowRect() == RectAt({x, bounds.bottom + 2}, {100, 244}));
    }

    const RECT monitor = CZorUIMonitor{CZorUIMonitor::GetNearestMonitor(caret)}.GetMonitorRect();
    host.OnNotify(ZOR_NM_FILTER_GETPOSITION, [&](Message& message) {
        message.As<ZorFilterPosition>()->position = {monitor.right - 10, monitor.bottom - 10};
        return TRUE;
    });
    Show();
    CHECK(Popup().WindowRect() == RectAt({monitor.right - 100, monitor.bottom - 254}, {100, 244}));
}

TEST_CASE_FIXTURE(Fixture, "filter: keys steer the list, Enter keeps the choice and ESC goes back to it") {
    Fill(30);
    Show();
    const std::pair<WORD, int> steps[] = {{VK_UP, -1},   {VK_DOWN, 0},  {VK_UP, 29},   {VK_DOWN, 0},
                                          {VK_NEXT, 12}, {VK_END, 29},  {VK_NEXT, 29}, {VK_PRIOR, 17},
                                          {VK_HOME, 0},  {VK_PRIOR, 0}, {VK_DOWN, 1}};
    for (const auto& [key, selection] : steps) {
        edit->Send(WM_KEYDOWN, key);
        CHECK(edit->GetCurSel() == selection);
    }
    edit->Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    CHECK(List().GetTopIndex() == 1);

    ZorFilterChosen chosen{};
    host.OnNotify(ZOR_NM_FILTER_CHOSEN, [&](Message& message) { return chosen = *message.As<ZorFilterChosen>(), 0; });
    PressKey(VK_RETURN);
    CHECK(chosen.header.idFrom == 7);
    CHECK(chosen.selection == 1);
    CHECK(chosen.savedSelection == 1);
    CHECK_FALSE(edit->IsPopupVisible());

    Show();
    PressKey(VK_DOWN);
    PressKey(VK_ESCAPE);
    CHECK_FALSE(edit->IsPopupVisible());
    CHECK(edit->GetCurSel() == 1);

    Fill(0);
    edit->SendListMessage(ZOR_UM_FILTER_LISTKEY, VK_NEXT);
    CHECK(edit->GetCurSel() == -1);
}

TEST_CASE_FIXTURE(Fixture, "filter: a click on an entry chooses it, and one elsewhere closes") {
    Fill(5);
    Show();
    host.TakeNotifications();
    MouseDown(List(), {20, 50});
    CHECK(edit->IsPopupVisible());
    MouseUp(List(), {20, 50});
    REQUIRE(WaitUntil([&] { return !edit->IsPopupVisible(); }));
    CHECK(std::ranges::count(host.TakeNotifications(), ZOR_NM_FILTER_CHOSEN) == 1);
    CHECK(edit->GetSavedSel() == 2);
    CHECK(edit->HasFocus());

    Show();
    Click(*edit, {250, 10});
    CHECK(edit->IsPopupVisible());
    edit->Send(WM_COMMAND, MAKEWPARAM(100, 1)); // An accelerator.
    CHECK(edit->IsPopupVisible());
    Click(host, {10, 400});
    CHECK(WaitUntil([&] { return !edit->IsPopupVisible(); }));
}

TEST_CASE_FIXTURE(Fixture, "filter: entries are drawn in the options' colours unless the owner draws them") {
    edit->SetOption(ZOR_FILTER_OPTION_TEXTCOLOR, kBlue);
    edit->SetOption(ZOR_FILTER_OPTION_MATCHCOLOR, kRed);
    edit->SetOption(ZOR_FILTER_OPTION_SELECTIONCOLOR, kGreen);
    const UniqueFont sharp{
        ::CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma")};
    edit->SetPopupFont(sharp.get());
    for (const wchar_t* name : {L"HANNAH", L"Bob", L"Anna"}) {
        edit->AddString(name);
    }
    edit->AddSeparator(kCyan, 1);
    Show();
    edit->SetCurSel(2);

    const Canvas drawn = Canvas::OfClient(List());
    CHECK(drawn.Count(kRed, {0, 0, 190, 20}) > 0);
    CHECK(drawn.Count(kRed) == drawn.Count(kRed, {0, 0, 190, 20}));
    CHECK(drawn.Count(kBlue, {0, 20, 190, 40}) > 0);
    CHECK(drawn.At(180, 50) == kGreen);
    CHECK(drawn.Count(kCyan, {0, 60, 190, 64}) > 150);

    Fill(1, std::wstring(2000, L'x').c_str());
    host.OnNotify(ZOR_NM_FILTER_QUERY, [](Message& message) {
        std::ranges::fill(message.As<ZorFilterQuery>()->text, L'y');
        message.As<ZorFilterQuery>()->useThisText = TRUE;
        return 0;
    });
    ZorFilterDrawItem offered{};
    host.On(ZOR_UM_FILTER_DRAWITEM, [&](Message& message) { return offered = *message.As<ZorFilterDrawItem>(), TRUE; });
    Show();
    CHECK(Canvas::OfClient(List()).Count(kBlue) == 0);
    CHECK(TextIn(offered.text) == std::wstring(511, L'x'));
    CHECK(TextIn(offered.filter) == std::wstring(255, L'y'));

    host.On(ZOR_UM_FILTER_MEASUREITEM,
            [](Message& message) { return message.As<MEASUREITEMSTRUCT>()->itemHeight = 33; });
    CHECK(List().GetItemHeight(edit->AddString(L"tall")) == 33);
}

TEST_CASE_FIXTURE(Fixture, "filter: an entry's tooltip and its item notification come from the notify window") {
    Fill(3);
    edit->SetItemData(1, 4711);
    host.OnNotify(ZOR_NM_FILTER_ITEMNOTIFY, [](Message& message) { return message.As<ZorFilterItemNotify>()->data; });
    CHECK(edit->NotifyItem(1) == 4711);

    host.OnNotify(ZOR_NM_FILTER_GETTIPTEXT, [&](Message& message) {
        auto& request = *message.As<ZorFilterTipText>();
        CHECK(request.info.hdr.hwndFrom == edit->m_hWnd);
        return CopyTruncated(request.info.szText, L"entry " + std::to_wstring(request.index));
    });
    Show();
    MoveMouse(List(), {20, 30});
    CWindow tip;
    REQUIRE(WaitUntil([&] { return (tip = ::FindWindowW(L"CZorToolTipEx", nullptr)).IsWindowVisible(); }));
    NMTTDISPINFOW request{};
    request.hdr = {tip, 0, static_cast<UINT>(TTN_GETDISPINFOW)};
    List().Send(WM_NOTIFY, 0, &request);
    CHECK(request.lpszText == request.szText);
    CHECK(TextIn(request.szText) == L"entry 1");
}

TEST_CASE_FIXTURE(Fixture, "filter: bad arguments and missing windows") {
    CHECK(FilterEdit::BuildSeparatorMarkup(RGB(1, 171, 3), 2) == L"<hr color=\"#01AB03\" size=2></hr>");
    Fill(1);
    CHECK(edit->InsertString(1, L"past the last") == -1);
    CHECK(edit->AddString(nullptr) == -1);
    CHECK_FALSE(edit->SetOption(12, 1));
    CHECK(edit->GetOption(12) == 0);
    CHECK_FALSE(edit->FlashItemByData(5));
    CHECK(edit->FlashItem(0));
    CHECK(edit->StopFlash());
    wchar_t text[4];
    CHECK(edit->GetItemText(0, text, 4) == 3);
    CHECK(edit->GetItemText(1, text, 4) == 0);

    FilterEdit unborn;
    unborn.SetPopupWidth(0);
    CHECK(unborn.GetPopupWidth() == 200);
    CHECK(unborn.AddString(L"a") == -1);
    CHECK(unborn.ShowFilterPopup(nullptr, ZOR_FILTER_PLACE_ANCHOR) == -1);
    CHECK_FALSE(unborn.HidePopup(TRUE));
}

TEST_CASE("filter: the host may be deleted in any notification") {
    for (const UINT code : {ZOR_NM_FILTER_GETPOSITION, ZOR_NM_FILTER_QUERY, ZOR_NM_FILTER_SHOWN}) {
        Fixture fixture;
        fixture.Fill(2);
        const CWindow popup = fixture.Popup();
        fixture.host.OnNotify(code, [&](Message&) { return fixture.edit.reset(), 0; });
        fixture.Show();
        CHECK_FALSE(popup.IsWindow());
    }
}

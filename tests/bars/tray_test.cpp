#include "support/screen_reader.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/bars/tray_window.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

namespace {

struct ThreeButtons {
    ThreeButtons() {
        ParkCursor();
        tray.Create(host, {100, 100, 300, 130}, nullptr, 0, 0, 77);
        for (const UINT id : {1, 2, 3}) {
            tray.AddButton(id, icons.get(), L"i", 10 * id);
        }
    }

    CZorTrayBtn& Button(UINT id) const { return *tray.GetButton(id); }
    RECT RectOfButton(UINT id) const { return Button(id).RectInParent(); }

    std::vector<UINT> Ids() const {
        std::vector<UINT> ids;
        for (int i = 0; i < tray.GetButtonCount(); ++i) {
            ids.push_back(tray.GetButtonID(i));
        }
        return ids;
    }

    ScopedUIStyle style{UIStyle::kClassic};
    UniqueImageList icons = MakeImageList({10, 10}, {kRed});
    HostWindow host;
    CZorTrayWindow tray;
};

class ObservedButton : public CZorTrayBtn {
public:
    ObservedButton(UINT id, bool& deleted) : CZorTrayBtn(id), m_deleted(deleted) {}
    ~ObservedButton() override { m_deleted = true; }

private:
    bool& m_deleted;
};

} // namespace

TEST_CASE_FIXTURE(ThreeButtons, "tray: by default it shows centred icons in a row") {
    CHECK(RectOfButton(1) == RECT{4, 5, 22, 25});
    CHECK(RectOfButton(3) == RECT{48, 5, 66, 25});
    CHECK(Canvas::OfClient(Button(2)).BoundsOf(kRed) == RECT{4, 5, 14, 15});

    CHECK(tray.HideButton(2));
    CHECK_FALSE(tray.HideButton(2));
    CHECK_FALSE(Button(2).IsWindowVisible());
    CHECK(RectOfButton(3).left == 26);

    tray.AddButton(4, nullptr, nullptr, 0, TRUE);
    CHECK(RectOfButton(4) == RECT{});
    CHECK(tray.ShowButton(4));
    CHECK(RectOfButton(4).left == 48);
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: widths and texts follow the style and the room") {
    const struct {
        UINT style;
        BOOL fixed;
        int length;
        std::vector<int> widths;
        BOOL textHidden;
    } cases[] = {{ZOR_TRAY_EQUAL_WIDTHS, FALSE, 200, {62, 61, 61}, FALSE},
                 {ZOR_TRAY_EQUAL_WIDTHS, TRUE, 200, {62, 61, 61}, TRUE},
                 {ZOR_TRAY_EQUAL_WIDTHS, FALSE, 82, {22, 22, 22}, TRUE},
                 {ZOR_TRAY_DEFAULT, TRUE, 200, {18, 18, 18}, TRUE},
                 {ZOR_TRAY_DEFAULT, FALSE, 82, {18, 18, 18}, TRUE},
                 {ZOR_TRAY_DEFAULT, FALSE, 400, {72, 72, 72}, FALSE}};
    for (const auto& [layoutStyle, fixed, length, widths, textHidden] : cases) {
        tray.SetStyle(layoutStyle);
        tray.SetFixedWidth(fixed);
        tray.MoveWindow({0, 0, length, 30});
        CHECK(std::vector{Width(RectOfButton(1)), Width(RectOfButton(2)), Width(RectOfButton(3))} == widths);
        CHECK(Button(2).IsTextHidden() == textHidden);
    }

    tray.SetButtonText(1, L"A very long text indeed");
    SIZE shortened{};
    Button(1).MeasureText(ClientDC{nullptr}, L"A v...", &shortened);
    const int tight = shortened.cx + 7 + 10 + 2 + 2 + 2;
    CHECK_FALSE(Button(1).CanShowText(tight, 3));
    CHECK(Button(1).CanShowText(tight + 1, 3));
    CHECK_FALSE(Button(1).CanShowText(tight + 1, 0));
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: buttons past the end are put away, counted and not navigated to") {
    tray.AddButton(4, icons.get());
    tray.SetStyle(ZOR_TRAY_DETECT_OVERFLOW);
    tray.SetMinButtonWidth(40);
    tray.SetMargins(0, 0, 100, 0);
    tray.RecalcLayout();

    UINT first = 0;
    CHECK(tray.GetOverflowInfo(&first) == 2);
    CHECK(first == 3);
    CHECK(RectOfButton(2) == RECT{48, 5, 88, 25});
    CHECK(RectOfButton(3) == RECT{201, 5, 201, 25});
    CHECK(tray.FindItem(Button(2)) == 1);
    CHECK(tray.FindItem(Button(3)) == -1);
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: a self-sizing column keeps its right and bottom edges") {
    tray.SetMargins(1, 2, 3, 4);
    tray.SetAutoSize(TRUE);
    tray.SetButtonHeight(16);
    tray.SetStyle(ZOR_TRAY_VERTICAL);
    CHECK(tray.RectInParent() == RECT{300 - 34, 130 - 74, 300, 130});
    CHECK(RectOfButton(2) == RECT{7, 27, 23, 45});
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: UI style 2 moves a row only when asked to") {
    const ScopedUIStyle flat{UIStyle::kSystemAlways};
    tray.SetSpacing(5, 10);
    tray.RecalcLayout();
    CHECK(RectOfButton(1).left == 4);
    tray.SetStyle(ZOR_TRAY_ALWAYS_REPOSITION);
    tray.RecalcLayout();
    CHECK(RectOfButton(1).left == 10);
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: bad ids and indexes change nothing") {
    const CToolTipCtrl tip = tray.GetToolTipWnd();
    CHECK_FALSE(tray.AddButton(2, nullptr));
    CHECK_FALSE(tray.InsertButton(4, 9, nullptr));
    CHECK_FALSE(tray.InsertButton(-1, 9, nullptr));
    CHECK(tray.GetDlgItem(9).m_hWnd == nullptr);
    CHECK(tray.MoveButton(1, -1) == -1);
    CHECK(tray.MoveButton(1, 3) == -1);
    CHECK(Ids() == std::vector<UINT>{1, 2, 3});

    CHECK(tray.MoveButton(1, 2) == 2);
    CHECK(tray.InsertButton(1, 9, nullptr));
    CHECK(tray.RemoveButton(3));
    CHECK(Ids() == std::vector<UINT>{2, 9, 1});
    CHECK(tip.GetToolCount() == 4);
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: a click is reported, and a button removed in it outlives its handler") {
    bool deleted = false;
    tray.AddButtonObject(new ObservedButton{4, deleted});
    tray.RecalcLayout();
    Button(4).SetData(40);
    const CWindow window = Button(4).m_hWnd;
    host.On(ZOR_UM_TRAY_ITEMEVENT, [&](Message& message) {
        const auto& click = *message.As<ZorTrayItemEvent>();
        CHECK(
            (click.window == tray.m_hWnd && click.id == 4 && click.event == ZOR_TRAYEVENT_CLICK && click.value == 40));
        tray.RemoveButton(4);
        CHECK((!window.IsWindow() && !deleted));
        return 0;
    });
    Click(window, {9, 9});
    CHECK(deleted);

    tray.Send(WM_COMMAND, 5);
    CHECK(host.Take(WM_COMMAND).empty());
    tray.SetNotifyWnd(host);
    tray.Send(WM_COMMAND, 5);
    CHECK(host.Take(WM_COMMAND).size() == 1);
}

TEST_CASE("tray: one that never had a window still deletes its buttons") {
    bool deleted = false;
    CHECK(CZorTrayWindow{}.AddButtonObject(new ObservedButton{1, deleted}));
    CHECK(deleted);
}

TEST_CASE_FIXTURE(ThreeButtons, "tray: tips and accessible names come from the host") {
    std::vector<UINT> asked;
    host.OnNotify(TTN_GETDISPINFOW, [&](Message& message) {
        NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
        asked.push_back(message.WParamAs<UINT>());
        CHECK(request.hdr.hwndFrom == tray.GetButtonWnd(asked.back()));
        request.lpszText = MAKEINTRESOURCEW(12);
        return 0;
    });
    for (const int x : {30, 150}) {
        MoveMouse(tray, {x, 15});
        asked.clear();
        NMTTDISPINFOW request{};
        request.hdr = {tray.GetToolTipWnd(), 0, TTN_GETDISPINFOW};
        tray.Send(WM_NOTIFY, 0, &request);
        CHECK(asked == std::vector<UINT>{x == 30 ? 2u : 77u});
        CHECK(ToParam(request.lpszText) == 12);
    }

    host.On(ZOR_UM_ACC_GETTOOLTIPTEXT, [](Message& message) {
        auto& record = *message.As<ZorTooltipTextRecord>();
        return record.info.hdr.idFrom == 2 && CopyTruncated(record.text, L"Chat") > 0;
    });
    Button(1).UpdateAccName();
    Button(2).UpdateAccName();
    CHECK(ScreenReader{Button(1).m_hWnd}.Name() == L"i");
    CHECK(ScreenReader{Button(2).m_hWnd}.Name() == L"Chat");
}

TEST_CASE("tray button: it reports flash, state and hover to its parent") {
    using Events = std::vector<std::pair<UINT, UINT_PTR>>;
    HostWindow host;
    CZorTrayBtn button{5};
    button.Create(host, {0, 0, 60, 20}, L"Chat");
    Events events;
    host.On(ZOR_UM_TRAY_ITEMEVENT, [&](Message& message) {
        const auto& event = *message.As<ZorTrayItemEvent>();
        events.emplace_back(event.event, event.value);
        return ToParam(DefaultGuiFont());
    });

    button.SetFlash(TRUE, FALSE);
    button.SetFlash(TRUE, TRUE);
    button.SetFlash(FALSE, FALSE);
    CHECK((std::exchange(events, {}) == Events{{ZOR_TRAYEVENT_STATE, 1}, {ZOR_TRAYEVENT_STATE, 0}}));

    button.SetFlash(TRUE, TRUE);
    button.Send(WM_TIMER, ZOR_FLASH_DEFAULTTIMER);
    button.Send(WM_TIMER, ZOR_FLASH_DEFAULTTIMER);
    button.SetFlash(FALSE, FALSE);
    CHECK((std::exchange(events, {}) == Events{{ZOR_TRAYEVENT_FLASH, 0},
                                               {ZOR_TRAYEVENT_FLASH, 1},
                                               {ZOR_TRAYEVENT_FLASH, 0},
                                               {ZOR_TRAYEVENT_STATE, 0}}));

    button.Send(WM_MOUSEHOVER);
    button.Send(WM_MOUSELEAVE);
    CHECK((events == Events{{ZOR_TRAYEVENT_HOVER, 1}, {ZOR_TRAYEVENT_HOVER, 0}}));
    CHECK(button.GetTextFont() == DefaultGuiFont());
}

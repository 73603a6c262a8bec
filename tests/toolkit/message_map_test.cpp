/*
 * Sends messages to live windows and checks which handlers they reach, in what order, and which
 * answer comes back. The routing case passes a string along in lParam: handlers append a letter to
 * it, so the string holds the path while the result names the handler that kept the message. The
 * later cases follow messages between windows, from a child through its parent to the host, or
 * from the parent back to the child that caused them. The last one checks the input helpers
 * themselves with simulated clicks and keys.
 */
#include "support/testing.h"

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/owner_draw.h>

namespace {

constexpr UINT kAsk = WM_APP;
constexpr DWORD kEditMap = 1;

/// Adds its letter to the trail, and keeps the message if wParam names that letter.
template <wchar_t kLetter>
class Mixin : public CMessageMap {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).On(kAsk, &Mixin::Sign).Handled();
    }

    // Static and fed by the message alone, so Composite can list the letters b and e as handlers
    // without deriving from their mixins.
    static LRESULT Sign(Message& message) {
        message.As<std::wstring>()->push_back(kLetter);
        return message.wParam == kLetter ? kLetter : message.PassOn();
    }
};

class Composite : public CWindowImpl<>, public Mixin<L'a'>, public Mixin<L'c'> {
public:
    // Messages of the edit come back to this object with kEditMap as their mapId, so they walk the
    // part after AlternateMap and not the part before it.
    CContainedWindow<CEdit> edit{static_cast<WindowObject*>(this), kEditMap};

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<Mixin<L'a'>>()
            .On(kAsk, &Mixin<L'b'>::Sign)
            .Chain<Mixin<L'c'>>()
            .ForwardNotifications()
            .AlternateMap(kEditMap)
            .On(kAsk, &Mixin<L'e'>::Sign)
            .Handled();
    }
};

class DrawnList : public CWindowImpl<>, public COwnerDraw {
public:
    WindowClass GetWindowClass() const override {
        return {.base = WC_LISTBOXW, .style = kChildWindowStyle | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT};
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<COwnerDraw>()
            .DefaultReflection()
            .Handled();
    }

    void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 33; }
    void DrawItem(DRAWITEMSTRUCT* item) override { FillSolid(item->hDC, item->rcItem, kRed); }
};

} // namespace

TEST_CASE("a message travels in the order of the map until it is handled") {
    HostWindow host;
    Composite composite;
    composite.Create(host, {0, 0, 100, 100});
    composite.edit.Create(composite, {0, 0, 80, 20});

    // A message that nobody keeps ends with 0 from default handling. Keeper e shows this on the
    // composite: a, b and c sign and pass on, and the e handler is out of reach in the other map.
    const struct {
        HWND target;
        wchar_t keeper;
        std::wstring trail;
        LRESULT result;
    } cases[] = {
        {composite, L'a', L"a", L'a'}, {composite, L'b', L"ab", L'b'},     {composite, L'c', L"abc", L'c'},
        {composite, L'e', L"abc", 0},  {composite.edit, L'e', L"e", L'e'}, {composite.edit, L'a', L"e", 0},
    };
    for (const auto& [target, keeper, expectedTrail, result] : cases) {
        std::wstring trail;
        CHECK(Send(target, kAsk, keeper, &trail) == result);
        CHECK(trail == expectedTrail);
    }
}

TEST_CASE("a child's notifications are forwarded with their answers") {
    HostWindow host;
    Composite composite;
    composite.Create(host, {0, 0, 100, 100});
    composite.edit.Create(composite, {0, 0, 80, 20}, L"", 0, 0, 12);
    // Answering with idFrom makes 12 prove two things: the header reached the host unchanged, and
    // the answer travelled back through the composite.
    host.OnNotify(NM_CLICK, [](Message& message) { return message.As<NMHDR>()->idFrom; });

    CHECK(SendNotify(composite.edit, composite, NM_CLICK) == 12);
}

TEST_CASE("reflection finds the sender among children that share id 0, and leaves menus to the parent") {
    HostWindow host{HostWindow::kReflects};
    // This button has id 0 like the list. WM_MEASUREITEM names its control by id and carries no
    // window handle, so a lookup by id alone could pick the button.
    CButton before;
    before.Create(host, {200, 0, 280, 20}, L"", kChildWindowStyle);
    DrawnList list;
    list.Create(host, {0, 0, 100, 100});
    // Without LBS_HASSTRINGS the list stores the 1 as item data and does not read it as a string
    // pointer.
    list.Send(LB_ADDSTRING, 0, 1);

    // One item, 33 high from MeasureItem and filled by DrawItem, so both messages must have come
    // back to the list.
    CHECK(Canvas::OfClient(list).BoundsOf(kRed) == RECT{0, 0, 100, 33});

    // If this request were reflected to the list, itemHeight would become 33.
    MEASUREITEMSTRUCT menuItem{ODT_MENU, 0, 0, 0, 0, 0};
    host.Send(WM_MEASUREITEM, 0, &menuItem);
    CHECK(menuItem.itemHeight == 0);
}

TEST_CASE("real clicks and keys reach a control, and two clicks are not a double click") {
    HostWindow host;
    CButton button;
    // BS_NOTIFY makes the button report focus and double clicks too, so a pair of clicks mistaken
    // for a double click would show in the commands.
    button.Create(host, {10, 10, 90, 40}, L"", kChildWindowStyle | BS_NOTIFY);

    Click(button, {5, 5});
    Click(button, {5, 5});
    // The first click gave the button the focus, so the space bar presses it and adds the third
    // BN_CLICKED.
    PressKey(VK_SPACE);
    CHECK(host.TakeCommands() == std::vector<WORD>{BN_SETFOCUS, BN_CLICKED, BN_CLICKED, BN_CLICKED});

    DoubleClick(host, {200, 200});
    CHECK(host.Take(WM_LBUTTONDBLCLK).size() == 1);
}

#include "support/screen_reader.h"
#include "support/testing.h"

#include <zorui/access/accessible_proxy.h>

namespace {

using Ids = std::vector<LONG>;
using Names = std::vector<std::wstring>;

/// A window with three custom items, of which the first two overlap.
class Slider : public CWindowImpl<> {
public:
    explicit Slider(HWND parent) {
        Create(parent, {10, 10, 110, 40}, L"Volume");
        items = std::make_unique<CZorCustomAccControl>(m_hWnd);
        for (const wchar_t* name : {L"Less", L"Thumb", L"More"}) {
            const int left = 20 * items->GetAccItemCount();
            CZorCustomAccItem* const item = items->AddAccItem();
            item->SetAccName(name);
            item->SetRect(left, 0, left + 30, 20);
        }
        proxy.reset(new CZorUIAccTrackBarProxy(m_hWnd, items.get()));
        items->SetProxy(proxy.get());
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return proxy && proxy->ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }

    std::unique_ptr<CZorCustomAccControl> items;
    UniqueInterface<CZorUIAccProxy> proxy;
};

} // namespace

TEST_CASE("a proxy answers for the window from the system and for its items from the list") {
    HostWindow host;
    Slider slider{host};
    CZorCustomAccItem& thumb = *slider.items->GetAccItem(1);
    thumb.SetAccValue(L"40");
    thumb.SetAccDescription(L"Drag me");
    thumb.SetAccDescription(nullptr);
    thumb.SetAccRole(ROLE_SYSTEM_INDICATOR);
    thumb.SetID(7);
    const ScreenReader reader{slider};
    REQUIRE(reader.Object() == slider.proxy.get());

    CHECK(reader.Name() == L"Volume");
    CHECK(reader.Location() == slider.WindowRect());
    CHECK(reader.Parent().Name() == L"Host");
    CHECK(reader.ChildCount() == 3);
    CHECK(reader.ChildNames() == Names{L"Less", L"Thumb", L"More"});
    CHECK(reader.Value(2) == L"40");
    CHECK(reader.Description(2) == L"Drag me");
    CHECK(reader.Role(2) == ROLE_SYSTEM_INDICATOR);
    CHECK(reader.Role(1) == ROLE_SYSTEM_WINDOW);
    CHECK(reader.Location(2) == slider.ToScreen(thumb.GetRect()));
    CHECK(slider.items->GetAccItemByID(7) == &thumb);
    CHECK(ScreenReader{slider, OBJID_WINDOW}.Object() != reader.Object());

    CHECK(reader.NameAt(slider.ToScreen(POINT{25, 5})) == L"Less");
    CHECK(reader.NameAt(slider.ToScreen(POINT{35, 5})) == L"Thumb");
    CHECK(reader.NameAt(slider.ToScreen(POINT{100, 30})) == L"Volume");
    CHECK(reader.NameAt(slider.ToScreen(POINT{101, 30})) == L"");
}

TEST_CASE("a proxy's items form one column") {
    HostWindow host;
    Slider slider{host};

    const struct {
        LONG direction;
        LONG start;
        HRESULT status;
        LONG end;
    } cases[] = {
        {NAVDIR_DOWN, 2, S_OK, 3},          {NAVDIR_NEXT, 3, S_FALSE, 0},  {NAVDIR_UP, 2, S_OK, 1},
        {NAVDIR_PREVIOUS, 1, S_FALSE, 0},   {NAVDIR_RIGHT, 1, S_FALSE, 0}, {NAVDIR_LASTCHILD, 0, S_OK, 3},
        {NAVDIR_FIRSTCHILD, 1, S_FALSE, 0}, {NAVDIR_MAX, 1, S_OK, 0},      {NAVDIR_NEXT, 4, E_INVALIDARG, 0},
    };
    for (const auto& [direction, start, status, end] : cases) {
        VARIANT answer = ChildId(99);
        CHECK(slider.proxy->accNavigate(direction, ChildId(start), &answer) == status);
        CHECK(answer.vt == (end != 0 ? VT_I4 : VT_EMPTY));
        CHECK(answer.lVal == end);
    }
}

TEST_CASE("a proxy refuses ids that no item has and missing outputs") {
    HostWindow host;
    Slider slider{host};
    CZorUIAccProxy& proxy = *slider.proxy;
    IDispatch* child = nullptr;
    VARIANT role{};

    CHECK(proxy.get_accChild(ChildId(2), &child) == S_FALSE);
    for (const LONG id : {-1, 4}) {
        CHECK(proxy.get_accChild(ChildId(id), &child) == E_INVALIDARG);
        CHECK(proxy.get_accRole(ChildId(id), &role) == E_INVALIDARG);
        CHECK(proxy.accSelect(SELFLAG_TAKEFOCUS, ChildId(id)) == E_INVALIDARG);
        CHECK(proxy.accDoDefaultAction(ChildId(id)) == E_INVALIDARG);
    }
    CHECK(proxy.accSelect(SELFLAG_ADDSELECTION, ChildId(1)) == E_INVALIDARG);
    CHECK(proxy.get_accName(ChildId(1), nullptr) == E_INVALIDARG);
    CHECK(proxy.accLocation(nullptr, nullptr, nullptr, nullptr, ChildId(1)) == E_INVALIDARG);
    CHECK(proxy.put_accName(ChildId(1), nullptr) == E_INVALIDARG);
    CHECK(host.Take(WM_COMMAND).empty());

    const UniqueInterface<CZorUIAccProxy> bare{new CZorUIAccProxy};
    BSTR name = nullptr;
    CHECK(bare->get_accName(ChildId(CHILDID_SELF), &name) == E_FAIL);
    CHECK(bare->get_accName(ChildId(5), &name) == S_OK);
    CHECK(bare->accSelect(SELFLAG_TAKEFOCUS, ChildId(5)) == S_OK);
    CHECK(bare->get_accSelection(&role) == E_INVALIDARG);
    CHECK(bare->get_accParent(&child) == CO_E_OBJNOTCONNECTED);
}

TEST_CASE("a client selects and renames and presses items") {
    HostWindow host;
    Slider slider{host};
    const ScreenReader reader{slider};
    WinEventLog events;

    CHECK(reader->accSelect(SELFLAG_TAKESELECTION, ChildId(1)) == S_OK);
    CHECK(slider.HasFocus());
    events.Take(EVENT_OBJECT_FOCUS, slider);
    slider.items->SetFocused(TRUE);
    CHECK(reader->accSelect(SELFLAG_TAKEFOCUS, ChildId(3)) == S_OK);
    CHECK(events.Take(EVENT_OBJECT_SELECTION, slider) == Ids{1, 3});
    CHECK(events.Take(EVENT_OBJECT_FOCUS, slider) == Ids{CHILDID_SELF, 3});
    CHECK(reader.State(1) == 0);
    CHECK(reader.State(3) == (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED));
    VARIANT selection{};
    reader->get_accSelection(&selection);
    CHECK(selection.lVal == 3);

    const BSTR text = ::SysAllocString(L"Knob");
    CHECK(reader->put_accName(ChildId(2), text) == S_OK);
    CHECK(reader->put_accValue(ChildId(1), text) == S_OK);
    ::SysFreeString(text);
    CHECK(reader.Name(2) == L"Knob");
    CHECK(reader.Value(1) == L"Knob");
    CHECK(events.Take(EVENT_OBJECT_NAMECHANGE, slider) == Ids{2});
    CHECK(events.Take(EVENT_OBJECT_VALUECHANGE, slider) == Ids{1});

    CHECK(reader->accDoDefaultAction(ChildId(3)) == S_OK);
    const auto commands = host.Take(WM_COMMAND);
    REQUIRE(commands.size() == 1);
    CHECK(commands[0].wParam == 3);
    CHECK(commands[0].Control() == slider.m_hWnd);
}

TEST_CASE("the focus stays with its item and a deleted item is gone before its event") {
    HostWindow host;
    Slider slider{host};
    CZorCustomAccControl& items = *slider.items;
    WinEventLog events;

    items.SetAccFocus(2);
    items.DeleteAccItem(0);
    items.DeleteAccItem(7);
    CHECK(items.GetFocusIndex() == 1);
    items.DeleteAccItem(items.GetFocusAccItem());
    CHECK(items.GetFocusIndex() == -1);
    items.AddAccItem();
    CHECK(events.Take(EVENT_OBJECT_DESTROY, slider) == Ids{1, 2});
    CHECK(events.Take(EVENT_OBJECT_CREATE, slider) == Ids{2});

    Ids countsSeen;
    events.onEvent = [&](DWORD, LONG) { countsSeen.push_back(items.GetAccItemCount()); };
    items.DeleteAllAccItems();
    CHECK(events.Take(EVENT_OBJECT_DESTROY, slider) == Ids{2, 1});
    CHECK(countsSeen == Ids{1, 0});
}

TEST_CASE("the item list and its proxy may die in either order and so may their copies") {
    HostWindow host;
    Slider slider{host};
    BSTR name = nullptr;
    LONG edge = 0;

    SUBCASE("the list first") {
        slider.items.reset();
        CHECK(slider.proxy->get_accName(ChildId(1), &name) == RPC_E_DISCONNECTED);
        CHECK(slider.proxy->accSelect(SELFLAG_TAKEFOCUS, ChildId(9)) == RPC_E_DISCONNECTED);
        CHECK(slider.proxy->accLocation(&edge, &edge, &edge, &edge, ChildId(9)) == RPC_E_DISCONNECTED);
    }
    SUBCASE("the proxy first") {
        const ScreenReader successor{new CZorUIAccProxy(*slider.proxy)};
        slider.proxy.reset();
        CHECK(successor.Name(2) == L"Thumb");
        slider.items.reset();
        CHECK(successor.Name() == L"Volume");
        CHECK(successor.ChildCount() == 0);
    }
    SUBCASE("a copy of the list") {
        CHECK(CZorCustomAccControl{*slider.items}.GetAccItemCount() == 0);
        CHECK(ScreenReader{slider}.Name(3) == L"More");
    }
}

#include "support/screen_reader.h"
#include "support/testing.h"

#include <zorui/access/accessible_control.h>
#include <zorui/access/accessible_object.h>

namespace {

using Ids = std::vector<LONG>;
using Names = std::vector<std::wstring>;

constexpr int kOpen = 1;
constexpr int kSave = 3;
constexpr int kMore = 500;
constexpr RECT kSaveBounds{30, 0, 60, 20};

/// Three items whose ids are not their positions; "Save" is disabled and "More" hidden.
class Strip : public CWindowImpl<>, public CZorUIAccControl {
public:
    Strip() : CZorUIAccControl(this) {}
    explicit Strip(HWND parent) : Strip() { Create(parent, {10, 10, 210, 40}); }
    Strip(const Strip& other) : Strip() { *this = other; }
    Strip& operator=(const Strip&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).Chain<CZorUIAccControl>().Handled();
    }

    int UpdateAccName() override {
        constexpr RECT kOpenBounds{0, 0, 30, 20};
        constexpr RECT kMoreBounds{60, 0, 90, 20};
        ++updates;
        SetAccName(L"Strip");
        RemoveAllChildren();
        AddChild(kOpen, L"Open", &kOpenBounds, ROLE_SYSTEM_PUSHBUTTON, TRUE, TRUE);
        AddChild(kSave, L"Save", &kSaveBounds, ROLE_SYSTEM_PUSHBUTTON, TRUE, FALSE);
        AddChild(kMore, L"More", &kMoreBounds, ROLE_SYSTEM_BUTTONDROPDOWN, FALSE, TRUE);
        if (const auto run = afterUpdate) {
            run();
        }
        return -1;
    }

    int GetCurrentFocusID() override { return focusId; }

    void FocusItem(int id) {
        focusId = id;
        Send(ZOR_UM_ACC_FOCUSEVENT);
    }

    int updates = 0;
    int focusId = ZOR_ACC_FOCUS_ON_WINDOW;
    std::function<void()> afterUpdate;
};

/// Logs the changes of children that it is told of, and its own end.
class LoggingView : public CZorUIAccView {
public:
    LoggingView(std::wstring& log, int id) : m_log(log) { SetID(id); }
    ~LoggingView() override { m_log += L"~" + std::to_wstring(GetID()) + L" "; }

    void OnChildChanged(BOOL added, CZorUIAccView*, CZorUIAccView* child) override {
        m_log += std::to_wstring(GetID()) + (added ? L"+" : L"-") + std::to_wstring(child->GetID()) + L" ";
    }

private:
    std::wstring& m_log;
};

struct Reading {
    HWND window;
    Names names;
};

DWORD WINAPI ReadInOwnApartment(void* reading) {
    auto& [window, names] = *static_cast<Reading*>(reading);
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (const ScreenReader reader{window}) {
        names = reader.ChildNames();
    }
    ::CoUninitialize();
    return 0;
}

ULONG ReferencesOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

} // namespace

TEST_CASE("a screen reader reads a control and its items") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};
    REQUIRE(reader);

    CHECK(reader.Object() == ScreenReader{strip}.Object());
    CHECK(reader.Name() == L"Strip");
    CHECK(reader.Role() == ROLE_SYSTEM_WINDOW);
    CHECK(reader.Location() == strip.WindowRect());
    CHECK(reader.ChildCount() == 3);
    CHECK(reader.ChildNames() == Names{L"Open", L"Save", L"More"});
    CHECK(reader.Role(kMore) == ROLE_SYSTEM_BUTTONDROPDOWN);
    CHECK(reader.Location(kSave) == strip.ToScreen(kSaveBounds));
    CHECK(reader.Child(kOpen).Name() == L"Open");
    CHECK(reader.Child(CHILDID_SELF).Object() == reader.Object());
    CHECK(reader.Parent());
    CHECK(reader.Parent().Object() != reader.Object());
}

TEST_CASE("a screen reader in another apartment reads through marshalled objects") {
    HostWindow host;
    Strip strip{host};
    Reading reading{strip, {}};

    const UniqueKernelHandle thread{::CreateThread(nullptr, 0, ReadInOwnApartment, &reading, 0, nullptr)};
    REQUIRE(WaitUntil([&] { return ::WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0; }));
    CHECK(reading.names == Names{L"Open", L"Save", L"More"});
}

TEST_CASE("the state follows the item and the window") {
    constexpr DWORD kPlain = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_DEFAULT;
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};

    CHECK(reader.State() == kPlain);
    CHECK(reader.State(kOpen) == kPlain);
    CHECK(reader.State(kSave) == (kPlain | STATE_SYSTEM_UNAVAILABLE));
    CHECK(reader.State(kMore) == (kPlain | STATE_SYSTEM_INVISIBLE));

    strip.EnableWindow(FALSE);
    strip.ShowWindow(SW_HIDE);
    CHECK(reader.State(kOpen) == (kPlain | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE));
    strip.EnableWindow(TRUE);
    strip.ShowWindow(SW_SHOW);
    CHECK(reader.State() == kPlain);
}

TEST_CASE("a hit test finds the visible item under the point") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};

    const struct {
        int x;
        std::wstring name;
    } cases[] = {{0, L"Open"}, {29, L"Open"}, {30, L"Save"}, {70, L"Strip"}, {199, L"Strip"}, {200, L""}};
    for (const auto& [x, name] : cases) {
        CHECK(reader.NameAt(strip.ToScreen(POINT{x, 5})) == name);
    }
}

TEST_CASE("one item at a time has the focus and each move is announced") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};
    CHECK_FALSE(reader.Focus());

    strip.SetFocus();
    CHECK(reader.HasState(STATE_SYSTEM_FOCUSED));
    CHECK_FALSE(reader.HasState(STATE_SYSTEM_FOCUSED, kOpen));

    WinEventLog events;
    strip.FocusItem(kOpen);
    strip.FocusItem(kMore);
    CHECK(reader.Focus() == kMore);
    CHECK_FALSE(reader.HasState(STATE_SYSTEM_FOCUSED, kOpen));
    strip.FocusItem(77);
    strip.FocusItem(ZOR_ACC_FOCUS_ON_WINDOW);
    strip.SetFocusedChild(kSave);
    strip.SetFocusedChild(77);
    CHECK(events.Take(EVENT_OBJECT_FOCUS, strip) == Ids{kOpen, kMore, CHILDID_SELF, kSave, CHILDID_SELF});
    CHECK(reader.Focus() == kSave);

    host.SetFocus();
    CHECK_FALSE(reader.HasState(STATE_SYSTEM_FOCUSED));
    CHECK_FALSE(reader.HasState(STATE_SYSTEM_FOCUSED, kSave));

    strip.focusId = kOpen;
    strip.SetFocus();
    CHECK(reader.Focus() == kOpen);
}

TEST_CASE("the focus is followed down into an item with items of its own") {
    HostWindow host;
    Strip strip{host};
    auto* const inner = new CZorUIAccView;
    inner->SetID(9);
    strip.GetView(kOpen)->AddChild(inner);
    strip.SetFocus();
    strip.FocusItem(kOpen);
    strip.FocusItem(9);

    VARIANT focus{};
    REQUIRE(ScreenReader { strip } -> get_accFocus(&focus) == S_OK);
    REQUIRE(focus.vt == VT_DISPATCH);
    const ScreenReader open{focus.pdispVal};
    CHECK(open.Focus() == 9);
    CHECK(open.Child(9).Focus() == CHILDID_SELF);
}

TEST_CASE("items are rebuilt on resizing and clicking and on request") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};
    const ScreenReader oldItem = reader.Child(kOpen);
    strip.updates = 0;

    strip.MoveWindow({0, 0, 50, 50});
    CHECK(reader.Location() == strip.WindowRect());
    Click(strip, {5, 5});
    strip.Send(ZOR_UM_ACC_UPDATENAME);
    strip.Send(ZOR_UM_ACC_FOCUSEVENT);
    CHECK(strip.updates == 3);

    LONG count = 0;
    CHECK(oldItem->get_accChildCount(&count) == E_FAIL);
}

TEST_CASE("navigation moves by position") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};

    const struct {
        LONG direction;
        LONG start;
        HRESULT status;
        std::wstring name;
    } cases[] = {
        {NAVDIR_LASTCHILD, CHILDID_SELF, S_OK, L"More"},
        {NAVDIR_RIGHT, kOpen, S_OK, L"Save"},
        {NAVDIR_DOWN, kSave, S_OK, L"More"},
        {NAVDIR_UP, kMore, S_OK, L"Save"},
        {NAVDIR_NEXT, kMore, S_FALSE, L""},
        {NAVDIR_PREVIOUS, kOpen, S_FALSE, L""},
        {NAVDIR_NEXT, 2, E_INVALIDARG, L""},
        {NAVDIR_NEXT, CHILDID_SELF, E_FAIL, L""},
        {NAVDIR_FIRSTCHILD, kOpen, E_INVALIDARG, L""},
        {NAVDIR_MIN, kOpen, E_INVALIDARG, L""},
        {NAVDIR_MAX, CHILDID_SELF, E_INVALIDARG, L""},
    };
    for (const auto& [direction, start, status, name] : cases) {
        VARIANT end = ChildId(99);
        CHECK(reader->accNavigate(direction, ChildId(start), &end) == status);
        REQUIRE(end.vt == (status == S_OK ? VT_DISPATCH : VT_EMPTY));
        if (status == S_OK) {
            CHECK(ScreenReader{end.pdispVal}.Name() == name);
        }
    }
}

TEST_CASE("texts come from the right view and a missing one leaves no garbage") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};
    strip.SetAccDescription(L"Tools");
    strip.SetAccKeyboardShortcut(L"Alt+T");
    strip.GetView(kSave)->SetAccValue(L"off");
    strip.GetView(kSave)->SetAccDefaultAction(L"Press");
    strip.GetView(kOpen)->SetAccName(nullptr);

    const struct {
        decltype(&IAccessible::get_accName) getter;
        LONG id;
        HRESULT status;
        std::wstring text;
    } cases[] = {
        {&IAccessible::get_accName, kOpen, S_FALSE, L""},
        {&IAccessible::get_accName, 2, S_FALSE, L""},
        {&IAccessible::get_accName, -1, S_FALSE, L""},
        {&IAccessible::get_accValue, kSave, S_OK, L"off"},
        {&IAccessible::get_accValue, kOpen, E_NOTIMPL, L""},
        {&IAccessible::get_accValue, 2, E_FAIL, L""},
        {&IAccessible::get_accDescription, kSave, S_OK, L"Tools"},
        {&IAccessible::get_accKeyboardShortcut, 77, S_OK, L"Alt+T"},
        {&IAccessible::get_accDefaultAction, kSave, S_OK, L"Press"},
        {&IAccessible::get_accDefaultAction, CHILDID_SELF, S_FALSE, L""},
        {&IAccessible::get_accHelp, CHILDID_SELF, E_NOTIMPL, L""},
    };
    for (const auto& [getter, id, status, text] : cases) {
        wchar_t garbage[] = L"garbage";
        BSTR answer = garbage;
        CHECK((reader.Object()->*getter)(ChildId(id), &answer) == status);
        REQUIRE((answer != nullptr) == (status == S_OK));
        CHECK(std::wstring{answer ? answer : L""} == text);
        ::SysFreeString(answer);
    }

    VARIANT answer = ChildId(99);
    VARIANT notAnId = ChildId(kOpen);
    notAnId.vt = VT_UI4;
    CHECK(reader->get_accRole(ChildId(-3), &answer) == S_FALSE);
    CHECK(answer.vt == VT_EMPTY);
    CHECK(reader->get_accRole(notAnId, &answer) == E_INVALIDARG);
    CHECK(reader->get_accRole(VARIANT{}, &answer) == S_OK);
    CHECK(reader->get_accState(VARIANT{}, nullptr) == E_INVALIDARG);
    CHECK(reader->accDoDefaultAction(ChildId(77)) == S_OK);
}

TEST_CASE("a scripting client reads properties by name") {
    HostWindow host;
    Strip strip{host};
    const ScreenReader reader{strip};

    wchar_t property[] = L"accChildCount";
    LPOLESTR names[] = {property};
    DISPID member = 0;
    REQUIRE(reader->GetIDsOfNames(IID_NULL, names, 1, 0, &member) == S_OK);
    DISPPARAMS none{};
    VARIANT count{};
    CHECK(reader->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &count, nullptr, nullptr) == S_OK);
    CHECK(count.lVal == 3);
}

TEST_CASE("a client gets one reference and may keep it beyond the control's life") {
    HostWindow host;
    auto strip = std::make_unique<Strip>(host);
    const ScreenReader reader{*strip};

    const ULONG references = ReferencesOf(reader.Object());
    CHECK(reader.Child(kOpen).Parent().Object() == reader.Object());
    CHECK(ReferencesOf(reader.Object()) == references);

    strip.reset();
    BSTR name = nullptr;
    CHECK(reader->get_accName(ChildId(CHILDID_SELF), &name) == E_FAIL);
    CHECK(ReferencesOf(reader.Object()) == 1);
}

TEST_CASE("new controls probe for a client until one answers") {
    HostWindow host;
    WinEventLog events;
    Strip first{host};
    // The flag lasts for the process, and so beyond the first run of this case.
    CHECK(events.Take(EVENT_SYSTEM_ALERT, first, ZOR_OBJID_CLIENT_PROBE).size() == (first.IsClientDetected() ? 0 : 1));

    CHECK(first.Send(WM_GETOBJECT, 0, OBJID_WINDOW) == 0);
    CHECK(first.Send(WM_GETOBJECT, 0, ZOR_OBJID_CLIENT_PROBE) == 0);
    const Strip second{host};
    CHECK(second.IsClientDetected());
    CHECK(events.Take(EVENT_SYSTEM_ALERT, second, ZOR_OBJID_CLIENT_PROBE).empty());
}

TEST_CASE("events without a view take the twenty negative ids in turn") {
    Strip strip;
    for (int turn = 0; turn < 21; ++turn) {
        CHECK(strip.AcquireChildID(nullptr) == -(turn % 20 + 1));
    }
    CHECK(strip.GetAccView(-21) == nullptr);
}

TEST_CASE("a control may be deleted while it refreshes its names") {
    HostWindow host;
    auto strip = std::make_unique<Strip>(host);
    const CWindow window = *strip;
    WinEventLog events;
    strip->afterUpdate = [&] { strip.reset(); };

    window.Send(WM_LBUTTONDOWN);
    CHECK(strip == nullptr);
    CHECK(events.Take(EVENT_OBJECT_FOCUS, window).empty());
}

TEST_CASE("a copy of a control has its properties and a tree of its own") {
    HostWindow host;
    Strip strip{host};
    strip.SetAccRole(ROLE_SYSTEM_TOOLBAR);
    const ScreenReader reader{strip};
    {
        Strip copy = strip;
        CHECK(copy.GetAccRole() == ROLE_SYSTEM_TOOLBAR);
        CHECK_FALSE(copy.HasChildren());
        CHECK(copy.GetOwnerWindow() == nullptr);
        CHECK(copy.GetAccessibleObject() != strip.GetAccessibleObject());
    }
    CHECK(reader.Name(kSave) == L"Save");
}

TEST_CASE("views tell their ancestors of changes and delete only what they own") {
    std::wstring log;
    LoggingView kept{log, 4};
    kept.SetParentOwned(FALSE);
    {
        LoggingView root{log, 1};
        auto* const branch = new LoggingView{log, 2};
        auto* const leaf = new LoggingView{log, 3};
        root.AddChild(branch, 7);
        branch->AddChild(leaf);
        branch->AddChild(&kept, -1);
        CHECK(branch->GetIndexOfChild(&kept) == 0);
        CHECK(root.GetView(3) == leaf);
        CHECK(std::exchange(log, {}) == L"1+2 2+3 1+3 2+4 1+4 ");

        root.AddChild(nullptr);
        leaf->AddChild(&root);
        root.DeleteChild(leaf, TRUE);
        CHECK(log.empty());

        root.AddChild(leaf);
        root.DeleteChild(leaf, TRUE);
        CHECK(std::exchange(log, {}) == L"2-3 1-3 1+3 1-3 ~3 ");
    }
    CHECK(log == L"~1 ~2 ");
    CHECK(kept.GetAccParent() == nullptr);
}

#include "soak/mixin_host.h"
#include "support/screen_reader.h"

#include <zorui/access/accessible_control.h>
#include <zorui/access/accessible_object.h>
#include <zorui/access/accessible_proxy.h>
#include <zorui/access/keyboard_hook.h>
#include <zorui/access/navigation_container.h>
#include <zorui/access/navigation_objects.h>

using namespace soak;
using namespace zorui;

namespace {

constexpr int kItemCount = 4;

RECT ItemBounds(int id) {
    return RectAt({40 * (id - 1), 0}, {40, 20});
}

/// Asks what a screen reader asks. Returns the object that the answer holds, if any.
UniqueInterface<IAccessible> Question(IAccessible& object, Dice& d) {
    const VARIANT child = testing::ChildId(d.Index());
    VARIANT answer{};
    const auto text = [&](auto getter) { answer.vt = (object.*getter)(child, &answer.bstrVal) == S_OK ? VT_BSTR : 0; };
    RECT bounds{};
    Pick(
        d, [&] { text(&IAccessible::get_accName); }, [&] { text(&IAccessible::get_accValue); },
        [&] { text(&IAccessible::get_accDescription); }, [&] { object.get_accState(child, &answer); },
        [&] { object.get_accRole(child, &answer); }, [&] { object.get_accFocus(&answer); },
        [&] { object.accNavigate(d.Between(NAVDIR_MIN, NAVDIR_MAX), child, &answer); },
        [&] { object.accHitTest(d.Between(50, 250), d.Between(50, 90), &answer); },
        [&] { object.accLocation(&bounds.left, &bounds.top, &bounds.right, &bounds.bottom, child); },
        [&] { object.accSelect(d.Index(), child); }, [&] { object.accDoDefaultAction(child); });

    void* found = nullptr;
    if (answer.vt == VT_DISPATCH) {
        answer.pdispVal->QueryInterface(IID_IAccessible, &found);
    }
    ::VariantClear(&answer);
    return UniqueInterface<IAccessible>{static_cast<IAccessible*>(found)};
}

struct ReadableHost : MixinHost<CZorUIAccControl> {
    int UpdateAccName() override {
        RemoveAllChildren();
        for (int id = 1; id <= kItemCount; ++id) {
            const RECT bounds = ItemBounds(id);
            AddChild(id, L"Item", &bounds, ROLE_SYSTEM_PUSHBUTTON, TRUE, TRUE);
        }
        GetParent().Send(WM_APP);
        return 0;
    }
    int GetCurrentFocusID() override { return focusId; }

    int focusId = 1;
    UniqueInterface<IAccessible> heldByReader; ///< Often that of a view that is long gone.
};

void Poke(ReadableHost& host, Dice& d) {
    CZorUIAccView* const item = host.GetView(d.Index());
    CZorUIAccView& view = item ? *item : host;
    CZorUIAccView* const other = host.GetView(d.Index());
    const auto read = [&] {
        if (auto found =
                Question(host.heldByReader && d.Flag() ? *host.heldByReader : *view.GetAccessibleObject(), d)) {
            host.heldByReader = std::move(found);
        }
    };
    Pick(
        d, read, read, read, read, [&] { host.focusId = d.Index(); }, [&] { host.SetFocusedChild(d.Index()); },
        [&] { host.Send(ZOR_UM_ACC_UPDATENAME); }, [&] { host.Send(ZOR_UM_ACC_FOCUSEVENT, 0, d.Flag()); },
        [&] { view.AddChild(other, d.Index()); }, [&] { view.DeleteChild(other, TRUE); },
        [&] { view.SetAccName(d.TextOrNull()); });
}

struct ProxiedHost : CWindowImpl<> {
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return proxy && proxy->ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }

    std::unique_ptr<CZorCustomAccControl> items;
    UniqueInterface<CZorUIAccProxy> proxy;
};

void SetUp(ProxiedHost& host, HWND parent, Dice&) {
    host.Create(parent, kBounds);
    host.items = std::make_unique<CZorCustomAccControl>(host);
    host.proxy.reset(new CZorUIAccTrackBarProxy(host, host.items.get()));
    host.items->SetProxy(host.proxy.get());
    for (int id = 1; id <= kItemCount; ++id) {
        const RECT bounds = ItemBounds(id);
        host.items->AddAccItem()->SetRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
    }
}

void Poke(ProxiedHost& host, Dice& d) {
    if (host.proxy) {
        Question(*host.proxy, d);
    }
    if (CZorCustomAccControl* const items = host.items.get()) {
        Pick(
            d, [&] { items->AddAccItem()->SetAccName(d.TextOrNull()); }, [&] { items->DeleteAccItem(d.Index()); },
            [&] { items->SetAccFocus(d.Index()); }, [&] { items->SetFocused(d.Flag()); });
    }
    if (d.OneIn(20)) {
        d.Flag() ? host.items.reset() : host.proxy.reset();
    }
}

using Group = MixinHost<CZorUIKeyboardNavigateContainerTABMap>;

/// Stops and a nested group under the keyboard hook, with a manager for F6.
struct NavigatedHost : Group {
    NavigatedHost() { InstallKeyboardHook(); }
    ~NavigatedHost() override { UninstallKeyboardHook(); }

    Group inner;
    CZorUIKeyboardNavigateObjMgrF6 panes;
};

void AddStop(Group& group, int id) {
    group.AddItem(
        CreateWindowOfClass(L"STATIC", {group, ItemBounds(id), L"Stop", kChildWindowStyle | WS_TABSTOP, 0, id}));
}

void SetUp(NavigatedHost& host, HWND parent, Dice&) {
    host.Create(parent, kBounds);
    host.RemoveAllItems();
    host.inner.Create(host, {0, 30, 200, 60});
    host.inner.RemoveAllItems();
    host.AddItem(host.inner);
    host.panes.RemoveAllObj(TRUE);
    host.panes.AddObj(host.inner);
    for (int id = 1; id <= kItemCount; ++id) {
        AddStop(host, id);
        AddStop(host.inner, id);
        host.panes.AddObj(host.GetDlgItem(id));
    }
    host.panes.EnableNavigate(TRUE);
}

void Poke(NavigatedHost& host, Dice& d) {
    Group& group = d.Flag() ? host : host.inner;
    const CWindow stop = d.OneIn(5) ? CWindow{group.m_hWnd} : group.GetDlgItem(d.Index());
    const auto pressKey = [&] {
        const MSG keyDown{stop, WM_KEYDOWN, d.OneOf<WPARAM>({VK_TAB, VK_F6, VK_ESCAPE}), 0, 0, {}};
        PreTranslateKeyMessage(&keyDown);
    };
    Pick(
        d, pressKey, pressKey, pressKey, [&] { group.SetFlags(d.Flag()); },
        [&] { group.Send(ZOR_UM_KBNAV_INSERTWINDOW, d.Index(), stop.m_hWnd); }, [&] { group.RemoveItem(stop); },
        [&] { group.SetRestoreFocusWindow(stop); }, [&] { group.FocusFirstItem(); }, [&] { group.ValidateFocus(); },
        [&] { group.Send(WM_ACTIVATE, d.Flag()); }, [&] { stop.ShowWindow(d.Flag() ? SW_SHOWNA : SW_HIDE); },
        [&] { host.panes.AddObj(stop); }, [&] { host.panes.RemoveObj(stop); }, [&] { host.panes.FocusNext(stop); },
        [&] { host.panes.FocusCurrent(stop); });
}

using ActionHost = MixinHost<CZorUIKeyboardActionMap>;
using RestoringHost = MixinHost<CZorUIKeyboardRestorePopupWindow>;

void Poke(ActionHost& host, Dice&) {
    host.Send(WM_KEYDOWN, VK_SPACE);
}

void Poke(RestoringHost& host, Dice& d) {
    host.Send(WM_ACTIVATE, d.Flag());
}

constexpr auto kPlain = [](auto& host, HWND parent, Dice&) { host.Create(parent, kBounds); };

const Subject<ReadableHost> readable{"mixin CZorUIAccControl", kPlain, Poke};
const Subject<ProxiedHost> proxied{"mixin CZorUIAccProxy", SetUp, Poke};
const Subject<NavigatedHost> navigated{"mixin CZorUIKeyboardNavigateContainerMap", SetUp, Poke};
const Subject<ActionHost> action{"mixin CZorUIKeyboardActionMap", kPlain, Poke};
const Subject<RestoringHost> restoring{"mixin CZorUIKeyboardRestorePopupWindow", kPlain, Poke};

} // namespace

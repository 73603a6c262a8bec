/*
 * Checks how the container loads a component module, makes its instance and releases both, and how
 * a component window fills its target. The sample modules write one letter to a shared log for
 * each entry called, so the log shows which entries ran and in what order.
 */
#include "support/testing.h"

#include <zorui/core/components/component_container.h>
#include <zorui/core/components/component_window.h>

namespace {

constexpr wchar_t kComplete[] = L"component_complete.dll";
constexpr wchar_t kWithoutRx[] = L"component_without_rx.dll";
constexpr wchar_t kWithoutDelete[] = L"component_without_kv_delete.dll";

} // namespace

TEST_CASE("component: the container picks its entries and always unloads the module") {
    // Capitals stand for creation and small letters for deletion. RXNewInstance is preferred to
    // KVNewInstance, and both pair with KVDeleteInstance; the second kind uses the LMT entries.
    // Without KVDeleteInstance, the first kind must fail before it creates anything, so its log
    // stays empty.
    const struct {
        const wchar_t* path;
        bool secondKind;
        std::string calls;
    } cases[] = {{kComplete, false, "Rk"},
                 {kWithoutRx, false, "Kk"},
                 {kWithoutDelete, true, "Ll"},
                 {kWithoutDelete, false, ""},
                 {L"no_such_component.dll", false, ""}};

    for (const auto& [path, secondKind, calls] : cases) {
        // Zeroed, because an entry finds the place for its letter by the length of the string.
        char log[8]{};
        {
            CZorUIComponentContainer container;
            if (secondKind) {
                container.SetFactoryKind();
            }
            CHECK(container.LoadUIComponent(log, path) == !calls.empty());
            CHECK(container.GetModule() == ::GetModuleHandleW(path));
            CHECK(container.GetInstance() == (calls.empty() ? nullptr : static_cast<void*>(log)));
        }
        // Read after the scope, since the container's destructor adds the last letter.
        CHECK(std::string{log} == calls);
        CHECK(!::GetModuleHandleW(path));
    }
}

TEST_CASE("component: loading releases the previous one, and a copy holds none") {
    char log[8]{};
    CZorUIComponentContainer container;
    container.LoadUIComponent(log, kComplete);
    CHECK(!CZorUIComponentContainer{container}.GetModule());
    // A null path fails and leaves the loaded component alone: the log has no "k" yet.
    CHECK(!container.LoadUIComponent(log, nullptr));
    CHECK(std::string{log} == "R");

    // With a null argument the entry returns null, and loading still succeeds. The "k" comes from
    // the release of the previous component.
    CHECK(container.LoadUIComponent(nullptr, kWithoutRx));
    CHECK(std::string{log} == "Rk");
    CHECK(!::GetModuleHandleW(kComplete));
    CHECK(container.ReleaseUIComponent());
    CHECK(!container.ReleaseUIComponent());
}

TEST_CASE("component: a mounted window follows the size of its target") {
    HostWindow target{HostWindow::kKeepsNotifications, {400, 300}};
    CZorUIComponentWnd window;
    CHECK(!window.MountIn(nullptr));
    REQUIRE(window.MountIn(target));
    CHECK(window.HasStyle(kChildWindowStyle));
    CHECK(window.RectInParent() == RECT{0, 0, 400, 300});

    target.MoveWindow({10, 10, 510, 310});
    // Waits, so the window may follow the target some time after the move: 510 - 10 = 500 wide and
    // 310 - 10 = 300 high.
    CHECK(WaitUntil([&] { return window.RectInParent() == RECT{0, 0, 500, 300}; }));
}

#include "mixin_host.h"

#include <zorui/core/mixins/flash_window_map.h>

namespace {

constexpr UINT kNever = 1'000'000;
constexpr UINT kOwnTimer = 77;

struct Flasher : MixinHost<CZorFlashWndMap> {
    explicit Flasher(HWND parent) { Create(parent, {0, 0, 10, 10}); }

    std::vector<int> TakeFrames() {
        std::vector<int> frames;
        for (const Message& message : Take(ZOR_UM_FLASH_FRAME)) {
            frames.push_back(message.WParamAs<int>());
        }
        return frames;
    }
};

} // namespace

TEST_CASE("mixin: a flash runs its passes on its own timer and then stops it") {
    HostWindow parent;
    Flasher host{parent};
    CHECK(!host.Start(10, 0));
    CHECK(host.Start(kNever, INT_MAX));
    host.Stop();
    host.Take(ZOR_UM_FLASH_STOPPED);
    CHECK(host.Start(10, 3, nullptr, 2, kOwnTimer));
    CHECK(WaitUntil([&] { return !host.IsFlashing(); }));
    PumpMessages();

    CHECK(host.TakeFrames() == std::vector{0, 1, 2, 0, 1, 2});
    CHECK(parent.Take(ZOR_UM_FLASH_FRAMEPARENT).size() == 6);
    const auto stops = host.Take(ZOR_UM_FLASH_STOPPED);
    REQUIRE(stops.size() == 1);
    CHECK(stops[0].WParamAs<int>() == ZOR_FLASH_NOFRAME);
    CHECK(stops[0].lParam == kOwnTimer);
    CHECK(!host.KillTimer(kOwnTimer));
}

TEST_CASE("mixin: a flash of no passes runs until it is stopped on a final frame") {
    HostWindow parent;
    Flasher host{parent};
    const int frames[] = {8, 9};
    host.Start(kNever, 2, frames, 0);
    host.Tick(kOwnTimer);
    host.Tick(ZOR_FLASH_DEFAULTTIMER, 5);
    CHECK(host.Stop(4));
    CHECK(!host.Stop(4));
    host.Tick(ZOR_FLASH_DEFAULTTIMER);

    CHECK(host.TakeFrames() == std::vector{8, 9, 8, 9, 8, 4});
    CHECK(host.Take(ZOR_UM_FLASH_STOPPED).at(0).wParam == 4);
    PumpMessages();
    CHECK(parent.Take(ZOR_UM_FLASH_FRAMEPARENT).back().Control() == host.m_hWnd);
}

TEST_CASE("mixin: a frame handler may restart the flash, and no other flash ticks inside it") {
    HostWindow parent;
    Flasher host{parent};
    Flasher other{parent};
    other.Start(kNever, 1);
    host.On(ZOR_UM_FLASH_FRAME, [&](Message& message) {
        other.Tick(ZOR_FLASH_DEFAULTTIMER);
        const int frames[] = {5, 6};
        return message.wParam == 0 && host.Start(kNever, 2, frames, 1, kOwnTimer);
    });

    host.Start(kNever, 1);
    host.Tick(ZOR_FLASH_DEFAULTTIMER);
    CHECK(!host.KillTimer(ZOR_FLASH_DEFAULTTIMER));
    host.Tick(kOwnTimer, 3);
    CHECK(host.TakeFrames() == std::vector{0, 5, 6});
    CHECK(other.TakeFrames().empty());

    CHECK(!CZorFlashWndMap{other}.IsFlashing());
    other.DestroyWindow();
    CHECK(!other.IsFlashing());
}

#include "support/testing.h"

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/window_helpers.h>

namespace {

/// A hidden window whose extended style is 0.
class Popup {
public:
    explicit Popup(const wchar_t* className = L"STATIC")
        : m_window(::CreateWindowW(className, L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr)) {}
    ~Popup() { ::DestroyWindow(m_window); }
    operator HWND() const { return m_window; }

    int Opacity() const {
        BYTE alpha = 0;
        return CZorUIHelper::GetLayeredWindowAttributes(m_window, nullptr, &alpha, nullptr) ? alpha : -1;
    }

private:
    HWND m_window;
};

} // namespace

TEST_CASE("the magic flag is one atom, however often it is switched on") {
    CHECK(ZorUI_SetMagicWindowFlag(TRUE));
    CHECK(ZorUI_SetMagicWindowFlag(TRUE));
    CHECK(::FindAtomW(L"ZORUI_SET_MAGIC_FALG"));
    CHECK(ZorUI_SetMagicWindowFlag(FALSE));
    CHECK_FALSE(ZorUI_GetMagicWindowFlag());
    CHECK_FALSE(ZorUI_SetMagicWindowFlag(FALSE));
}

TEST_CASE("a magic window's opacity is its percentage, clamped") {
    const struct {
        int percent;
        int opacity;
    } cases[] = {{50, 127}, {100, 255}, {101, 255}, {-1, 0}};

    for (const auto& [percent, opacity] : cases) {
        const Popup window;
        CHECK(ZorUI_SetMagicWindow(window, percent));
        CHECK(window.Opacity() == opacity);
        CHECK(ZorUI_IsMagicWindow(window));
        ZorUI_ClearMagicWindow(window);
        CHECK_FALSE(ZorUI_IsMagicWindow(window));
    }
    CHECK_FALSE(ZorUI_SetMagicWindow(nullptr, 50));
}

TEST_CASE("only a menu window takes a second opacity") {
    const Popup plain;
    const Popup menu{L"#32768"};
    for (const int percent : {50, 100}) {
        CHECK(ZorUI_SetMagicWindow(plain, percent));
        CHECK(ZorUI_SetMagicWindow(menu, percent));
    }
    CHECK(plain.Opacity() == 127);
    CHECK(menu.Opacity() == 255);
}

TEST_CASE("changing the layered style succeeds whatever the style was, and only for windows") {
    const Popup window;
    for (const BOOL on : {FALSE, TRUE, TRUE, FALSE}) {
        CHECK(CZorUIHelper::AddLayeredStyle(window, on));
        CHECK(CZorUIHelper::IsLayeredWindow(window) == on);
    }
    CHECK_FALSE(CZorUIHelper::AddLayeredStyle(nullptr, FALSE));
    CHECK_FALSE(CZorUIHelper::SetLayeredWindowAttributes(nullptr, 0, 255, LWA_ALPHA));
}

TEST_CASE("UpdateLayeredWindow passes its arguments on") {
    const Popup window;
    CZorUIHelper::AddLayeredStyle(window, TRUE);
    const Canvas picture{{30, 10}};
    POINT position{40, 50};
    POINT origin{};
    SIZE size{30, 10};
    CHECK(
        CZorUIHelper::UpdateLayeredWindow(window, nullptr, &position, &size, picture, &origin, 0, nullptr, ULW_OPAQUE));

    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    CHECK(bounds == RectAt(position, size));
}

TEST_CASE("properties are set and removed on windows only") {
    HostWindow host;
    const HWND window = host;
    CHECK(SetPropWithShellFallback(window, kMeetingProp, PropValue(7)));
    CHECK(::GetPropW(window, L"VelmoraMeeting") == PropValue(7));
    CHECK(RemovePropWithShellFallback(window, kMeetingProp));
    CHECK_FALSE(RemovePropWithShellFallback(window, kMeetingProp));

    host.DestroyWindow();
    CHECK_FALSE(SetPropWithShellFallback(window, kMeetingProp, PropValue()));
}

TEST_CASE("a window's answer to a text query is read within the record") {
    HostWindow host;
    ZorTooltipTextRecord record{};
    CHECK(QueryWindowTextByMessage(host, 0, &record).empty());
    CHECK(QueryWindowTextByMessage(host, 0, nullptr).empty());

    // The host writes as many letters as the item's number, and no terminator.
    host.On(0x1438, [](Message& message) {
        std::fill_n(message.As<ZorTooltipTextRecord>()->text, message.wParam, L'x');
        return LRESULT{TRUE};
    });
    CHECK(QueryWindowTextByMessage(host, 514, &record) == std::wstring(514, L'x'));
    CHECK(QueryWindowTextByMessage(host, 3, &record) == L"xxx");
}

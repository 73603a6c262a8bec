#include "support/testing.h"

#include <zorui/c_api.h>
#include <zorui/core/accessible_lib.h>
#include <zorui/core/libraries.h>
#include <zorui/core/system_info.h>
#include <zorui/toolkit/module.h>

#include <dwmapi.h>

TEST_CASE("each version of Windows has its code") {
    constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
    constexpr DWORD kNT = VER_PLATFORM_WIN32_NT;
    const struct {
        DWORD platform, major, minor;
        int code;
    } cases[] = {{k9x, 4, 0, 3},  {k9x, 4, 10, 4}, {k9x, 4, 90, 5}, {k9x, 4, 1, 0},   {k9x, 5, 0, 0}, {kNT, 3, 51, 2},
                 {kNT, 4, 0, 2},  {kNT, 5, 0, 6},  {kNT, 5, 1, 7},  {kNT, 5, 2, 8},   {kNT, 5, 3, 0}, {kNT, 6, 0, 9},
                 {kNT, 6, 1, 10}, {kNT, 6, 2, 11}, {kNT, 6, 3, 20}, {kNT, 10, 0, 20}, {0, 6, 1, 0}};

    for (const auto& [platform, major, minor, code] : cases) {
        CHECK(OsCodeOf({sizeof(OSVERSIONINFOEXW), major, minor, 0, platform, {}}) == code);
    }
    CHECK(OsCodeOf({sizeof(OSVERSIONINFOW), 5, 1, 0, kNT, {}}) == ZOR_OS_UNKNOWN);
    CHECK(ZorUI_GetOSVersion() >= ZOR_OS_XP);
}

TEST_CASE("composition and Aero follow the window manager") {
    const auto ask = FindExport<decltype(::DwmIsCompositionEnabled)>(GetDwmApiModule(), "DwmIsCompositionEnabled");
    REQUIRE(static_cast<bool>(ask));
    BOOL composed = FALSE;
    ask(&composed);

    CHECK(ZorUI_DwmIsCompositionEnabled() == composed);
    CHECK(ZorUI_IsAeroSupport() >= composed);
    CHECK(CallDwmFlush() != E_FAIL);
    CHECK(ZorUI_DwmEnableNCRender(HostWindow{}, FALSE) != S_FALSE);
}

TEST_CASE("visual styles are switched off only for windows") {
    HostWindow host;
    const HWND window = host;
    CHECK(ZorUI_DisableXPVisualStyle(window) == 0);
    CHECK_FALSE(host.Take(WM_THEMECHANGED).empty());
    host.DestroyWindow();
    CHECK(ZorUI_DisableXPVisualStyle(window) == -1);
}

TEST_CASE("system libraries are not looked for beside the host") {
    CHECK(LoadSystemLibrary(L"version.dll").get());
    CHECK_FALSE(LoadSystemLibrary(L"UILibRes.DLL").get());
}

TEST_CASE("the accessibility loader fails until it is loaded, and each copy holds the module") {
    const HostWindow host;
    const auto create = [&host](const CZorUIAccessibleLib& runtime) {
        void* created = nullptr;
        const HRESULT result = runtime.CreateStdAccessibleObject(host, OBJID_CLIENT, IID_IAccessible, &created);
        const UniqueInterface<IAccessible> object{static_cast<IAccessible*>(created)};
        return result;
    };

    CZorUIAccessibleLib runtime;
    CHECK(create(runtime) == E_FAIL);
    CHECK(runtime.LresultFromObject(IID_IAccessible, 0, nullptr) == E_FAIL);
    REQUIRE(runtime.Init());
    const CZorUIAccessibleLib copy = runtime;
    CHECK(runtime.Free());
    CHECK(runtime.Free());
    CHECK(create(runtime) == E_FAIL);
    CHECK(create(copy) == S_OK);
}

TEST_CASE("the shared accessibility loader comes back after it was destroyed") {
    using Shared = CZorUIAccessibleLibAuto;
    const HostWindow host;
    const HRESULT entered = ::CoInitialize(nullptr);
    Shared::Destroy();
    Shared::Destroy();
    {
        void* found = nullptr;
        REQUIRE(Shared::AccessibleObjectFromWindow(host, OBJID_CLIENT, IID_IAccessible, &found) == S_OK);
        const UniqueInterface<IAccessible> object{static_cast<IAccessible*>(found)};

        const LRESULT reference = Shared::LresultFromObject(IID_IAccessible, 0, object.get());
        REQUIRE(Shared::ObjectFromLresult(reference, IID_IAccessible, 0, &found) == S_OK);
        const UniqueInterface<IAccessible> unpacked{static_cast<IAccessible*>(found)};
        CHECK(unpacked.get() == object.get());
    }
    if (SUCCEEDED(entered)) {
        ::CoUninitialize();
    }
}

// The desktop window manager and visual styles, both loaded on demand.
#include <zorui/core/system_info.h>

#include "core/system/library_lifetime.h"

#include <zorui/c_api.h>
#include <zorui/core/libraries.h>
#include <zorui/toolkit/module.h>

#include <dwmapi.h>
#include <uxtheme.h>

using namespace zorui;

namespace {

constexpr wchar_t kDwmFileName[] = L"dwmapi.dll";

/// The entries are kept with the module, as keyed drawing asks for the composition state at every blit.
struct DwmApi {
    UniqueLibrary module;
    decltype(::DwmIsCompositionEnabled)* isCompositionEnabled = nullptr;
    decltype(::DwmSetWindowAttribute)* setWindowAttribute = nullptr;
    decltype(::DwmFlush)* flush = nullptr;
};

constinit DwmApi g_dwm;

// Returns the shared table, loading the library on first use. If loading fails, the entries stay
// null and the next call tries again, so callers test the entry they need.
const DwmApi& LoadDwm() {
    if (g_dwm.module) {
        return g_dwm;
    }
    if (UniqueLibrary module = LoadSystemLibrary(kDwmFileName)) {
        const HMODULE handle = module.get();
        g_dwm.isCompositionEnabled = FindExport<decltype(::DwmIsCompositionEnabled)>(handle, "DwmIsCompositionEnabled");
        g_dwm.setWindowAttribute = FindExport<decltype(::DwmSetWindowAttribute)>(handle, "DwmSetWindowAttribute");
        g_dwm.flush = FindExport<decltype(::DwmFlush)>(handle, "DwmFlush");
        // A held module marks the table as filled: entries that the library lacks stay null and
        // are not looked up again.
        g_dwm.module = std::move(module);
    }
    return g_dwm;
}

} // namespace

HMODULE GetDwmApiModule() {
    return LoadDwm().module.get();
}

void zorui::FreeDwmApiModule() {
    // Clears the entries together with the module, so that no pointer into the released library
    // remains; the next LoadDwm starts afresh.
    g_dwm = {};
}

HRESULT CallDwmFlush() {
    // The library is not loaded merely to flush. If another part of the process has loaded it,
    // LoadDwm takes a reference of its own, as GetModuleHandleW adds none.
    if (!g_dwm.module && !::GetModuleHandleW(kDwmFileName)) {
        return E_FAIL;
    }
    const auto flush = LoadDwm().flush;
    return flush ? flush() : E_FAIL;
}

BOOL ZorUI_DwmIsCompositionEnabled() {
    const auto isCompositionEnabled = LoadDwm().isCompositionEnabled;
    BOOL enabled = FALSE;
    return isCompositionEnabled && SUCCEEDED(isCompositionEnabled(&enabled)) && enabled;
}

HRESULT ZorUI_DwmEnableNCRender(HWND window, BOOL enable) {
    const auto setWindowAttribute = LoadDwm().setWindowAttribute;
    if (!setWindowAttribute) {
        // S_FALSE passes the SUCCEEDED test, so a caller that must know whether the policy was set
        // has to compare with S_OK.
        return S_FALSE;
    }
    const DWORD policy = enable ? DWMNCRP_ENABLED : DWMNCRP_DISABLED;
    return setWindowAttribute(window, DWMWA_NCRENDERING_POLICY, &policy, sizeof(policy));
}

// Only an invalid window gives -1; a missing theme library or a refused change still gives 0. The
// library reference is held just for this call.
int ZorUI_DisableXPVisualStyle(HWND window) {
    if (!::IsWindow(window)) {
        return -1;
    }
    const UniqueLibrary themes = LoadSystemLibrary(L"uxtheme.dll");
    if (const auto setWindowTheme = FindExport<decltype(::SetWindowTheme)>(themes.get(), "SetWindowTheme")) {
        // No theme has a section of this name, so the window gets none.
        setWindowTheme(window, L" ", L" ");
    }
    return 0;
}

/*
 * Sets up and tears down what the library shares: language, date names, control classes, monitor
 * list, skin, rich edit module, UI style and accessibility loader. InitUILibGlobals and
 * UninitUILibGlobals work as a pair around the saved drag setting and the rich edit module.
 * Neither reports a failed step: both return 0 in any case.
 */
#include <zorui/core/settings.h>

#include "core/startup/locale_settings.h"
#include "core/system/library_lifetime.h"

#include <zorui/c_api.h>
#include <zorui/core/accessible_lib.h>
#include <zorui/core/monitor.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/strings.h>

#include <cstdlib>

using namespace zorui;

namespace {

BOOL g_fullWindowDragAtStartUp = FALSE;
constinit UniqueLibrary g_richEdit;

void InitControlClasses() {
    constexpr DWORD kClasses = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES;
    const INITCOMMONCONTROLSEX controls{sizeof(controls), kClasses};
    ::InitCommonControlsEx(&controls);
}

void LoadDefaultSkin() {
    const std::wstring path = GetUILibResPath();
    if (CZorSkinMgr* skins = GetSkinMgr(); skins && !path.empty()) {
        skins->LoadSkin(path.c_str());
    }
}

void ReadUIStyle(HMODULE resources) {
    // Text that does not begin with a number reads as 0, which then becomes the style.
    SetUIStyle(static_cast<UIStyle>(::_wtoi(LoadResourceString(resources, ZOR_IDS_UI_STYLE).c_str())));
}

void UnloadSkinManager() {
    if (CZorSkinMgr* skins = GetSkinMgr()) {
        skins->Unload();
    }
    FreeSkinMgr();
}

} // namespace

int InitUILibGlobals() {
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &g_fullWindowDragAtStartUp, 0);
    const HMODULE resources = GetUILibResModule();
    if (resources) {
        // Comes before BuildDateNames, so that the adopted language is already current when the
        // names are built.
        AdoptLanguageOf(resources);
    }
    BuildDateNames();
    InitControlClasses();
    CZorUIMonitorList::Instance();
    LoadDefaultSkin();
    // A repeated start-up without a tear-down in between keeps the module that is already held;
    // after a failed load it tries again.
    if (!g_richEdit) {
        g_richEdit = LoadSystemLibrary(L"RICHED20.DLL");
    }
    if (resources) {
        ReadUIStyle(resources);
    }
    CZorUIAccessibleLibAuto::Instance();
    return 0;
}

int UninitUILibGlobals() {
    // Panels switch full-window dragging off while they move; the user's choice is put back in any case.
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, static_cast<UINT>(g_fullWindowDragAtStartUp), nullptr, 0);
    FreeResourceModule();
    FreeDwmApiModule();
    CZorUIMonitorList::Destroy();
    UnloadSkinManager();
    g_richEdit.reset();
    CZorUIAccessibleLibAuto::Destroy();
    return 0;
}

bool zorui::WasFullWindowDragOnAtStartUp() {
    return g_fullWindowDragAtStartUp != FALSE;
}

int ZorUI_Initialize() {
    return 0;
}

void ZorUI_Uninitialize() {}

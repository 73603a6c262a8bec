#include "core/system/user_exports.h"

#include <zorui/c_api.h>
#include <zorui/core/layered_window.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Other modules of the process look the atom up by this very spelling.
constexpr wchar_t kMagicFlagAtom[] = L"ZORUI_SET_MAGIC_FALG";

constexpr int kOpaquePercent = 100;

ATOM g_magicFlag = 0;

bool IsMenuWindow(HWND window) {
    wchar_t className[10]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return std::wstring_view{className} == L"#32768";
}

BYTE OpacityOf(int percent) {
    return static_cast<BYTE>(std::clamp(percent, 0, 100) * 255 / 100);
}

} // namespace

BOOL ZorUI_SetMagicWindowFlag(BOOL on) {
    if (on) {
        if (!g_magicFlag) {
            g_magicFlag = ::AddAtomW(kMagicFlagAtom);
        }
        return ZorUI_GetMagicWindowFlag();
    }
    if (!g_magicFlag) {
        return FALSE;
    }
    ::DeleteAtom(std::exchange(g_magicFlag, ATOM{0}));
    return TRUE;
}

BOOL ZorUI_GetMagicWindowFlag() {
    return ::FindAtomW(kMagicFlagAtom) != 0;
}

BOOL ZorUI_SetMagicWindow(HWND window, int percent) {
    if (ZorUI_GetOSVersion() < ZOR_OS_2000 || !::IsWindow(window)) {
        return FALSE;
    }
    // The system reuses its menu windows, so they take the opacity of each menu anew.
    if (ZorUI_IsMagicWindow(window) && !IsMenuWindow(window)) {
        return TRUE;
    }
    // A layered window without attributes would not show, so the style waits until they can be set.
    if (!zorui::FindUserExport<decltype(::SetLayeredWindowAttributes)>("SetLayeredWindowAttributes")) {
        return FALSE;
    }
    return CZorUIHelper::AddLayeredStyle(window, TRUE) &&
           CZorUIHelper::SetLayeredWindowAttributes(window, 0, OpacityOf(percent), LWA_ALPHA);
}

BOOL ZorUI_IsMagicWindow(HWND window) {
    return CZorUIHelper::IsLayeredWindow(window);
}

void ZorUI_ClearMagicWindow(HWND window) {
    CZorUIHelper::AddLayeredStyle(window, FALSE);
}

void zorui::SetOpaqueMagic(HWND window, bool magic) {
    if (!magic) {
        ZorUI_ClearMagicWindow(window);
    } else if (!ZorUI_IsMagicWindow(window)) {
        ZorUI_SetMagicWindow(window, kOpaquePercent);
    }
}

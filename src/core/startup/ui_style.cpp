/*
 * Holds the one shared UI style and answers whether the system's style is in use: yes under
 * kSystemAlways, under kSystemOnVista from Windows Vista on, otherwise no.
 */
#include <zorui/core/settings.h>

#include <zorui/c_api.h>

#include <utility>

using namespace zorui;

namespace {

UIStyle g_style = UIStyle::kClassic;

} // namespace

UIStyle zorui::SetUIStyle(UIStyle style) {
    return std::exchange(g_style, style);
}

BOOL IsUISystemStyleOnVista() {
    return g_style == UIStyle::kSystemOnVista;
}

BOOL IsUISystemStyleAlways() {
    return g_style == UIStyle::kSystemAlways;
}

BOOL IsUseSystemStyleInternal() {
    return IsUISystemStyleAlways() || (IsUISystemStyleOnVista() && ZorUI_GetOSVersion() >= ZOR_OS_VISTA);
}

BOOL ZorUI_IsUseSystemStyle() {
    return IsUseSystemStyleInternal();
}

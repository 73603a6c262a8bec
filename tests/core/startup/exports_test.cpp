#include "support/testing.h"

#include <zorui/toolkit/module.h>

#include <cstdint>
#include <iterator>

namespace {

// Hosts import the C functions by ordinal, so each keeps its number for good.
constexpr const char* kCFunctions[] = {
    "ZorUI_Initialize",
    "ZorUI_Uninitialize",
    "ZorUI_DisableXPVisualStyle",
    "ZorUI_GetOSVersion",
    "ZorUI_GetCharSet",
    "ZorUI_SetMagicWindowFlag",
    "ZorUI_GetMagicWindowFlag",
    "ZorUI_ClearMagicWindow",
    "ZorUI_SetMagicWindow",
    "ZorUI_IsMagicWindow",
    "ZorUI_GetFontByLOGFONT",
    "ZorUI_GetFont",
    "ZorUI_GetFontByPT",
    "ZorUI_ExtractSubBitmap",
    "ZorUI_GetBmpFromImgList",
    "ZorUI_BitmapToRegion",
    "ZorUI_DrawTransparentBitmap",
    "ZorUI_GetTextLength",
    "ZorUI_GetTextHeight",
    "ZorUI_SetCurLangID",
    "ZorUI_Draw3DRect",
    "ZorUI_DrawText",
    "ZorUI_DrawHypeLinkText",
    "ZorUI_FillSolidRect",
    "ZorUI_DrawBKBmp",
    "ZorUI_DwmEnableNCRender",
    "ZorUI_DrawRotateText",
    "ZorUI_TransparentWindow",
    "ZorUI_GetSystemMetrics",
    "ZorUI_CreateStretchBmpByTwoPosition",
    "ZorUI_GetBmpHeight",
    "ZorUI_GetBmpWidth",
    "ZorUI_GetBmpSize",
    "ZorUI_DrawStretchImageEx",
    "ZorUI_DrawTransparentBmpEx",
    "ZorUI_GetUILibDefaultFont",
    "ZorUI_DrawTextEx",
    "ZorUI_DrawDisableBitmap",
    "ZorUI_DrawHighLightText",
    "ZorUI_ExDrawLine",
    "ZorUI_DrawArrow",
    "ZorUI_DwmIsCompositionEnabled",
    "ZorUI_DrawButtonBK",
    "ZorUI_DrawText2AlphaBmp",
    "ZorUI_AlphaBlend3232",
    "ZorUI_LoadBmpFromJpgFile",
    "ZorUI_GetStretchImageEx",
    "ZorUI_Cvt24BmpTo32ABMP",
    "ZorUI_CenterWindow",
    "ZorUI_IsUseSystemStyle",
    "ZorUI_DrawCmdBarBK_UseSystemStyle",
    "ZorUI_IsAeroSupport",
    "ZorUI_DrawText2AlphaBmpEx",
    "ZorUI_Cvt32BmpTo24BMP",
};

/// The address of an export, 0 when there is none.
std::uintptr_t AddressOf(HMODULE library, const char* name) {
    return reinterpret_cast<std::uintptr_t>(FindExport<void()>(library, name));
}

} // namespace

TEST_CASE("the C functions are exported undecorated, each at its own ordinal") {
    const HMODULE library = Module::Instance();
    static_assert(std::size(kCFunctions) == 54);
    for (WORD ordinal = 1; const char* name : kCFunctions) {
        CAPTURE(name);
        const std::uintptr_t byName = AddressOf(library, name);
        CHECK(byName != 0);
        CHECK(AddressOf(library, MAKEINTRESOURCEA(ordinal)) == byName);
        ++ordinal;
    }
}

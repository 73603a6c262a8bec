// The colours of the library's skin, and those that follow the UI style.
#include <zorui/core/skin_manager.h>

#include <zorui/core/settings.h>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

struct StyleColors {
    COLORREF system;
    COLORREF classic;
};

COLORREF ForStyle(const StyleColors& colors) {
    return IsUseSystemStyleInternal() ? colors.system : colors.classic;
}

} // namespace

COLORREF CZorSkinMgrUILib::CachedColor(std::optional<COLORREF> Colors::*slot, UINT id, COLORREF fallback) {
    CZorSkinMgrUILib* const skins = GetSkinMgr();
    if (!skins) {
        return fallback;
    }
    std::optional<COLORREF>& color = skins->m_colors.*slot;
    if (!color) {
        color = skins->GetSkinColor(id, fallback);
    }
    return *color;
}

COLORREF CZorSkinMgrUILib::GetActiveCaptionTextColor() {
    return CachedColor(&Colors::activeCaptionText, ZOR_IDS_COLOR_ACTIVE_CAPTION_TEXT, kWhite);
}

COLORREF CZorSkinMgrUILib::GetInactiveCaptionTextColor() {
    return CachedColor(&Colors::inactiveCaptionText, ZOR_IDS_COLOR_INACTIVE_CAPTION_TEXT, kWhite);
}

COLORREF CZorSkinMgrUILib::GetBkColor() {
    return CachedColor(&Colors::background, ZOR_IDS_COLOR_BACKGROUND, 0xE7E7E7);
}

COLORREF CZorSkinMgrUILib::GetTextColor() {
    return CachedColor(&Colors::text, ZOR_IDS_COLOR_TEXT, 0x333333);
}

COLORREF CZorSkinMgrUILib::GetDisabledTextColor() {
    return CachedColor(&Colors::disabledText, ZOR_IDS_COLOR_DISABLED_TEXT, 0x979797);
}

COLORREF CZorSkinMgrUILib::GetHotBorderColor() {
    return CachedColor(&Colors::hotBorder, ZOR_IDS_COLOR_HOT_BORDER, 0xBA7D2A);
}

COLORREF CZorSkinMgrUILib::GetNormalBorderColor() {
    return CachedColor(&Colors::normalBorder, ZOR_IDS_COLOR_NORMAL_BORDER, 0x757575);
}

COLORREF CZorSkinMgrUILib::GetMenuTextColor() {
    return ForStyle({.system = 0x333333, .classic = kBlack});
}

COLORREF CZorSkinMgrUILib::GetMenuSelTextColor() {
    return ForStyle({.system = kWhite, .classic = kBlack});
}

COLORREF CZorSkinMgrUILib::GetMenuSelFrameColor() {
    return ForStyle({.system = 0x999999, .classic = 0xD99204});
}

COLORREF CZorSkinMgrUILib::GetMenuFrameColor() {
    return ForStyle({.system = 0x999999, .classic = 0xD99204});
}

COLORREF CZorSkinMgrUILib::GetMenuDisabledTextColor() {
    return ForStyle({.system = 0x999999, .classic = 0x99A8AC});
}

COLORREF CZorSkinMgrUILib::GetMenuSelDisabledTextColor() {
    return ForStyle({.system = 0xD6CAA8, .classic = 0x999999});
}

COLORREF CZorSkinMgrUILib::GetMenuSelBkColor() {
    return IsUISystemStyleAlways() ? 0xF5AF00 : ForStyle({.system = 0xDDA563, .classic = 0xEED0C1});
}

COLORREF CZorSkinMgrUILib::GetMenuBkColor() {
    return ForStyle({.system = kWhite, .classic = ::GetSysColor(COLOR_WINDOW)});
}

COLORREF CZorSkinMgrUILib::GetMenuGutterColor() {
    return ForStyle({.system = kWhite, .classic = 0xE8E5E6});
}

COLORREF CZorSkinMgrUILib::GetMenuSeparatorColor() {
    return ForStyle({.system = 0xEBEBEB, .classic = 0x99A8AC});
}

COLORREF CZorSkinMgrUILib::GetCmdBarAccentColor() {
    return ForStyle({.system = 0xCD7504, .classic = 0xF8F8F8});
}

COLORREF CZorSkinMgrUILib::GetCmdBarAltBkColor() {
    return ForStyle({.system = 0x666666, .classic = kWhite});
}

COLORREF CZorSkinMgrUILib::GetCmdBarAltTextColor() {
    return ForStyle({.system = kWhite, .classic = ::GetSysColor(COLOR_MENUTEXT)});
}

COLORREF CZorSkinMgrUILib::GetCmdBarBkColor() {
    return IsUISystemStyleAlways() ? 0xEEEEEE : ForStyle({.system = kWhite, .classic = 0xD99204});
}

COLORREF CZorSkinMgrUILib::GetExtraColor1() {
    return kWhite;
}

COLORREF CZorSkinMgrUILib::GetExtraColor2() {
    return kWhite;
}

COLORREF CZorSkinMgrUILib::GetExtraColor3() {
    return kWhite;
}

COLORREF CZorSkinMgrUILib::GetExtraColor4() {
    return kWhite;
}

COLORREF CZorSkinMgrUILib::GetExtraColor5() {
    return kWhite;
}

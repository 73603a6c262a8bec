#include <zorui/core/resource_module.h>

#include "core/skin/setting_text.h"

#include <zorui/c_api.h>
#include <zorui/core/safe_strings.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <cstdint>
#include <cstdlib>

using namespace zorui;

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kDefaultPoints = 8;
constexpr wchar_t kDefaultFace[] = L"Tahoma";

/// `dividend / divisor` inches, vertically, in the DC's logical units.
int LogicalHeight(HDC dc, int dividend, int divisor) {
    const std::int64_t pixels = std::int64_t{::GetDeviceCaps(dc, LOGPIXELSY)} * dividend / divisor;
    POINT ends[] = {{0, 0}, {0, static_cast<LONG>(pixels)}};
    ::DPtoLP(dc, ends, 2);
    return static_cast<int>(std::abs(std::int64_t{ends[1].y} - ends[0].y));
}

int CharacterHeightOnScreen(int points) {
    const ClientDC screen{nullptr};
    return PointSizeToHeight(screen, points, -1);
}

} // namespace

void ParseFontString(const WCHAR* spec, WCHAR* face, int faceSize, int* size) {
    const std::wstring_view text = ViewOf(spec);
    const std::wstring_view name = text.substr(0, text.find(L','));
    if (name.empty()) {
        return;
    }
    if (size && text.size() > name.size() + 1) {
        *size = ::_wtoi(spec + name.size() + 1);
    }
    if (face && faceSize > 0) {
        CopyTruncated({face, static_cast<size_t>(faceSize)}, name);
    }
}

HFONT CreateFontFromSpec(const WCHAR* spec, BOOL bold, int sizeOverride) {
    wchar_t face[SettingText::kCapacity]{};
    int size = 0;
    ParseFontString(spec, face, SettingText::kCapacity, &size);
    if (!*face) {
        return nullptr;
    }
    if (sizeOverride != 0) {
        size = sizeOverride;
    }
    const int height = size < 0 ? size : CharacterHeightOnScreen(size == 0 ? kDefaultPoints : size);
    return ZorUI_GetFont(face, height, FW_NORMAL, bold, FALSE, FALSE, FALSE);
}

HFONT GetUILibFontById(UINT stringId, BOOL bold, int sizeOverride) {
    if (const HFONT font = CreateFontFromSpec(SettingText::FromResourceModule(stringId).text, bold, sizeOverride)) {
        return font;
    }
    return stringId == ZOR_IDS_FONT_UI ? DefaultGuiFont() : GetDefaultUIFont(bold, sizeOverride);
}

HFONT GetDefaultUIFont(BOOL bold, int sizeOverride) {
    return GetUILibFontById(ZOR_IDS_FONT_UI, bold, sizeOverride);
}

void GetFontFaceFromResString(UINT stringId, WCHAR* buffer, int size) {
    if (!buffer || size <= 0) {
        return;
    }
    ParseFontString(SettingText::FromResourceModule(stringId).text, buffer, size, nullptr);
    if (!*buffer) {
        SafeStrCopy(buffer, static_cast<size_t>(size), kDefaultFace);
    }
}

void GetUILibFontFace(WCHAR* buffer, int size) {
    GetFontFaceFromResString(ZOR_IDS_FONT_UI, buffer, size);
}

std::wstring zorui::FontFaceOf(UINT stringId) {
    wchar_t face[LF_FACESIZE]{};
    GetFontFaceFromResString(stringId, face, LF_FACESIZE);
    return face;
}

int PointSizeToHeight(HDC dc, int points, int divisor) {
    // Dividing last keeps the fraction for the rounding.
    const int height = ::MulDiv(LogicalHeight(dc, points, 1), 1, kPointsPerInch);
    return divisor == 0 ? height : height / divisor;
}

HFONT CreatePointFontIndirect(const LOGFONTW* font, HDC dc) {
    if (!font) {
        return nullptr;
    }
    const ClientDC screen{nullptr};
    LOGFONTW scaled = *font;
    scaled.lfHeight = -LogicalHeight(dc ? dc : screen, font->lfHeight, 10 * kPointsPerInch);
    return ::CreateFontIndirectW(&scaled);
}

HFONT CreateHeavyPointFont(int tenthsOfPoint, const WCHAR* face, HDC dc) {
    if (!face) {
        return nullptr;
    }
    LOGFONTW font{};
    font.lfHeight = tenthsOfPoint;
    font.lfWeight = FW_HEAVY;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyTruncated(font.lfFaceName, face);
    return CreatePointFontIndirect(&font, dc);
}

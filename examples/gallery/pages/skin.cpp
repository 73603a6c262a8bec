// What the skin manager hands out: the current skin's pictures, icons and colours.
#include "gallery.h"

#include <zorui/c_api.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

namespace {

using Skin = CZorSkinMgrUILib;
using gallery::kMargin;

constexpr int kHeadingHeight = 30;
constexpr int kCaptionHeight = 18;
constexpr int kGap = 6;

/// Something that the manager hands out, and where it is shown: below its caption.
template <class Value>
struct Exhibit {
    POINT at;
    const wchar_t* caption;
    Value (*get)();

    POINT Origin() const { return {at.x, at.y + kCaptionHeight}; }
};

constexpr int kImageListsTop = 54;
constexpr int kBitmapsTop = 250;
constexpr int kIconsTop = 430;
constexpr int kColorsTop = 528;

constexpr int Column(int index) {
    return kMargin + index * 108;
}

const Exhibit<HIMAGELIST> kImageLists[] = {
    {{Column(0), kImageListsTop}, L"Push button", Skin::GetButtonBkImageList},
    {{Column(0), kImageListsTop + 54}, L"Checked push button", Skin::GetCheckedButtonBkImageList},
    {{Column(0), kImageListsTop + 108}, L"Dialog button", Skin::GetDlgButtonImageList},
    {{Column(5), kImageListsTop}, L"Check box", Skin::GetCheckImageList},
    {{Column(5), kImageListsTop + 54}, L"Radio button", Skin::GetRadioImageList},
    {{Column(5), kImageListsTop + 108}, L"Combo arrow", Skin::GetComboArrowImageList},
    {{Column(6) + 40, kImageListsTop + 108}, L"Progress", Skin::GetProgressImageList},
};

const Exhibit<HBITMAP> kBitmaps[] = {
    {{Column(0), kBitmapsTop}, L"Top border", Skin::GetBorderTopBitmap},
    {{Column(1), kBitmapsTop}, L"Left border", Skin::GetBorderLeftBitmap},
    {{Column(2), kBitmapsTop}, L"Right border", Skin::GetBorderRightBitmap},
    {{Column(3), kBitmapsTop}, L"Bottom border", Skin::GetBorderBottomBitmap},
    {{Column(5), kBitmapsTop}, L"Caption buttons", Skin::GetCapButtonsBitmap},
    {{Column(0), kBitmapsTop + 92}, L"Group box", Skin::GetGroupBoxBkBitmap},
    {{Column(1), kBitmapsTop + 92}, L"Small button", Skin::GetDlgButtonBkLowBitmap},
    {{Column(2), kBitmapsTop + 92}, L"Panel grip", Skin::GetPanelResizeBitmap},
    {{Column(3), kBitmapsTop + 92}, L"Menu arrow", Skin::GetMenuArrowBitmap},
};

const Exhibit<HICON> kIcons[] = {
    {{Column(0), kIconsTop}, L"Information", Skin::GetInfoIcon},
    {{Column(1), kIconsTop}, L"Question", Skin::GetQuestionIcon},
    {{Column(2), kIconsTop}, L"Warning", Skin::GetWarningIcon},
    {{Column(3), kIconsTop}, L"Error", Skin::GetErrorIcon},
};

const Exhibit<COLORREF> kColors[] = {
    {{Column(0), kColorsTop}, L"Background", Skin::GetBkColor},
    {{Column(1), kColorsTop}, L"Text", Skin::GetTextColor},
    {{Column(2), kColorsTop}, L"Disabled text", Skin::GetDisabledTextColor},
    {{Column(3), kColorsTop}, L"Border", Skin::GetNormalBorderColor},
    {{Column(4), kColorsTop}, L"Hot border", Skin::GetHotBorderColor},
    {{Column(5), kColorsTop}, L"Active caption", Skin::GetActiveCaptionTextColor},
    {{Column(6), kColorsTop}, L"Inactive caption", Skin::GetInactiveCaptionTextColor},
};

void Draw(HDC dc, POINT at, HIMAGELIST images) {
    const int pitch = zorui::ImageSize(images).cx + kGap;
    for (int index = 0; index < zorui::ImageCount(images); ++index) {
        ::ImageList_Draw(images, index, dc, at.x + index * pitch, at.y, ILD_TRANSPARENT);
    }
}

void Draw(HDC dc, POINT at, HBITMAP bitmap) {
    ZorUI_DrawTransparentBmpEx(dc, at.x, at.y, bitmap, ZOR_COLOR_KEY);
}

void Draw(HDC dc, POINT at, HICON icon) {
    ::DrawIcon(dc, at.x, at.y, icon);
}

void Draw(HDC dc, POINT at, COLORREF color) {
    const RECT swatch = zorui::RectAt(at, {88, 28});
    zorui::FillSolid(dc, swatch, color);
    zorui::FrameSolid(dc, swatch, Skin::GetNormalBorderColor());
}

void DrawAll(HDC dc, const auto& exhibits) {
    for (const auto& exhibit : exhibits) {
        Draw(dc, exhibit.Origin(), exhibit.get());
    }
}

class SkinPage : public gallery::Page {
    void Populate() override {
        AddGroup(L"Image lists", kImageLists);
        AddGroup(L"Bitmaps", kBitmaps);
        AddGroup(L"Icons", kIcons);
        AddGroup(L"Colours", kColors);
    }

    void AddGroup(const wchar_t* heading, const auto& exhibits) {
        AddHeading({kMargin, exhibits[0].at.y - kHeadingHeight}, heading);
        for (const auto& exhibit : exhibits) {
            AddCaption(exhibit.at, exhibit.caption);
        }
    }

    // Asked for at each paint: the manager caches, and the page follows a change of skin.
    void Paint(HDC dc) override {
        DrawAll(dc, kImageLists);
        DrawAll(dc, kBitmaps);
        DrawAll(dc, kIcons);
        DrawAll(dc, kColors);
    }
};

const gallery::Listing<SkinPage> listing{gallery::Section::kCore, L"skin", L"Skin"};

} // namespace

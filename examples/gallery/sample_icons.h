// Small pictures for the pages' buttons, tabs and rows. Magenta is transparent in all of them.
#pragma once

#include <zorui/toolkit/handles.h>

#include <vector>

namespace gallery {

enum class Icon { kPlus, kCheck, kCross, kPlay, kChevron, kSearch, kFolder, kDocument, kMail, kPerson, kStar, kChat };

constexpr SIZE kIconSize{16, 16};
constexpr COLORREF kInk = RGB(72, 84, 102);
constexpr COLORREF kAccentInk = RGB(38, 112, 200);
constexpr COLORREF kDisabledInk = RGB(170, 175, 182);

/// Side by side: each icon once in each colour, in the middle of its cell.
zorui::UniqueBitmap MakeIconStrip(const std::vector<Icon>& icons, const std::vector<COLORREF>& colors = {kInk},
                                  SIZE cell = kIconSize);

/// The same as an image list.
zorui::UniqueImageList MakeIconList(const std::vector<Icon>& icons, const std::vector<COLORREF>& colors = {kInk},
                                    SIZE cell = kIconSize);

/// A group of five for each icon: normal, pressed, focused, hovered and disabled.
inline zorui::UniqueImageList MakeStateIconList(const std::vector<Icon>& icons, SIZE cell = kIconSize) {
    return MakeIconList(icons, {kInk, kAccentInk, kInk, kAccentInk, kDisabledInk}, cell);
}

} // namespace gallery

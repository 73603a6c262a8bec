// Draws the kinds of CZorBmpButton from plain values; it never touches the window.
#pragma once

#include <zorui/controls/bitmap_button.h>

namespace zorui {

constexpr int kSplitArrowWidth = 12;

struct BmpButtonState {
    bool pressed = false;
    bool disabled = false;
    bool focused = false;
    bool hovering = false;
    bool captured = false;
};

/// Whether the kind, as it is set up, shows the skin's dialog button.
bool WearsSkinFace(const BmpButtonLook& look);

/// The bitmap that a shaped kind takes its outline from; null for the other kinds.
HBITMAP ShapingBitmap(const BmpButtonLook& look, const BmpButtonState& state);

/// The outline that `bitmap` has where the kind draws it into a window of `size`: stretched over the window
/// by the kinds that stretch their bitmaps, at its own size by the others.
UniqueRegion FaceRegion(const BmpButtonLook& look, HBITMAP bitmap, SIZE size);

/// The icon, for which the normal bitmap stands in.
HBITMAP IconOf(const BmpButtonLook& look);

/// Draws a bitmap at the left or right icon place; any other place draws nothing.
void DrawPlacedIcon(HDC dc, const BmpButtonLook& look, HBITMAP bitmap, const RECT& bounds, int place);

void PaintBmpButton(HDC dc, const RECT& bounds, const BmpButtonLook& look, const BmpButtonState& state,
                    std::wstring_view text);

} // namespace zorui

// Where the images and the text of a CZorButtonEx go, and which of them a point hits.
#pragma once

#include <zorui/controls/button_ex.h>

namespace zorui {

struct ButtonLayout {
    RECT client;
    bool stacked;
    RECT left;
    RECT right;
    RECT text;
};

ButtonLayout LayOutButton(const RECT& client, const ButtonArrangement& arrangement, SIZE leftImage, SIZE rightImage);

/// Each image part reaches from the button's edge to the image's inner side, all across the button.
int HitTestButton(const ButtonLayout& layout, POINT point);

} // namespace zorui

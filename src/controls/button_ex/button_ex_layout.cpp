#include "controls/button_ex/button_ex_layout.h"

#include "toolkit/transposed.h"

namespace zorui {
namespace {

ButtonLayout LayOutInRow(const RECT& client, const ButtonArrangement& arrangement, SIZE leftSize, SIZE rightSize) {
    if (arrangement.customStyle & ZOR_BUTTON_FIXED_IMAGE_RECTS) {
        leftSize.cy = rightSize.cy = Height(client);
    }
    const auto centeredAt = [&](LONG x, SIZE size) { return RectAt({x, Centered(size, client).top}, size); };
    const RECT left = centeredAt(client.left + arrangement.left.imagePadding, leftSize);
    const RECT right = centeredAt(client.right - arrangement.right.imagePadding - rightSize.cx, rightSize);
    const RECT text{left.right + arrangement.left.textPadding, client.top, right.left - arrangement.right.textPadding,
                    client.bottom};
    return {client, false, left, right, text};
}

} // namespace

ButtonLayout LayOutButton(const RECT& client, const ButtonArrangement& arrangement, SIZE leftImage, SIZE rightImage) {
    const bool fixed = arrangement.customStyle & ZOR_BUTTON_FIXED_IMAGE_RECTS;
    const SIZE left = fixed ? SizeOf(arrangement.left.fixedRect) : leftImage;
    const SIZE right = fixed ? SizeOf(arrangement.right.fixedRect) : rightImage;
    if (arrangement.layout != ZOR_BUTTON_LAYOUT_STACKED) {
        return LayOutInRow(client, arrangement, left, right);
    }
    const ButtonLayout row = LayOutInRow(Transposed(client), arrangement, Transposed(left), Transposed(right));
    return {client, true, Transposed(row.left), Transposed(row.right), Transposed(row.text)};
}

int HitTestButton(const ButtonLayout& layout, POINT point) {
    if (!Contains(layout.client, point)) {
        return ZOR_BUTTON_HIT_NONE;
    }
    if (layout.stacked ? point.y < layout.left.bottom : point.x < layout.left.right) {
        return ZOR_BUTTON_HIT_LEFT;
    }
    if (layout.stacked ? point.y >= layout.right.top : point.x >= layout.right.left) {
        return ZOR_BUTTON_HIT_RIGHT;
    }
    return ZOR_BUTTON_HIT_TEXT;
}

} // namespace zorui

#include "bars/track_bar/track_layout.h"

#include "toolkit/transposed.h"

#include <algorithm>

namespace zorui {
namespace {

constexpr int kMarginWithoutThumb = 4;
constexpr int kGapBesideThumb = 2;

/// Values outside the range lie no further off than this, so that coordinates can still be added to them.
constexpr LONGLONG kFarthestPixel = 1 << 26;

} // namespace

int TrackRange::Clamp(LONGLONG value) const {
    return static_cast<int>(std::clamp<LONGLONG>(value, minimum, maximum));
}

int TrackRange::ToPixels(int value, int length) const {
    const LONGLONG pixels = length * (LONGLONG{value} - minimum) / Size();
    return static_cast<int>(std::clamp(pixels, -kFarthestPixel, kFarthestPixel));
}

int TrackRange::FromPixels(int pixels, int length) const {
    return length < 1 ? minimum : Clamp(minimum + std::clamp(pixels, 0, length) * Size() / length);
}

TrackLayout::TrackLayout(const RECT& client, bool vertical, const TrackArrangement& arrangement,
                         const TrackPictures& pictures, TrackRange range)
    : m_vertical(vertical), m_arrangement(arrangement), m_thumb(pictures.thumb), m_range(range) {
    if (pictures.channel) {
        m_lyingChannel = PlaceChannel(Oriented(client), TransposedIf(vertical, *pictures.channel));
    }
}

RECT TrackLayout::Oriented(const RECT& rect) const {
    return TransposedIf(m_vertical, rect);
}

RECT TrackLayout::PlaceChannel(const RECT& client, SIZE picture) const {
    const LONG margin = m_thumb ? m_thumb->cy / 2 + kGapBesideThumb : kMarginWithoutThumb;
    const RECT room = Deflated(client, m_arrangement.useChannelMargins ? Oriented(m_arrangement.channelMargins)
                                                                       : RECT{margin, margin, margin, 0});
    // The margins across the bar limit the thickness, but the channel is centred in the whole client area.
    const int thickness = std::min<int>(Height(room), picture.cy);
    const LONG top = Centered({0, thickness}, client).top;
    return {room.left, top, room.right, top + thickness};
}

RECT TrackLayout::Channel() const {
    return Oriented(m_lyingChannel);
}

RECT TrackLayout::InnerChannel() const {
    return Deflated(Channel(), m_arrangement.channelInsets);
}

RECT TrackLayout::Thumb(int value) const {
    if (!m_thumb || m_range.Size() <= 0) {
        return {};
    }
    const POINT onLyingChannel{m_lyingChannel.left + ToPixels(value), m_lyingChannel.top + Height(m_lyingChannel) / 2};
    const POINT center = TransposedIf(m_vertical, onLyingChannel);
    return RectAt({center.x - m_thumb->cx / 2, center.y - m_thumb->cy / 2}, *m_thumb);
}

RECT TrackLayout::Fill(int value) const {
    RECT fill = m_lyingChannel;
    fill.left += Oriented(m_arrangement.fillOffset).left;
    fill.right = fill.left + ToPixels(value);
    return Oriented(fill);
}

RECT TrackLayout::FillWithinBorder(int value) const {
    RECT fill = Oriented(Fill(value));
    if (m_arrangement.tileChannelMiddle) {
        const RECT inner = Oriented(InnerChannel());
        fill.left = inner.left;
        fill.right = std::min(fill.right, inner.right);
    }
    return Oriented(fill);
}

int TrackLayout::ToPixels(int value) const {
    return m_range.Size() > 0 ? m_range.ToPixels(value, Width(m_lyingChannel)) : Channel().left;
}

int TrackLayout::ValueAt(POINT point) const {
    return m_range.FromPixels(TransposedIf(m_vertical, point).x - m_lyingChannel.left, Width(m_lyingChannel));
}

} // namespace zorui

// Between a track bar's values and its pixels.
#pragma once

#include <zorui/bars/track_bar_ex.h>

#include <optional>

namespace zorui {

/// Any two ints: the arithmetic has 64 bits, and truncates.
struct TrackRange {
    int minimum = 0;
    int maximum = 0;

    LONGLONG Size() const { return LONGLONG{maximum} - minimum; }
    int Clamp(LONGLONG value) const;
    /// For a range of more than one value.
    int ToPixels(int value, int length) const;
    int FromPixels(int pixels, int length) const;
};

/// The sizes of the pictures that the bar has, before they are turned.
struct TrackPictures {
    std::optional<SIZE> channel;
    std::optional<SIZE> thumb;
};

/// Works everything out for a horizontal bar, and mirrors it for a vertical one.
class TrackLayout {
public:
    TrackLayout(const RECT& client, bool vertical, const TrackArrangement& arrangement, const TrackPictures& pictures,
                TrackRange range);

    RECT Channel() const;
    RECT InnerChannel() const;
    RECT Thumb(int value) const;
    RECT Fill(int value) const;
    /// The same, but kept off the border of a channel whose middle is tiled.
    RECT FillWithinBorder(int value) const;

    int ToPixels(int value) const;
    int ValueAt(POINT point) const;

private:
    RECT Oriented(const RECT& rect) const;
    RECT PlaceChannel(const RECT& client, SIZE picture) const;

    bool m_vertical;
    TrackArrangement m_arrangement;
    std::optional<SIZE> m_thumb;
    TrackRange m_range;
    RECT m_lyingChannel{};
};

} // namespace zorui

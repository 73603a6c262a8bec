#pragma once

#include "core/drawing/surface.h"

#include <vector>

namespace zorui {

/// A progress bar's track and its full fill, made once for a size. The images may change at any time
/// without notice, so each paint looks at them again; they are small, and stretching them is the cost.
class ProgressPictures {
public:
    ProgressPictures(HIMAGELIST images, SIZE trackSize, SIZE fillSize);

    bool AreUpToDate(HIMAGELIST images, SIZE trackSize, SIZE fillSize) const;

    /// Draws the track at the origin, and as much of the fill as `filled` holds.
    void Draw(HDC dc, const RECT& filled) const;

private:
    /// Both images side by side, on the key colour.
    std::span<const Pixel> Sample(HIMAGELIST images) const;
    void DrawKeyed(HDC dc, const RECT& filled) const;

    SIZE m_imageSize;
    PixelBuffer m_sample;
    BitmapDC m_sampleDC;
    std::vector<Pixel> m_madeFrom;
    bool m_keyed;
    Surface m_track;
    Surface m_fill;
};

} // namespace zorui

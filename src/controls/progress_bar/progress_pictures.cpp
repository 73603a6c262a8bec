#include "controls/progress_bar/progress_pictures.h"

#include "core/drawing/regions.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

namespace zorui {
namespace {

constexpr int kTrackImage = 0;
constexpr int kFillImage = 1;

} // namespace

ProgressPictures::ProgressPictures(HIMAGELIST images, SIZE trackSize, SIZE fillSize)
    : m_imageSize(ImageSize(images)), m_sample({2 * m_imageSize.cx, m_imageSize.cy}), m_sampleDC(m_sample.Bitmap()),
      m_track(Surface::ForScreen(trackSize)), m_fill(Surface::ForScreen(fillSize)) {
    const std::span<const Pixel> sample = Sample(images);
    m_madeFrom.assign(sample.begin(), sample.end());
    m_keyed = std::ranges::any_of(sample, [](Pixel pixel) { return ToColor(pixel) == ZOR_COLOR_KEY; });

    const UniqueBitmap track{ZorUI_GetBmpFromImgList(images, kTrackImage, ZOR_COLOR_KEY)};
    ZorUI_DrawStretchImageEx(m_track.DC(), track.get(), 0, 0, trackSize.cx, trackSize.cy, FALSE);
    Tile(m_fill.DC(), RectOf(fillSize), {m_sampleDC, RectAt({kFillImage * m_imageSize.cx, 0}, m_imageSize)});
}

std::span<const Pixel> ProgressPictures::Sample(HIMAGELIST images) const {
    std::ranges::fill(m_sample.Pixels(), ToPixel(ZOR_COLOR_KEY));
    for (const int index : {kTrackImage, kFillImage}) {
        ::ImageList_DrawEx(images, index, m_sampleDC, index * m_imageSize.cx, 0, 0, 0, ZOR_COLOR_KEY, CLR_NONE,
                           ILD_NORMAL);
    }
    return m_sample.Pixels();
}

bool ProgressPictures::AreUpToDate(HIMAGELIST images, SIZE trackSize, SIZE fillSize) const {
    return m_track.Size() == trackSize && m_fill.Size() == fillSize && ImageSize(images) == m_imageSize &&
           std::ranges::equal(Sample(images), m_madeFrom);
}

void ProgressPictures::Draw(HDC dc, const RECT& filled) const {
    if (m_keyed) {
        DrawKeyed(dc, filled);
        return;
    }
    // No pixel is drawn twice, so nothing flickers.
    const ScopedSaveDC saved{dc};
    if (Blit(dc, TopLeft(filled), {m_fill.DC(), RectOf(SizeOf(filled))})) {
        ExcludeFromClip(dc, filled);
    }
    Blit(dc, {}, m_track);
}

void ProgressPictures::DrawKeyed(HDC dc, const RECT& filled) const {
    const CZorUIMemDC buffer{dc};
    Blit(buffer, TopLeft(buffer.GetRect()), {dc, buffer.GetRect()}); // What shows through the track.
    BlitTransparent(buffer, m_track.DC(), 0, 0, m_track.Size().cx, m_track.Size().cy, ZOR_COLOR_KEY);
    BlitTransparent(buffer, m_fill.DC(), filled.left, filled.top, Width(filled), Height(filled), ZOR_COLOR_KEY);
}

} // namespace zorui

// Painting of CZorTrackBarEx. The owner is asked about every part and may change anything meanwhile, so each
// part reads the settings for itself.
#include <zorui/bars/track_bar_ex.h>

#include "bars/track_bar/track_layout.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/mixins/background.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

// How the pictures are turned for a vertical bar, in degrees.
constexpr int kChannelAngle = 90;
constexpr int kThumbAngle = 90;
constexpr int kFillAngle = 270;

void DrawStretched(HDC dc, const RECT& bounds, UniqueBitmap picture) {
    if (const SIZE size = BitmapSize(picture.get()); size == SizeOf(bounds)) {
        BlitKeyed(dc, TopLeft(bounds), Surface{picture.release(), size}, ZOR_COLOR_KEY);
    } else {
        ZorUI_DrawStretchImageEx(dc, picture.get(), bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE);
    }
}

void DrawTiled(HDC dc, const RECT& bounds, HBITMAP picture) {
    if (picture && !IsEmpty(bounds)) {
        FillRectWithPattern(dc, &bounds, picture);
    }
}

/// Read anew for every paint, since the host may have replaced the image.
UniqueBitmap ReadImage(HIMAGELIST images, int index) {
    if (index < 0) {
        return nullptr;
    }
    Surface image = Surface::Scratch(ImageSize(images));
    DrawImageOn(image, images, index, ZOR_COLOR_KEY);
    return UniqueBitmap{image.Release()};
}

UniqueBitmap MiddleOf(HBITMAP picture, const RECT& insets) {
    const RECT middle = Deflated(RectOf(BitmapSize(picture)), insets);
    return UniqueBitmap{ZorUI_ExtractSubBitmap(picture, middle.left, middle.top, middle.right, middle.bottom)};
}

} // namespace

void CZorTrackBarEx::OnPaint(Message& message) {
    Draw(PaintDC{m_hWnd, message.DC()});
}

void CZorTrackBarEx::Draw(HDC dc) {
    if (!dc || !IsWindow()) {
        return;
    }
    using Self = CZorTrackBarEx;
    const auto alive = Watch();
    const RECT client = ClientRect();
    const CZorUIMemDC buffer{dc, &client};
    for (const auto drawPart : {&Self::DrawBackground, &Self::DrawChannel, &Self::DrawFill, &Self::DrawSecondFill,
                                &Self::DrawThumb, &Self::DrawFocus}) {
        if (alive) {
            (this->*drawPart)(buffer);
        }
    }
}

/// Returns whether the owner has drawn the part.
bool CZorTrackBarEx::OfferPart(HDC dc, UINT part, const RECT& bounds, HBITMAP picture) const {
    ZorTrackBarDrawPart offer{{}, picture, part == ZOR_TRACKBAR_PART_BACKGROUND || IsVertical(), bounds, part, dc};
    return SendNotify(m_hWnd, Receiver(), ZOR_NM_TRACKBAR_DRAWPART, offer) != 0;
}

UniqueBitmap CZorTrackBarEx::Picture(HIMAGELIST images, int index, int angleIfVertical) const {
    UniqueBitmap picture = ReadImage(images, index);
    if (picture && IsVertical()) {
        picture.reset(CreateRotatedBitmap(picture.get(), angleIfVertical, ZOR_COLOR_KEY));
    }
    return picture;
}

void CZorTrackBarEx::DrawBackground(HDC dc) const {
    const auto alive = Watch();
    const RECT client = ClientRect();
    const auto parentBrush = GetParent().Send<HBRUSH>(WM_CTLCOLORSTATIC, dc, m_hWnd);
    if (alive && !OfferPart(dc, ZOR_TRACKBAR_PART_BACKGROUND, client, nullptr)) {
        ::FillRect(dc, &client, parentBrush ? parentBrush : CZorSkinMgrUILib::GetBkBrush());
    }
}

void CZorTrackBarEx::DrawChannel(HDC dc) const {
    if (!m_channelImages) {
        return;
    }
    const TrackLayout layout = Layout();
    UniqueBitmap picture = Picture(m_channelImages, 0, kChannelAngle);
    const UniqueBitmap middle =
        m_arrangement.tileChannelMiddle ? MiddleOf(picture.get(), m_arrangement.channelInsets) : nullptr;
    if (!OfferPart(dc, ZOR_TRACKBAR_PART_CHANNEL, layout.Channel(), picture.get())) {
        DrawStretched(dc, layout.Channel(), std::move(picture));
        DrawTiled(dc, layout.InnerChannel(), middle.get());
    }
}

void CZorTrackBarEx::DrawFill(HDC dc) const {
    if (m_fillImages) {
        DrawTiledPart(dc, ZOR_TRACKBAR_PART_FILL, Layout().Fill(m_pos), m_fillImages, 0);
    }
}

void CZorTrackBarEx::DrawSecondFill(HDC dc) const {
    if (m_secondFillImages) {
        DrawTiledPart(dc, ZOR_TRACKBAR_PART_SECONDFILL, Layout().FillWithinBorder(m_secondPos), m_secondFillImages,
                      m_secondFillIndex);
    }
}

void CZorTrackBarEx::DrawTiledPart(HDC dc, UINT part, const RECT& bounds, HIMAGELIST images, int index) const {
    const UniqueBitmap picture = Picture(images, index, kFillAngle);
    if (!OfferPart(dc, part, bounds, picture.get())) {
        DrawTiled(dc, bounds, picture.get());
    }
}

void CZorTrackBarEx::DrawThumb(HDC dc) const {
    if (!m_thumbImages) {
        return;
    }
    const RECT bounds = Layout().Thumb(m_pos);
    UniqueBitmap picture = Picture(m_thumbImages, 0, kThumbAngle);
    if (!OfferPart(dc, ZOR_TRACKBAR_PART_THUMB, bounds, picture.get())) {
        DrawStretched(dc, bounds, std::move(picture));
    }
}

void CZorTrackBarEx::DrawFocus(HDC dc) const {
    DrawFocusRectIfFocused(m_hWnd, dc);
}

/*
 * Paints a host window with one cell of a bitmap strip or one image of an image list, and can size
 * and shape the window to fit it. A new picture source, index or style leads to ApplyBitmap,
 * unless the caller asks for no redraw; that resizes, invalidates and shapes the host. The pixels
 * are not cached: painting and shaping both go through StretchedPicture, which reads the source
 * again. When both sources are set, the strip wins. Host handlers can run inside these calls, so a
 * watch tells whether the host survived.
 */
#include <zorui/core/mixins/bitmap_window_map.h>

#include "core/drawing/regions.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

// The flags sit in the high word of lParam, because OnSetBitmap takes the picture count from the
// low word.
bool WantsRedraw(const Message& message) {
    return (HIWORD(message.lParam) & ZOR_BMPWND_NOREDRAW) == 0;
}

/// Straight from memory: a blit from a bitmap would need a DC of its own.
void DrawPixels(HDC dc, const PixelBuffer& picture) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.Width();
    format.bmiHeader.biHeight = -picture.Height(); // Top-down, as the buffer is.
    format.bmiHeader.biPlanes = 1;
    // At 32 bits a row is a whole number of DWORDs, so the rows need no padding, and BI_RGB needs
    // neither masks nor a colour table.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, 0, 0, picture.Width(), picture.Height(), 0, 0, 0, picture.Height(), picture.Pixels().data(),
                        &format, DIB_RGB_COLORS);
}

// Stretching alone is enough to shape the window, and ZOR_BMPWND_NOREGION overrules both other
// styles.
bool GivesShape(UINT style) {
    return (style & (ZOR_BMPWND_REGION | ZOR_BMPWND_STRETCH)) != 0 && (style & ZOR_BMPWND_NOREGION) == 0;
}

} // namespace

BOOL CZorBmpWndMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe({WM_CREATE, WM_SIZE}, [this] { ApplyBitmap(); })
        .On(WM_PAINT, &CZorBmpWndMap::OnPaint)
        .On(WM_ERASEBKGND, &CZorBmpWndMap::OnEraseBackground)
        .On(ZOR_UM_BMPWND_SETBITMAP, &CZorBmpWndMap::OnSetBitmap)
        .Observe(ZOR_UM_BMPWND_SETIMAGELIST, &CZorBmpWndMap::OnSetImageList)
        .On(ZOR_UM_BMPWND_SETCURIMAGE, [this](const Message& message) { SetCurImage(message.WParamAs<int>()); })
        .On(ZOR_UM_BMPWND_GETCURIMAGE, &CZorBmpWndMap::GetCurImage)
        .On(ZOR_UM_BMPWND_SETSTYLE, [this](const Message& message) { SetBmpStyle(message.WParamAs<UINT>()); })
        .On(ZOR_UM_BMPWND_GETPROPERTY, &CZorBmpWndMap::OnGetProperty)
        .On(ZOR_UM_BMPWND_SETEDGERECT, &CZorBmpWndMap::OnSetEdgeRect)
        .On(ZOR_UM_BMPWND_REDRAW, [this](const Message& message) { ApplyBitmap(message.As<RECT>()); })
        .Handled();
}

LRESULT CZorBmpWndMap::OnSetBitmap(Message& message) {
    const auto strip = message.WParamAs<HBITMAP>();
    const int count = LOWORD(message.lParam);
    // The strip already in use is passed on even when it comes with another count, so this message
    // cannot change the count alone.
    if (!m_host.Window().IsWindow() || strip == m_strip || message.LParamAs<int>() < 0 || count == 0) {
        return message.PassOn();
    }
    return ToParam(SetBitmap(strip, count, WantsRedraw(message)));
}

void CZorBmpWndMap::OnSetImageList(const Message& message) {
    const auto images = message.WParamAs<HIMAGELIST>();
    if (m_host.Window().IsWindow() && images != m_images) {
        SetImageList(images, WantsRedraw(message));
    }
}

// wParam names a property by the id of the message that sets it. An unknown id is passed on with
// -1 as the result.
LRESULT CZorBmpWndMap::OnGetProperty(Message& message) const {
    switch (message.wParam) {
    case ZOR_UM_BMPWND_SETBITMAP:
        return ToParam(m_strip);
    case ZOR_UM_BMPWND_SETCURIMAGE:
        return m_index;
    case ZOR_UM_BMPWND_SETSTYLE:
        return ToParam(m_style);
    case ZOR_UM_BMPWND_SETIMAGELIST:
        return ToParam(m_images);
    default:
        message.PassOn();
        return -1;
    }
}

void CZorBmpWndMap::OnSetEdgeRect(const Message& message) {
    // The rectangle is copied, and null keeps the old edges. Nothing is invalidated, so new edges
    // show at the next paint.
    if (const RECT* edges = message.As<RECT>()) {
        m_edges = *edges;
    }
}

LRESULT CZorBmpWndMap::OnEraseBackground(Message& message) const {
    const bool pictureCoversIt = (m_strip || m_images) && m_host.Window().IsWindow();
    return pictureCoversIt ? TRUE : message.PassOn();
}

void CZorBmpWndMap::OnPaint(const Message& message) const {
    const CWindow host = message.window;
    const PaintDC screen{host, message.DC()};
    const RECT client = host.ClientRect();
    const CZorUIMemDC buffer{screen, &client, TRUE};

    // The host draws beneath the picture in ZOR_UM_BMPWND_PREPAINT and above it in
    // ZOR_UM_BMPWND_PAINTCONTENT. Either handler may destroy it, hence the check before going on.
    const auto alive = m_host.Watch();
    host.Send(ZOR_UM_BMPWND_PREPAINT, HDC{buffer});
    if (!alive) {
        return;
    }
    if (const PixelBuffer picture = StretchedPicture(SizeOf(client))) {
        DrawPixels(buffer, picture);
    } else {
        host.Send(WM_PRINTCLIENT, HDC{screen}, PRF_CLIENT);
    }
    if (alive) {
        host.Send(ZOR_UM_BMPWND_PAINTCONTENT, HDC{buffer});
    }
}

// Returns the strip that was replaced, without deleting it. Null means either that there was none
// or that the call was refused, as it is for a null strip.
HBITMAP CZorBmpWndMap::SetBitmap(HBITMAP strip, int count, BOOL redraw) {
    if (::GetObjectType(strip) != OBJ_BITMAP || count < 0) {
        return nullptr;
    }
    const HBITMAP previous = std::exchange(m_strip, strip);
    m_cellCount = count;
    UsePictures(count, redraw);
    return previous;
}

void CZorBmpWndMap::SetImageList(HIMAGELIST images, BOOL redraw) {
    if (images) {
        m_images = images;
        UsePictures(ImageCount(images), redraw);
    }
}

void CZorBmpWndMap::UsePictures(int count, BOOL redraw) {
    // An index that still fits is kept; index 5 with only 3 new pictures falls back to 0.
    if (m_index >= count) {
        m_index = 0;
    }
    if (redraw) {
        ApplyBitmap();
    }
}

void CZorBmpWndMap::SetCurImage(int index) {
    const int count = PictureCount();
    if (index >= 0 && count > 0) {
        // An index past the end wraps round: 7 with 3 pictures selects 1. Negative ones never get
        // here.
        m_index = index % count;
        ApplyBitmap();
    }
}

void CZorBmpWndMap::SetBmpStyle(UINT style) {
    if (style != m_style) {
        m_style = style;
        ApplyBitmap();
    }
}

void CZorBmpWndMap::GetEdgeRect(RECT* edges) const {
    StoreIfAsked(edges, m_edges);
}

int CZorBmpWndMap::PictureCount() const {
    return m_strip ? m_cellCount : ImageCount(m_images);
}

/// The current picture within its strip, or at the origin for an image list. Empty when there is none.
RECT CZorBmpWndMap::PictureBounds() const {
    if (!m_strip) {
        return RectOf(ImageSize(m_images));
    }
    // This also keeps a cell count of 0 away from the division below.
    if (m_index >= m_cellCount) {
        return {};
    }
    const SIZE strip = BitmapSize(m_strip);
    // Neighbouring cells share an edge, so no column is lost when the width does not divide
    // evenly: 100 pixels in 3 cells give edges 0, 33, 66 and 100. The product is 64-bit so that
    // wide strips cannot overflow it.
    const auto edgeOf = [&](int cell) { return static_cast<LONG>(LONGLONG{strip.cx} * cell / m_cellCount); };
    return {edgeOf(m_index), 0, edgeOf(m_index + 1), strip.cy};
}

/// Read anew each time, since the host may have drawn on its bitmap.
PixelBuffer CZorBmpWndMap::ReadPicture() const {
    const RECT cell = PictureBounds();
    if (m_strip) {
        return ReadPixels(SourceBitmap{m_strip}.Part(cell));
    }
    PixelBuffer picture{SizeOf(cell)};
    if (picture) {
        // Transparent parts of the image end up in the colour key, the same colour that ShapeHost
        // hands to ZorUI_BitmapToRegion.
        std::ranges::fill(picture.Pixels(), ToPixel(ZOR_COLOR_KEY));
        ::ImageList_DrawEx(m_images, m_index, BitmapDC{picture.Bitmap()}, 0, 0, 0, 0, ZOR_COLOR_KEY, CLR_NONE,
                           ILD_NORMAL);
    }
    return picture;
}

// The caller owns the returned bitmap and has to delete it.
HBITMAP CZorBmpWndMap::GetActiveBitmap() const {
    return ReadPicture().TakeBitmap().release();
}

HBITMAP CZorBmpWndMap::GetActiveStretchBitmap(const RECT* target) const {
    return StretchedPicture(SizeOf(target ? *target : m_host.Window().ClientRect())).TakeBitmap().release();
}

/// The current picture, at `size` if the style stretches it.
PixelBuffer CZorBmpWndMap::StretchedPicture(SIZE size) const {
    PixelBuffer picture = ReadPicture();
    if ((m_style & ZOR_BMPWND_STRETCH) == 0 || picture.Size() == size) {
        return picture;
    }
    // Only the top left corner of the edges matters here, and a rectangle without size counts as
    // no edges.
    const POINT splits = SizeOf(m_edges) == SIZE{} ? POINT{} : TopLeft(m_edges);
    return StretchPixels(picture, size, splits);
}

void CZorBmpWndMap::ApplyBitmap(const RECT* target) {
    const CWindow host = m_host.Window();
    const RECT picture = PictureBounds();
    if (IsEmpty(picture) || !host.IsWindow()) {
        return;
    }
    // The move comes before the shaping because, without a target, the shape is stretched to the
    // client area that the move changes.
    if (m_style & ZOR_BMPWND_AUTOSIZE) {
        const auto alive = m_host.Watch();
        // A change of size sends WM_SIZE, which enters ApplyBitmap again. The nested call asks for
        // the same size, so the recursion ends there.
        host.MoveWindow(RectAt(TopLeft(host.RectInParent()), SizeOf(picture)));
        if (!alive) {
            return;
        }
    }
    host.Invalidate();
    if (GivesShape(m_style)) {
        ShapeHost(target);
    }
}

void CZorBmpWndMap::ShapeHost(const RECT* target) const {
    const UniqueBitmap picture{GetActiveStretchBitmap(target)};
    UniqueRegion shape{ZorUI_BitmapToRegion(picture.get(), ZOR_COLOR_KEY, 0)};
    // The faces of a button mostly share one outline, and setting it again would redo the window's frame.
    if (!HasWindowRegion(m_host, shape.get())) {
        // Windows owns a region once it is set, so the holder gives it up here.
        m_host.Window().SetWindowRgn(std::move(shape), TRUE);
    }
}

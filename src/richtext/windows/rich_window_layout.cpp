// How the rich window mixin measures its text, and shapes and places its host.
#include <zorui/richtext/rich_window.h>

#include "richtext/windows/callout_layout.h"

#include <zorui/core/monitor.h>

#include <algorithm>

using namespace zorui;

namespace {

// Copies the outline, shifts the copy by the shadow offset and joins it with the unshifted
// outline, which stays unchanged. An offset of {4, 4} turns a 100 by 50 rectangle into a region
// whose bounding box is 104 by 54.
UniqueRegion OutlineWithShadow(HRGN outline, SIZE shadowOffset) {
    UniqueRegion shape{::CreateRectRgn(0, 0, 0, 0)};
    ::CombineRgn(shape.get(), outline, nullptr, RGN_COPY);
    ::OffsetRgn(shape.get(), shadowOffset.cx, shadowOffset.cy);
    ::CombineRgn(shape.get(), shape.get(), outline, RGN_OR);
    return shape;
}

} // namespace

bool CZorUIRichWndMap::LaysOutWhenPainted() const {
    return m_settings.shape.Has(ZOR_RICH_AUTOLAYOUT) && m_host.Window().HasStyle(WS_CHILD);
}

void CZorUIRichWndMap::WrapTextToClient() {
    if (!m_settings.shape.Has(ZOR_RICH_POPUP)) {
        const RECT text = LayOutInClient(m_settings.shape, m_host.Window().ClientRect()).text;
        // Margins wider than the client area can make the text width negative, for example -6,
        // which becomes 0 here.
        m_drawer.SetMaxWidth(std::max(Width(text), 0));
    }
}

SIZE CZorUIRichWndMap::MeasureText(HDC dc) {
    SIZE size{};
    m_drawer.MeasureIfChanged(dc, m_settings.markup.c_str(), &size);
    return size;
}

// On FALSE the caller's rectangle is left untouched. Without a device context the text is measured
// on a temporary one of the host, which lives until the measuring is done.
BOOL CZorUIRichWndMap::UpdateTextRect(RECT* rect, HDC dc) {
    if (!rect || !m_host.Window().IsWindow() || m_settings.markup.empty()) {
        return FALSE;
    }
    *rect = RectOf(dc ? MeasureText(dc) : MeasureText(ClientDC{m_host}));
    return TRUE;
}

// A popup takes its size from the measured text. Other shapes divide up the client area that is
// already there, and the text is not measured.
CalloutRects CZorUIRichWndMap::ComputeRects(HDC dc) {
    const CalloutShape& shape = m_settings.shape;
    return shape.Has(ZOR_RICH_POPUP) ? LayOutAroundText(shape, MeasureText(dc))
                                     : LayOutInClient(shape, m_host.Window().ClientRect());
}

BOOL CZorUIRichWndMap::MeasureRects(RECT* text, RECT* window, RECT* body) {
    const BOOL exists = m_host.Window().IsWindow();
    const CalloutRects rects = exists ? ComputeRects(ClientDC{m_host}) : CalloutRects{};
    StoreIfAsked(text, rects.text);
    StoreIfAsked(window, rects.window);
    StoreIfAsked(body, rects.body);
    return exists;
}

// Hands out the stored result of the last layout, whereas MeasureRects computes afresh and stores
// nothing in m_rects. After PlacePopup the window rectangle includes the room for the shadow.
void CZorUIRichWndMap::GetLayoutRects(RECT* body, RECT* window) const {
    StoreIfAsked(body, m_rects.body);
    StoreIfAsked(window, m_rects.window);
}

/// Returns whether the pointer has changed its code.
bool CZorUIRichWndMap::MoveIntoMonitor(POINT anchor, const RECT& window) {
    CalloutShape& shape = m_settings.shape;
    const int code = shape.code;
    const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(anchor)};
    // Adopt overwrites the tip with its place on the edge, so each fitting has to start again from
    // the configured tip.
    shape.tip = m_settings.anchorTip;
    shape = FitToMonitor(shape, anchor, SizeOf(window), monitor.GetMonitorRect());
    return shape.code != code;
}

void CZorUIRichWndMap::Layout(const POINT* anchor, BOOL topmost, UINT positionFlags) {
    const CWindow host = m_host.Window();
    if (!host.IsWindow() || (!m_settings.shape.Has(ZOR_RICH_POPUP) && IsEmpty(host.ClientRect()))) {
        return;
    }
    // The host answers the message with its own code, which may destroy this object. No member may
    // be read afterwards until the watch has been asked.
    const auto alive = m_host.Watch();
    host.Send(ZOR_UM_RICH_GETTEXT, 0, &m_settings.markup);
    if (!alive || !HasContent()) {
        return;
    }
    if (LaysOutWhenPainted()) {
        WrapTextToClient();
    }
    // The rectangles are still adopted here, but a window that is not a real popup stays where its
    // parent put it.
    if (!m_settings.shape.Has(ZOR_RICH_POPUP) || !host.HasStyle(WS_POPUP)) {
        const ClientDC dc{host};
        Adopt(ComputeRects(dc), dc);
        return;
    }
    const POINT point = anchor ? *anchor : CursorPosition();
    {
        const ClientDC dc{host};
        // Fitting needs the window's size, so the rectangles come first. If the fit changes the
        // pointer code, they no longer match the shape and are computed once more.
        const CalloutRects rects = ComputeRects(dc);
        Adopt(MoveIntoMonitor(point, rects.window) ? ComputeRects(dc) : rects, dc);
    }
    PlacePopup(point, topmost, positionFlags);
}

/// Makes these the current rectangles. What has not changed since the last layout is kept: the selection,
/// the frames of animations, the outline and the background.
void CZorUIRichWndMap::Adopt(const CalloutRects& rects, HDC dc) {
    if (rects.text == m_rects.text) {
        MeasureText(dc);
    } else {
        SIZE size{};
        m_drawer.PreMeasure(dc, m_settings.markup.c_str(), &size); // Forgets where links and text were drawn.
    }

    CalloutShape& shape = m_settings.shape;
    shape.tip = TipOnEdge(shape, rects);
    const bool skinned = m_settings.skinBitmap != nullptr;
    // The exchange stores the new rectangles and hands back the old ones, so this line both
    // updates the state and compares it.
    const bool sameRects = std::exchange(m_rects, rects) == rects;
    m_surfaces.underWindow = {};
    // A skin's outline comes from its bitmap, whose pixels are not compared here, so it is rebuilt
    // at each layout. The old flag covers a skin that has just been removed.
    if (!sameRects || shape != m_surfaces.shape || skinned || m_surfaces.skinned || !m_surfaces.outline) {
        m_surfaces = {};
        m_surfaces.shape = shape;
        m_surfaces.skinned = skinned;
        m_surfaces.outline = CreateWindowRgn(shape, rects, m_settings.skinBitmap);
    }
}

void CZorUIRichWndMap::PlacePopup(POINT anchor, BOOL topmost, UINT positionFlags) {
    const CWindow host = m_host.Window();
    const CalloutShape& shape = m_settings.shape;
    m_currentTransparency = m_settings.transparency;
    // A 200 by 80 callout with a shadow offset of {5, 5} needs a 205 by 85 window. CalloutBounds
    // takes this room off again.
    m_rects.window.right += shape.shadowOffset.cx;
    m_rects.window.bottom += shape.shadowOffset.cy;
    // Puts the tip exactly on the anchor: with anchor (500, 300) and tip (20, 0) the window's
    // corner lands at (480, 300).
    const RECT bounds = RectAt({anchor.x - shape.tip.x, anchor.y - shape.tip.y}, SizeOf(m_rects.window));

    // On a composited desktop the window hides what is under it as soon as it shows.
    if ((positionFlags & SWP_SHOWWINDOW) && !(positionFlags & SWP_NOMOVE) && !host.IsWindowVisible()) {
        CaptureScreenAt(TopLeft(bounds));
    }
    const auto alive = m_host.Watch();
    // Windows takes ownership of a region once it is set, so it gets a newly built one, and the
    // stored outline remains available for painting.
    host.SetWindowRgn(OutlineWithShadow(m_surfaces.outline.get(), shape.shadowOffset), TRUE);
    if (alive) {
        host.SetWindowPos(topmost ? HWND_TOPMOST : HWND_NOTOPMOST, bounds, positionFlags);
    }
}

void CZorUIRichWndMap::Refresh(BOOL relayout) {
    const CWindow host = m_host.Window();
    if (!host.IsWindow()) {
        return;
    }
    const auto alive = m_host.Watch();
    if (relayout || LaysOutWhenPainted()) {
        Show(nullptr, TRUE);
    }
    if (alive) {
        OnPaint(nullptr, 0);
    }
    // The handle is a local copy, so nothing here touches a member even if the object has gone.
    // The parent is invalidated because what lies behind a child may show through it.
    if (host.HasStyle(WS_CHILD)) {
        host.GetParent().InvalidateRect(host.RectInParent());
    }
}

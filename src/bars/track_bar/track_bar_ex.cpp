// Values, settings and input of CZorTrackBarEx.
#include <zorui/bars/track_bar_ex.h>

#include "bars/track_bar/track_layout.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <algorithm>
#include <climits>
#include <optional>

using namespace zorui;

namespace {

/// A page is this part of the range.
constexpr LONGLONG kPagesPerRange = 5;

/// Where a navigation key takes the position, before it is limited to the range; nothing for any other key.
/// Up adds even on a vertical bar, where that moves the thumb down: hosts are built for it. Page Up goes the
/// way of Up, Page Down that of Down.
std::optional<LONGLONG> KeyTarget(UINT key, int pos, TrackRange range, int stepCount) {
    const LONGLONG line = std::max<LONGLONG>(range.Size() / stepCount, 1);
    const LONGLONG page = std::max<LONGLONG>(range.Size() / kPagesPerRange, 1);
    switch (key) {
    case VK_UP:
    case VK_RIGHT:
        return pos + line;
    case VK_DOWN:
    case VK_LEFT:
        return pos - line;
    case VK_PRIOR:
        return pos + page;
    case VK_NEXT:
        return pos - page;
    case VK_HOME:
        return range.minimum;
    case VK_END:
        return range.maximum;
    default:
        return std::nullopt;
    }
}

RECT Around(std::initializer_list<RECT> parts) {
    RECT all{};
    for (const RECT& part : parts) {
        ::UnionRect(&all, &all, &part);
    }
    return all;
}

std::optional<SIZE> SizeIfAny(HIMAGELIST images) {
    return images ? std::optional{ImageSize(images)} : std::nullopt;
}

} // namespace

WindowClass CZorTrackBarEx::GetWindowClass() const {
    return {.name = L"ZorTrackBarEx", .base = TRACKBAR_CLASSW};
}

BOOL CZorTrackBarEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorUIFocusChangedUpdateMapT>()
        .Chain<CZorMouseHover>()
        .Observe(WM_CREATE, [this] { SetTabStop(true); })
        .On(WM_LBUTTONDOWN, &CZorTrackBarEx::OnButtonDown)
        .On(WM_MOUSEMOVE, &CZorTrackBarEx::OnMouseMove)
        .Observe(WM_LBUTTONUP, &CZorTrackBarEx::OnButtonUp)
        .On(WM_KEYDOWN, &CZorTrackBarEx::OnKeyDown)
        .On(TBM_GETPOS, [this] { return m_pos; })
        .On(TBM_SETPOS, [this](Message& message) { SetPos(message.LParamAs<int>()); })
        .On(TBM_GETRANGEMIN, [this] { return m_rangeMin; })
        .On(TBM_GETRANGEMAX, [this] { return m_rangeMax; })
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorTrackBarEx::OnPaint)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .On(WM_GETDLGCODE, [] { return DLGC_WANTARROWS; })
        .On(WM_MOUSELEAVE, [this] { Notify(ZOR_NM_TRACKBAR_MOUSELEAVE); })
        .Handled();
}

void CZorTrackBarEx::OnSubclassed() {
    SetTabStop(true);
    Invalidate();
}

HWND CZorTrackBarEx::Receiver() const {
    return NotifyTarget(m_hWnd, m_notifyWnd);
}

void CZorTrackBarEx::Notify(UINT code) const {
    SendNotify(m_hWnd, Receiver(), code);
}

// Pictures

BOOL CZorTrackBarEx::SetThumbImageList(HIMAGELIST images) {
    m_thumbImages = images;
    return TRUE;
}

BOOL CZorTrackBarEx::SetChannelImageList(HIMAGELIST images) {
    m_channelImages = images;
    return TRUE;
}

BOOL CZorTrackBarEx::SetFillImageList(HIMAGELIST images) {
    m_fillImages = images;
    return TRUE;
}

BOOL CZorTrackBarEx::SetSecondFillImageList(HIMAGELIST images) {
    m_secondFillImages = images;
    return TRUE;
}

int CZorTrackBarEx::SetSecondFillIndex(int index) {
    const int previous = std::exchange(m_secondFillIndex, index);
    RedrawIf(index != previous);
    return previous;
}

// Values

void CZorTrackBarEx::SetRange(int first, int second) {
    m_rangeMin = std::min(first, second);
    m_rangeMax = std::max(first, second);
}

void CZorTrackBarEx::GetRange(int* minimum, int* maximum) const {
    StoreIfAsked(minimum, m_rangeMin);
    StoreIfAsked(maximum, m_rangeMax);
}

int CZorTrackBarEx::GetRangeSize() const {
    return static_cast<int>(std::min<LONGLONG>(TrackRange{m_rangeMin, m_rangeMax}.Size(), INT_MAX));
}

int CZorTrackBarEx::SetPos(int value) {
    value = std::clamp(value, m_rangeMin, m_rangeMax);
    const CWindow window = m_hWnd;
    if (window && value != m_pos) {
        const TrackLayout layout = Layout();
        InvalidateRect(Around({layout.Thumb(m_pos), layout.Thumb(value), layout.Fill(m_pos), layout.Fill(value),
                               layout.FillWithinBorder(m_secondPos)}),
                       FALSE);
        m_pos = value;
        m_secondPos = std::min(m_secondPos, value);
        Notify(ZOR_NM_TRACKBAR_POSCHANGED);
    }
    window.UpdateWindow();
    return value;
}

int CZorTrackBarEx::SetSecondPos(int value) {
    value = std::max(value, m_rangeMin);
    if (value != m_secondPos) {
        const TrackLayout layout = Layout();
        InvalidateRect(Around({layout.FillWithinBorder(m_secondPos), layout.FillWithinBorder(value)}), FALSE);
        m_secondPos = value;
        UpdateWindow();
    }
    return value;
}

int CZorTrackBarEx::SetStepCount(int count) {
    if (count > 0) {
        m_stepCount = count;
    }
    return m_stepCount;
}

// Arrangement

void CZorTrackBarEx::RedrawIf(BOOL redraw) const {
    if (redraw) {
        RedrawWindow();
    }
}

void CZorTrackBarEx::SetFillOffset(int left, int top, int right, int bottom, BOOL redraw) {
    m_arrangement.fillOffset = {left, top, right, bottom};
    RedrawIf(redraw);
}

void CZorTrackBarEx::SetChannelMargins(int left, int top, int right, int bottom, BOOL redraw) {
    m_arrangement.channelMargins = {left, top, right, bottom};
    RedrawIf(redraw);
}

BOOL CZorTrackBarEx::SetUseChannelMargins(BOOL use, BOOL redraw) {
    const BOOL previous = std::exchange(m_arrangement.useChannelMargins, use);
    RedrawIf(redraw);
    return previous;
}

void CZorTrackBarEx::SetChannelInsets(int left, int top, int right, int bottom, BOOL redraw) {
    m_arrangement.channelInsets = {left, top, right, bottom};
    RedrawIf(redraw);
}

// Geometry

TrackLayout CZorTrackBarEx::Layout() const {
    const TrackPictures pictures{.channel = SizeIfAny(m_channelImages), .thumb = SizeIfAny(m_thumbImages)};
    return {ClientRect(), IsVertical() != FALSE, m_arrangement, pictures, {m_rangeMin, m_rangeMax}};
}

void CZorTrackBarEx::GetChannelRect(RECT* rect) const {
    StoreIfAsked(rect, Layout().Channel());
}

void CZorTrackBarEx::GetChannelInnerRect(RECT* rect) const {
    StoreIfAsked(rect, Layout().InnerChannel());
}

void CZorTrackBarEx::GetThumbRect(RECT* rect) const {
    StoreIfAsked(rect, Layout().Thumb(m_pos));
}

void CZorTrackBarEx::GetFillRect(RECT* rect) const {
    StoreIfAsked(rect, Layout().Fill(m_pos));
}

void CZorTrackBarEx::GetSecondFillRect(RECT* rect) const {
    StoreIfAsked(rect, Layout().Fill(m_secondPos));
}

int CZorTrackBarEx::ValueFromPoint(POINT point) const {
    return Layout().ValueAt(point);
}

int CZorTrackBarEx::ValueToPixels(int value) const {
    return Layout().ToPixels(value);
}

// Input

void CZorTrackBarEx::OnButtonDown(Message& message) {
    const auto alive = Watch();
    SetFocus();
    if (!alive) {
        return;
    }
    const bool onThumb = Contains(Layout().Thumb(m_pos), message.Point());
    if (!onThumb) {
        SetPos(ValueFromPoint(message.Point()));
    }
    if (alive) {
        Notify(ZOR_NM_TRACKBAR_BUTTONDOWN);
    }
    if (alive && onThumb) {
        SetCapture();
    }
}

void CZorTrackBarEx::OnMouseMove(Message& message) {
    const int value = ValueFromPoint(message.Point());
    if (HasCapture()) {
        SetPos(value);
        return;
    }
    message.PassOn();
    if (value != m_pos) {
        Notify(ZOR_NM_TRACKBAR_HOVERVALUE);
    }
}

void CZorTrackBarEx::OnButtonUp() {
    const CWindow window = m_hWnd;
    if (HasCapture()) {
        ::ReleaseCapture();
    }
    SendNotify(window, window.GetParent(), NM_RELEASEDCAPTURE);
}

// The system's track bar underneath never sees these keys: it would move a position of its own and report
// that to the parent.
void CZorTrackBarEx::OnKeyDown(Message& message) {
    const TrackRange range{m_rangeMin, m_rangeMax};
    const std::optional<LONGLONG> target = KeyTarget(message.Key(), m_pos, range, m_stepCount);
    if (!target) {
        message.PassOn();
        return;
    }
    const CWindow window = m_hWnd;
    SetPos(range.Clamp(*target));
    SendNotify(window, window.GetParent(), NM_KEYDOWN);
}

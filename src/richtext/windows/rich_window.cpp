// Life, message map and settings of the rich window mixin.
#include <zorui/richtext/rich_window.h>

#include "richtext/windows/callout_layout.h"

#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

// Holds the settings of a rich window and answers messages for the host that mixes it in. Setters
// write to m_settings, and those with an apply argument redraw only on request, so several changes
// can share one refresh. Links, images and animation are left to the drawer, which gets cursor,
// button and timer messages from the map and asks for a repaint with ZOR_UM_RICH_REDRAW. When the
// host is destroyed, surfaces, rectangles, frame brush and drawer contents are released, while
// m_settings stays.
constexpr int kMostPercent = 100;
constexpr SIZE kCalloutShadowOffset{6, 6};
constexpr int kCalloutShadowDarkness = 50;
// The values stand in the order of the option indexes, because SetOption and GetOption address the
// same array by position.
constexpr CalloutShape::Options kCalloutPreset{6, 6, 3, 3, 12, 12, 16, 12, 12, 3, 3};

bool IsOption(int index) {
    return index >= 0 && index < ZOR_RICH_OPT_COUNT;
}

/// Keeps a request that is already there: a new one would drop the hover part that others may have asked for.
void AskForMouseLeave(CWindow host) {
    TRACKMOUSEEVENT current{sizeof current, TME_QUERY, nullptr, 0};
    // The query tells of whichever window is being tracked, so the handle has to be compared as
    // well as the flag.
    const bool tracked = ::TrackMouseEvent(&current) && (current.dwFlags & TME_LEAVE) &&
                         CanonicalHandle(current.hwndTrack) == CanonicalHandle(host);
    if (!tracked) {
        host.TrackMouseLeave();
    }
}

/// False over the frame, and for a child's cursor, which DefWindowProc offers to its parent first.
bool IsOverClientOf(CWindow host, const Message& setCursor) {
    return CanonicalHandle(setCursor.WParamAs<HWND>()) == CanonicalHandle(host) && setCursor.HitTestCode() == HTCLIENT;
}

UniqueBrush CopyOfBrush(HBRUSH brush) {
    LOGBRUSH description{};
    // A null brush, or one that GDI cannot describe, gives an empty result and so no frame.
    const bool described = brush && ::GetObjectW(brush, sizeof description, &description);
    return UniqueBrush{described ? ::CreateBrushIndirect(&description) : nullptr};
}

} // namespace

CZorUIRichWndMap::~CZorUIRichWndMap() = default;

CZorUIRichWndMap& CZorUIRichWndMap::operator=(const CZorUIRichWndMap& other) {
    // The drawer's assignment would otherwise leave it tied to the other object's window; owner
    // and redraw target are both pointed back at this host.
    const HWND ownWindow = m_drawer.GetOwnerWnd();
    m_drawer = other.m_drawer;
    m_drawer.SetOwnerWnd(ownWindow);
    RouteRedrawsToHost();
    m_settings = other.m_settings;
    // Each object deletes its own brush, so sharing the handle would free it twice.
    m_frameBrush = CopyOfBrush(other.m_frameBrush.get());
    m_rects.text = {}; // The links that came with the drawer lie where the other window drew them.
    return *this;
}

BOOL CZorUIRichWndMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    // WM_ERASEBKGND is answered as done, so Windows fills in no background of its own. A host with
    // timers of its own must look at WM_TIMER before chaining to this map.
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorUIRichWndMap::RouteRedrawsToHost)
        .On(WM_SETCURSOR, &CZorUIRichWndMap::OnSetCursor)
        .Observe(WM_SIZE, &CZorUIRichWndMap::OnSize)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorUIRichWndMap::OnPaintRequest)
        .Observe(WM_LBUTTONUP, &CZorUIRichWndMap::OnButtonUp)
        .Observe(WM_DESTROY, &CZorUIRichWndMap::ReleaseResources)
        .Observe(WM_MOUSELEAVE, [this] { m_drawer.OnMouseLeave(); })
        .On(ZOR_UM_RICH_REDRAW, [this] { OnPaint(nullptr, m_currentTransparency); })
        .On(WM_TIMER, &CZorUIRichWndMap::OnTimer)
        .Handled();
}

void CZorUIRichWndMap::RouteRedrawsToHost() {
    m_drawer.SetRedrawNotify(m_host, ZOR_UM_RICH_REDRAW);
}

void CZorUIRichWndMap::ReleaseResources() {
    // Runs while the window still exists, since the timer is stopped through its handle.
    StopAnimation();
    m_surfaces = {};
    m_rects = {};
    m_frameBrush.reset();
    m_drawer.Reset();
}

// A link stays hot until the cursor is set off it or the mouse leaves the window.
BOOL CZorUIRichWndMap::OnSetCursor(const Message& message) {
    const CWindow host = m_host.Window();
    const POINT point = host.ToClient(CursorPosition());
    if (IsOverClientOf(host, message)) {
        // Asking for a leave message while the cursor is outside the client area would bring
        // WM_MOUSELEAVE at once and cool the link.
        AskForMouseLeave(host);
    }
    // The drawer is asked over the frame as well, which lets it drop a hot link when the cursor
    // moves off the text.
    if (!m_drawer.OnSetCursor(&point)) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    }
    // TRUE stops further processing, so DefWindowProc does not put the class cursor back.
    return TRUE;
}

void CZorUIRichWndMap::OnSize() {
    if (!m_settings.shape.Has(ZOR_RICH_POPUP)) {
        Refresh(TRUE);
    }
}

void CZorUIRichWndMap::OnPaintRequest(const Message& message) {
    // Opening a paint DC can send further messages to the window, and a handler may destroy the
    // host before the painting starts.
    const auto alive = m_host.Watch();
    const PaintDC dc{message.window, message.DC()};
    if (alive) {
        PaintInto(dc);
    }
}

void CZorUIRichWndMap::OnButtonUp(const Message& message) {
    const POINT point = message.Point();
    m_drawer.OnLButtonUp(&point);
}

void CZorUIRichWndMap::OnTimer(const Message& message) {
    // Other timers of the host also arrive here and are passed over. The window is repainted only
    // if the drawer reports that the animation needs it.
    if (message.TimerId() == ZOR_RICH_ANIMATION_TIMER && m_drawer.OnTimer()) {
        OnPaint(nullptr, 0);
    }
}

template <class T>
void CZorUIRichWndMap::Change(T& setting, const T& value, BOOL apply) {
    // The value is stored in any case; apply decides only about the refresh, which is also skipped
    // when nothing changed.
    if (std::exchange(setting, value) != value && apply) {
        Refresh(TRUE);
    }
}

// Content

void CZorUIRichWndMap::SetHtmlText(const wchar_t* markup) {
    // Null or empty markup leaves the previous text in place, so this call cannot be used to clear
    // it.
    if (!ViewOf(markup).empty()) {
        m_settings.markup = markup;
    }
}

void CZorUIRichWndMap::SetLinkNotify(HWND window, UINT message, LPARAM lParam) {
    m_settings.linkNotifyWindow = window;
    m_drawer.SetLinkNotify(window, message, lParam);
}

LPARAM CZorUIRichWndMap::SetPositionNotify(HWND window, UINT message, LPARAM lParam) {
    return m_drawer.SetPositionNotify(window, message, lParam);
}

void CZorUIRichWndMap::SetImageList(HBITMAP strip, int cx, int cy, int initial, COLORREF mask) {
    m_drawer.SetImageList(strip, cx, cy, initial, mask);
}

void CZorUIRichWndMap::SetImageList(UINT bitmapId, int cx, int cy, int initial, COLORREF mask) {
    m_drawer.SetImageList(bitmapId, cx, cy, initial, mask);
}

void CZorUIRichWndMap::StartAnimation(UINT milliseconds) {
    // Calling this again while the animation runs only changes the period, since the timer id
    // stays the same.
    m_host.Window().SetTimer(ZOR_RICH_ANIMATION_TIMER, milliseconds);
}

void CZorUIRichWndMap::StopAnimation() {
    m_host.Window().KillTimer(ZOR_RICH_ANIMATION_TIMER);
}

// Shape

UINT CZorUIRichWndMap::SetStyle(UINT style, BOOL apply) {
    const UINT previous = std::exchange(m_settings.shape.style, style);
    if (apply) {
        Refresh(FALSE);
    }
    return previous;
}

void CZorUIRichWndMap::SetOption(int index, int value) {
    // An index outside 0 to ZOR_RICH_OPT_COUNT - 1 is ignored here, and GetOption answers it with
    // 0.
    if (IsOption(index)) {
        m_settings.shape.options[index] = value;
    }
}

int CZorUIRichWndMap::GetOption(int index) const {
    return IsOption(index) ? m_settings.shape.options[index] : 0;
}

void CZorUIRichWndMap::SetDefaultMargins(BOOL large, BOOL apply) {
    // All options are replaced, so values set one by one with SetOption are lost unless they are
    // set afterwards.
    m_settings.shape.options = large ? CalloutShape::kLargePreset : CalloutShape::kSmallPreset;
    if (apply) {
        Refresh(TRUE);
    }
}

int CZorUIRichWndMap::SetCalloutStyle(BOOL large, BOOL shadow, int code, const POINT* tip, BOOL apply) {
    if (!m_host.Window().IsWindow()) {
        return -1;
    }
    UseCalloutPreset(large, shadow, code, tip);
    if (apply) {
        Refresh(TRUE);
    }
    return TRUE;
}

void CZorUIRichWndMap::UseCalloutPreset(BOOL large, BOOL shadow, int code, const POINT* tip) {
    SetDefaultMargins(large);
    // A code above ZOR_POINTER_BOTTOM leaves the current pointer alone and keeps the large or
    // small preset chosen above.
    if (code <= ZOR_POINTER_BOTTOM) {
        SetPointer(code, tip);
        m_settings.shape.options = kCalloutPreset;
    }
    m_settings.softShadow = shadow;
    m_settings.shape.shadowOffset = shadow ? kCalloutShadowOffset : SIZE{};
    // Without a shadow the darkness returns to the default of a new Settings object, not to what
    // was set before.
    m_settings.shadowDarkness = shadow ? kCalloutShadowDarkness : Settings{}.shadowDarkness;
}

void CZorUIRichWndMap::SetPointer(int code, const POINT* tip, BOOL apply) {
    const CalloutShape before = m_settings.shape;
    if (tip) {
        // The tip is kept twice. SetPointerCode may replace shape.tip with a computed point, while
        // anchorTip goes on holding what the caller gave.
        m_settings.shape.tip = m_settings.anchorTip = *tip;
    }
    SetPointerCode(code);
    if (apply) {
        // The whole shape is compared, so a new code or a moved tip counts as a change, and
        // repeating the same pointer does not.
        Refresh(m_settings.shape != before);
    }
}

int CZorUIRichWndMap::GetPointer(POINT* tip) const {
    StoreIfAsked(tip, m_settings.shape.tip);
    return GetPointerCode();
}

void CZorUIRichWndMap::SetPointerCode(int code) {
    m_settings.shape.code = code;
    // For an anchored code the tip is computed from the client rectangle as it is now, which
    // overrides a tip passed to SetPointer.
    if (IsAnchoredCode(code)) {
        m_settings.shape.tip = GetPointerTipByCode(code);
    }
}

int CZorUIRichWndMap::GetPointerSide(int code) {
    return SideOfCode(code);
}

POINT CZorUIRichWndMap::GetPointerTipByCode(int code) const {
    return TipByCode(m_settings.shape, code, m_host.Window().ClientRect());
}

void CZorUIRichWndMap::SetExtraMargins(int left, int top, int right, int bottom) {
    m_settings.shape.extraMargins = {left, top, right, bottom};
}

void CZorUIRichWndMap::GetExtraMargins(RECT* margins) const {
    StoreIfAsked(margins, m_settings.shape.extraMargins);
}

void CZorUIRichWndMap::SetFocusRectInsets(int left, int top, int right, int bottom) {
    m_settings.focusInsets = {left, top, right, bottom};
}

void CZorUIRichWndMap::GetFocusRectInsets(RECT* insets) const {
    StoreIfAsked(insets, m_settings.focusInsets);
}

// Colours

void CZorUIRichWndMap::SetGradientColors(COLORREF first, COLORREF middle, COLORREF last) {
    m_settings.fill.gradient = {first, middle, last};
}

void CZorUIRichWndMap::SetGradientMode(int mode, BYTE extra, BOOL apply) {
    m_settings.fill.gradientMode = mode;
    m_settings.fill.gradientExtra = extra;
    if (apply) {
        Refresh(TRUE);
    }
}

COLORREF CZorUIRichWndMap::SetBkColor(COLORREF color, BOOL repaint) {
    const COLORREF previous = std::exchange(m_settings.fill.background, color);
    // Setting the same colour again causes no repaint, even when one is asked for.
    if (color != previous && repaint) {
        OnPaint(nullptr, 0);
    }
    return previous;
}

void CZorUIRichWndMap::SetFrame(HBRUSH brush, int width, int height) {
    // A missing brush or a zero size removes the frame. A brush passed with a zero size is not
    // taken over and stays with the caller.
    if (!brush || width == 0 || height == 0) {
        m_frameBrush.reset();
        return;
    }
    // From here on this object owns the brush. Resetting to the handle already held would delete
    // the brush and keep a dead handle, so that case changes only the size.
    if (brush != m_frameBrush.get()) {
        m_frameBrush.reset(brush);
    }
    m_settings.frameSize = {width, height};
}

void CZorUIRichWndMap::SetFrameColor(COLORREF color, int width, int height) {
    // The brush is created only for a size that SetFrame accepts, because otherwise nobody would
    // own it.
    SetFrame(width != 0 && height != 0 ? ::CreateSolidBrush(color) : nullptr, width, height);
}

void CZorUIRichWndMap::SetTransparency(BYTE percent) {
    // A value above 100 is ignored rather than cut down, so the earlier transparency stays.
    if (percent <= kMostPercent) {
        m_settings.transparency = percent;
    }
}

// Shadow

void CZorUIRichWndMap::SetShadowType(BOOL soft, BOOL apply) {
    Change(m_settings.softShadow, soft, apply);
}

void CZorUIRichWndMap::SetShadowAlpha(int percent, BOOL apply) {
    // Out-of-range values are pulled to the nearest limit: 150 becomes 100 and -5 becomes 0. The
    // comparison uses the limited value, so going from 100 to 150 causes no refresh.
    Change(m_settings.shadowDarkness, std::clamp(percent, 0, kMostPercent), apply);
}

void CZorUIRichWndMap::SetShadowOffset(int dx, int dy, BOOL apply) {
    Change(m_settings.shape.shadowOffset, {dx, dy}, apply);
}

void CZorUIRichWndMap::GetShadowOffset(int* dx, int* dy) const {
    StoreIfAsked(dx, m_settings.shape.shadowOffset.cx);
    StoreIfAsked(dy, m_settings.shape.shadowOffset.cy);
}

void CZorUIRichWndMap::SetShadowSize(int width, int height) {
    // There is no apply argument here: a changed size refreshes at once, so set it last when
    // changing several shadow settings together.
    Change(m_settings.shadowBlur, {width, height}, TRUE);
}

void CZorUIRichWndMap::GetShadowSize(int* width, int* height) const {
    StoreIfAsked(width, m_settings.shadowBlur.cx);
    StoreIfAsked(height, m_settings.shadowBlur.cy);
}

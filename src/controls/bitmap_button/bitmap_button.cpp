/*
 * Runs an owner-drawn button window: message handlers and setters record what they learn in m_look
 * and m_mouse, and DrawItem passes both to PaintBmpButton. The window's outline is tracked in
 * m_shape and made again when its bitmap, key colour, kind or size changes. Creation ends in
 * _Init, which resets most of the look, so bitmaps and fonts have to be set after it. Tooltips
 * follow hover messages while the button is enabled and two timers while it is disabled. Calls
 * that can run host code are followed by a check that the button still exists before its members
 * are used.
 */
#include <zorui/controls/bitmap_button.h>

#include "controls/bitmap_button/bitmap_button_painter.h"
#include "controls/control_defaults.h"
#include "toolkit/mouse_tracking.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

// A disabled window gets no mouse messages, so two timers watch the cursor for its tooltip.
constexpr UINT_PTR kCursorArrivalTimer = 2004;
constexpr UINT_PTR kCursorDepartureTimer = 2005;
constexpr UINT kCursorWatchInterval = 100;

constexpr DWORD kHoverTime = 50;
constexpr int kSmallHeight = 19;
constexpr int kDialogHeight = 25;
constexpr int kLowestDialogLook = 21;
constexpr int kFrameWidths = 2;
constexpr int kFocusRoom = 6;
constexpr COLORREF kSystemStyleOutline = RGB(255, 255, 255);
constexpr UINT kCenteredLine = DT_VCENTER | DT_SINGLELINE;

// Follows the font of a parent dialog. If the parent is no dialog, or its font can't be read, the
// default font is used.
UniqueFont FontFor(CWindow parent) {
    LOGFONTW description{};
    if (IsDialog(parent) && ::GetObjectW(parent.GetFont(), sizeof description, &description)) {
        return UniqueFont{ZorUI_GetFontByLOGFONT(&description)};
    }
    return UniqueFont{GetDefaultUIFont()};
}

// The kinds whose face depends on hovering and so must be repainted when the mouse leaves. The
// first test relies on the text kinds having consecutive values. A new kind that paints hovering
// has to be added here, or its hovered face stays.
bool ShowsHovering(int kind) {
    return (kind >= ZOR_BMPBUTTON_TEXT && kind <= ZOR_BMPBUTTON_FOCUS_TEXT) || kind == ZOR_BMPBUTTON_SHAPED_STATE ||
           kind == ZOR_BMPBUTTON_BITMAP_TEXT || kind == ZOR_BMPBUTTON_FLAT;
}

} // namespace

CZorBmpButton::~CZorBmpButton() {
    // The timers belong to the window, so they are stopped while m_hWnd can still name it.
    WatchCursor(false);
    LeaveWindow();
    m_toolTip.DestroyWindow();
}

WindowClass CZorBmpButton::GetWindowClass() const {
    return {.name = L"CZorBmpButton"};
}

// WM_PAINT also settles the cursor timers, so a button that was created disabled is watched
// although it got no WM_ENABLE. WM_ERASEBKGND reports the background as erased, which keeps
// Windows from clearing the face before each painting.
BOOL CZorBmpButton::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_MOUSEMOVE, &CZorBmpButton::OnMouseMove)
        .On(WM_MOUSELEAVE, &CZorBmpButton::OnMouseLeave)
        .On(WM_MOUSEHOVER, &CZorBmpButton::OnMouseHover)
        .Observe(WM_DESTROY, &CZorBmpButton::ReleaseResources)
        .On(WM_CREATE, &CZorBmpButton::OnCreate)
        .Observe(WM_PAINT, [this] { WatchCursor(!IsWindowEnabled()); })
        .OnTimer(kCursorArrivalTimer, &CZorBmpButton::OnCursorArrivalTimer)
        .OnTimer(kCursorDepartureTimer, &CZorBmpButton::OnCursorDepartureTimer)
        .Observe(WM_ENABLE, &CZorBmpButton::OnEnable)
        .On(WM_CANCELMODE, [] {})
        .On(WM_LBUTTONUP, &CZorBmpButton::OnButtonUp)
        .On(WM_GETDLGCODE, &CZorBmpButton::OnGetDialogCode)
        .Observe(WM_SHOWWINDOW, &CZorBmpButton::OnShowWindow)
        .Observe(WM_SIZE, &CZorBmpButton::OnSize)
        .OnReflectedCommand(BN_CLICKED, &CZorBmpButton::OnClicked)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .Chain<COwnerDraw>()
        .DefaultReflection()
        .Handled();
}

// Life

LRESULT CZorBmpButton::OnCreate(Message& message) {
    // The control's own creation runs first, because _Init changes the style and size of the
    // finished control.
    const LRESULT result = message.Default();
    _Init();
    return result;
}

void CZorBmpButton::_Init() {
    const auto alive = Watch();
    // Asking the parent for its font sends it a message, hence the check before members are
    // written.
    UniqueFont font = FontFor(GetParent());
    if (!alive) {
        return;
    }
    m_font = std::move(font);
    // Only the active bitmap and the disabled icon survive. The other bitmaps, the kind, the
    // colours and the flags return to their defaults.
    m_look = {.bitmaps = {}, .activeBitmap = m_look.activeBitmap, .disabledIcon = m_look.disabledIcon};
    m_look.textColor = CZorSkinMgrUILib::GetTextColor();
    // The height the window was created with picks the look: 23 gives the dialog look and is
    // changed to 25 below, while 20 gives the small one and becomes 19.
    m_look.dialogLook = Height(WindowRect()) >= kLowestDialogLook;
    if (IsUISystemStyleAlways()) {
        m_look.outlineColor = kSystemStyleOutline;
    }
    m_mouse = MouseState{};
    m_shape = Shape{};
    if (!m_toolTip.IsWindow()) {
        m_toolTip.Create();
    }
    // The button type is replaced, not added to, since it is a number in the low style bits. From
    // then on Windows asks for painting through DrawItem.
    ModifyStyle(BS_TYPEMASK | BS_NOTIFY, BS_OWNERDRAW);
    ResizeTo(m_look.dialogLook ? kDialogHeight : kSmallHeight, FALSE);
}

void CZorBmpButton::ResizeTo(int height, BOOL repaint) const {
    const RECT bounds = RectInParent();
    MoveWindow(RectAt(TopLeft(bounds), {Width(bounds), height}), repaint);
}

void CZorBmpButton::ReleaseResources() {
    WatchCursor(false);
    m_font.reset();
    // The handles are only forgotten here, not deleted.
    m_look.bitmaps = {};
    m_toolTip.DestroyWindow();
}

HWND CZorBmpButton::UnsubclassWindow(BOOL force) {
    // Has to come first: once the window is let go, m_hWnd no longer names it and its timers could
    // not be stopped.
    ReleaseResources();
    return CWindowImpl::UnsubclassWindow(force);
}

// Settings

void CZorBmpButton::SetBmpNormal(HBITMAP bitmap) {
    // A flat button takes its outline from the normal bitmap alone. Null goes to the other branch,
    // where SetStateBitmap ignores it.
    if (bitmap && m_look.kind == ZOR_BMPBUTTON_FLAT) {
        m_look.bitmaps.normal = bitmap;
        ShapeAs(bitmap);
    } else {
        SetStateBitmap(m_look.bitmaps.normal, bitmap);
    }
}

// Null is ignored, so a bitmap can be replaced but not taken away through here.
void CZorBmpButton::SetStateBitmap(HBITMAP& slot, HBITMAP bitmap) {
    if (!bitmap) {
        return;
    }
    slot = bitmap;
    m_shape = Shape{}; // A new bitmap may have the handle of a deleted one.
    if (m_look.kind == ZOR_BMPBUTTON_STATE_BITMAP || m_look.kind == ZOR_BMPBUTTON_BITMAP_TEXT) {
        ShapeAs(bitmap);
    }
}

// Compares everything the region is made from. A new input to FaceRegion has to be added here too,
// or the outline would not follow it.
bool CZorBmpButton::Shape::operator==(const Shape& other) const {
    return bitmap == other.bitmap && key == other.key && kind == other.kind && window == other.window;
}

CZorBmpButton::Shape CZorBmpButton::ShapeFor(HBITMAP bitmap) const {
    return {bitmap, m_look.keyColor, m_look.kind, IsWindow() ? SizeOf(ClientRect()) : SIZE{}};
}

void CZorBmpButton::ShapeAs(HBITMAP bitmap) {
    // Stored before the region is set, since SetWindowRgn sends position messages and a nested
    // OnSize should find the shape up to date. Without a window the shape is only noted, with a
    // size of 0 by 0.
    m_shape = ShapeFor(bitmap);
    if (IsWindow()) {
        SetWindowRgn(FaceRegion(m_look, bitmap, m_shape.window), TRUE);
    }
}

// A stretched face has the outline of its bitmap at the button's size.
void CZorBmpButton::OnSize() {
    if (m_shape.bitmap && m_shape != ShapeFor(m_shape.bitmap)) {
        ShapeAs(m_shape.bitmap);
    }
}

void CZorBmpButton::SetIconBitmap(HBITMAP bitmap) {
    if (bitmap) {
        m_look.bitmaps.icon = bitmap;
    }
}

void CZorBmpButton::SetDisabledIconBitmap(HBITMAP bitmap) {
    if (bitmap) {
        m_look.disabledIcon = bitmap;
    }
}

void CZorBmpButton::SetIconGap(int gap) {
    m_look.iconGap = gap;
    Invalidate();
}

void CZorBmpButton::SetTextAlign(int iconPlace) {
    const bool known = iconPlace >= ZOR_ICON_PLACE_LEFT && iconPlace <= ZOR_ICON_PLACE_LEFT_TIGHT;
    const bool onBitmap = m_look.kind == ZOR_BMPBUTTON_BITMAP_TEXT;
    m_look.iconPlace = known ? iconPlace : ZOR_ICON_PLACE_NONE;
    // Other places leave the text format as it is, so after ZOR_ICON_PLACE_LEFT_TIGHT the text
    // stays left-aligned until one of these cases applies.
    if (onBitmap && iconPlace == ZOR_ICON_PLACE_LEFT) {
        m_look.textFormat = DT_RIGHT | kCenteredLine;
    } else if ((onBitmap && iconPlace == ZOR_ICON_PLACE_RIGHT) || iconPlace == ZOR_ICON_PLACE_LEFT_TIGHT) {
        m_look.textFormat = DT_LEFT | kCenteredLine;
    }
}

// Frees the old font but does not repaint; the new one shows with the next painting.
void CZorBmpButton::SetTextFont(LOGFONTW font) {
    m_font.reset(ZorUI_GetFontByLOGFONT(&font));
}

void CZorBmpButton::SetTextBold(BOOL bold) {
    // GetObjectW returns 0 if there is no font, and then nothing changes.
    if (LOGFONTW font{}; ::GetObjectW(m_font.get(), sizeof font, &font)) {
        font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        SetTextFont(font);
    }
}

void CZorBmpButton::SetTextColor(COLORREF color) {
    m_look.textColor = color;
    Invalidate();
}

void CZorBmpButton::SetCheck(BOOL checked) {
    m_look.checked = checked != FALSE;
    Invalidate();
}

void CZorBmpButton::SetActive(BOOL active) {
    m_look.active = active != FALSE;
    Invalidate();
}

// 0 means that no width can be named: there is no text, or the kind is not a text kind. A text of
// 50 pixels with a gap of 4 needs 50 + 8 + 2 = 60. An icon 16 wide adds 16 + 4, giving 80, and the
// focus kind adds 6 more, giving 86.
int CZorBmpButton::GetIdealWidth() const {
    const std::wstring text = Text();
    if (text.empty() || m_look.kind < ZOR_BMPBUTTON_TEXT || m_look.kind > ZOR_BMPBUTTON_FOCUS_TEXT) {
        return 0;
    }
    const ClientDC dc{m_hWnd};
    const ScopedSelect font{dc, m_font.get()};
    int width = TextExtent(dc, text).cx + 2 * m_look.iconGap + kFrameWidths;
    if (const HBITMAP icon = IconOf(m_look)) {
        width += BitmapSize(icon).cx + m_look.iconGap + (m_look.kind == ZOR_BMPBUTTON_FOCUS_TEXT ? kFocusRoom : 0);
    }
    return width;
}

// Painting

void CZorBmpButton::DrawIconBitmap(HDC dc, HBITMAP bitmap, const RECT* bounds) const {
    if (bounds) {
        DrawPlacedIcon(dc, m_look, bitmap, *bounds, m_look.iconPlace);
    }
}

void CZorBmpButton::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item) {
        return;
    }
    const BmpButtonState state{.pressed = (item->itemState & ODS_SELECTED) != 0,
                               .disabled = (item->itemState & ODS_DISABLED) != 0,
                               .focused = (item->itemState & ODS_FOCUS) != 0,
                               .hovering = m_mouse.hovering,
                               .captured = HasCapture()};
    const ScopedBkMode transparent{item->hDC, TRANSPARENT};
    if (state.pressed && m_toolTip.IsVisible()) {
        HideToolTip();
    }
    const auto alive = Watch();
    // The host is asked first. A nonzero answer means that it has drawn the button itself, and it
    // may also have destroyed it.
    if (Send(ZOR_UM_BMPBUTTON_DRAWITEM, 0, item) || !alive) {
        return;
    }
    {
        // The inner block puts the old font back before the outline or size is changed, which can
        // start another painting.
        const ScopedSelect font{item->hDC, m_font.get()};
        PaintBmpButton(item->hDC, item->rcItem, m_look, state, Text());
    }

    // Either change repaints the button, so it is made only when it is one.
    const HBITMAP shaping = ShapingBitmap(m_look, state);
    // 0 if no skin face is worn. Otherwise the window takes the height of the face: a button 25
    // high with faces of 28 grows to 28, and the painting that follows finds nothing left to
    // change.
    const int faceHeight = WearsSkinFace(m_look) ? ImageSize(CZorSkinMgrUILib::GetDlgButtonImageList()).cy : 0;
    if (shaping && m_shape != ShapeFor(shaping)) {
        ShapeAs(shaping);
    } else if (faceHeight > 0 && faceHeight != Height(WindowRect())) {
        ResizeTo(faceHeight, TRUE);
    }
}

// Mouse and keys

void CZorBmpButton::OnMouseMove() {
    // Windows ends tracking when it reports the leave, so it is asked for again on the next visit.
    // OnMouseLeave clears the flag for that.
    if (!m_mouse.tracking) {
        m_mouse.tracking = TrackHoverAndLeave(m_hWnd, kHoverTime);
    }
    // Moves from outside the button arrive while it holds the capture.
    if (!Contains(WindowRect(), CursorPosition())) {
        HideToolTip();
    }
}

void CZorBmpButton::OnMouseHover() {
    m_mouse.hovering = m_mouse.hot = true;
    Invalidate();
    ShowToolTip();
}

void CZorBmpButton::OnMouseLeave() {
    m_mouse.hovering = m_mouse.tracking = m_mouse.hot = false;
    if (ShowsHovering(m_look.kind)) {
        Invalidate();
    }
    HideToolTip();
}

// The check and active flags change before the command is passed on, so the parent's handler
// already sees the new state. Nothing is touched afterwards, as that handler may destroy the
// button.
void CZorBmpButton::OnClicked(Message& message) {
    m_mouse.hot = true;
    if (m_look.kind == ZOR_BMPBUTTON_TOGGLE) {
        SetCheck(!m_look.checked);
    }
    if (m_look.active) {
        SetActive(FALSE);
    }
    HideToolTip();
    message.PassOn();
}

void CZorBmpButton::OnButtonUp(Message& message) {
    const bool split = m_look.kind == ZOR_BMPBUTTON_SPLIT_TEXT || m_look.kind == ZOR_BMPBUTTON_SPLIT_BITMAP;
    RECT arrow = ClientRect();
    arrow.left = arrow.right - kSplitArrowWidth;
    if (!split || !Contains(arrow, ToClient(CursorPosition()))) {
        message.PassOn();
        return;
    }
    // A release over the arrow is not passed on, so the control sends no BN_CLICKED; giving up the
    // capture ends the press instead. The parent is read beforehand, because losing the capture
    // sends messages.
    const HWND parent = GetParent();
    ::ReleaseCapture();
    SendCommand(message.window, parent, ZOR_BN_RIGHTPART);
}

LRESULT CZorBmpButton::OnGetDialogCode(Message& message) {
    const LRESULT code = message.Default();
    const UINT key = KeyInQuestion(message);
    if (key != VK_RETURN && key != VK_EXECUTE) {
        return code;
    }
    // The click is sent from here, and asking for all keys keeps the dialog from also giving Enter
    // to its default button. `code` is a local, so the button may be gone by the time it is
    // returned.
    m_dialogKeyHandled = true;
    SendCommand(m_hWnd, GetParent(), BN_CLICKED);
    return code | DLGC_WANTALLKEYS;
}

// Tooltip

BOOL CZorBmpButton::SetToolTipText(const wchar_t* text) {
    // Only stored: a tooltip already on show keeps its text until ShowToolTip runs again.
    m_toolTipText = ViewOf(text);
    return TRUE;
}

void CZorBmpButton::ShowToolTip() {
    if (!m_toolTipText.empty() && m_toolTip.IsWindow()) {
        m_toolTip.SetText(m_toolTipText.c_str());
        m_toolTip.Show();
    }
}

void CZorBmpButton::HideToolTip() {
    if (m_toolTip.IsWindow()) {
        m_toolTip.Hide();
    }
}

void CZorBmpButton::WatchCursor(bool watch) {
    // Passing true again restarts both timers, including an arrival timer that had stopped itself.
    // Passing false kills them only if they were started.
    const bool wasWatching = std::exchange(m_mouse.watchedWhileDisabled, watch);
    for (const UINT_PTR timer : {kCursorArrivalTimer, kCursorDepartureTimer}) {
        if (watch) {
            SetTimer(timer, kCursorWatchInterval);
        } else if (wasWatching) {
            KillTimer(timer);
        }
    }
}

void CZorBmpButton::OnEnable(Message& message) {
    // Enabling needs no step here, since the next WM_PAINT stops the watch.
    if (!message.wParam) {
        WatchCursor(true);
    }
}

void CZorBmpButton::OnShowWindow(Message& message) {
    WatchCursor(message.wParam != FALSE);
    if (!message.wParam) {
        HideToolTip();
    }
}

/// The system looks through a disabled child, at its parent.
bool CZorBmpButton::IsCursorOverDisabledFace() const {
    const POINT cursor = CursorPosition();
    const HWND parent = GetParent();
    return Contains(WindowRect(), cursor) && ::WindowFromPoint(cursor) == parent;
}

void CZorBmpButton::OnCursorArrivalTimer() {
    const auto alive = Watch();
    // `alive` comes last because the tests before it can send messages that destroy the button.
    if (IsWindowEnabled() || !IsWindowVisible() || !IsCursorOverDisabledFace() || !alive) {
        return;
    }
    const CWindow parent = GetParent();
    // Unlike WindowFromPoint, this call also finds disabled children, so it tells this button from
    // a sibling at the same spot.
    if (::ChildWindowFromPoint(parent, parent.ToClient(CursorPosition())) == m_hWnd) {
        // Stops itself so that the tooltip is shown once per visit. The departure timer starts it
        // again after the cursor has left.
        KillTimer(kCursorArrivalTimer);
        ShowToolTip();
    }
}

void CZorBmpButton::OnCursorDepartureTimer() {
    const auto alive = Watch();
    if (!IsCursorOverDisabledFace() && alive) {
        SetTimer(kCursorArrivalTimer, kCursorWatchInterval);
        HideToolTip();
    }
}

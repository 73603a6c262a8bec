// The frame's settings, its message map, and how it attaches to a window.
#include <zorui/frames/skinned_frame.h>

#include "frames/frame/frame_layout.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <cstring>

using namespace zorui;

namespace {

constexpr int kSystemLookFontHeight = -15;
constexpr std::wstring_view kDialogClass = L"#32770";

// By how much a caption button is smaller than the system metric that includes its margins.
constexpr SIZE kSystemButtonMargins{2, 4};

HBITMAP ReplaceUnlessNull(HBITMAP& slot, HBITMAP bitmap) {
    return bitmap ? std::exchange(slot, bitmap) : nullptr;
}

SIZE CaptionButtonSize(HBITMAP grid, CWindow window) {
    if (grid) {
        const SIZE size = BitmapSize(grid);
        return {size.cx / kButtonGridSize, size.cy / kButtonGridSize};
    }
    const bool toolWindow = window.HasExStyle(WS_EX_TOOLWINDOW);
    return {::GetSystemMetrics(toolWindow ? SM_CXSMSIZE : SM_CXSIZE) - kSystemButtonMargins.cx,
            ::GetSystemMetrics(toolWindow ? SM_CYSMSIZE : SM_CYSIZE) - kSystemButtonMargins.cy};
}

SIZE CaptionIconSize(HBITMAP iconBitmap) {
    if (iconBitmap) {
        return BitmapSize(iconBitmap);
    }
    const int side = ::GetSystemMetrics(SM_CYSMICON);
    return {side, side};
}

} // namespace

CZorNCDrawBase::CZorNCDrawBase(HostRef host, COLORREF captionColor, COLORREF borderColor)
    : m_host(host), m_activeColors{captionColor, borderColor}, m_inactiveColors(m_activeColors) {
    using Skin = CZorSkinMgrUILib;
    m_skinBitmaps = {.buttons = Skin::GetCapButtonsBitmap(),
                     .bottom = Skin::GetBorderBottomBitmap(),
                     .right = Skin::GetBorderRightBitmap(),
                     .top = Skin::GetBorderTopBitmap(),
                     .left = Skin::GetBorderLeftBitmap()};
    m_skinned = m_skinBitmaps.top && m_skinBitmaps.left && m_skinBitmaps.right && m_skinBitmaps.bottom;
    if (m_skinned) {
        m_topCorners.skinLeft = Skin::GetTopLeftRgn();
        m_topCorners.skinRight = Skin::GetTopRightRgn();
        m_bottomCorners.skinLeft = Skin::GetBottomLeftRgn();
        m_bottomCorners.skinRight = Skin::GetBottomRightRgn();
    }
    if (IsUISystemStyleAlways()) {
        m_ownFont = UniqueFont{GetDefaultUIFont(FALSE, kSystemLookFontHeight)};
    } else {
        m_skinFont = Skin::GetUIFont(TRUE);
    }
}

CZorNCDrawBase::~CZorNCDrawBase() = default;

BOOL CZorNCDrawBase::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    if (mapId != 0) {
        return FALSE;
    }
    if (id == WM_NCDESTROY) {
        DetachFrame();
        return FALSE;
    }
    const auto alive = m_host.Watch();
    const bool framed = FollowCaptionStyle();
    if (!alive || !framed) {
        return !alive;
    }
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_NCACTIVATE, &CZorNCDrawBase::OnFrameActivate)
        .On(WM_NCPAINT, &CZorNCDrawBase::RedrawFrame)
        .On({WM_SETTEXT, WM_SETICON}, &CZorNCDrawBase::OnCaptionContentChange)
        .On(WM_NCHITTEST, &CZorNCDrawBase::OnFrameHitTest)
        .On(WM_NCMOUSEMOVE, &CZorNCDrawBase::OnFrameMouseMove)
        .On(WM_NCCALCSIZE, &CZorNCDrawBase::OnFrameCalcSize)
        .On(WM_NCLBUTTONDOWN, &CZorNCDrawBase::OnFrameButtonDown)
        .On(WM_NCLBUTTONUP, &CZorNCDrawBase::OnFrameButtonUp)
        .On(WM_NCLBUTTONDBLCLK, &CZorNCDrawBase::OnFrameDoubleClick)
        .Observe(WM_NCMOUSELEAVE, &CZorNCDrawBase::OnFrameMouseLeave)
        .Observe({WM_CREATE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_SHOWWINDOW}, &CZorNCDrawBase::OnFrameSizedOrShown)
        .Observe(WM_ACTIVATE, [&] { SetFrameActive(LOWORD(wParam) != WA_INACTIVE); })
        .Observe(WM_SETCURSOR, [&] { ::GetSystemMenu(m_host, TRUE); })
        .Observe(WM_INITMENU, &CZorNCDrawBase::RedrawFrame)
        .On(ZOR_UM_NCFRAME_SETOPTIONS, &CZorNCDrawBase::OnFrameOptions)
        .On(WM_SYSCOMMAND, &CZorNCDrawBase::OnFrameSysCommand)
        .Handled();
}

// Attaching

bool CZorNCDrawBase::IsFrameLeftToSystem() const {
    return !IsUISystemStyleAlways() && IsUseSystemStyleInternal() && !(m_flags & kAlwaysSkinned);
}

// Runs for every message. Returns whether the window has the skinned frame now.
bool CZorNCDrawBase::FollowCaptionStyle() {
    const CWindow window = m_host.Window();
    if (!window || IsFrameLeftToSystem()) {
        return false;
    }
    // The state changes first in each branch: the calls that follow send messages, which come back here.
    if (!(window.GetStyle() & WS_CAPTION)) {
        if (m_state.attached && !(m_flags & kRegionRemoved)) {
            m_flags |= kRegionRemoved;
            m_state.regionBasis.reset();
            window.SetWindowRgn(nullptr, TRUE);
        }
        return false;
    }
    const bool captionIsBack = (m_flags & kRegionRemoved) != 0;
    m_flags &= ~kRegionRemoved;
    if (!m_state.attached) {
        AttachFrame();
    } else if (captionIsBack) {
        UpdateFrameRegion();
    }
    return true;
}

void CZorNCDrawBase::AttachFrame() {
    m_state.attached = true;
    if (m_skinned) {
        m_state.metrics = {BitmapSize(GetLeftBitmap()).cx / 2, BitmapSize(GetCaptionBitmap()).cy / 2,
                           BitmapSize(GetRightBitmap()).cx / 2, BitmapSize(GetBottomBitmap()).cy / 2};
    } else {
        m_state.metrics = SystemFrameThickness(m_host.Window());
    }
    const auto alive = m_host.Watch();
    if (m_host.Window().ClassName() == kDialogClass) {
        GrowDialogAroundClient();
    }
    if (alive) {
        UpdateFrameRegion();
    }
}

// A dialog has been given its size, for the system's frame, before its procedure sees any message.
void CZorNCDrawBase::GrowDialogAroundClient() {
    const CWindow dialog = m_host.Window();
    const RECT system = SystemFrameThickness(dialog);
    const RECT& own = m_state.metrics;
    RECT bounds = dialog.WindowRect();
    bounds.right += own.left + own.right - system.left - system.right;
    bounds.bottom += own.top + own.bottom - system.top - system.bottom;

    const auto alive = m_host.Watch();
    m_flags |= kRegionSuspended;
    dialog.SetWindowPos(nullptr, bounds, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (dialog.HasStyle(WS_SYSMENU) && !(dialog.GetStyle() & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
        dialog.ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
    }
    if (alive.ObjectExists()) {
        m_flags &= ~kRegionSuspended;
    }
}

void CZorNCDrawBase::DetachFrame() {
    m_state = WindowState{};
    m_buttonMode = kCollapseButtons;
    m_flags &= ~kRegionRemoved;
}

// Measuring

RECT CZorNCDrawBase::GetFrameMetrics() const {
    return m_state.attached && !IsFrameLeftToSystem() ? m_state.metrics : SystemFrameThickness(m_host.Window());
}

FrameLayout CZorNCDrawBase::LayOutFrame(const RECT& windowRect) const {
    const CWindow window = m_host.Window();
    const DWORD style = window.GetStyle();
    return FrameLayout{{.window = SizeOf(windowRect),
                        .style = style,
                        .thickness = m_state.metrics,
                        .systemThickness = style & WS_MAXIMIZE ? SystemFrameThickness(window) : RECT{},
                        .button = CaptionButtonSize(GetSysBtnBitmap(), window),
                        .icon = CaptionIconSize(m_iconBitmap),
                        .collapseButtons = GetCaptionButtonMode() == kCollapseButtons,
                        .tightButtons = IsUISystemStyleAlways() != FALSE}};
}

HICON CZorNCDrawBase::FindWindowIcon() const {
    const HWND window = m_host;
    for (const int kind : {ICON_SMALL, ICON_BIG}) {
        if (const auto icon = Send<HICON>(window, WM_GETICON, kind)) {
            return icon;
        }
    }
    const ULONG_PTR classIcon = ::GetClassLongPtrW(window, GCLP_HICON);
    return FromParam<HICON>(classIcon ? classIcon : ::GetClassLongPtrW(window, GCLP_HICONSM));
}

// Handlers

BOOL CZorNCDrawBase::OnFrameActivate(const Message& message) {
    const auto alive = m_host.Watch();
    const HWND parent = ::GetParent(m_host);
    // The system draws the title of a minimized top-level window.
    if (::IsIconic(m_host) && (!parent || parent == ::GetDesktopWindow())) {
        m_state.active = message.wParam != FALSE;
        message.Default();
    }
    if (alive) {
        SetFrameActive(message.wParam != FALSE);
    }
    return TRUE;
}

// The default procedure stores the text or icon, and would paint the system's caption with it.
LRESULT CZorNCDrawBase::OnCaptionContentChange(const Message& message) {
    const auto alive = m_host.Watch();
    m_host.Window().UpdateWindow();
    if (!alive) {
        return 0;
    }
    LRESULT answer = 0;
    {
        const CZorRedrawLock lock{m_host, FALSE};
        answer = message.Default();
    }
    if (alive) {
        RedrawFrame();
    }
    return answer;
}

LRESULT CZorNCDrawBase::OnFrameCalcSize(const Message& message) {
    const CWindow window = m_host.Window();
    const RECT own = m_state.metrics;
    const LRESULT answer = message.Default();
    RECT* client = message.As<RECT>(); // NCCALCSIZE_PARAMS begins with the same rectangle.
    if (!client || window.HasStyle(WS_MINIMIZE)) {
        return answer;
    }
    const RECT system = SystemFrameThickness(window);
    if (window.HasStyle(WS_MAXIMIZE)) {
        client->top += own.top - system.top + system.left - own.left;
    } else {
        *client = Deflated(*client, {own.left - system.left, own.top - system.top, own.right - system.right,
                                     own.bottom - system.bottom});
    }
    client->right = std::max(client->left, client->right);
    client->bottom = std::max(client->top, client->bottom);
    return answer;
}

void CZorNCDrawBase::OnFrameSizedOrShown(const Message& message) {
    const bool hiding = message.id == WM_SHOWWINDOW && !message.wParam;
    if (!hiding && !(m_flags & kRegionSuspended)) {
        FollowWindowShape();
    }
}

void CZorNCDrawBase::OnFrameOptions(const Message& message) {
    const auto* given = message.WParamAs<const ZorFrameOptions*>();
    if (!given) {
        return;
    }
    ZorFrameOptions options;
    std::memcpy(static_cast<void*>(&options), given, std::min<std::size_t>(given->size, sizeof options));
    const auto take = [&](DWORD bit, HBITMAP& slot, HBITMAP bitmap) {
        if (options.mask & bit) {
            slot = bitmap;
        }
    };
    take(ZorFrameOptions::kTop, m_hostBitmaps.top, options.top);
    take(ZorFrameOptions::kLeft, m_hostBitmaps.left, options.left);
    take(ZorFrameOptions::kBottom, m_hostBitmaps.bottom, options.bottom);
    take(ZorFrameOptions::kRight, m_hostBitmaps.right, options.right);
    take(ZorFrameOptions::kButtons, m_hostBitmaps.buttons, options.buttons);
}

// Settings

void CZorNCDrawBase::SetFrameActive(bool active) {
    m_state.active = active;
    RedrawFrame();
}

void CZorNCDrawBase::SetNCColorActive(COLORREF color) {
    m_activeColors = {color, color};
    RedrawFrame();
}

void CZorNCDrawBase::SetNCColorInactive(COLORREF color) {
    m_inactiveColors = {color, color};
    RedrawFrame();
}

void CZorNCDrawBase::SetNCTitleColorActive(COLORREF color) {
    m_activeColors.caption = color;
    RedrawFrame();
}

void CZorNCDrawBase::SetNCTitleColorInactive(COLORREF color) {
    m_inactiveColors.caption = color;
    RedrawFrame();
}

void CZorNCDrawBase::SetNCEdgeColorActive(COLORREF color) {
    m_activeColors.border = color;
    RedrawFrame();
}

void CZorNCDrawBase::SetNCEdgeColorInactive(COLORREF color) {
    m_inactiveColors.border = color;
    RedrawFrame();
}

void CZorNCDrawBase::SetNCFont(HFONT font, BOOL deleteSource) {
    LOGFONTW description{};
    if (::GetObjectType(font) != OBJ_FONT || !::GetObjectW(font, sizeof description, &description)) {
        return;
    }
    const UniqueFont source{deleteSource ? font : nullptr};
    if (UniqueFont copy{ZorUI_GetFontByLOGFONT(&description)}) {
        m_ownFont = std::move(copy);
    }
    RedrawFrame();
}

HBITMAP CZorNCDrawBase::CornerPair::ReplaceBitmap(HBITMAP& slot, HBITMAP bitmap, Cutter cutCorners) {
    if (!bitmap || bitmap == slot) {
        return slot;
    }
    UniqueRegion left;
    UniqueRegion right;
    cutCorners(bitmap, left, right);
    ownLeft = std::move(left);
    ownRight = std::move(right);
    return std::exchange(slot, bitmap);
}

HBITMAP CZorNCDrawBase::SetCaptionBitmap(HBITMAP bitmap) {
    return m_topCorners.ReplaceBitmap(m_hostBitmaps.top, bitmap, CZorSkinMgrUILib::CreateTopCornerRgns);
}

HBITMAP CZorNCDrawBase::SetBottomBitmap(HBITMAP bitmap) {
    return m_bottomCorners.ReplaceBitmap(m_hostBitmaps.bottom, bitmap, CZorSkinMgrUILib::CreateBottomCornerRgns);
}

HBITMAP CZorNCDrawBase::SetLeftBitmap(HBITMAP bitmap) {
    return ReplaceUnlessNull(m_hostBitmaps.left, bitmap);
}

HBITMAP CZorNCDrawBase::SetRightBitmap(HBITMAP bitmap) {
    return ReplaceUnlessNull(m_hostBitmaps.right, bitmap);
}

HBITMAP CZorNCDrawBase::SetSysBtnBitmap(HBITMAP bitmap) {
    return ReplaceUnlessNull(m_hostBitmaps.buttons, bitmap);
}

HBITMAP CZorNCDrawBase::SetSysIconBitmap(HBITMAP bitmap) {
    return ReplaceUnlessNull(m_iconBitmap, bitmap);
}

HBITMAP CZorNCDrawBase::BitmapInUse(HBITMAP Bitmaps::*which) const {
    return m_hostBitmaps.*which ? m_hostBitmaps.*which : m_skinBitmaps.*which;
}

WORD CZorNCDrawBase::GetCaptionButtonMode() const {
    return m_buttonMode & kCollapseButtons ? kCollapseButtons : kShowDisabledButtons;
}

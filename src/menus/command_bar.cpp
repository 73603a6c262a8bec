// The flat command bar: its colours, its place in the rebar, and tracking its menus.
#include <zorui/menus/command_bar.h>

#include "menus/command_bar_drop.h"
#include "menus/item_painting.h"
#include "menus/menu_tracking.h"

#include <zorui/c_api.h>
#include <zorui/core/monitor.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

#include <mutex>

using namespace zorui;

namespace {

using Skin = CZorSkinMgrUILib;

constexpr COLORREF kDefaultBarBackground = 0xD99204;
constexpr COLORREF kDefaultBarText = 0xFFFFFF;
constexpr COLORREF kDefaultFrame = 0xC86432;
constexpr COLORREF kDefaultSelectionFrame = 0x825802;

constexpr UINT kAnimationFlags = TPM_HORPOSANIMATION | TPM_HORNEGANIMATION | TPM_VERPOSANIMATION | TPM_VERNEGANIMATION;

/// Held while a menu is tracked. Not the module's lock, which other threads' windows need meanwhile.
CriticalSection& TrackingLock() {
    static CriticalSection lock;
    return lock;
}

/// Null unless the bar's parent is a rebar, or a superclass of one, with bands.
CReBarCtrl RebarOf(CWindow bar) {
    const CReBarCtrl parent = bar.GetParent().m_hWnd;
    // To any other window the rebar's messages would mean something else.
    const bool isRebar = ToLower(parent.ClassName()).find(L"rebar") != std::wstring::npos;
    return isRebar && parent.GetBandCount() > 0 ? parent : CReBarCtrl{};
}

/// Band 0 when none holds the window.
int BandOf(CReBarCtrl rebar, HWND child) {
    for (int index = rebar.GetBandCount() - 1; index > 0; --index) {
        if (auto band = CReBarCtrl::BandInfo(RBBIM_CHILD); rebar.GetBandInfo(index, &band) && band.hwndChild == child) {
            return index;
        }
    }
    return 0;
}

} // namespace

// Colours

BOOL CCommandBarXPCtrlBase::IsXPSystemStyle() const {
    return IsUseSystemStyleInternal() && (m_xpStyle & kNoSystemLook) == 0;
}

void CCommandBarXPCtrlBase::_UpdateXPColors() {
    const COLORREF background = IsXPSystemStyle() ? Skin::GetMenuBkColor() : ::GetSysColor(COLOR_WINDOW);
    const COLORREF selection = GetSkinMgr() ? Skin::GetMenuSelBkColor() : kMenuSelectionColor;
    const std::lock_guard lock{Module::Lock()};
    m_colors = {m_chosen, background, kMenuGutterColor, selection, background};
}

BOOL CCommandBarXPCtrlBase::CreateInternalImageList(int capacity) {
    const SIZE size = GetImageSize();
    const UINT depth = GetAlphaImages() ? ILC_COLOR32 : ILC_COLOR24;
    RemoveAllImages();
    SetCommandImages(UniqueImageList{::ImageList_Create(size.cx, size.cy, depth | ILC_MASK, capacity, 1)});
    return CommandImages() != nullptr;
}

CCommandBarXPCtrl::CCommandBarXPCtrl() {
    InitXPColors();
    _UpdateXPColors();
}

void CCommandBarXPCtrl::InitXPColors() {
    const bool skinned = GetSkinMgr() != nullptr;
    m_chosen = {
        .text = skinned ? Skin::GetMenuTextColor() : ::GetSysColor(COLOR_WINDOWTEXT),
        .selectedText = skinned ? Skin::GetMenuSelTextColor() : ::GetSysColor(COLOR_MENUTEXT),
        .disabledText = skinned ? Skin::GetMenuDisabledTextColor() : ::GetSysColor(COLOR_GRAYTEXT),
        .barText = skinned ? Skin::GetCmdBarAltBkColor() : kDefaultBarText, // Despite its name, a text colour.
        .barHotText = skinned ? Skin::GetCmdBarAltTextColor() : ::GetSysColor(COLOR_MENUTEXT),
        .frame = skinned ? Skin::GetMenuFrameColor() : kDefaultFrame,
        .selectionFrame = skinned ? Skin::GetMenuSelFrameColor() : kDefaultSelectionFrame,
        .pressed = ::GetSysColor(COLOR_HIGHLIGHT),
        .grayImage = ::GetSysColor(COLOR_GRAYTEXT),
    };
    m_barBackground = skinned && IsXPSystemStyle() ? Skin::GetCmdBarBkColor() : kDefaultBarBackground;
}

void CCommandBarXPCtrl::SetBarBkColor(COLORREF color) {
    if (std::exchange(m_barBackground, color) != color) {
        RedrawParent();
    }
}

void CCommandBarXPCtrl::ModifyXPStyle(DWORD add, DWORD remove, BOOL redraw) {
    const DWORD style = (m_xpStyle | add) & ~remove;
    if (std::exchange(m_xpStyle, style) != style && redraw) {
        RedrawParent();
    }
}

void CCommandBarXPCtrl::RedrawParent() const {
    GetParent().RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The window

WindowClass CCommandBarXPCtrl::GetWindowClass() const {
    return {.name = L"WTL_CommandBarXP"};
}

HWND CCommandBarXPCtrl::Create(HWND parent, Placement placement, const wchar_t* text, DWORD style, DWORD exStyle,
                               MenuOrId id, void* param) {
    const DWORD fullStyle = (style ? style : kChildWindowStyle) | TBSTYLE_FLAT | TBSTYLE_LIST;
    return CCommandBarXPCtrlBase::Create(parent, placement, text, fullStyle, exStyle, id, param);
}

BOOL CCommandBarXPCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(ZOR_UM_CMDBAR_RELAYOUT, &CCommandBarXPCtrl::Relayout)
        .Observe(WM_DESTROY, [this] { m_lastRows = 0; })
        .Chain<CCommandBarCtrlImpl>()

        .AlternateMap(kFrameMap)
        .OnNotify(NM_CUSTOMDRAW, &CCommandBarXPCtrl::OnParentCustomDraw)
        .Observe(WM_WINDOWPOSCHANGING, [this] { Post(ZOR_UM_CMDBAR_RELAYOUT); })
        .Chain<CCommandBarCtrlImpl>(kFrameMap)
        .Observe(WM_SETTINGCHANGE, &CCommandBarXPCtrl::_UpdateXPColors)

        .AlternateMap(kHookMap)
        .Chain<CCommandBarCtrlImpl>(kHookMap)
        .Handled();
}

BOOL CCommandBarXPCtrl::AddToolBar(HWND toolbar) {
    m_toolbars.push_back(toolbar);
    return TRUE;
}

// The rebar

int CCommandBarXPCtrl::GetParentWidth() const {
    return Width(GetParent().WindowRect());
}

void CCommandBarXPCtrl::PrepareRebar() {
    _UpdateXPColors();
    const CReBarCtrl rebar = RebarOf(m_hWnd);
    if (!rebar) {
        return;
    }
    // Each change lays the rebar out again, which the host hears of.
    const HWND bar = m_hWnd;
    const COLORREF ownColor = m_barBackground;
    const COLORREF otherColor = m_colors.gutter;
    for (int index = 0; index < rebar.GetBandCount(); ++index) {
        auto band = CReBarCtrl::BandInfo(RBBIM_CHILD | RBBIM_STYLE | RBBIM_COLORS);
        rebar.GetBandInfo(index, &band);
        const bool own = band.hwndChild == bar;
        band.fMask = RBBIM_STYLE | RBBIM_COLORS;
        band.fStyle |= own ? RBBS_NOGRIPPER : 0;
        band.clrBack = own ? ownColor : otherColor;
        rebar.SetBandInfo(index, &band);
    }
    // Nothing less makes the rebar lay its bands out again and repaint them.
    rebar.ShowBand(0, FALSE);
    rebar.ShowBand(0, TRUE);
}

/// 0 for a bar that does not wrap, or has nothing to lay out.
int CCommandBarXPCtrl::WrappedRows() const {
    return HasStyle(TBSTYLE_WRAPABLE) && !IsEmpty(Frame().ClientRect()) && GetButtonCount() > 0 ? GetRows() : 0;
}

void CCommandBarXPCtrl::FitBand(int rows) const {
    if (const CReBarCtrl rebar = RebarOf(m_hWnd)) {
        const int index = BandOf(rebar, m_hWnd);
        auto band = CReBarCtrl::BandInfo(RBBIM_CHILDSIZE);
        rebar.GetBandInfo(index, &band);
        band.cyMinChild = static_cast<UINT>(Height(ItemRect(0)) * rows);
        rebar.SetBandInfo(index, &band);
    }
}

void CCommandBarXPCtrl::UpdateBandHeight() {
    if (const int rows = WrappedRows(); rows > 0) {
        FitBand(rows);
    }
}

void CCommandBarXPCtrl::Relayout() {
    const int rows = WrappedRows();
    if (rows == 0 || rows == m_lastRows) {
        return;
    }
    m_lastRows = rows;
    const auto alive = Watch();
    FitBand(rows);
    if (alive) {
        SendNotify(m_hWnd, m_notifyWindow ? m_notifyWindow : Frame().m_hWnd, ZOR_NM_CMDBAR_ROWSCHANGED);
    }
}

// Tracking a menu

LRESULT CCommandBarXPCtrl::OnToolBarDropDown(int, NMTOOLBARW* notification, BOOL& handled) {
    if (notification) {
        const CToolBarCtrl toolbar = notification->hdr.hwndFrom;
        CurrentDrop().pressedButton = toolbar.ToScreen(toolbar.ItemRect(toolbar.CommandToIndex(notification->iItem)));
        CurrentDrop().fromAddedToolBar = true;
    }
    handled = FALSE;
    return 0;
}

void CCommandBarXPCtrl::DoPopupMenu(int index, bool animate) {
    // A button that straddles two monitors opens its menu on the one where it was clicked.
    const RECT button = ToScreen(ItemRect(index));
    const POINT cursor = CursorPosition();
    const CZorUIMonitor monitor{Contains(button, cursor) ? CZorUIMonitor::GetNearestMonitor(cursor)
                                                         : CZorUIMonitor::GetNearestMonitor(&button)};
    ShowButtonMenu(index, animate, monitor.GetMonitorRect().left);
}

BOOL CCommandBarXPCtrl::DoTrackPopupMenu(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params) {
    // The menu overlaps its button by a pixel, so that the gap in its border joins the two.
    TPMPARAMS overlapping = params ? *params : TPMPARAMS{};
    if (params) {
        --overlapping.rcExclude.bottom;
        --y;
    }
    flags &= ~kAnimationFlags;
    flags = ZorUI_GetOSVersion() == ZOR_OS_NT4 ? flags & ~UINT{TPM_NOANIMATION} : flags | TPM_NOANIMATION;

    const auto alive = Watch();
    const ScopedEffectOff noFade{kMenuFade, SPIF_SENDCHANGE};
    const ScopedEffectOff noAnimation{kMenuAnimation, SPIF_SENDCHANGE};
    if (!alive) {
        return FALSE;
    }

    const CWindow bar = m_hWnd;
    const CWindow frame = Frame();
    BOOL result = FALSE;
    {
        const std::lock_guard lock{TrackingLock()};
        CommandBarDrop& drop = CurrentDrop();
        drop.frame = m_colors.frame;
        drop.background = m_colors.menuBackground;
        drop.gutter = m_colors.gutter;
        if (!ShowsContextMenu()) {
            drop.pressedButton = ToScreen(ItemRect(PoppedButton()));
        }
        drop.anchor = AnchorOf(flags, x, y, params ? &overlapping : nullptr);
        const std::vector<HWND> outerWindows = OpenMenuWindows();
        const UniqueHook hook{::SetWindowsHookExW(WH_CBT, MenuCBTHookProc, nullptr, ::GetCurrentThreadId())};
        result = RunMenuLoop(menu, flags, x, y, params ? &overlapping : nullptr);
        OpenMenuWindows() = outerWindows;
        drop.pressedButton = {};
        drop.anchor.reset();
    }
    bar.UpdateWindow();
    frame.UpdateWindow();
    return result;
}

LRESULT CALLBACK CCommandBarXPCtrl::MenuCBTHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code < 0) {
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const auto window = FromParam<HWND>(wParam);
    if (code == HCBT_CREATEWND && IsMenuWindow(window)) {
        OpenMenuWindows().push_back(window);
        CommandBarDrop& drop = CurrentDrop();
        const RECT button = std::exchange(drop.pressedButton, {});
        if (const std::optional<MenuAnchor> anchor = std::exchange(drop.anchor, std::nullopt)) {
            KeepMenuPlaced(window, *anchor);
        }
        GiveFlatFrame(
            window, std::make_unique<CFlatMenuWindow>(Width(button), drop.frame, drop.background, drop.gutter, button));
    } else if (code == HCBT_DESTROYWND) {
        std::erase(OpenMenuWindows(), window);
    }
    return 0;
}

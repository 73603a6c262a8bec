// The rich static text: its life, layout and input.
#include <zorui/richtext/rich_static.h>

#include "core/drawing/parent_color.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/resource_module.h>
#include <zorui/menus/popup_menu.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr UINT kCtrlC = 3;
constexpr int kCopyItemPosition = 3;
constexpr POINT kFromKeyboard{-1, -1};

const wchar_t* LinkStyle(BOOL underline) {
    return underline ? L"text-decoration:underline; color:blue" : L"text-decoration:none; color:blue";
}

/// For messages that make the system's control paint the markup as plain text.
LRESULT DefaultWithoutPainting(const Message& message) {
    const CZorRedrawLock lock{message.window};
    return message.Default();
}

POINT MenuPosition(const Message& contextMenu) {
    if (contextMenu.Point() != kFromKeyboard) {
        return contextMenu.Point();
    }
    const RECT bounds = CWindow{contextMenu.window}.WindowRect();
    const POINT cursor = CursorPosition();
    return Contains(bounds, cursor) ? cursor : CenterOf(bounds);
}

/// Shows the edit menu cut down to its copy item, and returns whether that was chosen.
bool OfferCopy(HWND owner, POINT position, bool enabled) {
    const UniqueMenu menuBar{LoadUILibMenu(ZOR_IDM_EDIT_CONTEXT)};
    const HMENU menu = menuBar ? ::GetSubMenu(menuBar.get(), 0) : nullptr;
    if (!menu) {
        return false;
    }
    for (int item = ::GetMenuItemCount(menu) - 1; item >= 0; --item) {
        if (item != kCopyItemPosition) {
            ::DeleteMenu(menu, item, MF_BYPOSITION);
        }
    }
    ::EnableMenuItem(menu, ID_EDIT_COPY, enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED);

    CZorPopupMenu::AttachMenu(menu);
    const int command = CZorPopupMenu::TrackPopupMenu(menu, TPM_RETURNCMD, position.x, position.y, owner);
    CZorPopupMenu::DetachMenu(menu);
    return command == ID_EDIT_COPY;
}

} // namespace

CZorUIRichStatic::CZorUIRichStatic() : CZorUIRichWndMap(this), CZorMouseHover(this) {
    AllowEmptyText();
    SetHoverRepaint(FALSE);
    SetHoverUpdateNow(FALSE);
}

CZorUIRichStatic::~CZorUIRichStatic() {
    UnsubclassWindow();
}

WindowClass CZorUIRichStatic::GetWindowClass() const {
    return {.name = L"CZorUIRichStatic"};
}

BOOL CZorUIRichStatic::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_SIZE, [this] { Relayout(TRUE); })
        .Observe(WM_LBUTTONDOWN, &CZorUIRichStatic::OnButtonDown)
        .On(WM_LBUTTONDBLCLK, &CZorUIRichStatic::OnDoubleClick)
        .Observe(WM_SETFOCUS, &CZorUIRichStatic::OnSetFocus)
        .On(WM_KILLFOCUS, &CZorUIRichStatic::OnKillFocus)
        .Observe(WM_MOUSEACTIVATE, [this] { SetFocus(); })
        .On(WM_COPY, [this] { GetDrawer().CopySelection(); })
        .On(WM_KEYDOWN,
            [this](const Message& message) { return GetDrawer().OnKeyDown(message.id, message.Key(), message.lParam); })
        .On(WM_CHAR, &CZorUIRichStatic::OnChar)
        .Chain<CZorUIRichWndMap>()
        .Observe(WM_CREATE, &CZorUIRichStatic::_Init)
        .On(WM_SETTEXT, &CZorUIRichStatic::OnSetText)
        .On({WM_ENABLE, WM_UPDATEUISTATE}, &DefaultWithoutPainting)
        .Observe(WM_DESTROY, &CZorUIRichStatic::DestroyToolTip)
        .Observe(WM_MOUSEMOVE, &CZorUIRichStatic::OnMouseMove)
        .OnNotify(TTN_GETDISPINFOW, &CZorUIRichStatic::OnTipTextRequest)
        .Chain<CZorMouseHover>()
        .On(WM_MOUSELEAVE, &CZorUIRichStatic::HideLinkTip)
        .On(WM_GETDLGCODE, &CZorUIRichStatic::OnGetDialogCode)
        .On(WM_CONTEXTMENU, &CZorUIRichStatic::OnContextMenu)
        .On({WM_DRAWITEM, WM_MEASUREITEM}, &CZorPopupMenu::OnOwnerDraw)
        .Handled();
}

void CZorUIRichStatic::_Init() {
    const auto alive = Watch();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF background = AskParentForBackground(m_hWnd).value_or(face);
    if (!alive) {
        return;
    }
    ModifyStyle(0, SS_NOTIFY);
    SetHtmlText(Text().c_str());
    SetStyle(ZOR_RICH_AUTOLAYOUT);
    SetGradientColor(background);
    SetDefaultMargins(FALSE);
    SetShadowType(FALSE);
    SetBkColor(face);
    SetPointerCode(ZOR_POINTER_NONE);
    RouteRedrawsToHost();
    GetDrawer().SetOwnerWnd(m_hWnd);
    SetupToolTip(FALSE);
    if (alive) {
        Relayout(TRUE);
    }
}

HWND CZorUIRichStatic::UnsubclassWindow(BOOL force) {
    DestroyToolTip();
    ReleaseResources();
    GetDrawer().SetRedrawNotify(nullptr, 0);
    GetDrawer().SetOwnerWnd(nullptr);
    return CWindowImpl::UnsubclassWindow(force);
}

// Layout

void CZorUIRichStatic::Relayout(BOOL relayout) {
    if (!IsWindow()) {
        return;
    }
    const auto alive = Watch();
    const int previousWidth = GetDrawer().GetMaxWidth();
    WrapTextToClient();
    const bool moved = m_centered && CenterText();
    if (relayout || moved || GetDrawer().GetMaxWidth() != previousWidth) {
        Show(nullptr, TRUE);
    }
    if (alive) {
        OnPaint(nullptr, 0);
    }
}

/// Returns whether the text has to move.
bool CZorUIRichStatic::CenterText() {
    const RECT client = ClientRect();
    RECT text{};
    if (IsEmpty(client) || !UpdateTextRect(&text)) {
        return false;
    }
    const int previous = GetOption(ZOR_RICH_OPT_MARGIN_TOP);
    const int margin = Height(client) / 2 - Height(text) / 2;
    SetOption(ZOR_RICH_OPT_MARGIN_TOP, margin);
    return margin != previous;
}

BOOL CZorUIRichStatic::SetVCenter(BOOL center, BOOL apply) {
    const BOOL previous = std::exchange(m_centered, center);
    if (center && apply) {
        Relayout(FALSE);
    }
    return previous;
}

void CZorUIRichStatic::SetLinkUnderline(BOOL underline) {
    GetDrawer().SetTextStyle(L"a:link", LinkStyle(underline));
}

void CZorUIRichStatic::SetLinkHoverUnderline(BOOL underline) {
    GetDrawer().SetTextStyle(L"a:hover", LinkStyle(underline));
}

LRESULT CZorUIRichStatic::OnSetText(const Message& message) {
    const auto alive = Watch();
    if (const auto* text = message.As<const wchar_t>()) {
        ReplaceHtmlText(text);
    }
    const LRESULT result = DefaultWithoutPainting(message);
    if (alive) {
        Relayout(TRUE);
    }
    return result;
}

// Mouse

void CZorUIRichStatic::OnButtonDown(const Message& message) {
    const auto alive = Watch();
    const POINT point = message.Point();
    HideTrackTip();
    if (alive) {
        GetDrawer().OnLButtonDown(&point);
    }
}

void CZorUIRichStatic::OnDoubleClick(const Message& message) {
    const POINT point = message.Point();
    GetDrawer().OnLButtonDblClk(&point);
}

void CZorUIRichStatic::OnMouseMove(const Message& message) {
    const auto alive = Watch();
    const POINT point = message.Point();
    FollowLinksWithTip(point);
    if (alive) {
        GetDrawer().OnMouseMove(&point);
    }
}

void CZorUIRichStatic::OnContextMenu(Message& message) const {
    if (!IsSelectionEnabled()) {
        message.PassOn();
        return;
    }
    const auto alive = Watch();
    if (OfferCopy(m_hWnd, MenuPosition(message), GetDrawer().HasSelection()) && alive) {
        GetDrawer().CopySelection();
    }
}

// Keyboard

void CZorUIRichStatic::OnSetFocus() {
    if (!HasStyle(WS_TABSTOP)) {
        return;
    }
    const auto alive = Watch();
    GetDrawer().OnSetFocus();
    if (alive) {
        Relayout(FALSE);
    }
}

void CZorUIRichStatic::OnKillFocus() {
    const auto alive = Watch();
    ::HideCaret(m_hWnd);
    ::DestroyCaret();
    GetDrawer().OnKillFocus();
    if (alive && HasStyle(WS_TABSTOP)) {
        Relayout(FALSE);
    }
}

void CZorUIRichStatic::OnChar(const Message& message) const {
    if (message.Key() == kCtrlC) {
        GetDrawer().CopySelection();
    }
}

LRESULT CZorUIRichStatic::OnGetDialogCode(const Message& message) const {
    const bool focused = HasFocus();
    LRESULT code = message.Default();
    if (const MSG* pending = message.As<MSG>(); pending && pending->wParam != VK_TAB) {
        code |= DLGC_WANTTAB | DLGC_WANTALLKEYS;
    }
    return focused ? code & ~DLGC_WANTTAB : code;
}

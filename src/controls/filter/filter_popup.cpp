// Life and messages of CZorUIFilterPopupWnd.
#include <zorui/controls/filter_popup.h>

#include "controls/filter/entries.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kOpaquePercent = 100;
constexpr RECT kListMargins{0, 0, 1, 0};

} // namespace

CZorUIFilterPopupWnd::~CZorUIFilterPopupWnd() {
    CWindow{LeaveWindow()}.DestroyWindow();
}

WindowClass CZorUIFilterPopupWnd::GetWindowClass() const {
    return {.name = L"CZorUIFilterPopupWnd", .style = WS_POPUP | WS_BORDER, .exStyle = WS_EX_TOOLWINDOW};
}

BOOL CZorUIFilterPopupWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorFlashWndMap>()
        .Observe(WM_CREATE, &CZorUIFilterPopupWnd::OnCreate)
        .Observe(WM_SIZE, &CZorUIFilterPopupWnd::OnSize)
        .On(WM_DRAWITEM, &CZorUIFilterPopupWnd::OnDrawItem)
        .On(WM_MEASUREITEM, &CZorUIFilterPopupWnd::OnMeasureItem)
        .On(WM_ACTIVATE, &CZorUIFilterPopupWnd::OnActivate)
        .Observe(WM_KILLFOCUS, &CZorUIFilterPopupWnd::OnKillFocus)
        .Observe(WM_SHOWWINDOW, &CZorUIFilterPopupWnd::OnShowWindow)
        .Observe(WM_KEYDOWN, &CZorUIFilterPopupWnd::OnKeyDown)
        .On(WM_CHAR, [this](const Message& message) { return message.SendTo(m_hostWindow); })
        .Observe(WM_ACTIVATEAPP, &CZorUIFilterPopupWnd::OnActivateApp)
        .OnCommandCode(LBN_SELCHANGE, &CZorUIFilterPopupWnd::OnEntryClicked)
        .OnNotify(ZOR_NM_FILTER_GETTIPTEXT, &CZorUIFilterPopupWnd::RelayListNotification)
        .OnNotify(ZOR_NM_FILTER_ITEMNOTIFY, &CZorUIFilterPopupWnd::RelayListNotification)
        .On(WM_MOUSEWHEEL, &CZorUIFilterPopupWnd::OnMouseWheel)
        .On(ZOR_UM_FLASH_FRAME, [this](const Message& message) { m_list.InvalidateItem(message.WParamAs<int>()); })
        .On(WM_LBUTTONDOWN, [] {})
        .Handled();
}

HFONT CZorUIFilterPopupWnd::SetEntryFont(HFONT font) {
    m_list.Invalidate();
    return std::exchange(m_font, font);
}

void CZorUIFilterPopupWnd::Hide() const {
    if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
    }
}

void CZorUIFilterPopupWnd::FollowMagicMode() const {
    if (ZorUI_GetMagicWindowFlag()) {
        ZorUI_SetMagicWindow(m_hWnd, kOpaquePercent);
    }
}

void CZorUIFilterPopupWnd::OnCreate() {
    m_list.Create(m_hWnd, Deflated(ClientRect(), kListMargins));
    FollowMagicMode();
}

void CZorUIFilterPopupWnd::OnSize() const {
    if (const RECT client = ClientRect(); !IsEmpty(client)) {
        m_list.MoveWindow(Deflated(client, kListMargins));
    }
}

LRESULT CZorUIFilterPopupWnd::OnMeasureItem(const Message& message) const {
    auto* item = message.As<MEASUREITEMSTRUCT>();
    const CListBox list = m_list.m_hWnd;
    if (!item) {
        return FALSE;
    }
    if (!m_hostWindow.Send(ZOR_UM_FILTER_MEASUREITEM, message.wParam, item) && item->CtlType == ODT_LISTBOX) {
        item->itemHeight = static_cast<UINT>(HeightOfEntry(list, static_cast<int>(item->itemID)));
    }
    return TRUE;
}

// Going away

void CZorUIFilterPopupWnd::OnActivate(const Message& message) const {
    if (LOWORD(message.wParam) == WA_INACTIVE) {
        Hide();
    }
}

void CZorUIFilterPopupWnd::OnActivateApp(const Message& message) const {
    if (!message.WParamAs<BOOL>()) {
        Hide();
    }
}

void CZorUIFilterPopupWnd::OnKillFocus(const Message& message) const {
    if (const auto next = message.WParamAs<HWND>(); next != m_hostWindow && next != m_list) {
        Hide();
    }
}

void CZorUIFilterPopupWnd::OnShowWindow(const Message& message) {
    if (!message.WParamAs<BOOL>()) {
        Stop();
    }
}

// Input, most of which is the host's

void CZorUIFilterPopupWnd::OnKeyDown(const Message& message) {
    m_keyboardUsed = TRUE;
    message.SendTo(m_hostWindow);
}

/// Posted, so that the list has finished with the click before the host closes or refills it.
void CZorUIFilterPopupWnd::OnEntryClicked(const Message& message) {
    m_savedSelection = m_list.GetCurSel();
    m_hostWindow.Post(WM_COMMAND, message.wParam, message.lParam);
}

void CZorUIFilterPopupWnd::OnMouseWheel(const Message& message) {
    const auto alive = Watch();
    ScrollByWheel(m_list.m_hWnd, message);
    if (alive) {
        m_list.Reset();
    }
}

LRESULT CZorUIFilterPopupWnd::RelayListNotification(const Message& message) const {
    NMHDR& header = *message.As<NMHDR>();
    return header.hwndFrom == m_list ? SendNotify(m_hWnd, m_hostWindow, header.code, header) : 0;
}

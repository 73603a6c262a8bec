#include <zorui/controls/zoom_picker.h>

#include "controls/combo_box/drop_arrow.h"
#include "controls/control_defaults.h"
#include "core/drawing/surface.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr COLORREF kDisabledFill = RGB(222, 215, 206);
constexpr COLORREF kHotFill = RGB(189, 211, 239);
constexpr int kTextIndent = 4;
constexpr size_t kLongestText = 255;

} // namespace

WindowClass CZorZoomPickerWnd::GetWindowClass() const {
    return {.name = L"ZorZoomPickerWnd"};
}

BOOL CZorZoomPickerWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_PAINT, &CZorZoomPickerWnd::OnPaint)
        .Chain<CZorMouseHover>()
        .On(WM_LBUTTONUP, &CZorZoomPickerWnd::AskForChoice)
        .On(WM_CREATE, &CZorZoomPickerWnd::OnCreate)
        .On({WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE}, [this] { Invalidate(FALSE); })
        .On(ZOR_UM_KBNAV_NEXT, &CZorZoomPickerWnd::OnNavigateNext)
        .On({ZOR_UM_KBNAV_FIRST, ZOR_UM_KBNAV_TABOUT}, &CZorZoomPickerWnd::TakeFocus)
        .On(WM_LBUTTONDOWN, [this] { SetFocus(); })
        .On(WM_KEYDOWN, &CZorZoomPickerWnd::OnKeyDown)
        .DefaultReflection()
        .Handled();
}

LRESULT CZorZoomPickerWnd::OnCreate(const Message& message) {
    const LRESULT result = message.Default();
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return result;
}

BOOL CZorZoomPickerWnd::SetText(const wchar_t* text) {
    const BOOL done = SetWindowText(text);
    Invalidate(FALSE);
    return done;
}

void CZorZoomPickerWnd::AskForChoice() const {
    SendCommand(m_hWnd, GetParent(), BN_CLICKED);
}

BOOL CZorZoomPickerWnd::TakeFocus() const {
    SetFocus();
    return TRUE;
}

void CZorZoomPickerWnd::OnKeyDown(const Message& message) const {
    if (const UINT key = message.Key(); key == VK_RETURN || key == VK_SPACE || key == VK_DOWN) {
        RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
        AskForChoice();
    }
}

void CZorZoomPickerWnd::OnNavigateNext(const Message& message) const {
    if (WithoutShift(message.LParamAs<DWORD>()) == ZOR_CHORD_TAB) {
        GetParent().Send(ZOR_UM_KBNAV_TABOUT, m_hWnd, message.lParam);
    }
}

void CZorZoomPickerWnd::OnPaint(const Message& message) const {
    const RECT client = ClientRect();
    const RECT arrowBox{client.right - Height(client), client.top, client.right, client.bottom};
    const RECT textBounds{client.left, client.top, arrowBox.left, client.bottom};
    const bool enabled = IsWindowEnabled();
    const COLORREF outline = enabled ? kBlackColor : kClassicDisabledTextColor;

    const PaintDC target{m_hWnd, message.DC()};
    const CZorUIMemDC dc{target, &client};
    DrawOutlinedBox(dc, client, outline, enabled ? kWhiteColor : kDisabledFill);
    if (Width(textBounds) > 2 * kTextIndent) {
        const std::wstring text = Text().substr(0, kLongestText);
        ZorUI_DrawText(dc, text.c_str(), &textBounds, kTextIndent, ZOR_ALIGN_LEFT, kBlackColor, nullptr, FALSE);
    }
    if (enabled && IsHovering()) {
        DrawOutlinedBox(dc, arrowBox, outline, kHotFill);
    }
    DrawSmallDropArrow(dc, arrowBox, HasFocus());
}

#include <zorui/controls/in_place_edit.h>

#include "controls/editor_keys.h"

#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

/// With the terminator.
constexpr int kReportedLength = 255;

} // namespace

CZorInPlaceEdit::CZorInPlaceEdit(int itemId, const wchar_t* initialText, HWND notifyWindow)
    : m_itemId(itemId), m_initialText(ViewOf(initialText)),
      m_notifyWindow(::IsWindow(notifyWindow) ? notifyWindow : nullptr) {}

WindowClass CZorInPlaceEdit::GetWindowClass() const {
    return {.name = L"ZorInPlaceEdit"};
}

BOOL CZorInPlaceEdit::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorEditBox>()
        .Observe(WM_CREATE, [this] { KeepFrameLit(); })
        .On(WM_KEYDOWN, &CZorInPlaceEdit::OnEditingKey)
        .Observe(WM_SETFOCUS, [this] { m_cancelled = false; })
        .Observe(WM_KILLFOCUS, [this] { Post(WM_CLOSE); })
        .On(WM_GETDLGCODE, &WantEveryKey)
        .Observe(WM_DESTROY, &CZorInPlaceEdit::ReportText)
        .Handled();
}

void CZorInPlaceEdit::OnFinalMessage(HWND) {
    delete this;
}

void CZorInPlaceEdit::OnEditingKey(Message& message) {
    const UINT key = message.Key();
    if (key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE) {
        m_cancelled = key == VK_ESCAPE;
        GetParent().SetFocus();
    } else if (!IsIdleArrowKey(m_hWnd, key)) {
        message.PassOn();
    }
}

void CZorInPlaceEdit::ReportText() const {
    if (m_cancelled) {
        return;
    }
    ZorInPlaceEditNotify notice{{}, m_itemId, {}};
    ::GetWindowTextW(m_hWnd, notice.text, kReportedLength);
    SendNotify(m_hWnd, m_notifyWindow, ZOR_NM_INPLACEEDIT_ENDEDIT, notice);
}

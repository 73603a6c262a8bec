// Tooltips, and the items that a screen reader sees, which are named by their tips.
#include "bars/toolbar_ex/toolbar_ex_internals.h"

#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

std::wstring AnsweredText(const NMTTDISPINFOW& request) {
    if (!request.lpszText || request.lpszText == LPSTR_TEXTCALLBACKW || request.lpszText == request.szText) {
        return std::wstring{TextIn(request.szText)};
    }
    if (IS_INTRESOURCE(request.lpszText)) {
        return LoadResourceString(request.hinst, static_cast<UINT>(ToParam(request.lpszText)));
    }
    return request.lpszText;
}

} // namespace

HWND CZorToolBarEx::GetToolTipWindow() const {
    return m_ownToolTip.m_hWnd ? m_ownToolTip.m_hWnd : static_cast<HWND>(m_givenToolTip);
}

BOOL CZorToolBarEx::SetToolTipWindow(HWND tip) {
    if (!m_hWnd || HasStyle(ZOR_TBS_TOOLTIPS) || !::IsWindow(tip)) {
        return FALSE;
    }
    const CWindow previous = GetToolTipWindow();
    if (previous == tip) {
        return TRUE;
    }
    const auto alive = Watch();
    m_givenToolTip = tip;
    previous.DestroyWindow();
    if (alive) {
        AddTool();
    }
    return TRUE;
}

void CZorToolBarEx::AddTool() const {
    const CToolTipCtrl tip = GetToolTipWindow();
    tip.AddTool(ToolInfo::ForWindow(m_hWnd, m_hWnd, m_stringModule));
    tip.Activate(TRUE);
}

void CZorToolBarEx::ReleaseToolTip(HWND toolbar) {
    const CToolTipCtrl tip = GetToolTipWindow();
    const bool owned = m_ownToolTip.m_hWnd != nullptr;
    m_givenToolTip = nullptr;
    if (tip) {
        tip.DelTool(ToolInfo::ForWindow(toolbar, toolbar));
    }
    if (owned) {
        tip.DestroyWindow();
    }
}

void CZorToolBarEx::OnToolTipText(const Message& message) {
    const auto survey = Survey();
    if (!survey || survey->underCursor == kNone) {
        return;
    }
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    const HINSTANCE strings = m_stringModule;
    const int id = GetCommandId(survey->underCursor);
    request.hinst = strings;
    if (m_splitToolTips) {
        request.lParam = survey->onArrow;
    }
    RelayTextRequest(request, Receiver(), m_hWnd, id);
    AnswerFromResource(request, strings, id);
}

// Accessibility

std::wstring CZorToolBarEx::AskForName(int id) const {
    NMTTDISPINFOW request{};
    request.lpszText = request.szText;
    request.hinst = m_stringModule;
    RelayTextRequest(request, Receiver(), GetToolTipWindow(), id);
    return AnsweredText(request);
}

int CZorToolBarEx::UpdateAccName() {
    m_accItemsStale = false;
    // The host has its say first, so that nothing interrupts the rebuilding.
    const auto alive = Watch();
    std::vector<std::wstring> names;
    for (int index = 0; alive && index < GetButtonCount(); ++index) {
        names.push_back(AskForName(GetCommandId(index)));
    }
    const auto layout = alive ? LayOut() : std::nullopt;
    if (!layout) {
        return kNone;
    }
    names.resize(m_buttons.size());
    RemoveAllChildren();
    for (int index = 0; index < GetButtonCount(); ++index) {
        const RECT bounds = layout->RectOf(index);
        const int role = IsDropDownButton(index) ? ROLE_SYSTEM_BUTTONDROPDOWN : ROLE_SYSTEM_PUSHBUTTON;
        AddChild(index + 1, names[index].c_str(), &bounds, role, !IsButtonHidden(index), IsButtonEnabled(index));
    }
    return m_marks.focus;
}

/// Changes to the buttons only mark the items; they are rebuilt when somebody is about to read them.
void CZorToolBarEx::RefreshStaleItems() {
    if (m_accItemsStale) {
        UpdateAccName();
    }
}

// CZorUIRichEdit: the clear button and the drop button.
#include "controls/rich_edit/rich_edit_internals.h"

#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

RECT AtRightEdge(const RECT& client, SIZE size) {
    return RectAt({client.right - size.cx, (Height(client) - size.cy) / 2}, size);
}

POINT BottomRight(const RECT& rect) {
    return {rect.right, rect.bottom};
}

void SetTip(std::optional<std::wstring>& kept, CZorButtonEx* button, const wchar_t* text) {
    kept = text ? std::optional<std::wstring>{text} : std::nullopt;
    if (button) {
        button->SetToolTipText(text);
    }
}

} // namespace

void CZorUIRichEdit::SetClearImageList(HIMAGELIST faces) {
    SetButtonFaces(m_clear, m_clearButton.get(), faces);
}

void CZorUIRichEdit::SetDropImageList(HIMAGELIST faces) {
    SetButtonFaces(m_drop, m_dropButton.get(), faces);
}

void CZorUIRichEdit::SetButtonFaces(ButtonSettings& settings, CZorButtonEx* button, HIMAGELIST faces) {
    const auto alive = Watch();
    settings.faces = faces;
    if (button) {
        button->SetImageList(faces);
    }
    if (alive) {
        ArrangeButtons();
    }
}

void CZorUIRichEdit::SetClearButtonTip(const wchar_t* text) {
    SetTip(m_clear.tip, m_clearButton.get(), text);
}

void CZorUIRichEdit::SetDropButtonTip(const wchar_t* text) {
    SetTip(m_drop.tip, m_dropButton.get(), text);
}

void CZorUIRichEdit::EnableButton(ButtonSettings& settings, BOOL enable) {
    settings.enabled = enable != FALSE;
    UpdateButtons();
}

// Showing and placing

void CZorUIRichEdit::UpdateButtons() {
    if (!IsWindow()) {
        return;
    }
    const auto alive = Watch();
    const bool hasText = CharCount() > 0;
    const bool clearChanged = ShowButton(m_clearButton, m_clear, ZOR_IDC_RICHEDIT_CLEARBUTTON, hasText);
    const bool dropChanged = alive && ShowButton(m_dropButton, m_drop, ZOR_IDC_RICHEDIT_DROPBUTTON, !hasText);
    if (alive && (clearChanged || dropChanged)) {
        ArrangeButtons();
    }
}

/// Creates the button when it first shows. Returns whether it came or went.
template <class Button>
bool CZorUIRichEdit::ShowButton(std::unique_ptr<Button>& button, const ButtonSettings& settings, int id, bool show) {
    show = show && settings.enabled;
    if (show == (button && button->HasStyle(WS_VISIBLE))) {
        return false;
    }
    const auto alive = Watch();
    if (!button) {
        ModifyStyle(0, WS_CLIPCHILDREN); // Or the text would be painted over the button.
        button = std::make_unique<Button>();
        button->SetImageList(settings.faces);
        button->Create(m_hWnd, AtRightEdge(ClientRect(), ImageSize(settings.faces)), nullptr,
                       WS_CHILD | (IsWindowEnabled() ? 0 : WS_DISABLED), 0, id);
        if (alive && settings.tip) {
            button->SetToolTipText(settings.tip->c_str());
        }
    }
    if (alive) {
        button->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    }
    return true;
}

/// The edit comes first: listed itself, it takes the focus when TAB arrives from outside, where otherwise
/// only its buttons could, or nothing while they are hidden.
void CZorUIRichEdit::ListForTab() {
    RemoveAllItems();
    AddItem(m_hWnd);
    for (const HWND button : {DropButtonWindow(), ClearButtonWindow()}) {
        if (button) {
            AddItem(button);
        }
    }
}

/// Places the buttons, lists them for TAB and keeps the text clear of them.
void CZorUIRichEdit::ArrangeButtons() {
    const CRichEditCtrl edit = m_hWnd;
    const std::pair<CWindow, SIZE> buttons[] = {{DropButtonWindow(), ImageSize(m_drop.faces)},
                                                {ClearButtonWindow(), ImageSize(m_clear.faces)}};
    ListForTab();
    if (!m_clearButton && !m_dropButton) {
        return;
    }
    LONG margin = 0;
    for (const auto& [button, size] : buttons) {
        if (button) {
            margin = std::max<LONG>(margin, button.HasStyle(WS_VISIBLE) ? size.cx : 0);
        }
    }
    for (const auto& [button, size] : buttons) {
        button.MoveWindow(AtRightEdge(edit.ClientRect(), size));
    }
    edit.Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, margin));
}

void CZorUIRichEdit::DestroyButtons() {
    const std::unique_ptr<CZorButtonEx> buttons[] = {std::move(m_clearButton), std::move(m_dropButton)};
    ListForTab();
    for (const auto& button : buttons) {
        if (button) {
            button->DestroyWindow();
        }
    }
}

void CZorUIRichEdit::OnEnable(const Message& message) const {
    for (const CWindow button : {ClearButtonWindow(), DropButtonWindow()}) {
        button.EnableWindow(message.WParamAs<BOOL>());
    }
}

// Clicks

void CZorUIRichEdit::OnCommand(const Message& message) {
    const HWND sender = message.Control();
    if (sender && sender == ClearButtonWindow()) {
        OnClearButton();
    } else if (sender && sender == DropButtonWindow()) {
        OnDropButton();
    } else if (message.CommandId() == ID_EDIT_PASTE) {
        Post(kDeferredRepaint);
    }
}

void CZorUIRichEdit::OnClearButton() {
    const auto alive = Watch();
    ZorRichEditButton click{{}, BottomRight(ClearButtonWindow().WindowRect())};
    SetWindowText(L"");
    if (alive) {
        ClosePopup(FALSE);
    }
    if (alive) {
        UpdateButtons();
    }
    if (alive) {
        NotifyOwner(ZOR_NM_RICHEDIT_CLEARBUTTON, click);
    }
}

void CZorUIRichEdit::OnDropButton() {
    const auto alive = Watch();
    const POINT corner = BottomRight(DropButtonWindow().WindowRect());
    m_dropButton->SetNotifyWindow(FilterReceiver());
    if (ZorRichEditButton click{{}, corner}; !NotifyOwner(ZOR_NM_RICHEDIT_DROPBUTTON, click) && alive && m_dropButton) {
        m_dropButton->ShowFilterPopup(&corner, ZOR_FILTER_PLACE_RIGHT);
    }
}

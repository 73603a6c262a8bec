// Renaming a tab of CZorTabCtrlRX where it stands.
#include <zorui/bars/tab_strip.h>

#include <zorui/controls/in_place_edit.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr RECT kClassicEditorMargins{6, 2, 11, 1};
constexpr RECT kEditorMargins{6, 8, 14, 5};
constexpr DWORD kEditorStyle = WS_POPUP | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

/// Null on failure.
CEdit OpenEditor(HWND strip, const CZorTabCtrlRXItem& tab, const RECT& onScreen, COLORREF frame) {
    auto editor = std::make_unique<CZorInPlaceEdit>(static_cast<int>(tab.id), tab.GetText(), strip);
    editor->SetBorderColor(frame);
    const HWND window = editor->Create(strip, onScreen, nullptr, kEditorStyle);
    if (window) {
        std::ignore = editor.release(); // It deletes itself with its window.
    }
    return window;
}

} // namespace

LRESULT CZorTabCtrlRX::BeginRename(const Message& message) {
    constexpr LRESULT kBadIndex = 1;
    const int index = message.LParamAs<int>();
    const StripTab tab = TabAt(index);
    RECT bounds{};
    GetTabScreenRect(index, &bounds);
    if (IsEmpty(bounds)) {
        return tab ? 0 : kBadIndex;
    }

    const auto alive = Watch();
    ZorTabRXTextFormat format{.state = ZOR_TABRX_TEXT_RENAMING};
    const bool ownerHasFont = SendNotify(m_hWnd, m_notifyWnd, ZOR_NM_TABRX_GETTEXTFORMAT, format) && format.font;
    if (!alive || !IsListed(tab)) {
        return 0;
    }

    bounds = Deflated(bounds, IsUISystemStyleAlways() ? kEditorMargins : kClassicEditorMargins);
    const CEdit editor = OpenEditor(m_hWnd, *tab, bounds, kAccentColor);
    if (!alive || !editor) {
        editor.DestroyWindow();
        return 0;
    }
    m_renameEdit.UnsubclassWindow(); // An earlier editor has lost the focus, and is closing by itself.
    m_renameEdit.SubclassWindow(editor);
    editor.SetFont(ownerHasFont ? format.font : m_editorFont.get());
    editor.SetLimitText(m_textLimit - 1);
    editor.SetWindowText(tab->GetText());
    editor.SetFocus();
    editor.SetSelAll();
    editor.ModifyStyle(0, ES_CENTER);
    return 0;
}

void CZorTabCtrlRX::EndRename(const Message& message) {
    if (const CWindow editor = m_renameEdit.UnsubclassWindow()) {
        editor.Send(WM_KEYDOWN, message.wParam ? VK_RETURN : VK_ESCAPE);
    }
}

/// False when the control is gone afterwards.
bool CZorTabCtrlRX::CancelRename() const {
    const auto alive = Watch();
    if (m_renameEdit.m_hWnd) {
        Send(ZOR_UM_TABRX_ENDRENAME, FALSE);
    }
    return static_cast<bool>(alive);
}

void CZorTabCtrlRX::OnRenameEnded(const Message& message) {
    const auto& report = *message.As<ZorInPlaceEditNotify>();
    const auto id = static_cast<UINT>(report.itemId);
    const std::wstring title{Trimmed(TextIn(report.text))};
    if (title.empty() || !SetTabText(id, title.c_str())) {
        return;
    }
    const auto alive = Watch();
    Notify(ZOR_NM_TABRX_RENAMED, id);
    if (alive) {
        AnnounceChange();
    }
}

/*
 * Runs skinned dialogs, modal or modeless, from a template in a chosen module. SkinnedDialog hands
 * messages to its painting bases and keeps m_modal, which decides how Dismiss closes the dialog.
 * CZorDialog adds a template id of its own, centres itself at WM_INITDIALOG and answers WM_CLOSE
 * with IDCANCEL. In both ways of opening, the template is set before the window is created.
 */
#include <zorui/frames/dialog.h>

#include <zorui/c_api.h>
#include <zorui/toolkit/module.h>

namespace zorui {

SkinnedDialog::SkinnedDialog()
    : CZorPaintBkgnd(this), CZorNCDrawBase(this), CZorTransparentButtonBk(this), m_module(Module::Instance()) {}

BOOL SkinnedDialog::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorTransparentButtonBk>()
        .Chain<CZorNCDrawBase>()
        .Chain<CZorPaintBkgnd>()
        .Handled();
}

void SkinnedDialog::SetResourceInstance(HINSTANCE module) {
    m_module = module ? module : Module::Instance();
}

DialogTemplate SkinnedDialog::UseTemplate(HINSTANCE module, UINT id) {
    SetResourceInstance(module);
    return {id, m_module};
}

INT_PTR SkinnedDialog::RunModal(DialogTemplate dialogTemplate, HWND parent, LPARAM initParam) {
    // One object runs one modal loop at a time; a nested call gets -1 and leaves the running
    // dialog alone.
    if (m_modal) {
        return -1;
    }
    const auto alive = Watch();
    SetDialogTemplate(dialogTemplate);
    m_modal = true;
    const INT_PTR command = CDialogImpl::DoModal(parent, initParam);
    // The window is gone by now in any case, so the test is for the object: a handler may have
    // deleted it during the loop, and m_modal with it.
    if (alive.ObjectExists()) {
        m_modal = false;
    }
    return command;
}

HWND SkinnedDialog::CreateModeless(DialogTemplate dialogTemplate, HWND parent, LPARAM initParam) {
    SetDialogTemplate(dialogTemplate);
    return CDialogImpl::Create(parent, initParam);
}

void SkinnedDialog::Dismiss(int command) {
    if (m_modal) {
        EndDialog(command);
    } else {
        // A modeless dialog is only hidden: its window lives on and can be shown again.
        ShowWindow(SW_HIDE);
    }
}

void SkinnedDialog::UnthemeGroupBoxes() {
    const HWND dialog = m_hWnd;
    CWindow button;
    // Each search starts behind the button found last, and the first one, with a null button, at
    // the first child.
    while ((button = ::FindWindowExW(dialog, button, WC_BUTTONW, nullptr))) {
        if (button.HasStyle(BS_GROUPBOX)) {
            ZorUI_DisableXPVisualStyle(button);
        }
    }
}

} // namespace zorui

using namespace zorui;

INT_PTR CZorDialog::DoModal(HINSTANCE module, HWND parent, LPARAM initParam) {
    // The check comes before UseTemplate, so that a refused call does not change the module of the
    // running dialog.
    return IsModal() ? -1 : RunModal(UseTemplate(module, m_templateId), parent, initParam);
}

HWND CZorDialog::Create(HWND parent, HINSTANCE module, LPARAM initParam) {
    return CreateModeless(UseTemplate(module, m_templateId), parent, initParam);
}

BOOL CZorDialog::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorDialogImpl>()
        .Observe(WM_INITDIALOG, [&] { CenterWindow(GetParent()); })
        .On(WM_CLOSE, [&] { Dismiss(IDCANCEL); })
        .Handled();
}

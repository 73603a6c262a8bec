/*
 * Opens a dialog, modal or modeless, from a template in memory or in a module's resources. Both
 * ways set up a WindowChain::Creation for this object before the system call and name
 * WindowChain::DialogProc as the procedure.
 */
#include <zorui/toolkit/dialog_impl.h>

#include "toolkit/window_chain.h"

#include <zorui/toolkit/module.h>

namespace zorui {
namespace {

constexpr INT_PTR kDialogFailed = -1;

HINSTANCE ModuleOf(const DialogTemplate& dialog) {
    return dialog.module ? dialog.module : Module::ResourceInstance();
}

// A template in memory wins over the resource id. A resource that is not found gives null, which
// both callers turn into a failure.
const DLGTEMPLATE* Load(const DialogTemplate& dialog) {
    if (dialog.memory) {
        return dialog.memory;
    }
    const HRSRC resource = ::FindResourceW(ModuleOf(dialog), MAKEINTRESOURCEW(dialog.id), RT_DIALOG);
    return resource ? static_cast<const DLGTEMPLATE*>(::LockResource(::LoadResource(ModuleOf(dialog), resource)))
                    : nullptr;
}

} // namespace

INT_PTR CDialogImpl::DoModal(HWND owner, LPARAM initParam) {
    const DLGTEMPLATE* layout = Load(m_template);
    // An object stands for one window at a time, so a second call fails while the first dialog
    // exists.
    if (m_hWnd || !layout) {
        return kDialogFailed;
    }
    const WindowChain::Creation creation{*this, WindowChain::Creation::kAnyDialog};
    return ::DialogBoxIndirectParamW(ModuleOf(m_template), layout, owner, WindowChain::DialogProc, initParam);
}

HWND CDialogImpl::Create(HWND parent, LPARAM initParam) {
    const DLGTEMPLATE* layout = Load(m_template);
    if (m_hWnd || !layout) {
        return nullptr;
    }
    // The system sends messages such as WM_INITDIALOG before the create call returns, so the link
    // to this object has to exist beforehand.
    WindowChain::Creation creation{*this, WindowChain::Creation::kAnyDialog};
    return creation.Conclude(
        ::CreateDialogIndirectParamW(ModuleOf(m_template), layout, parent, WindowChain::DialogProc, initParam));
}

} // namespace zorui

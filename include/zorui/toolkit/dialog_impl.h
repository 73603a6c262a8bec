// Dialogs as objects, with the lifetime rules of window_impl.h.
#pragma once

#include <zorui/toolkit/window_impl.h>

namespace zorui {

/// A dialog template: a resource, or one in memory that outlives the dialog's creation.
struct DialogTemplate {
    DialogTemplate(UINT resourceId = 0, HINSTANCE resourceModule = nullptr) : id(resourceId), module(resourceModule) {}
    DialogTemplate(const DLGTEMPLATE* inMemory) : memory(inMemory) {}

    UINT id = 0;
    HINSTANCE module = nullptr; ///< Null for Module::ResourceInstance().
    const DLGTEMPLATE* memory = nullptr;
};

/// A handler's result is the message's result, as in any window; what no handler takes goes to the
/// dialog manager. `DefWindowProc` is the system's DefWindowProcW here.
class ZORUI_API CDialogImpl : public BoundWindow<CWindow> {
public:
    explicit CDialogImpl(DialogTemplate dialogTemplate = {}) : m_template(dialogTemplate) {}

    void SetDialogTemplate(DialogTemplate dialogTemplate) { m_template = dialogTemplate; }

    /// Returns what `EndDialog` was given, or -1 on failure. Modal runs can be nested.
    INT_PTR DoModal(HWND owner = ::GetActiveWindow(), LPARAM initParam = 0);
    BOOL EndDialog(INT_PTR result) const { return ::EndDialog(m_hWnd, result); }

    /// Creates the dialog modeless; `DestroyWindow` ends it.
    HWND Create(HWND parent, LPARAM initParam = 0);

private:
    DialogTemplate m_template;
};

} // namespace zorui

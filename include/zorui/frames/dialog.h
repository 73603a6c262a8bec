// Dialogs with the skin's frame and background, made from the host's own templates.
//
//     CZorDialog about{IDD_ABOUT};
//     about.DoModal(hostModule, mainWindow);
//
// To handle messages, derive from CZorDialog, or from CZorDialogImpl<YourClass> with a constant `IDD`,
// and chain its map. An object can run again once its window is gone. A copy has no window.
#pragma once

#include <zorui/core/mixins/background.h>
#include <zorui/frames/skinned_frame.h>
#include <zorui/toolkit/dialog_impl.h>

#include <concepts>

namespace zorui {

/// What the library's dialogs and its message box share.
class ZORUI_API SkinnedDialog : public CDialogImpl,
                                public CZorPaintBkgnd,
                                public CZorNCDrawBase,
                                public CZorTransparentButtonBk {
public:
    SkinnedDialog();
    SkinnedDialog(const SkinnedDialog& other) : SkinnedDialog() { *this = other; }
    SkinnedDialog& operator=(const SkinnedDialog&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    bool IsModal() const { return m_modal; }

    /// The module given with the last run; at first the library.
    HINSTANCE GetResourceInstance() const { return m_module; }
    /// Null means the library.
    void SetResourceInstance(HINSTANCE module);

protected:
    /// -1 while a modal run of this object is in progress.
    INT_PTR RunModal(DialogTemplate dialogTemplate, HWND parent, LPARAM initParam);
    HWND CreateModeless(DialogTemplate dialogTemplate, HWND parent, LPARAM initParam);

    /// Makes `module` the resource module and names one of its templates.
    DialogTemplate UseTemplate(HINSTANCE module, UINT id);

    /// Ends a modal run with `command`; hides a modeless dialog.
    void Dismiss(int command);

    /// With a visual style, a group box's caption would not take the dialog's background.
    void UnthemeGroupBoxes();

private:
    Uncopied<bool> m_modal;
    HINSTANCE m_module;
};

} // namespace zorui

/// `T` is the derived class, whose constant `IDD` names the template. A null module is the library.
template <class T, std::same_as<zorui::CWindow> TBase = zorui::CWindow>
class CZorDialogImpl : public zorui::SkinnedDialog {
public:
    /// Returns what `EndDialog` was given; -1 on failure, or while this object already runs modally.
    INT_PTR DoModal(HINSTANCE module = nullptr, HWND parent = ::GetActiveWindow(), LPARAM initParam = 0) {
        return IsModal() ? -1 : RunModal(UseTemplate(module, T::IDD), parent, initParam);
    }

    /// Creates the dialog modeless; null on failure.
    HWND Create(HWND parent, HINSTANCE module = nullptr, LPARAM initParam = 0) {
        return CreateModeless(UseTemplate(module, T::IDD), parent, initParam);
    }

    /// The template decides the rectangle.
    HWND Create(HWND parent, const RECT&, LPARAM initParam = 0) { return Create(parent, nullptr, initParam); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<SkinnedDialog>()
            .Observe(WM_INITDIALOG, &CZorDialogImpl::UnthemeGroupBoxes)
            .Handled();
    }
};

/// Opens centred over its parent. Closing it ends a modal run with IDCANCEL and hides a modeless one.
class ZORUI_API CZorDialog : public CZorDialogImpl<CZorDialog> {
public:
    /// The template of the base class's `DoModal` and `Create`; those below use the object's own.
    static constexpr WORD IDD = 1;

    explicit CZorDialog(WORD templateId = 0) : m_templateId(templateId) {}

    INT_PTR DoModal(HINSTANCE module = nullptr, HWND parent = ::GetActiveWindow(), LPARAM initParam = 0);
    HWND Create(HWND parent, HINSTANCE module = nullptr, LPARAM initParam = 0);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    WORD m_templateId;
};

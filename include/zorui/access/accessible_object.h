// The IAccessible that a screen reader gets for a view.
//
// Child id 0 is the view itself, a positive id any view below it, and a negative id an entry of the
// control's event ring. Outputs are cleared before anything else. The view owns the object, and once the
// view is gone every method that needs it answers E_FAIL.
#pragma once

#include <zorui/toolkit/handles.h>

#include <oleacc.h>

#include <atomic>

class CZorUIAccView;

class ZORUI_API CZorUIAccessibility final : public IAccessible, zorui::Pinned {
public:
    /// A detached object; null if it cannot be allocated.
    static zorui::UniqueInterface<CZorUIAccessibility> Create();

    /// Null detaches the object.
    void SetView(CZorUIAccView* view) { m_view = view; }

    /// The object that clients get for a view. That of a control is asked from its window, whose class
    /// may answer with another. Null for no view, and for a control without a window.
    static zorui::UniqueInterface<IAccessible> GetAccViewObject(CZorUIAccView* view);

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IDispatch, through the system's type library of IAccessible

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

    // The tree

    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(LONG* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accFocus(VARIANT* child) override;
    STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override;

    // Of the view or a child. An empty text is S_FALSE, but an empty value E_NOTIMPL.

    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;

    // Of the view itself, whatever the child id

    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;

    // E_NOTIMPL

    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    STDMETHODIMP get_accSelection(VARIANT* children) override;
    STDMETHODIMP accSelect(LONG flags, VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

private:
    CZorUIAccessibility() = default;
    ~CZorUIAccessibility() = default;

    HRESULT LoadTypeInformation();
    HRESULT CheckQuestion(const VARIANT& child, bool hasOutput) const;
    CZorUIAccView* FindView(LONG childId) const;
    CZorUIAccView* FindViewInTree(LONG childId) const;

    std::atomic<ULONG> m_references = 1;
    CZorUIAccView* m_view = nullptr;
    zorui::UniqueInterface<ITypeInfo> m_typeInfo;
};

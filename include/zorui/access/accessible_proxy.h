// Accessibility for a window that is not built on `CZorUIAccControl`: the system's standard object
// answers for the window itself, and the items of a `CZorCustomAccControl` for child ids 1 to n.
//
//     m_proxy.reset(new CZorUIAccProxy(window, &m_items));   // a zorui::UniqueInterface
//     m_items.SetProxy(m_proxy.get());
//
// The window then chains the proxy's map, which answers WM_GETOBJECT for OBJID_CLIENT. An item's default
// action is a WM_COMMAND to the window's parent, with the item's child id as the command id.
#pragma once

#include <zorui/access/custom_items.h>
#include <zorui/core/accessible_lib.h>
#include <zorui/toolkit/message_map.h>

#include <oleacc.h>

#include <atomic>

/// Starts with one reference, its creator's. A copy serves the same window and items, with its own count.
class ZORUI_API CZorUIAccProxy : public IAccessible, public zorui::CMessageMap {
public:
    CZorUIAccProxy();
    /// Without a control the proxy answers for the window alone.
    CZorUIAccProxy(HWND window, CZorCustomAccControl* control);
    CZorUIAccProxy(const CZorUIAccProxy& other);
    CZorUIAccProxy& operator=(const CZorUIAccProxy& other);
    virtual ~CZorUIAccProxy();

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// A proxy that is not connected answers RPC_E_DISCONNECTED.
    void SetConnected(BOOL connected) { m_connected = connected != FALSE; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(LONG* count) override;
    /// S_FALSE: items have no objects of their own.
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* child) override;
    STDMETHODIMP get_accSelection(VARIANT* children) override;
    STDMETHODIMP accSelect(LONG flags, VARIANT child) override;
    STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    /// The items form one column: there is nothing to their left or right.
    STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

    // E_NOTIMPL

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;

private:
    friend CZorCustomAccControl;

    using ItemText = const std::wstring& (CZorCustomAccItem::*)() const;
    using ItemTextSetter = void (CZorCustomAccItem::*)(const wchar_t*);
    using StandardText = decltype(&IAccessible::get_accName);

    LRESULT OnGetObject(zorui::Message& message);
    void Serve(HWND window);

    CZorCustomAccControl* Control() const { return m_control.lock().get(); }
    CZorCustomAccItem* ItemOf(LONG childId) const;
    bool IsValidChild(const VARIANT& child) const;
    HRESULT CheckCall(bool argumentsValid) const;
    HRESULT CheckQuestion(const VARIANT& child, bool otherArgumentsValid) const;
    HRESULT Unsupported() const { return m_connected ? E_NOTIMPL : RPC_E_DISCONNECTED; }
    HRESULT GetText(const VARIANT& child, BSTR* text, StandardText ofWindow, ItemText ofItem) const;
    HRESULT PutText(const VARIANT& child, BSTR text, ItemTextSetter setter, DWORD event) const;
    HRESULT NavigateAmongItems(LONG direction, LONG start, VARIANT& end) const;

    HWND m_window = nullptr;
    std::atomic<ULONG> m_references = 1;
    bool m_connected = true;
    std::weak_ptr<CZorCustomAccControl> m_control;
    CZorUIAccessibleLib m_runtime; ///< Outlives the standard object, whose code it holds.
    zorui::UniqueInterface<IAccessible> m_standard;
    std::shared_ptr<CZorUIAccProxy> m_anchor; ///< Owns nothing: the control watches it.
};

/// The proxy under the name by which hosts attach it to a track bar.
class ZORUI_API CZorUIAccTrackBarProxy : public CZorUIAccProxy {
public:
    using CZorUIAccProxy::CZorUIAccProxy;
};
